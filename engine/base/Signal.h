#pragma once
// A list of handlers raised synchronously in registration order.
//
// Iteration rule: raising works on a copy of the handler list taken when the raise begins, so a handler may add or
// remove handlers (an added one is first called by the next raise; a removed one still runs in the current raise).
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    /// A connection id; 0 is never returned.
    using Id = std::uint64_t;

    Id Connect(Handler handler) {
        const Id id = ++lastId_;
        handlers_.emplace_back(id, std::move(handler));
        return id;
    }

    /// Removes one handler; an unknown id does nothing.
    void Disconnect(Id id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->first == id) {
                handlers_.erase(it);
                return;
            }
        }
    }

    void DisconnectAll() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    std::size_t Count() const { return handlers_.size(); }

    void operator()(Args... args) const {
        if (handlers_.empty()) return;
        const auto snapshot = handlers_;
        for (const auto& [id, handler] : snapshot) handler(args...);
    }

private:
    std::vector<std::pair<Id, Handler>> handlers_;
    Id lastId_ = 0;
};

}  // namespace engine

#pragma once
// The listener list of a widget event (a button's onClick, a slider's onValueChanged).
//
// Two kinds of listeners: persistent calls (designer data: a component and the name of a method it publishes with
// WL_METHODS), and run-time listeners added by code. `Invoke` calls the persistent calls first, then the run-time
// listeners in the order they were added.
//
// Iteration rule: an invoke works on a snapshot taken when it begins. A listener removed during an invoke is not
// called from then on, also in the running invoke; a listener added during an invoke is first called by the next
// one. One of its listeners may even destroy or reassign the event (the rest of that invoke is then skipped). An exception thrown by a listener
// ends the invoke and propagates to the caller.
//
// Copying an event copies only its persistent calls: run-time listeners belong to the code that added them.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {

/// A designer-set call of a published method (no arguments).
/// In files: {"target": {"ref": "/Canvas/Menu", "component": "Game::Menu"}, "method": "Open"}.
struct PersistentCall {
    Ref<Component> target;
    std::string method;
    WL_FIELDS(PersistentCall)
};

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    /// Identifies one added listener; 0 is never returned.
    using ListenerId = std::uint64_t;

private:
    struct Entry {
        ListenerId id = 0;
        Listener listener;
        bool removed = false;
    };

public:
    UiEvent() = default;
    UiEvent(const UiEvent& other) : persistentCalls(other.persistentCalls) {}
    UiEvent& operator=(const UiEvent& other) {
        if (this != &other) {
            persistentCalls = other.persistentCalls;
            RemoveAllListeners();
        }
        return *this;
    }
    UiEvent(UiEvent&& other) noexcept
        : persistentCalls(std::move(other.persistentCalls)), entries_(std::move(other.entries_)), lastId_(other.lastId_) {
        other.entries_.clear();
    }
    UiEvent& operator=(UiEvent&& other) noexcept {
        if (this != &other) {
            RemoveAllListeners();
            persistentCalls = std::move(other.persistentCalls);
            entries_ = std::move(other.entries_);
            other.entries_.clear();
            lastId_ = std::max(lastId_, other.lastId_);
        }
        return *this;
    }
    /// Listeners of a destroyed event are not called by an invoke that is still running.
    ~UiEvent() { RemoveAllListeners(); }

    ListenerId AddListener(Listener listener) {
        auto entry = std::make_shared<Entry>();
        entry->id = ++lastId_;
        entry->listener = std::move(listener);
        entries_.push_back(std::move(entry));
        return entries_.back()->id;
    }

    /// Removes one run-time listener; false when the id is unknown (already removed).
    bool RemoveListener(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    /// Removes every run-time listener; persistent calls stay.
    void RemoveAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    std::size_t GetListenerCount() const { return entries_.size(); }
    std::size_t GetPersistentEventCount() const { return persistentCalls.size(); }

    /// The listeners as of now, to be invoked later (removals made meanwhile still count).
    class Prepared {
    public:
        void operator()(Args... args) const {
            for (const auto& call : calls_)
                if (auto* target = call.target.Get()) target->SendMessage(call.method);
            for (const auto& entry : entries_)
                if (!entry->removed) entry->listener(args...);
        }

    private:
        friend class UiEvent;
        std::vector<PersistentCall> calls_;
        std::vector<std::shared_ptr<const Entry>> entries_;
    };

    Prepared Prepare() const {
        Prepared prepared;
        prepared.calls_ = persistentCalls;
        prepared.entries_.assign(entries_.begin(), entries_.end());
        return prepared;
    }

    void Invoke(Args... args) const {
        // Everything needed is copied first: a listener may destroy or reassign this event.
        const Prepared prepared = Prepare();
        prepared(args...);
    }

    /// Designer-set calls, invoked before the run-time listeners.
    std::vector<PersistentCall> persistentCalls;

private:
    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId lastId_ = 0;
};

/// In files an event is the list of its persistent calls.
void ReadPersistentCalls(std::vector<PersistentCall>& calls, const Json& json, ReadContext& context);
void WritePersistentCalls(const std::vector<PersistentCall>& calls, Json& json, WriteContext& context);
void CopyPersistentCalls(std::vector<PersistentCall>& target, const std::vector<PersistentCall>& source,
                         CopyContext& context);

template <typename... Args>
struct ValueCodec<UiEvent<Args...>> {
    static void Read(UiEvent<Args...>& value, const Json& json, ReadContext& context) {
        ReadPersistentCalls(value.persistentCalls, json, context);
    }
    static void Write(const UiEvent<Args...>& value, Json& json, WriteContext& context) {
        WritePersistentCalls(value.persistentCalls, json, context);
    }
    static void Copy(UiEvent<Args...>& target, const UiEvent<Args...>& source, CopyContext& context) {
        CopyPersistentCalls(target.persistentCalls, source.persistentCalls, context);
    }
};

}  // namespace engine

#pragma once
// The application-wide event bus: notifications between objects that hold no reference to each other.
//
// One ordered handler list per `Core::EventType`, created on the first registration and kept for the run.
// Iteration rule: a raise calls a copy of the list taken when it begins, so a handler may add or remove handlers of
// any type (an added one is first called by the next raise, a removed one is still called by this one). An
// exception thrown by a handler ends the raise and reaches the raiser; nothing is caught here.
//
//     Core::EventManager::AddHandler(Core::EventType::LockPause, Core::EventHandler::Of<&PauseButton::Lock>(this));
//     Core::EventManager::RaiseEvent(Core::EventType::LockPause, {});
//
// Main thread only.
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/core/EventType.h"

namespace Core {

/// The arguments of one event, read by position (see `EventType`).
using EventArgs = std::vector<std::any>;

/// A handler with an identity: two handlers are equal when they name the same target and the same method.
class EventHandler {
public:
    using Function = void (*)(const EventArgs&);
    using Callable = std::function<void(const EventArgs&)>;

    EventHandler() = default;
    /// A free function; equal to every handler of the same function.
    EventHandler(Function function);  // NOLINT: implicit on purpose, `AddHandler(type, &OnLoaded)`

    /// A method of a live object (component). The target is held weakly: once it is gone the handler does nothing.
    /// Equal for the same object and the same method.
    template <auto Method, typename C>
    static EventHandler Of(C* target) {
        static_assert(std::is_base_of_v<engine::Object, C>, "EventHandler::Of takes an engine object; use Keyed");
        static_assert(std::is_invocable_v<decltype(Method), C&, const EventArgs&>,
                      "the method takes (const Core::EventArgs&)");
        EventHandler handler;
        handler.targetId_ = target ? target->GetInstanceID() : 0;
        handler.method_ = &MethodTag<Method>::tag;
        engine::Ref<C> ref(target);
        handler.call_ = [ref](const EventArgs& args) {
            if (C* live = ref.Get()) std::invoke(Method, *live, args);
        };
        return handler;
    }

    /// Any callable, identified by `key` and `tag` (identity only, never dereferenced): equal to another keyed
    /// handler with the same key and tag. The owner of `key` removes it before it goes.
    static EventHandler Keyed(const void* key, Callable callable, const void* tag = nullptr);

    explicit operator bool() const { return static_cast<bool>(call_); }
    void operator()(const EventArgs& args) const { call_(args); }
    /// Same target and same method.
    friend bool operator==(const EventHandler& a, const EventHandler& b) {
        return a.targetId_ == b.targetId_ && a.key_ == b.key_ && a.method_ == b.method_;
    }

private:
    template <auto Method>
    struct MethodTag {
        static constexpr char tag = 0;
    };

    Callable call_;
    std::int64_t targetId_ = 0;    // instance id of an object target (never reused in a run)
    const void* key_ = nullptr;    // identity of a keyed or function target
    const void* method_ = nullptr; // identity of the method
};

class EventManager {
public:
    EventManager() = delete;

    /// Appends `handler` to the list of `type` (created on first use). No duplicate check: added twice runs twice.
    static void AddHandler(EventType type, EventHandler handler);
    /// Removes the first registration equal to `handler`; an unknown type or handler is ignored.
    static void RemoveHandler(EventType type, const EventHandler& handler);
    /// Calls the handlers of `type` in registration order with `args`; a type without a list does nothing.
    static void RaiseEvent(EventType type, const EventArgs& args = {});

    /// Number of registrations of `type` (0 when it has no list).
    static std::size_t HandlerCount(EventType type);

    /// The argument at `index` as a T; throws std::invalid_argument when it is absent or of another type.
    template <typename T>
    static const T& Arg(const EventArgs& args, std::size_t index) {
        if (index >= args.size())
            throw std::invalid_argument("Event argument " + std::to_string(index) + " is missing (" +
                                        std::to_string(args.size()) + " given)");
        if (const T* value = std::any_cast<T>(&args[index])) return *value;
        throw std::invalid_argument("Event argument " + std::to_string(index) + " has another type");
    }
};

}  // namespace Core

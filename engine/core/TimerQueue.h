#pragma once
// The runtime's timers: delayed and repeating calls on scaled game time, by method name (`Component::Invoke`) or as
// an action, owned by a component (they end with its activity) or by no one. Engine-internal: game code schedules
// through `Component` or `Runtime`; see Runtime.h for where the timer pass runs in a frame.
//
// A repeating timer whose period is 0, negative, not finite or shorter than a microsecond is refused: an error
// naming the component and the method is logged and nothing is scheduled (such a period would fire without end in
// the catch-up loop, and designer data can hold it). A delay of 0 or less means the next timer pass.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Runtime;

class TimerQueue {
public:
    using TimerId = std::uint64_t;

    explicit TimerQueue(Runtime& runtime) : runtime_(runtime) {}
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    /// See `Runtime::After` / `Runtime::Every`.
    TimerId After(float delay, std::function<void()> action);
    TimerId Every(float delay, float period, std::function<void()> action, Component* owner);
    void Cancel(TimerId id);
    bool IsPending(TimerId id) const;

    /// A call of `owner`'s method by name; an unknown name logs a warning and schedules nothing.
    void ScheduleMethod(Component& owner, std::string_view method, float delay, float period, bool repeating);
    /// Cancels `owner`'s timers (all, or those calling `*method`).
    void CancelTimers(Component& owner, const std::string_view* method);
    bool HasTimers(const Component& owner, const std::string_view* method) const;

    /// The timer pass: fires every timer due by the current game time, in due-time order.
    void Run();

private:
    struct Timer {
        TimerId id = 0;
        Ref<Component> owner;
        Component* ownerKey = nullptr;  // identity only
        std::string method;
        MethodFn fn = nullptr;
        std::function<void()> action;
        std::int64_t due = 0;
        std::int64_t period = 0;
        std::uint64_t createdPass = 0;
        bool repeating = false;
        bool cancelled = false;
    };

    TimerId Add(std::unique_ptr<Timer> timer, std::int64_t delayMicros);
    void Fire(Timer& timer);
    void Free(Timer& timer);

    Runtime& runtime_;
    std::unordered_map<TimerId, std::unique_ptr<Timer>> timers_;
    // Due time -> timers due then. Each live timer sits in exactly one bucket; only the timer pass frees timers,
    // so the pointers here stay valid (a cancelled timer is freed when its bucket comes up).
    std::map<std::int64_t, std::vector<Timer*>> buckets_;
    std::vector<Timer*> scratch_;
    TimerId lastId_ = 0;
    std::uint64_t pass_ = 0;
};

}  // namespace engine

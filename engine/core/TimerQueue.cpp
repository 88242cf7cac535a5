/*
 * Fires delayed and repeating calls on game time, in order of due time and then of id. `timers_`
 * owns the timers, while `buckets_` groups raw pointers by due microsecond and each owner
 * component lists the ids of its own. Scheduling enters a timer in these places, and `Run` empties
 * the buckets that are due, fires their timers and either books them again or frees them.
 * Cancelling only sets a flag, because a bucket may still point at the timer.
 */
#include "engine/core/TimerQueue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

std::int64_t ToMicros(float seconds) { return std::llround(static_cast<double>(seconds) * 1e6); }

// A period that rounds to no time at all would make the catch-up loop fire without end in one frame.
bool ValidPeriod(float period) { return std::isfinite(period) && ToMicros(period) > 0; }

void RefusePeriod(const Component* owner, std::string_view method, float period) {
    std::string who = owner ? owner->Path() : std::string("a repeating action without owner");
    if (!method.empty()) who += "." + std::string(method);
    Log::Error("Repeating timer of " + who + " refused: the period " + std::to_string(period) +
               " s is not a positive finite time");
}

}  // namespace

// A negative delay counts as zero. The pass number stored here lets `Run` tell timers added by its
// own callbacks from those that were waiting before it.
TimerQueue::TimerId TimerQueue::Add(std::unique_ptr<Timer> timer, std::int64_t delayMicros) {
    timer->id = ++lastId_;
    timer->due = runtime_.GameTimeMicros() + std::max<std::int64_t>(0, delayMicros);
    timer->createdPass = pass_;
    const TimerId id = timer->id;
    if (timer->ownerKey) timer->ownerKey->timers_.push_back(id);
    buckets_[timer->due].push_back(timer.get());
    timers_.emplace(id, std::move(timer));
    return id;
}

void TimerQueue::ScheduleMethod(Component& owner, std::string_view method, float delay, float period, bool repeating) {
    MethodFn fn = owner.FindMethod(method);
    if (!fn) {
        Log::Warning("Trying to Invoke method: " + owner.TypeName() + "." + std::string(method) +
                     " couldn't be called.");
        return;
    }
    if (repeating && !ValidPeriod(period)) {
        RefusePeriod(&owner, method, period);
        return;
    }
    if (!owner.isActiveAndEnabled() || owner.destroyed_) return;  // a timer ends with its component's activity
    auto timer = std::make_unique<Timer>();
    timer->owner = Ref<Component>(&owner);
    timer->ownerKey = &owner;
    timer->method = std::string(method);
    timer->fn = fn;
    timer->repeating = repeating;
    timer->period = repeating ? ToMicros(period) : 0;
    Add(std::move(timer), ToMicros(delay));
}

TimerQueue::TimerId TimerQueue::After(float delay, std::function<void()> action) {
    auto timer = std::make_unique<Timer>();
    timer->action = std::move(action);
    return Add(std::move(timer), ToMicros(delay));
}

// The period is checked before the owner, so a bad one is logged even for an inactive owner, while
// an inactive owner alone gives 0 silently.
TimerQueue::TimerId TimerQueue::Every(float delay, float period, std::function<void()> action, Component* owner) {
    if (!ValidPeriod(period)) {
        RefusePeriod(owner, owner ? "timer" : "", period);
        return 0;
    }
    auto timer = std::make_unique<Timer>();
    timer->action = std::move(action);
    timer->repeating = true;
    timer->period = ToMicros(period);
    if (owner) {
        if (!owner->isActiveAndEnabled() || owner->destroyed_) return 0;
        timer->owner = Ref<Component>(owner);
        timer->ownerKey = owner;
    }
    return Add(std::move(timer), ToMicros(delay));
}

// The id leaves the owner's list at once, but the timer's memory stays until `Run` reaches its
// bucket.
void TimerQueue::Cancel(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second->cancelled = true;
    if (Component* owner = it->second->owner.Get()) std::erase(owner->timers_, id);
}

bool TimerQueue::IsPending(TimerId id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && !it->second->cancelled;
}

void TimerQueue::CancelTimers(Component& owner, const std::string_view* method) {
    // Works on a copy because the loop erases from the owner's list. A null `method` cancels all
    // of the owner's timers.
    for (TimerId id : std::vector<TimerId>(owner.timers_)) {
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;
        if (method && it->second->method != *method) continue;
        it->second->cancelled = true;
        std::erase(owner.timers_, id);
    }
}

bool TimerQueue::HasTimers(const Component& owner, const std::string_view* method) const {
    for (TimerId id : owner.timers_) {
        auto it = timers_.find(id);
        if (it == timers_.end() || it->second->cancelled) continue;
        if (!method || it->second->method == *method) return true;
    }
    return false;
}

// Ends the timer's life, so it may be called only once no bucket holds the pointer, and the
// reference is dead afterwards.
void TimerQueue::Free(Timer& timer) {
    if (timer.ownerKey) {
        if (Component* owner = timer.owner.Get()) std::erase(owner->timers_, timer.id);
    }
    timers_.erase(timer.id);
}

void TimerQueue::Run() {
    if (runtime_.TimeScale() == 0.0f) return;  // paused game time: nothing is due, not even a zero delay
    // Timers added since the last pass carry the old number and become eligible now.
    ++pass_;
    const std::int64_t now = runtime_.GameTimeMicros();
    std::vector<Timer*> deferred;
    // Looks up the first bucket afresh each turn, since callbacks and repeats add buckets. With a
    // period of 100000, a timer due at 100000 and `now` at 350000, it fires for 100000, 200000 and
    // 300000 and is booked for 400000.
    while (!buckets_.empty() && buckets_.begin()->first <= now) {
        auto bucket = buckets_.begin();
        scratch_.swap(bucket->second);
        buckets_.erase(bucket);
        std::vector<Timer*> due;
        due.swap(scratch_);
        // Timers due at the same moment fire in the order they were first scheduled.
        if (!std::is_sorted(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->id < b->id; }))
            std::sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->id < b->id; });
        for (Timer* timer : due) {
            if (timer->cancelled) {
                Free(*timer);
                continue;
            }
            // Without this, a callback that schedules itself again with zero delay would keep the
            // loop running forever.
            if (timer->createdPass == pass_) {  // scheduled during this pass: the next pass runs it
                deferred.push_back(timer);
                continue;
            }
            Fire(*timer);
            if (timer->repeating && !timer->cancelled) {
                // Counts from the due time and not from `now`, so late frames cause no drift.
                timer->due += timer->period;
                buckets_[timer->due].push_back(timer);
            } else {
                Free(*timer);
            }
        }
        due.clear();
        scratch_.swap(due);  // keep the capacity for the next bucket
    }
    // Put back only after the loop, which would otherwise pick them up again; their due time is
    // kept, so they come first in the next pass.
    for (Timer* timer : deferred) buckets_[timer->due].push_back(timer);
}

void TimerQueue::Fire(Timer& timer) {
    if (timer.ownerKey) {
        Component* owner = timer.owner.Get();
        // The owner may have gone or been disabled since scheduling, even by an earlier timer of
        // this bucket. Marking the timer cancelled makes `Run` free it, repeating or not.
        if (!owner || owner->destroyed_ || !owner->enabledState_) {
            timer.cancelled = true;
            return;
        }
        if (timer.fn) {
            MethodFn fn = timer.fn;
            runtime_.Guard(owner, timer.method.c_str(), [fn, owner] { fn(*owner); });
        } else {
            auto action = timer.action;
            runtime_.Guard(owner, "timer", action);
        }
        return;
    }
    auto action = timer.action;
    runtime_.Guard(nullptr, "delayed call", action);
}

}  // namespace engine

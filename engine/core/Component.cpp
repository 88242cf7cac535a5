/*
 * Forwards a component's calls to whatever does the work: name, tag and transform to its game
 * object, timed calls to the timer queue, routines to the scheduler, and changes of the enabled
 * flag to the lifecycle. These services are looked up from the current Runtime on each call, so
 * one must be current whenever they are used. Calls by name depend on FindMethod, which classes
 * override with a method table.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/detail/RuntimeAccess.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

TimerQueue& Timers() { return detail::RuntimeAccess::TimersOf(Runtime::Current()); }
RoutineScheduler& Routines() { return detail::RuntimeAccess::RoutinesOf(Runtime::Current()); }

}  // namespace

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const {
    // The virtual IsBehaviour call guards the cast. A plain component has no flag and depends on
    // its object alone.
    if (IsBehaviour() && !static_cast<const Behaviour*>(this)->enabled()) return false;
    return gameObject_->activeInHierarchy();
}

std::string Component::TypeName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    // typeid of *this yields the most derived class. The demangled buffer is allocated with
    // malloc, hence the free deleter; if demangling fails, the mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string Component::Path() const { return gameObject_->Path() + ":" + TypeName(); }

// The end of the lookup chain: a WL_METHODS table that lacks the name asks its base class, and the
// search finishes here with nullptr.
MethodFn Component::FindMethod(std::string_view) const { return nullptr; }

void Component::Invoke(std::string_view method, float delay) {
    Timers().ScheduleMethod(*this, method, delay, 0.0f, false);
}

void Component::InvokeRepeating(std::string_view method, float delay, float period) {
    Timers().ScheduleMethod(*this, method, delay, period, true);
}

// A null name means every timer of this component; the overload below passes a pointer to restrict
// it to one method.
void Component::CancelInvoke() { Timers().CancelTimers(*this, nullptr); }
void Component::CancelInvoke(std::string_view method) { Timers().CancelTimers(*this, &method); }
bool Component::IsInvoking() const { return Timers().HasTimers(*this, nullptr); }
bool Component::IsInvoking(std::string_view method) const { return Timers().HasTimers(*this, &method); }

bool Component::SendMessage(std::string_view method) {
    if (auto fn = FindMethod(method)) {
        fn(*this);
        return true;
    }
    Log::Warning("Method " + TypeName() + "." + std::string(method) + " couldn't be called: no such method.");
    return false;
}

Coroutine Component::StartCoroutine(Routine routine) { return Routines().Start(*this, std::move(routine)); }
void Component::StopCoroutine(Coroutine routine) { Routines().Stop(routine); }
void Component::StopAllCoroutines() { Routines().StopAll(*this); }

void Behaviour::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is written before this call so that isActiveAndEnabled already gives the new answer
    // during the refresh.
    detail::RuntimeAccess::LifecycleOf(Runtime::Current()).RefreshEnabledState(*this);
}

}  // namespace engine

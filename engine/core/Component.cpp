#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const {
    if (IsBehaviour() && !static_cast<const Behaviour*>(this)->enabled()) return false;
    return gameObject_->activeInHierarchy();
}

std::string Component::TypeName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string Component::Path() const { return gameObject_->Path() + ":" + TypeName(); }

MethodFn Component::FindMethod(std::string_view) const { return nullptr; }

void Component::Invoke(std::string_view method, float delay) {
    Runtime::Current().ScheduleMethod(*this, method, delay, 0.0f, false);
}

void Component::InvokeRepeating(std::string_view method, float delay, float period) {
    Runtime::Current().ScheduleMethod(*this, method, delay, period, true);
}

void Component::CancelInvoke() { Runtime::Current().CancelTimers(*this, nullptr); }
void Component::CancelInvoke(std::string_view method) { Runtime::Current().CancelTimers(*this, &method); }
bool Component::IsInvoking() const { return Runtime::Current().HasTimers(*this, nullptr); }
bool Component::IsInvoking(std::string_view method) const { return Runtime::Current().HasTimers(*this, &method); }

bool Component::SendMessage(std::string_view method) {
    if (auto fn = FindMethod(method)) {
        fn(*this);
        return true;
    }
    Log::Warning("Method " + TypeName() + "." + std::string(method) + " couldn't be called: no such method.");
    return false;
}

Coroutine Component::StartCoroutine(Routine routine) { return Runtime::Current().StartRoutine(*this, std::move(routine)); }
void Component::StopCoroutine(Coroutine routine) { Runtime::Current().StopRoutine(routine); }
void Component::StopAllCoroutines() { Runtime::Current().StopRoutines(*this); }

void Behaviour::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    Runtime::Current().RefreshEnabledState(*this);
}

}  // namespace engine

// Asynchronous template loading: AsyncLoader, PrefabInfo and SelfDestroyBehaviour.
#include <memory>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "foundation/common/AsyncLoader.h"
#include "foundation/common/PrefabInfo.h"
#include "foundation/common/SelfDestroyBehaviour.h"
#include "engine/scene/FieldCodec.h"

namespace Common {

// ------------------------------------------------------------------------------------------ PrefabInfo

std::string PrefabInfo::TemplateName(const engine::TemplateRef& ref) {
    // "menus/Shop" gives "Shop"; a path without a slash is returned whole.
    const auto& path = ref.path();
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const std::string& PrefabInfo::FullName() {
    // The name is built once and kept, so later changes to `obj` or `PathName` have no effect
    // while it is not empty. With PathName "ui" and a template path "menus/Shop" it becomes
    // "ui/Shop". An empty `obj` stores the marker name, which the PrefabInfo loaders take as
    // nothing to load.
    if (fullName.empty()) fullName = obj.empty() ? std::string(emptyFullName) : PathName + "/" + TemplateName(obj);
    return fullName;
}

// ------------------------------------------------------------------------------------------ AsyncLoader

AsyncLoader::AsyncLoader(AsyncLoaderCallback callback, engine::Ref<engine::Object> requester)
    : callback_(std::move(callback)), requester_(std::move(requester)), hasRequester_(requester_.Get() != nullptr) {}

void AsyncLoader::Load(const std::string& resourceName) const {
    // The callback is copied into the closure because the static forms call this on a temporary
    // loader, which is gone before the load completes; capturing `this` would dangle.
    auto done = [callback = callback_](engine::TemplatePtr loaded) {
        if (callback) callback(std::move(loaded));
    };
    // The flag was taken at construction, so a requester that dies between construction and this
    // call still selects the guarded form instead of turning into a load without a requester.
    if (hasRequester_) engine::Resources::LoadAsync(resourceName, std::move(done), requester_);
    else engine::Resources::LoadAsync(resourceName, std::move(done));
}

void AsyncLoader::Load(AsyncLoaderCallback callback, const std::string& resourceName) {
    AsyncLoader(std::move(callback)).Load(resourceName);
}

void AsyncLoader::Load(AsyncLoaderCallback callback, const std::string& resourceFolder, const engine::TemplateRef& obj) {
    AsyncLoader(std::move(callback)).Load(resourceFolder + "/" + PrefabInfo::TemplateName(obj));
}

void AsyncLoader::Load(AsyncLoaderCallback callback, PrefabInfo& info) {
    if (info.FullName() == emptyFullName) return;
    AsyncLoader(std::move(callback)).Load(info.FullName());
}

void AsyncLoader::Load(AsyncLoaderCallback callback, PrefabInfo& info, engine::Ref<engine::Object> requester) {
    if (info.FullName() == emptyFullName) return;
    // The constructor treats a null requester as none given, so without this check the load would
    // run unguarded and still call back.
    if (!requester.Get()) return;  // gone before the load started
    AsyncLoader(std::move(callback), std::move(requester)).Load(info.FullName());
}

// An empty action is allowed, since the completion callback tests it before calling.
void AsyncLoader::LoadAndInstantiate(PrefabInfo& info) { LoadAndInstantiate(InstanceAction{}, info); }

namespace {

// Turns an instance action into a template callback, so both instantiating forms share the same
// completion steps.
AsyncLoader::AsyncLoaderCallback Instantiating(AsyncLoader::InstanceAction action, const LoadTransform& place) {
    // The place is copied: the PrefabInfo belongs to its caller and may be gone when the load completes.
    const bool hadParent = place.transform.Get() != nullptr;
    // `hadParent` is captured because at completion a null reference alone could not tell a parent
    // that was never set from one that has gone; the first case creates an unparented instance,
    // the second creates nothing.
    return [action = std::move(action), place, hadParent](engine::TemplatePtr loaded) {
        if (!loaded) return;
        engine::GameObject* parent = nullptr;
        // A parent whose destruction has been requested counts as gone too, even though its
        // reference still resolves.
        if (auto* transform = place.transform.Get();
            transform && place.transform.IsAlive() && !transform->gameObject().IsDestroyRequested())
            parent = &transform->gameObject();
        else if (hadParent)
            return;  // the place went away, and its instances with it
        auto* instance = engine::Instantiate(loaded, place.position, place.queaternion.Rotation(), parent);
        if (instance && action) action(*instance);
    };
}

}  // namespace

void AsyncLoader::LoadAndInstantiate(InstanceAction extendedObjectAction, PrefabInfo& info) {
    if (info.FullName() == emptyFullName) return;
    // This form has no requester, so once started only a missing template or a lost parent keeps
    // the instance from being created.
    Load(Instantiating(std::move(extendedObjectAction), info.TransformInfo), info.FullName());
}

void AsyncLoader::LoadAndInstantiate(InstanceAction extendedObjectAction, PrefabInfo& info,
                                     engine::Ref<engine::Object> requester) {
    if (info.FullName() == emptyFullName) return;
    if (!requester.Get()) return;
    AsyncLoader(Instantiating(std::move(extendedObjectAction), info.TransformInfo), std::move(requester))
        .Load(info.FullName());
}

// ------------------------------------------------------------------------------------------ SelfDestroyBehaviour

void SelfDestroyBehaviour::Start() {
    // A delay of zero means no self-destruction at all, not destruction at once.
    if (t_delay == 0.0f) return;
    auto& runtime = engine::Runtime::Current();
    // An engine-level delayed destroy runs on game time even while the object is inactive.
    if (destroyOnlyComponent) runtime.Destroy(this, t_delay);
    else runtime.Destroy(&gameObject(), t_delay);
}

}  // namespace Common

// `fullName` is itself a stored field, so data can give the complete path directly, and FullName()
// then ignores `PathName` and `obj`.
WL_DEFINE_RECORD(Common::PrefabInfo, m_InstantiateOrLoad, fullName, PathName, obj, TransformInfo)

WL_DEFINE_FIELDS(Common::SelfDestroyBehaviour, engine::Behaviour, destroyOnlyComponent, t_delay)

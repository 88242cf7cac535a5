#pragma once
// Asynchronous loading of object templates by path: the template (or nothing, when no template exists at the path)
// is handed to a callback on a later frame, on the main thread; two loads started in one frame may complete in
// either order.
//
// A load is fire-and-forget: nothing cancels it. A callback that refers to objects holds engine::Ref handles, never
// raw pointers; the forms taking a `requester` do not call back at all once the requester is destroyed (or being
// destroyed), so a callback never touches a requester that has gone. `LoadAndInstantiate` creates nothing when its
// parent was set and has gone by then.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Template.h"
#include "foundation/common/PrefabInfo.h"

namespace Common {

class AsyncLoader {
public:
    /// Takes the loaded template, or nullptr.
    using AsyncLoaderCallback = std::function<void(engine::TemplatePtr)>;
    /// Takes the new instance (valid during the call).
    using InstanceAction = std::function<void(engine::GameObject&)>;

    static constexpr std::string_view emptyFullName = PrefabInfo::emptyFullName;

    explicit AsyncLoader(AsyncLoaderCallback callback, engine::Ref<engine::Object> requester = {});

    /// Starts loading the template at `resourceName`.
    void Load(const std::string& resourceName) const;

    static void Load(AsyncLoaderCallback callback, const std::string& resourceName);
    /// Path = `resourceFolder` + "/" + the template's name.
    static void Load(AsyncLoaderCallback callback, const std::string& resourceFolder, const engine::TemplateRef& obj);
    /// Nothing when `info.FullName()` is "EMPTY_NAME".
    static void Load(AsyncLoaderCallback callback, PrefabInfo& info);
    static void Load(AsyncLoaderCallback callback, PrefabInfo& info, engine::Ref<engine::Object> requester);

    /// Nothing for "EMPTY_NAME"; else loads `info.FullName()` and creates an instance at the info's position and
    /// rotation, under its parent when one is set. The second form hands the instance to `extendedObjectAction`.
    static void LoadAndInstantiate(PrefabInfo& info);
    static void LoadAndInstantiate(InstanceAction extendedObjectAction, PrefabInfo& info);
    static void LoadAndInstantiate(InstanceAction extendedObjectAction, PrefabInfo& info,
                                   engine::Ref<engine::Object> requester);

private:
    AsyncLoaderCallback callback_;
    engine::Ref<engine::Object> requester_;
    bool hasRequester_ = false;
};

}  // namespace Common

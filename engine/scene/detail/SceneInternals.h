#pragma once
// Internals shared by the template reader, Instantiate, Resources and the scene manager. Not for game code.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Template.h"

namespace engine::detail {

struct TemplateAccess {
    static Scene& Holder(Template& t);
    static std::vector<Template::Root>& Roots(Template& t) { return t.roots_; }
    static const std::vector<Template::Root>& Roots(const Template& t) { return t.roots_; }
    static std::vector<Template::LateField>& Late(Template& t) { return t.late_; }
    static const std::vector<Template::LateField>& Late(const Template& t) { return t.late_; }
    using Root = Template::Root;
    using LateField = Template::LateField;
};

/// Dormant trees are freed at the end of a frame, never inside a lifecycle batch that may still list their objects.
void Bury(std::unique_ptr<Scene> holder);
void EmptyGraveyard();

/// Notices when the runtime that a cache was filled under has gone: `Bind` returns false (and binds to the current
/// runtime, registering `frameEnd` as its frame-end hook) the first time it is called under a new runtime.
class RuntimeBinding {
public:
    bool Bind(FrameEndPhase phase, std::function<void()> frameEnd);
    void Release();

private:
    std::weak_ptr<int> token_;
};

/// Originals to copies, for references inside a copied tree.
class CloneMap : public CopyContext {
public:
    Object* Remap(Object* source) override {
        auto it = map.find(source);
        return it == map.end() ? source : it->second;
    }
    std::unordered_map<const Object*, Object*> map;
};

/// Copies trees in two steps: the objects and components of every added tree, then (CopyFields) the designer
/// fields, so that references between the added trees are mapped too.
class TreeCloner {
public:
    using Pairs = std::vector<std::pair<Component*, const Component*>>;
    explicit TreeCloner(CloneMap& map) : map_(map) {}
    GameObject* Add(const GameObject& source, GameObject* parent, Scene* scene, std::optional<bool> rootActive);
    void CopyFields();

private:
    CloneMap& map_;
    Pairs pairs_;
};

/// Copies `source`'s subtree under `parent` (or as a root of `scene`), then the designer fields of every copied
/// component, references inside the tree mapped to the copy. `rootActive` overrides the copy root's active flag
/// (applied before any component is added). Components are woken by the caller's batch, if any.
GameObject* CloneTree(const GameObject& source, GameObject* parent, Scene* scene, std::optional<bool> rootActive,
                      CloneMap& map);

GameObject* FollowChildPath(GameObject& root, const std::vector<std::size_t>& path);

/// A ReadContext that knows which object, component and top-level field it is reading.
class ObjectReadContext : public ReadContext {
public:
    using ReadContext::ReadContext;
    GameObject* holder = nullptr;
    std::size_t componentIndex = 0;
    std::string fieldName;
    const Json* fieldValue = nullptr;

    /// Reads one top-level field of `component` (an unknown name is an error).
    void ReadComponentField(Component& component, const ComponentType& type, const std::string& name,
                            const Json& value);
    void EnterObject(GameObject& object);
    void EnterComponent(GameObject& object, std::size_t index, const ComponentType& type);
};

/// Reads the template's late fields into a copy of it (roots in the template's order).
void ReadLateFields(const Template& source, const std::vector<GameObject*>& copyRoots, ObjectReadContext& context);

/// Resolves references of late fields at once, against live objects (Instantiate); failures are logged.
class LiveReadContext : public ObjectReadContext {
public:
    using ObjectReadContext::ObjectReadContext;
    void RequestRef(const Json& value, RefAssign assign) override;
};

/// An object by scene path ("/A/B") in the active and the persistent scene, inactive ones included.
GameObject* FindLiveByPath(std::string_view path);

/// Reads a template document (one object) into a dormant tree. Throws LoadError.
std::shared_ptr<Template> BuildTemplate(const std::string& path, const std::string& file, const Json& document);
/// Reads a scene document ({"objects": [...]}) into a staged dormant tree. Throws LoadError.
std::unique_ptr<Template> BuildScene(const std::string& name, const std::string& file, const Json& document);

/// Checks a path under the assets folder: no empty, "." or ".." parts, not absolute.
bool IsPlainAssetPath(std::string_view path);

}  // namespace engine::detail

/*
 * Copies object trees in two passes. CloneNode first creates the copy's objects and components and
 * notes which source each came from; TreeCloner::CopyFields then fills the designer fields, once
 * the map from sources to copies is complete. CopyTemplate and CopyObject wrap this in a batch and
 * set the pose, and for a template the late fields are then read again against the finished copy.
 * The same map lets InstantiateComponent find its result. The read contexts track the current
 * object, component and field, so that errors and reference requests know their place.
 */
#include "engine/scene/Instantiate.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/detail/SceneInternals.h"

namespace engine {
namespace detail {
namespace {

// Recursive, parent before children. `active` overrides the flag of this node alone: children are
// cloned with nullopt and so take their source's own flag.
GameObject* CloneNode(const GameObject& source, GameObject* parent, Scene* scene, std::optional<bool> active,
                      CloneMap& map, TreeCloner::Pairs& pairs) {
    auto& runtime = Runtime::Current();
    GameObject* copy = runtime.CreateObject(source.name(), parent, parent ? nullptr : scene);
    // The flag goes first: under an inactive root nothing added below wakes.
    if (!active.value_or(source.activeSelf())) copy->SetActive(false);
    copy->set_tag(source.tag());
    if (copy->layer() != source.layer()) copy->set_layer(source.layer());
    map.map[&source] = copy;

    const Transform& sourceTransform = source.transform();
    Component* madeTransform = nullptr;
    // A registered Transform kind has to be created before copy->transform() is called below, so
    // that pose and map entry go to the Transform the copy ends up with.
    if (const ComponentType* kind = ComponentRegistry::Of(sourceTransform); kind && !kind->transformKey.empty())
        madeTransform = kind->create(*copy);
    Transform& transform = copy->transform();
    transform.set_localPosition(sourceTransform.localPosition());
    transform.set_localRotation(sourceTransform.localRotation());
    transform.set_localScale(sourceTransform.localScale());
    // When CopyLayoutFrom reports false, the Transform's fields are left to the second pass like
    // those of any other component.
    if (madeTransform && !transform.CopyLayoutFrom(sourceTransform)) pairs.emplace_back(madeTransform, &sourceTransform);
    map.map[&sourceTransform] = &transform;

    // Index 0 is the Transform, which is already handled above.
    for (std::size_t i = 1; i < source.componentCount(); ++i) {
        const Component* original = source.component(i);
        if (original->IsDestroyRequested()) continue;
        const ComponentType* type = ComponentRegistry::Of(*original);
        if (!type) {
            Log::Error("Instantiate: " + original->Path() + " is left out of the copy: its class is not registered");
            continue;
        }
        Component* made = type->create(*copy);
        if (original->IsBehaviour())
            static_cast<Behaviour*>(made)->set_enabled(static_cast<const Behaviour*>(original)->enabled());
        map.map[original] = made;
        pairs.emplace_back(made, original);
    }
    for (std::size_t i = 0; i < source.childCount(); ++i) {
        const GameObject* child = source.child(i);
        if (!child->IsDestroyRequested()) CloneNode(*child, copy, nullptr, std::nullopt, map, pairs);
    }
    return copy;
}

}  // namespace

GameObject* TreeCloner::Add(const GameObject& source, GameObject* parent, Scene* scene, std::optional<bool> rootActive) {
    return CloneNode(source, parent, scene, rootActive, map_, pairs_);
}

void TreeCloner::CopyFields() {
    // This must wait until the whole tree is cloned: a field may refer to an object that comes
    // later in the hierarchy, and before that the map has no entry for it.
    for (auto& [made, original] : pairs_) {
        const ComponentType* type = ComponentRegistry::Of(*made);
        if (type && type->record)
            engine::CopyFields(*type->record, type->recordOwner(*made),
                               type->recordOwner(const_cast<Component&>(*original)), map_);
    }
    pairs_.clear();
}

GameObject* CloneTree(const GameObject& source, GameObject* parent, Scene* scene, std::optional<bool> rootActive,
                      CloneMap& map) {
    TreeCloner cloner(map);
    GameObject* copy = cloner.Add(source, parent, scene, rootActive);
    cloner.CopyFields();
    return copy;
}

// ---------------------------------------------------------------- reading one field

void ObjectReadContext::EnterObject(GameObject& object) {
    holder = &object;
    objectPath = object.Path();
    component.clear();
}

void ObjectReadContext::EnterComponent(GameObject& object, std::size_t index, const ComponentType& type) {
    EnterObject(object);
    componentIndex = index;
    component = type.name;
}

void ObjectReadContext::ReadComponentField(Component& target, const ComponentType& type, const std::string& name,
                                           const Json& value) {
    FieldScope scope(*this, name);
    void* owner = type.record ? type.recordOwner(target) : nullptr;
    const FieldInfo* field = type.record ? type.record->Find(name, owner) : nullptr;
    if (!field) Fail("unknown field of " + type.name);
    // Name and value are published while the field is read, because Builder::RequestRef stores
    // both with a reference it has to postpone.
    fieldName = name;
    fieldValue = &value;
    field->read(owner, value, *this);
    fieldValue = nullptr;
}

// Finds each late field's place in the copy by root, child and component index, then reads the
// whole field again from its JSON. The indices fit because CloneNode adds children and components
// in source order. The context decides what happens to references: LiveReadContext resolves them
// at once, Builder queues them.
void ReadLateFields(const Template& source, const std::vector<GameObject*>& copyRoots, ObjectReadContext& context) {
    for (const auto& late : TemplateAccess::Late(source)) {
        if (late.root >= copyRoots.size() || !copyRoots[late.root]) continue;
        GameObject* object = FollowChildPath(*copyRoots[late.root], late.childPath);
        if (!object || late.component >= object->componentCount()) continue;
        Component* target = object->component(late.component);
        const ComponentType* type = ComponentRegistry::Of(*target);
        if (!type) continue;
        context.EnterComponent(*object, late.component, *type);
        context.ReadComponentField(*target, *type, late.field, *late.value);
    }
}

// Assigns immediately, so the target has to exist already. A failure is logged rather than thrown,
// and the copy is still returned.
void LiveReadContext::RequestRef(const Json& value, RefAssign assign) {
    const std::string path = value["ref"].get<std::string>();
    const std::string componentName = value.value("component", std::string());
    GameObject* target = nullptr;
    if (!path.empty() && path.front() == '/') target = FindLiveByPath(path);
    else if (holder) target = holder->FindChild(path);
    std::string problem;
    if (!target) problem = "no object at \"" + path + "\"";
    else problem = assign(*target, componentName);
    if (!problem.empty())
        Log::Error(LoadError(file, objectPath, FieldPath(), "reference \"" + path + "\": " + problem).what());
}

}  // namespace detail

namespace {

GameObject* CopyTemplate(const Template& original, GameObject* parent, const glm::vec3* position,
                         const glm::quat* rotation) {
    // Declared first and so destroyed last: the batch stays open until pose and late fields are
    // set.
    BatchScope batch;
    detail::CloneMap map;
    // The flag comes from the template, since its root object itself is kept inactive.
    GameObject* copy = detail::CloneTree(original.root(), parent, nullptr, original.activeSelf(), map);
    if (position) copy->transform().set_position(*position);
    if (rotation) copy->transform().set_rotation(*rotation);
    detail::LiveReadContext context(original.file());
    detail::ReadLateFields(original, {copy}, context);
    return copy;
}

GameObject* CopyObject(const GameObject& original, GameObject* parent, const glm::vec3* position,
                       const glm::quat* rotation, detail::CloneMap& map) {
    BatchScope batch;
    // CloneNode copies local poses, which lose the old parent's share when the copy becomes a
    // root. An original at local x = 1 under an unrotated, unscaled parent at x = 10 has world x =
    // 11; its root copy first gets 1 and is then moved to 11.
    const glm::vec3 worldPosition = original.transform().position();
    const glm::quat worldRotation = original.transform().rotation();
    GameObject* copy = detail::CloneTree(original, parent, nullptr, std::nullopt, map);
    // Position and rotation come as a pair here: rotation is dereferenced whenever position is
    // given.
    if (position) {
        copy->transform().set_position(*position);
        copy->transform().set_rotation(*rotation);
    } else if (!parent) {
        copy->transform().set_position(worldPosition);
        copy->transform().set_rotation(worldRotation);
    }
    return copy;
}

}  // namespace

GameObject* Instantiate(const Template& original, GameObject* parent) {
    return CopyTemplate(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                        GameObject* parent) {
    return CopyTemplate(original, parent, &position, &rotation);
}

GameObject* Instantiate(const TemplatePtr& original, GameObject* parent) {
    return original ? Instantiate(*original, parent) : nullptr;
}

GameObject* Instantiate(const TemplatePtr& original, const glm::vec3& position, const glm::quat& rotation,
                        GameObject* parent) {
    return original ? Instantiate(*original, position, rotation, parent) : nullptr;
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    detail::CloneMap map;
    return CopyObject(original, parent, nullptr, nullptr, map);
}

GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        GameObject* parent) {
    detail::CloneMap map;
    return CopyObject(original, parent, &position, &rotation, map);
}

Component* InstantiateComponent(const Component& original, GameObject* parent) {
    detail::CloneMap map;
    CopyObject(original.gameObject(), parent, nullptr, nullptr, map);
    auto it = map.map.find(&original);
    // The component has no map entry if CloneNode skipped it, being unregistered or about to be
    // destroyed.
    return it == map.map.end() ? nullptr : static_cast<Component*>(it->second);
}

}  // namespace engine

// Reads object files (templates and scenes) into dormant trees: every object, component and field is created and
// checked, references resolved after the whole file exists, before anything reaches a live scene.
#include <algorithm>
#include <set>

#include "engine/core/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/detail/SceneInternals.h"

namespace engine::detail {
namespace {

// Decides what happens to a path that leaves the file's own tree: Template postpones it to each
// copy, Scene has to resolve it now or fail.
enum class BuildMode { Template, Scene };

bool IsObjectProperty(std::string_view key) {
    return key == "name" || key == "active" || key == "tag" || key == "layer" || key == "transform" || key == "rect";
}

/// Templates being read right now (a template that contains itself is an error, not a stack overflow).
std::set<std::string, std::less<>>& TemplatesInProgress() {
    // One set shared by all builders, so that a template read in the middle of another one sees
    // the outer paths too.
    static std::set<std::string, std::less<>> building;
    return building;
}

// Builds one file into target_. BuildObject creates the tree and reads its fields, while
// references met on the way are queued in pending_; ResolveAll must follow once all roots exist.
// The JSON document has to outlive ResolveAll, because queued entries point into it.
class Builder : public ObjectReadContext {
public:
    Builder(BuildMode mode, std::string file, Template& target)
        : ObjectReadContext(std::move(file)), mode_(mode), target_(target), scene_(TemplateAccess::Holder(target)) {}

    GameObject* BuildObject(const Json& json, GameObject* parent, const std::string& defaultName);
    void ResolveAll();

    // Takes a snapshot of the current place, since the context has moved on to other objects by
    // the time the reference is resolved.
    void RequestRef(const Json& value, RefAssign assign) override {
        Pending pending;
        pending.holder = Ref<GameObject>(holder);
        pending.path = value["ref"].get<std::string>();
        pending.component = value.value("component", std::string());
        pending.assign = std::move(assign);
        pending.objectPath = objectPath;
        pending.fieldPath = FieldPath();
        pending.componentIndex = componentIndex;
        pending.fieldName = fieldName;
        pending.fieldValue = fieldValue;
        pending_.push_back(std::move(pending));
    }

private:
    struct Pending {
        Ref<GameObject> holder;
        std::string path, component;
        RefAssign assign;
        std::string objectPath, fieldPath;
        std::size_t componentIndex = 0;
        std::string fieldName;
        // Not owned: points into the document, or into the stored value of a nested template's
        // late field. AddLate needs it to copy the field.
        const Json* fieldValue = nullptr;
    };
    enum class Outcome { Found, Late, Missing };
    // `target` is set only for Found, `problem` only for Missing.
    struct Resolution {
        Outcome outcome = Outcome::Missing;
        GameObject* target = nullptr;
        std::string problem;
    };

    GameObject* BuildInstance(const Json& json, GameObject* parent);
    GameObject* MakeObject(std::string name, GameObject* parent);
    void SetRootActive(GameObject& object, bool active);
    void ApplyProperties(GameObject& object, const Json& json);
    void ReadTransform(GameObject& object, const Json& json);
    void AddComponent(GameObject& object, const Json& json, std::size_t position);
    void ReadMembers(Component& component, const ComponentType& type, const Json& json, bool isEntry);
    void ApplyOverrides(GameObject& instance, const Json& json, const std::string& templatePath);
    Resolution Resolve(GameObject& holder, const std::string& path) const;
    bool IsBuildRoot(const GameObject& object) const;
    void AddLate(const Pending& pending);

    BuildMode mode_;
    Template& target_;
    Scene& scene_;
    std::vector<Pending> pending_;
    // Holding them keeps alive the JSON values that Pending::fieldValue points to after
    // ReadLateFields has run on an instance.
    std::vector<TemplatePtr> sources_;  // templates whose late fields are pending here
};

GameObject* Builder::MakeObject(std::string name, GameObject* parent) {
    GameObject* object = Runtime::Current().CreateObject(std::move(name), parent, parent ? nullptr : &scene_);
    if (!parent) {
        // Roots stay inactive so that nothing in the tree wakes; the file's flag is kept for the copies.
        object->SetActive(false);
        // The flag is true unless the file says otherwise; SetRootActive changes it later.
        TemplateAccess::Roots(target_).push_back({Ref<GameObject>(object), true});
    }
    EnterObject(*object);
    return object;
}

// For a root the flag goes into the template's root list and the object is left inactive; any
// other object takes it directly.
void Builder::SetRootActive(GameObject& object, bool active) {
    if (!object.parent()) {
        for (auto& root : TemplateAccess::Roots(target_))
            if (root.object.Get() == &object) root.active = active;
    } else {
        object.SetActive(active);
    }
}

// An object with a "template" member goes to BuildInstance, which does not use defaultName.
// Otherwise the order is name, properties, components, children: the name is needed to create the
// object, and the properties may replace its Transform.
GameObject* Builder::BuildObject(const Json& json, GameObject* parent, const std::string& defaultName) {
    if (!json.is_object()) Fail("expected an object, got " + DescribeJson(json));
    if (json.contains("template")) return BuildInstance(json, parent);
    std::string name = defaultName;
    if (json.contains("name")) {
        FieldScope scope(*this, "name");
        Read(name, json["name"], *this);
    }
    GameObject* object = MakeObject(std::move(name), parent);
    // Checked once the object exists, so that the error carries its path.
    for (auto it = json.begin(); it != json.end(); ++it) {
        const auto& key = it.key();
        if (!IsObjectProperty(key) && key != "components" && key != "children") {
            FieldScope scope(*this, key);
            Fail("unknown member of an object");
        }
    }
    ApplyProperties(*object, json);
    if (json.contains("components")) {
        const Json& components = json["components"];
        {
            // The scope covers just the array check. AddComponent opens its own "components"
            // scope, and one still open here would put the name into the field path twice.
            FieldScope scope(*this, "components");
            if (!components.is_array()) Fail("expected an array of components, got " + DescribeJson(components));
        }
        for (std::size_t i = 0; i < components.size(); ++i) AddComponent(*object, components[i], i);
    }
    if (json.contains("children")) {
        const Json& children = json["children"];
        {
            FieldScope scope(*this, "children");
            if (!children.is_array()) Fail("expected an array of objects, got " + DescribeJson(children));
        }
        for (const auto& child : children) {
            BuildObject(child, object, "GameObject");
            // Building the child moved the context to the child or one of its descendants; later
            // errors belong to this object again.
            EnterObject(*object);
        }
    }
    return object;
}

// Applies every object property except "name", which callers handle themselves. Members that are
// left out keep their present value, which is what lets an instance override just some of them.
void Builder::ApplyProperties(GameObject& object, const Json& json) {
    EnterObject(object);
    if (json.contains("active")) {
        FieldScope scope(*this, "active");
        bool active = true;
        Read(active, json["active"], *this);
        SetRootActive(object, active);
    }
    if (json.contains("tag")) {
        FieldScope scope(*this, "tag");
        std::string tag;
        Read(tag, json["tag"], *this);
        object.set_tag(std::move(tag));
    }
    if (json.contains("layer")) {
        FieldScope scope(*this, "layer");
        int layer = 0;
        Read(layer, json["layer"], *this);
        // Tested before the layer reaches the object: 0 and 31 pass, -1 and 32 fail.
        if (layer < 0 || layer > 31) Fail("layer " + std::to_string(layer) + " is outside 0..31");
        object.set_layer(layer);
    }
    const ComponentType* rectKind = nullptr;
    if (json.contains("rect")) {
        rectKind = ComponentRegistry::FindTransformKind("rect");
        if (!rectKind) {
            FieldScope scope(*this, "rect");
            Fail("no Transform kind reads \"rect\"");
        }
        // The kind is created before "transform" is read, so that the pose lands on the new
        // Transform. Its own fields follow last and can build on that pose.
        rectKind->create(object);
    }
    if (json.contains("transform")) ReadTransform(object, json["transform"]);
    if (rectKind) {
        // Index 0 is the Transform's place among the components; a late field of the rect is found
        // again through it.
        EnterComponent(object, 0, *rectKind);
        ReadMembers(object.transform(), *rectKind, json["rect"], false);
        EnterObject(object);
    }
}

// Only the members given are set, in the order the JSON yields them. "euler" and "rotation" both
// set the local rotation, so if both are given the one read later stays.
void Builder::ReadTransform(GameObject& object, const Json& json) {
    FieldScope scope(*this, "transform");
    if (!json.is_object()) Fail("expected an object {\"position\", \"euler\", \"scale\"}, got " + DescribeJson(json));
    Transform& transform = object.transform();
    // Two numbers are enough for 2D: a position [3, 4] becomes (3, 4, 0) and a scale [2, 2]
    // becomes (2, 2, 1). The missing z comes from the fallback even on an instance, not from the
    // template.
    auto readVector = [&](const Json& value, float fallbackZ) {
        ExpectArray(value, *this);
        if (value.size() != 2 && value.size() != 3)
            Fail("expected [x, y] or [x, y, z], got an array of " + std::to_string(value.size()));
        glm::vec3 v{0.0f, 0.0f, fallbackZ};
        for (std::size_t i = 0; i < value.size(); ++i) {
            FieldScope element(*this, i);
            Read(v[static_cast<glm::length_t>(i)], value[i], *this);
        }
        return v;
    };
    for (auto it = json.begin(); it != json.end(); ++it) {
        FieldScope member(*this, it.key());
        const Json& value = it.value();
        if (it.key() == "position") {
            transform.set_localPosition(readVector(value, 0.0f));
        } else if (it.key() == "scale") {
            transform.set_localScale(readVector(value, 1.0f));
        } else if (it.key() == "euler") {
            glm::vec3 degrees{0.0f};
            // A single number turns about z: 90 becomes (0, 0, 90).
            if (value.is_number()) Read(degrees.z, value, *this);
            else Read(degrees, value, *this);
            transform.set_localEulerAngles(degrees);
        } else if (it.key() == "rotation") {
            glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
            Read(rotation, value, *this);
            transform.set_localRotation(rotation);
        } else {
            Fail("unknown member of a transform (position, euler, rotation, scale)");
        }
    }
}

// The type is checked completely before anything is created, and errors up to there name the entry
// by its position in the array.
void Builder::AddComponent(GameObject& object, const Json& json, std::size_t position) {
    EnterObject(object);
    const ComponentType* type = nullptr;
    {
        FieldScope scope(*this, "components");
        FieldScope entry(*this, position);
        if (!json.is_object() || !json.contains("type"))
            Fail("expected a component {\"type\": \"Namespace::Class\", ...}, got " + DescribeJson(json));
        const Json& typeName = json["type"];
        if (!typeName.is_string()) Fail("expected the component type as text, got " + DescribeJson(typeName));
        type = ComponentRegistry::Find(typeName.get<std::string>());
        if (!type) Fail("unknown component type \"" + typeName.get<std::string>() + "\"");
        // Creating such a type would set the object's Transform rather than add a component, and
        // the index taken below would be wrong.
        if (!type->transformKey.empty())
            Fail(type->name + " is the object's Transform: give its fields in \"" + type->transformKey + "\"");
        if (type->type == std::type_index(typeid(Transform))) Fail("every object has a Transform: use \"transform\"");
    }
    Component* component = type->create(object);
    // The new component is the last one. Late fields store this index to find the component in a
    // copy.
    const std::size_t index = object.componentCount() - 1;
    EnterComponent(object, index, *type);
    ReadMembers(*component, *type, json, true);
    EnterObject(object);
}

// `isEntry` marks JSON from a "components" array, where "type" names the class. In "rect" and
// "set" a "type" key is read as a field like any other.
void Builder::ReadMembers(Component& component, const ComponentType& type, const Json& json, bool isEntry) {
    if (!json.is_object()) Fail("expected an object of " + type.name + " fields, got " + DescribeJson(json));
    for (auto it = json.begin(); it != json.end(); ++it) {
        const auto& key = it.key();
        if (isEntry && key == "type") continue;
        // Only behaviours have this flag. On another component "enabled" goes on to the field
        // lookup and fails unless the class has a field of that name.
        if (key == "enabled" && component.IsBehaviour()) {
            FieldScope scope(*this, key);
            bool enabled = true;
            Read(enabled, it.value(), *this);
            static_cast<Behaviour&>(component).set_enabled(enabled);
            continue;
        }
        ReadComponentField(component, type, key, it.value());
    }
}

// Clones the template, then lays the file's changes over it: name, properties, "set", added
// components, added children. Later steps win, so "set" for the root path overrides the properties
// written directly on the instance.
GameObject* Builder::BuildInstance(const Json& json, GameObject* parent) {
    for (auto it = json.begin(); it != json.end(); ++it) {
        const auto& key = it.key();
        if (!IsObjectProperty(key) && key != "template" && key != "set" && key != "components" && key != "children") {
            FieldScope scope(*this, key);
            Fail("unknown member of a template instance");
        }
    }
    std::string path;
    {
        FieldScope scope(*this, "template");
        Read(path, json["template"], *this);
        // Catches indirect cycles as well: while A is being built and an instance in it leads to B
        // being built, an instance of A inside B finds A in the set.
        if (TemplatesInProgress().count(path)) Fail("template \"" + path + "\" contains itself");
    }
    TemplatePtr source;
    // The error is raised again with the place of the instance in this file, and the inner message
    // is kept in the text.
    try {
        source = Resources::LoadOrThrow(path);
    } catch (const LoadError& error) {
        FieldScope scope(*this, "template");
        Fail("template \"" + path + "\" cannot be used: " + error.what());
    }
    sources_.push_back(source);
    CloneMap map;
    // A nested instance needs the template's stored flag, because the template's root object is
    // inactive and its own flag would switch the instance off. A root instance is made inactive,
    // and the stored flag goes into the root list instead.
    GameObject* instance = CloneTree(source->root(), parent, &scene_, parent ? std::optional<bool>(source->activeSelf())
                                                                             : std::optional<bool>(false),
                                     map);
    if (!parent) TemplateAccess::Roots(target_).push_back({Ref<GameObject>(instance), source->activeSelf()});
    // References that left the nested template go through RequestRef into this builder's queue and
    // are resolved against the larger tree. If they leave this one too and it is a template, they
    // become late fields again.
    ReadLateFields(*source, {instance}, *this);
    EnterObject(*instance);
    if (json.contains("name")) {
        FieldScope scope(*this, "name");
        std::string name;
        Read(name, json["name"], *this);
        instance->set_name(std::move(name));
        // Renaming changes the object's path, so the path used in errors is taken anew.
        EnterObject(*instance);
    }
    ApplyProperties(*instance, json);
    if (json.contains("set")) ApplyOverrides(*instance, json["set"], path);
    if (json.contains("components")) {
        const Json& components = json["components"];
        {
            FieldScope scope(*this, "components");
            if (!components.is_array()) Fail("expected an array of components, got " + DescribeJson(components));
        }
        for (std::size_t i = 0; i < components.size(); ++i) AddComponent(*instance, components[i], i);
    }
    if (json.contains("children")) {
        const Json& children = json["children"];
        {
            FieldScope scope(*this, "children");
            if (!children.is_array()) Fail("expected an array of objects, got " + DescribeJson(children));
        }
        for (const auto& child : children) {
            BuildObject(child, instance, "GameObject");
            EnterObject(*instance);
        }
    }
    return instance;
}

// Each key is a path to one object of the instance. Its component fields are read first; its
// object properties are collected and applied together afterwards.
void Builder::ApplyOverrides(GameObject& instance, const Json& json, const std::string& templatePath) {
    EnterObject(instance);
    if (!json.is_object())
        Fail("expected an object {\"child/path\": {\"Namespace::Class\": {fields}, \"active\": ...}}, got " +
             DescribeJson(json));
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& path = it.key();
        GameObject* target = (path.empty() || path == ".") ? &instance : instance.FindChild(path);
        if (!target) {
            FieldScope member(*this, path);
            Fail("template \"" + templatePath + "\" has no object \"" + path + "\"");
        }
        const Json& members = it.value();
        EnterObject(*target);
        if (!members.is_object()) Fail("expected an object of overrides, got " + DescribeJson(members));
        // Kept apart so that ApplyProperties gets object properties alone and runs once for each
        // target.
        Json properties = Json::object();
        for (auto m = members.begin(); m != members.end(); ++m) {
            const std::string& key = m.key();
            if (IsObjectProperty(key)) {
                properties[key] = m.value();
                continue;
            }
            // "Namespace::Class" or "Namespace::Class#n": the n-th component of that class (from 0).
            std::string typeName = key;
            std::size_t nth = 0;
            // "engine::Text#1" gives the type "engine::Text" and nth = 1, the second such
            // component. Without '#' nth stays 0. A suffix that std::stoul rejects, such as "#x",
            // ends in the error below.
            if (const auto hash = key.rfind('#'); hash != std::string::npos) {
                typeName = key.substr(0, hash);
                try {
                    nth = std::stoul(key.substr(hash + 1));
                } catch (...) {
                    FieldScope member(*this, key);
                    Fail("expected \"Namespace::Class#index\"");
                }
            }
            const ComponentType* type = ComponentRegistry::Find(typeName);
            if (!type) {
                FieldScope member(*this, key);
                Fail("unknown component type \"" + typeName + "\"");
            }
            Component* component = nullptr;
            std::size_t index = 0;
            // `seen` counts matching components, `i` all of them. With Text, Image, Text and nth =
            // 1 the first Text raises seen to 1, Image is skipped, and the second Text matches at
            // index 2. That index, not nth, is what EnterComponent needs.
            for (std::size_t i = 0, seen = 0; i < target->componentCount(); ++i) {
                if (!type->isInstance(*target->component(i))) continue;
                if (seen++ == nth) {
                    component = target->component(i);
                    index = i;
                    break;
                }
            }
            if (!component) {
                FieldScope member(*this, key);
                Fail("the object has no " + key);
            }
            EnterComponent(*target, index, *type);
            ReadMembers(*component, *type, m.value(), false);
            EnterObject(*target);
        }
        if (!properties.empty()) {
            // ApplyProperties ignores the name, so it is set here. It comes first because
            // ApplyProperties then refreshes the object path with the new name.
            if (properties.contains("name")) {
                FieldScope member(*this, "name");
                std::string name;
                Read(name, properties["name"], *this);
                target->set_name(std::move(name));
            }
            ApplyProperties(*target, properties);
        }
        // Back to the instance, so that an unknown path in the next entry is reported against it.
        EnterObject(instance);
    }
}

// Having no parent is also true of roots in the persistent scene, so Resolve compares the scene as
// well.
bool Builder::IsBuildRoot(const GameObject& object) const { return object.parent() == nullptr; }

// Walks the path segment by segment and changes nothing. A leading '/' picks a root by name first;
// other paths start at the holder. Empty segments at the end are harmless: "Hud/" leads to the
// same object as "Hud".
Builder::Resolution Builder::Resolve(GameObject& holder, const std::string& path) const {
    Resolution result;
    if (path.empty()) {
        result.problem = "the path is empty";
        return result;
    }
    std::string_view rest = path;
    GameObject* current = &holder;
    if (rest.front() == '/') {
        // In a template even a scene path that names its own root is postponed, since such paths
        // mean the live scene of each copy.
        if (mode_ == BuildMode::Template) {
            result.outcome = Outcome::Late;
            return result;
        }
        rest.remove_prefix(1);
        const auto slash = rest.find('/');
        const auto head = rest.substr(0, slash);
        current = nullptr;
        // The file's own roots come before the kept ones, and among roots of the same name the
        // first wins.
        for (const auto& root : TemplateAccess::Roots(target_)) {
            GameObject* object = root.object.Get();
            if (object && object->name() == head) {
                current = object;
                break;
            }
        }
        if (!current) {
            // Objects kept across scene loads are there already.
            Scene& kept = Runtime::Current().PersistentScene();
            for (std::size_t i = 0; i < kept.rootCount() && !current; ++i)
                if (!kept.root(i)->IsDestroyRequested() && kept.root(i)->name() == head) current = kept.root(i);
        }
        if (!current) {
            result.problem = "no object at \"" + path + "\"";
            return result;
        }
        // For "/Canvas/Hud" the head is "Canvas" and "Hud" remains. For "/Canvas" nothing remains,
        // the loop below is skipped and the root itself is the target.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const auto head = rest.substr(0, slash);
        if (head == "..") {
            // What lies above a template's root is known only once a copy has a parent, so the
            // reference becomes late. A scene root has nothing above it, which is an error.
            if (IsBuildRoot(*current) && current->scene() == &scene_) {
                if (mode_ == BuildMode::Template) {
                    result.outcome = Outcome::Late;
                    return result;
                }
                result.problem = "\"" + path + "\" leads above the scene's roots";
                return result;
            }
            current = current->parent();
            // Reached from a root that belongs to another scene, such as a kept object.
            if (!current) {
                result.problem = "\"" + path + "\" leads above the scene's roots";
                return result;
            }
        } else if (head != ".") {
            GameObject* next = nullptr;
            // Among children of the same name the first one is taken.
            for (std::size_t i = 0; i < current->childCount(); ++i)
                if (current->child(i)->name() == head) {
                    next = current->child(i);
                    break;
                }
            if (!next) {
                result.problem = "no object \"" + std::string(head) + "\" under " + current->Path() + " (path \"" +
                                 path + "\")";
                return result;
            }
            current = next;
        }
        // The last segment has to leave the loop here: npos + 1 wraps to 0, so remove_prefix would
        // drop nothing and the same segment would be walked again.
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    result.outcome = Outcome::Found;
    result.target = current;
    return result;
}

// Records the field by position instead of by pointer, because every copy has objects of its own.
// ReadLateFields follows the same indices.
void Builder::AddLate(const Pending& pending) {
    GameObject* object = pending.holder.Get();
    if (!object || !pending.fieldValue) return;
    TemplateAccess::LateField late;
    std::vector<std::size_t> childPath;
    const GameObject* current = object;
    // Climbs from the holder to its root, so the indices come out in reverse. For child 2 of the
    // root's child 0 it collects 2, then 0, and the reversal below gives {0, 2}.
    while (current->parent()) {
        const GameObject* parent = current->parent();
        for (std::size_t i = 0; i < parent->childCount(); ++i)
            if (parent->child(i) == current) childPath.push_back(i);
        current = parent;
    }
    std::reverse(childPath.begin(), childPath.end());
    const auto& roots = TemplateAccess::Roots(target_);
    for (std::size_t r = 0; r < roots.size(); ++r)
        if (roots[r].object.Get() == current) late.root = r;
    late.childPath = std::move(childPath);
    late.component = pending.componentIndex;
    late.field = pending.fieldName;
    auto& list = TemplateAccess::Late(target_);
    // A field holding several late references gets here once for each, but the stored value is the
    // whole field, so one entry is enough.
    for (const auto& existing : list)
        if (existing.root == late.root && existing.childPath == late.childPath &&
            existing.component == late.component && existing.field == late.field)
            return;
    // Copied because the template keeps it for later copies, while the pointer is good only as
    // long as the document being read.
    late.value = std::make_shared<const Json>(*pending.fieldValue);
    list.push_back(std::move(late));
}

// Runs after the whole file is built, so a reference may point to an object further down. The
// first one that fails throws and so rejects the file, unlike in a live copy, where failures are
// logged.
void Builder::ResolveAll() {
    for (const auto& pending : pending_) {
        GameObject* holderObject = pending.holder.Get();
        if (!holderObject) continue;
        const Resolution resolution = Resolve(*holderObject, pending.path);
        std::string problem = resolution.problem;
        if (resolution.outcome == Outcome::Late) {
            // The whole field is read again for each copy, including references in it that were
            // already assigned here.
            AddLate(pending);
            continue;
        }
        // `assign` returns an empty text on success. For Missing the problem from Resolve is kept
        // and nothing is assigned.
        if (resolution.outcome == Outcome::Found) problem = pending.assign(*resolution.target, pending.component);
        if (!problem.empty())
            throw LoadError(file, pending.objectPath, pending.fieldPath,
                            "reference \"" + pending.path + "\": " + problem);
    }
    pending_.clear();
}

// "UI/LevelButton" gives "LevelButton"; a path without a slash is returned whole.
std::string LastSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The path is marked as in progress for exactly as long as the build runs, and the root's default
// name is the last part of the path.
std::shared_ptr<Template> BuildTemplate(const std::string& path, const std::string& file, const Json& document) {
    auto result = std::make_shared<Template>(path, file);
    auto& building = TemplatesInProgress();
    building.insert(path);
    try {
        Builder builder(BuildMode::Template, file, *result);
        builder.BuildObject(document, nullptr, LastSegment(path));
        builder.ResolveAll();
    } catch (...) {
        // Without this a failed template would stay marked, and later instances of it would be
        // refused as containing themselves.
        building.erase(path);
        throw;
    }
    building.erase(path);
    return result;
}

// Builds all roots of a scene with one Builder, so that references between them can be resolved. A
// document without "objects" gives an empty scene.
std::unique_ptr<Template> BuildScene(const std::string& name, const std::string& file, const Json& document) {
    auto result = std::make_unique<Template>(name, file);
    Builder builder(BuildMode::Scene, file, *result);
    if (!document.is_object()) builder.Fail("expected a scene {\"objects\": [...]}, got " + DescribeJson(document));
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.key() == "objects") continue;
        FieldScope scope(builder, it.key());
        builder.Fail("unknown member of a scene");
    }
    if (document.contains("objects")) {
        const Json& objects = document["objects"];
        if (!objects.is_array()) {
            FieldScope scope(builder, "objects");
            builder.Fail("expected an array of objects, got " + DescribeJson(objects));
        }
        for (const auto& object : objects) {
            // Otherwise an error raised before the next root exists would still name the previous
            // root's objects.
            builder.objectPath.clear();
            builder.BuildObject(object, nullptr, "GameObject");
        }
    }
    // Has to follow the loop: a reference in the first root may name the last one.
    builder.ResolveAll();
    return result;
}

}  // namespace engine::detail

/*
 * Turns live objects into JSON: GameObjects nest through "children", while transforms and
 * components add their reflected fields through WriteFields. A TreeWriter is the WriteContext for
 * one call, so a reference met while fields are being written comes back to it through WriteRef.
 * It then writes a path relative to the current holder when the target lies inside the tree being
 * written, and the target's full path otherwise. For that reason the holder has to be set before
 * any fields are written.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/scene/ObjectFile.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

// An object counts as within itself, so a reference to the root also gets a relative path.
bool IsWithin(const GameObject& object, const GameObject& root) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

int Depth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = object.parent(); o; o = o->parent()) ++depth;
    return depth;
}

// Lifts the deeper end until both depths match, then lifts both together until they meet at the
// common ancestor. From root/A/B to root/C the depths are 2 and 1: one step up reaches A, one
// shared step reaches root, and the result is "../../C". Names are gathered from the target
// upwards, hence the reverse pass at the end.
std::string RelativePath(const GameObject& from, const GameObject& to) {
    if (&from == &to) return ".";
    const GameObject* a = &from;
    const GameObject* b = &to;
    int da = Depth(*a), db = Depth(*b);
    std::vector<std::string> down;
    int ups = 0;
    while (da > db) {
        a = a->parent();
        --da;
        ++ups;
    }
    while (db > da) {
        down.push_back(b->name());
        b = b->parent();
        --db;
    }
    while (a != b) {
        a = a->parent();
        ++ups;
        down.push_back(b->name());
        b = b->parent();
    }
    std::string path;
    for (int i = 0; i < ups; ++i) path += path.empty() ? ".." : "/..";
    for (auto it = down.rbegin(); it != down.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

class TreeWriter : public WriteContext {
public:
    explicit TreeWriter(const GameObject& root) : root_(root) {}
    const GameObject* holder = nullptr;

    void WriteRef(const Object* target, Json& out) override { out = RefOf(target); }

    // A Transform is written like its GameObject, without "component", so the JSON alone does not
    // tell the two apart. Null, and targets that are neither object nor component, become null.
    Json RefOf(const Object* target) {
        if (!target) return nullptr;
        const GameObject* object = dynamic_cast<const GameObject*>(target);
        const Component* component = object ? nullptr : dynamic_cast<const Component*>(target);
        if (component) object = &component->gameObject();
        if (!object) return nullptr;
        Json ref = Json::object();
        ref["ref"] = holder && IsWithin(*object, root_) ? RelativePath(*holder, *object) : object->Path();
        if (component && !dynamic_cast<const Transform*>(component)) {
            const ComponentType* type = ComponentRegistry::Of(*component);
            ref["component"] = type ? type->name : component->TypeName();
        }
        return ref;
    }

    // Leaves out what equals its default: an active object tagged "Untagged" on layer 0 with an
    // identity pose gets none of those keys, so a reader has to assume the same defaults.
    Json WriteTree(const GameObject& object) {
        Json json = Json::object();
        json["name"] = object.name();
        if (!object.activeSelf()) json["active"] = false;
        if (object.tag() != "Untagged") json["tag"] = object.tag();
        if (object.layer() != 0) json["layer"] = object.layer();
        const Transform& transform = object.transform();
        Json pose = Json::object();
        if (transform.localPosition() != glm::vec3(0.0f)) Write(transform.localPosition(), pose["position"], *this);
        if (transform.localRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
            Write(transform.localEulerAngles(), pose["euler"], *this);
        if (transform.localScale() != glm::vec3(1.0f)) Write(transform.localScale(), pose["scale"], *this);
        if (!pose.empty()) json["transform"] = std::move(pose);
        // The recursion into children leaves holder on the last descendant written, so this
        // object's own fields must all be written before that loop.
        holder = &object;
        if (const ComponentType* kind = ComponentRegistry::Of(transform); kind && !kind->transformKey.empty()) {
            // The key is written even when the kind has no record, because its presence is what
            // tells which kind of transform the object has.
            Json fields = Json::object();
            if (kind->record) WriteFields(*kind->record, kind->recordOwner(const_cast<Transform&>(transform)), fields, *this);
            json[kind->transformKey] = std::move(fields);
        }
        Json components = Json::array();
        for (std::size_t i = 1; i < object.componentCount(); ++i) {
            const Component* component = object.component(i);
            if (component->IsDestroyRequested()) continue;
            const ComponentType* type = ComponentRegistry::Of(*component);
            if (!type) {
                Log::Warning("WriteObject: " + component->Path() + " is left out: its class is not registered");
                continue;
            }
            holder = &object;
            components.push_back(WriteOne(*component, *type));
        }
        if (!components.empty()) json["components"] = std::move(components);
        Json children = Json::array();
        // A child marked for destruction is dropped together with its whole subtree.
        for (std::size_t i = 0; i < object.childCount(); ++i)
            if (!object.child(i)->IsDestroyRequested()) children.push_back(WriteTree(*object.child(i)));
        if (!children.empty()) json["children"] = std::move(children);
        return json;
    }

    Json WriteOne(const Component& component, const ComponentType& type) {
        Json json = Json::object();
        json["type"] = type.name;
        if (component.IsBehaviour() && !static_cast<const Behaviour&>(component).enabled()) json["enabled"] = false;
        // Record fields land in the same object as "type" and "enabled", so those two names have
        // to stay free.
        if (type.record)
            WriteFields(*type.record, type.recordOwner(const_cast<Component&>(component)), json, *this);
        return json;
    }

private:
    const GameObject& root_;
};

}  // namespace

Json WriteObject(const GameObject& object) {
    TreeWriter writer(object);
    return writer.WriteTree(object);
}

// The root's own active flag is discarded and the template's activeSelf decides instead; nested
// objects keep theirs.
Json WriteTemplate(const Template& source) {
    Json json = WriteObject(source.root());
    json.erase("active");
    if (!source.activeSelf()) {
        // Keep "active" where a reader expects it: right after the name.
        Json ordered = Json::object();
        for (auto it = json.begin(); it != json.end(); ++it) {
            ordered[it.key()] = it.value();
            if (it.key() == "name") ordered["active"] = false;
        }
        json = std::move(ordered);
    }
    return json;
}

// The component's own object acts as the root here, so references to it or its descendants are
// relative and others use full paths. An unregistered class yields its type name without fields.
Json WriteComponent(const Component& component) {
    const ComponentType* type = ComponentRegistry::Of(component);
    if (!type) return Json{{"type", component.TypeName()}};
    TreeWriter writer(component.gameObject());
    writer.holder = &component.gameObject();
    return writer.WriteOne(component, *type);
}

}  // namespace engine

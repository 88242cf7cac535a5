/*
 * Keeps a tree of objects in which each node owns its components and children through unique_ptr,
 * and searches that tree by component type. AddComponent and UseTransform build the new part here,
 * then hand it to the non-template AttachComponent and ReplaceTransform. The lookups walk
 * components_ and children_ in stored order with dynamic_cast, so asking for a base type finds
 * derived components too. They pass over components whose destroyed_ flag is set, which Lifecycle
 * does during teardown. The Component lookups at the end forward to the owning object.
 */
#pragma once
// A game object: name, tag, layer, active flag, a Transform, ordered components and ordered children.
//
// Ownership: a scene owns its root objects, an object owns its components and children. A raw pointer is valid
// within one call; keep a Ref<T> for longer.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    /// Creates an empty active object under `parent`, or as a root of the active scene.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    /// The first active object whose path or name matches ("/Canvas/Hud" or "Hud"); nullptr when absent.
    static GameObject* Find(std::string_view pathOrName);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// Physics layer, 0..31.
    int layer() const { return layer_; }
    void set_layer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    Transform& transform() const { return *transform_; }
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    // Unchecked: index must be below childCount().
    GameObject* child(std::size_t index) const { return children_[index].get(); }
    /// A descendant by relative path ("Hud/Speed"), including inactive ones; nullptr when absent.
    GameObject* FindChild(std::string_view path) const;
    /// Moves the object under `parent` (nullptr: a root of its scene), keeping the world pose when asked.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    /// "/Root/Child/Leaf".
    std::string Path() const;
    Scene* scene() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    /// Replaces the Transform by a derived kind (RectTransform), keeping the local pose.
    template <typename T>
    T* UseTransform();

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    std::size_t componentCount() const { return components_.size(); }
    // Unchecked as well: index must be below componentCount().
    Component* component(std::size_t index) const { return components_[index].get(); }

private:
    // Lifecycle walks components_ and children_ directly and takes a destroyed object out of the
    // list that owns it.
    friend class Lifecycle;
    friend class Runtime;
    friend class Transform;
    explicit GameObject(std::string name);

    Component* AttachComponent(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> transform);
    // The walk behind both child lookups. It appends to out, which must start empty when firstOnly
    // is set, because a non-empty out ends that search.
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Null for a root. On destruction the object is looked up in parent_->children_ when this is
    // set and in scene_->roots_ otherwise, so it must agree with the list that owns the object.
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    // The order shows: GetComponent returns the first match, and Lifecycle collects components for
    // Awake in this order.
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

// ---- templates ----

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    // The constructor receives only args, not this object, so set-up that needs the object belongs
    // in Awake.
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    // Moving the unique_ptr does not move the component, so raw stays valid after the hand-over.
    AttachComponent(std::move(component));
    return raw;
}

template <typename T>
T* GameObject::UseTransform() {
    static_assert(std::is_base_of_v<Transform, T>);
    // An object that already has a T, or a type derived from it, keeps its Transform, so repeated
    // calls do not replace it again.
    if (auto* existing = dynamic_cast<T*>(transform_)) return existing;
    auto replacement = std::make_unique<T>();
    T* raw = replacement.get();
    ReplaceTransform(std::move(replacement));
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    // destroyed_ is set at teardown, not when a destroy is requested, so a component waiting for
    // its deferred destroy is still found.
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        // Skips this object but keeps climbing: starting at an inactive leaf under an active root,
        // the search can still return the root's component.
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    // Cuts off the whole subtree, not only this object's components.
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        // Depth first: a match deep under child 0 wins over one directly on child 1, and the later
        // siblings are not visited.
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // The search starts with this object's own components, before its children.
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

// These bodies need the complete GameObject, so code that calls them must include this header.
// gameObject_ is dereferenced unchecked, so the component must be attached.
template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine

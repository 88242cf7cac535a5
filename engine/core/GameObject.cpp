/*
 * Builds and maintains the tree of game objects: ownership, lookup by name or path, active state,
 * parenting and attached components. A parent owns its children and a scene owns its roots, both
 * through unique_ptr lists, while parent_, scene_ and transform_ are plain pointers that must be
 * kept in step with those lists. Changes that can affect what runs are reported to the lifecycle
 * of the current Runtime, after the tree has reached its new shape.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/detail/RuntimeAccess.h"

namespace engine {
namespace {

Lifecycle& TheLifecycle() { return detail::RuntimeAccess::LifecycleOf(Runtime::Current()); }

}  // namespace

// The transform is put in directly, not through AttachComponent, so the lifecycle is not told
// about it here. components_ owns it and transform_ is only a shortcut to it.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Runtime::Current().CreateObject(std::move(name), parent);
}

namespace {
// Depth-first search, each object before its children. An inactive object ends the search of its
// whole subtree, since nothing below it can be active in the hierarchy.
GameObject* FindIn(GameObject& object, std::string_view name) {
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (auto* found = FindIn(*object.child(i), name)) return found;
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view pathOrName) {
    auto& rt = Runtime::Current();
    // A slash anywhere makes this a path from a root; otherwise the name may match at any depth.
    // The active scene is searched before the persistent one, so it wins when both have a match.
    const bool isPath = pathOrName.find('/') != std::string_view::npos;
    for (Scene* scene : {&rt.ActiveScene(), &rt.PersistentScene()}) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            GameObject* root = scene->root(i);
            if (isPath) {
                std::string_view path = pathOrName;
                if (path.front() == '/') path.remove_prefix(1);
                // "/Ship/Hull/Gun" loses its leading slash, "Ship" must be the name of an active
                // root, and "Hull/Gun" goes to FindChild. If that fails, the loop goes on, as
                // another root may have the same name.
                const auto slash = path.find('/');
                const auto head = path.substr(0, slash);
                if (root->name() != head || !root->activeInHierarchy()) continue;
                if (slash == std::string_view::npos) return root;
                auto* found = root->FindChild(path.substr(slash + 1));
                // FindChild ignores active state, so it is checked here on the result.
                if (found && found->activeInHierarchy()) return found;
            } else if (auto* found = FindIn(*root, pathOrName)) {
                return found;
            }
        }
    }
    return nullptr;
}

void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("Layer " + std::to_string(layer) + " of " + Path() +
                                                         " is outside 0..31");
    // The range check comes first, so a bad layer throws and changes nothing. Setting the same
    // layer again does not notify the runtime.
    if (layer_ == layer) return;
    layer_ = layer;
    detail::RuntimeAccess::LayerChanged(Runtime::Current(), *this);
}

// Walks up to the root, so the cost grows with depth, and one inactive ancestor is enough to give
// false.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // Called even when an inactive ancestor means that the effective state did not change.
    TheLifecycle().OnActiveChanged(*this);
}

// Resolves one segment at a time from this object: "../B" goes to the parent, then to its child B.
// An empty path returns the object itself, and ".." at a root gives nullptr. Inactive children are
// found too. Among children of the same name the first is taken, with no return to try the others
// if a later segment fails.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto head = path.substr(0, slash);
        const GameObject* next = nullptr;
        if (head == "..") {
            next = current->parent_;
        } else if (head == ".") {
            next = current;
        } else {
            for (const auto& c : current->children_)
                if (c->name_ == head) {
                    next = c.get();
                    break;
                }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so parenting an object to itself is refused too. Allowing
    // it would create a loop that the walks along parent_ never leave.
    for (const GameObject* p = parent; p; p = p->parent_)
        if (p == this) throw std::logic_error("Cannot parent " + Path() + " under its own descendant");

    // The world pose and active state must be read before parent_ changes, as both depend on the
    // old ancestors.
    const glm::vec3 worldPosition = transform_->position();
    const glm::quat worldRotation = transform_->rotation();
    const glm::vec3 worldScale = transform_->lossyScale();
    const bool wasActive = activeInHierarchy();

    // Take ownership out of the old place.
    std::unique_ptr<GameObject> self;
    // Moves the owning pointer out before erasing its slot; erasing first would destroy this
    // object in the middle of the call.
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
        if (it != list.end()) {
            self = std::move(*it);
            list.erase(it);
        }
    };
    if (parent_) take(parent_->children_);
    else if (scene_) take(scene_->roots_);
    // Thrown before any link has changed.
    if (!self) throw std::logic_error("Object " + Path() + " has no owner");

    parent_ = parent;
    if (parent) {
        scene_ = parent->scene_;
        parent->children_.push_back(std::move(self));
    } else {
        // With no new parent the object becomes a root of the scene it is already in. In both
        // cases it goes to the end of its new list.
        scene_->roots_.push_back(std::move(self));
    }
    // Descendants store their own scene pointer, so the whole subtree is updated when the new
    // parent belongs to another scene.
    std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        o.scene_ = scene_;
        for (auto& c : o.children_) setScene(*c);
    };
    setScene(*this);

    if (worldPositionStays) {
        transform_->set_position(worldPosition);
        transform_->set_rotation(worldRotation);
        const glm::vec3 parentScale = parent ? parent->transform().lossyScale() : glm::vec3(1.0f);
        glm::vec3 local = worldScale;
        // Divides per axis: a world scale of 6 under a parent scale of 2 gives a local 3. Where
        // the parent scale is 0 the world value is used as it is, avoiding a division by zero.
        for (int i = 0; i < 3; ++i) local[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
        transform_->set_localScale(local);
    } else {
        transform_->set_localPosition(transform_->localPosition());
    }
    // Only a change of the effective state is reported, such as an active object moved under an
    // inactive parent.
    if (wasActive != activeInHierarchy()) TheLifecycle().OnActiveChanged(*this);
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    // Reached when the owning list does not hold this object; SetSiblingIndex then does nothing.
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const int from = siblingIndex();
    if (from < 0) return;
    // The index is the final position, counted after the object has been taken out: in A, B, C, D,
    // moving A to 2 gives B, C, A, D. An index of 99 among four is clamped to 3, which puts it
    // last.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

// Names need not be unique among siblings, so two objects can have the same path.
std::string GameObject::Path() const {
    if (parent_) return parent_->Path() + "/" + name_;
    return "/" + name_;
}

Scene* GameObject::scene() const { return scene_; }

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // The component already has its owner and its place in components_ when the lifecycle hears of
    // it, so code run from there can reach the object.
    TheLifecycle().OnComponentAttached(*raw);
    return raw;
}

// Swaps in another Transform object while keeping the local pose and the slot in components_. The
// old transform is destroyed, so pointers and references to it taken earlier become invalid.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    replacement->gameObject_ = this;
    replacement->localPosition_ = transform_->localPosition_;
    replacement->localRotation_ = transform_->localRotation_;
    replacement->localScale_ = transform_->localScale_;
    for (auto& c : components_) {
        if (c.get() == transform_) {
            // Must come before the move on the next line, which leaves `replacement` empty.
            transform_ = replacement.get();
            c = std::move(replacement);
            break;
        }
    }
}

}  // namespace engine

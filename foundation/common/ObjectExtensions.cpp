/*
 * Builds hierarchy names and switches objects off or destroys them. Subtrees are handled by
 * depth-first recursion, one level of children at a time.
 */
#include "foundation/common/ObjectExtensions.h"

#include <vector>

#include "engine/core/Runtime.h"

namespace Common::Extensions {
namespace {

void DisableDescendants(engine::GameObject& object) {
    // Switching off runs OnDisable handlers, which may move or remove children: walk a snapshot of handles.
    std::vector<engine::Ref<engine::GameObject>> children;
    children.reserve(object.childCount());
    for (std::size_t i = 0; i < object.childCount(); ++i) children.emplace_back(object.child(i));
    for (const auto& child : children) {
        if (!child) continue;
        DisableDescendants(*child);
        // Tested again because the handlers run by the recursion may have destroyed this child
        // meanwhile.
        if (child) child->SetActive(false);
    }
}

}  // namespace

std::string GetFullName(const engine::GameObject& object, std::string_view joiner) {
    std::vector<const engine::GameObject*> chain;
    // Gathered from the object up to the root and read backwards below; the joiner precedes each
    // name but the root's, so a lone root gives its bare name.
    for (const engine::GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
    std::string name;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin()) name += joiner;
        name += (*it)->name();
    }
    return name;
}

void DisableObject(engine::GameObject& object, bool remove) {
    if (remove) engine::Runtime::Current().DestroyImmediate(&object);
    else object.SetActive(false);
}

void DisableChildren(engine::Transform& transform, bool /*recursively*/) {
    // The transform's own object keeps its state.
    DisableDescendants(transform.gameObject());
}

}  // namespace Common::Extensions

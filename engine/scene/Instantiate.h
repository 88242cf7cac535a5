#pragma once
// Copies of templates and of live objects. Each call creates the copy as one lifecycle batch: Awake for all its
// components (hierarchy order), then OnEnable for the enabled ones, before it returns.
//
// What a copy gets: names (the root keeps the original's name), active flags, tags, layers, local poses, every
// registered component (registered by its module) with its enabled flag and its designer fields (WL_FIELDS); references that
// point inside the copied tree point into the copy, others keep their target. A component whose class is not
// registered cannot be copied: it is left out with an error in the log. A template's references that leave it are
// resolved for each copy, from its place (errors are logged; the field stays empty).
//
// Pose: without a position the copy takes the original's local pose under `parent` (a root: the original's world
// pose); with one, the copy is placed at that world position and rotation.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/scene/Template.h"

namespace engine {

GameObject* Instantiate(const Template& original, GameObject* parent = nullptr);
GameObject* Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                        GameObject* parent = nullptr);
/// nullptr for an empty handle.
GameObject* Instantiate(const TemplatePtr& original, GameObject* parent = nullptr);
GameObject* Instantiate(const TemplatePtr& original, const glm::vec3& position, const glm::quat& rotation,
                        GameObject* parent = nullptr);

GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        GameObject* parent = nullptr);

/// Copies the component's object; returns the copy's component that corresponds to `original`.
Component* InstantiateComponent(const Component& original, GameObject* parent = nullptr);
template <typename T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, GameObject* parent = nullptr) {
    return dynamic_cast<T*>(InstantiateComponent(original, parent));
}

}  // namespace engine

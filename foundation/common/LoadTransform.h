#pragma once
// Where an instance of a loaded template goes: an optional parent, a world position and a rotation.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Reflection.h"

namespace Common {

struct LoadTransform {
    struct LoadQueaternion {
        /// The rotation given to an instance, as (x, y, z, w).
        glm::vec4 quaternion{0.0f, 0.0f, 0.0f, 1.0f};
        /// The same rotation as angles in degrees (designer aid; not used for instances).
        glm::vec3 euler{0.0f, 0.0f, 0.0f};
        /// `quaternion` as a rotation.
        glm::quat Rotation() const { return glm::quat(quaternion.w, quaternion.x, quaternion.y, quaternion.z); }
        WL_FIELDS(LoadQueaternion)
    };

    /// Parent of the instance; may be empty.
    engine::Ref<engine::Transform> transform;
    /// World position, world units.
    glm::vec3 position{0.0f, 0.0f, 0.0f};
    LoadQueaternion queaternion;

    WL_FIELDS(LoadTransform)
};

}  // namespace Common

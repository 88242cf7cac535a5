#pragma once
// Position, rotation and scale of a game object relative to its parent. z is depth; most game code rotates about z
// only and reads `eulerAngles().z` in degrees. Negative x scale mirrors.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;

    // Local pose.
    const glm::vec3& localPosition() const { return localPosition_; }
    void set_localPosition(const glm::vec3& value);
    const glm::quat& localRotation() const { return localRotation_; }
    void set_localRotation(const glm::quat& value);
    const glm::vec3& localScale() const { return localScale_; }
    void set_localScale(const glm::vec3& value);
    /// Degrees, each in [0, 360).
    glm::vec3 localEulerAngles() const;
    void set_localEulerAngles(const glm::vec3& degrees);

    // World pose.
    glm::vec3 position() const;
    void set_position(const glm::vec3& value);
    glm::quat rotation() const;
    void set_rotation(const glm::quat& value);
    glm::vec3 eulerAngles() const;
    void set_eulerAngles(const glm::vec3& degrees);
    /// The world scale, ignoring rotation skew.
    glm::vec3 lossyScale() const;

    /// Unit axes of the world rotation (scale not applied).
    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 forward() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    /// Rotation only.
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    /// Rotation and scale.
    glm::vec3 TransformVector(const glm::vec3& local) const;

    void Translate(const glm::vec3& delta, Space relativeTo = Space::Self);
    /// Rotates by Euler degrees (z, then x, then y).
    void Rotate(const glm::vec3& degrees, Space relativeTo = Space::Self);

    // Hierarchy (forwards to the game object).
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    std::size_t childCount() const;
    Transform* GetChild(std::size_t index) const;
    /// A descendant by relative path ("Hud/Speed"); nullptr when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& other) const;

    /// Set on every change of this transform or an ancestor; code that mirrors the pose (physics) clears it.
    bool hasChanged = true;
    /// Counts local pose changes of this transform (cheap change detection).
    std::uint64_t version() const { return version_; }

    /// A copy's share beyond the local pose, taken from the transform it copies (Instantiate). True when that is
    /// this transform's whole state, so the copy needs none of its fields set by name.
    virtual bool CopyLayoutFrom(const Transform& source);

    /// Euler degrees (z, x, y order) to a quaternion and back.
    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& rotation);

private:
    friend class GameObject;
    void Touch();

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::uint64_t version_ = 0;
};

}  // namespace engine

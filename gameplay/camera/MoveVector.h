#pragma once
// The follow camera's movement still to be made, paid out at most `maxDistanceDelta` per physics step on each axis
// (so a jump of the airplane is caught up over several steps). During an engine boost the limit grows with the
// booster's factor.
#include <glm/vec3.hpp>

#include "engine/scene/Reflection.h"

namespace Game::Camera {

struct MoveVector {
    /// World units per physics step, per axis.
    glm::vec3 maxDistanceDelta{2.5f, 2.5f, 0.1f};

    /// Restores the limit to `maxDistanceDelta` and drops pending movement.
    void Reset();
    void Add(const glm::vec3& movement) { _delta += movement; }
    /// The step to make now; x and y keep their rest pending, z drops it.
    glm::vec3 Step();
    /// A booster factor above 1 sets the limit to `maxDistanceDelta` x value x 0.5; otherwise restores it.
    void OnReactiveForceChanged(float value);

    const glm::vec3& Pending() const { return _delta; }
    const glm::vec3& WorkLimit() const { return _workMaxDistanceDelta; }

    WL_FIELDS(MoveVector)

private:
    glm::vec3 _delta{0.0f};
    glm::vec3 _workMaxDistanceDelta{2.5f, 2.5f, 0.1f};
};

}  // namespace Game::Camera

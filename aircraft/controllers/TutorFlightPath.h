#pragma once
// Moves the instructor airplane along keyframed paths, one per animation state: each frame it takes its animator's
// current state and the share of it that has passed and puts the airplane where the state's keys say, between two
// keys in a straight line. A state without a path leaves the airplane where it is, so the waiting state holds it at
// the end of the last stage.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class Animator;
}

namespace Game::Airplane::Controls::Controllers {

class TutorFlightPath : public engine::Behaviour {
public:
    struct Key {
        /// The share of the state that has passed (0 at its start, 1 at its end).
        float time = 0.0f;
        /// World units.
        glm::vec2 position{0.0f};
        /// Degrees.
        float euler = 0.0f;
        WL_FIELDS(Key)
    };
    struct StatePath {
        /// The animation state the path belongs to.
        std::string state;
        /// In ascending `time`.
        std::vector<Key> keys;
        WL_FIELDS(StatePath)
    };

    engine::Ref<engine::Animator> animator;
    std::vector<StatePath> paths;

    /// The pose of `path` at `time` (clamped to the first and the last key); the first key's pose for one key.
    static Key Sample(const StatePath& path, float time);

    WL_FIELDS(TutorFlightPath)

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Game::Airplane::Controls::Controllers

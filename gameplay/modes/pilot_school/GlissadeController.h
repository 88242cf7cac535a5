#pragma once
// The glide path to the school's landing target, drawn mark by mark once the scene starts: each mark is switched
// on 0.2 s of game time after the one before it (the first at once).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"

namespace engine {
class GameObject;
}

namespace Game::Modes::PilotSchool {

class GlissadeController : public engine::Behaviour {
public:
    /// Seconds of game time between two marks.
    static constexpr float kMarkDelay = 0.2f;

    /// The marks in display order (designer-set, off in the data).
    std::vector<engine::Ref<engine::GameObject>> points;

    WL_FIELDS(GlissadeController)

protected:
    void Start() override;

private:
    engine::Routine ShowPoints();
};

}  // namespace Game::Modes::PilotSchool

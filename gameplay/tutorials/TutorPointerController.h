#pragma once
// The arrow of tutorial B that points at the instructor airplane; shown whenever it has its target.
#include "engine/scene/Reflection.h"
#include "gameplay/display/BasePointerController.h"

namespace Game::Tutorials {

class TutorPointerController : public Display::BasePointerController {
public:
    WL_FIELDS(TutorPointerController)

protected:
    bool IsDistanceAppropriate() override { return isDistanceAppropriate_; }
    engine::Transform* SetUpTarget() override;

private:
    bool isDistanceAppropriate_ = true;
};

}  // namespace Game::Tutorials

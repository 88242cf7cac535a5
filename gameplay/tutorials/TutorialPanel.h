#pragma once
// An explanation panel of tutorial A: its buttons call `Close`, which hides the panel and lets the frozen airplane
// fly on.
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Tutorials {

class TutorialPanel : public engine::Behaviour {
public:
    void Close();

    WL_FIELDS(TutorialPanel)
    WL_METHODS(TutorialPanel, engine::Behaviour, WL_METHOD(TutorialPanel, Close))
};

}  // namespace Game::Tutorials

#pragma once
// A marker that scenery carries; it does nothing.
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Effects {

class Bonus : public engine::Behaviour {
public:
    WL_FIELDS(Bonus)
};

}  // namespace Game::Effects

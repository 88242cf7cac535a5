#pragma once
// Each time it is enabled: every object of its list off, then one drawn with equal chances on.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Game::Effects {

class ChooseRandomObj : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;

    WL_FIELDS(ChooseRandomObj)

protected:
    void OnEnable() override;
};

}  // namespace Game::Effects

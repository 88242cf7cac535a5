#pragma once
// Switches on one object of its list, drawn with equal chances, when it starts. Others may draw from the list
// without switching anything on (the flak gun takes its muzzle sound so).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Game::Effects {

class ChooseRandomFX : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;

    /// A random object of the list, nullptr for an empty list (for use within the caller's call).
    engine::GameObject* GetRandom() const;

    WL_FIELDS(ChooseRandomFX)

protected:
    void Start() override;
};

}  // namespace Game::Effects

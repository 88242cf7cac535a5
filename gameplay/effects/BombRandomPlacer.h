#pragma once
// Scatters its bombs when it starts: each bomb's local x becomes 255 + 80 x a random fraction (255 to 335), local y
// and z stay.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Game::Effects {

class BombRandomPlacer : public engine::Behaviour {
public:
    static constexpr float kStart = 255.0f;
    static constexpr float kSpread = 80.0f;

    std::vector<engine::Ref<engine::GameObject>> bombs;

    WL_FIELDS(BombRandomPlacer)

protected:
    void Start() override;
};

}  // namespace Game::Effects

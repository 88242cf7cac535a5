#pragma once
// Predicts where a shell fired from this object along its own x axis at 55 units per second meets the player's
// airplane, recomputed every 0.02 s of game time. The airplane is looked up once and cached for every provider
// until `Clear` (the end of the game scene). Without an airplane the point is the origin; while the airplane is
// slower than 1 unit per second, or no meeting exists, it is the airplane itself.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "aircraft/weapons/ITakeAim.h"
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Weapons {

class TakeAim_OnComponentLinear : public engine::Behaviour, public ITakeAim {
public:
    glm::vec3 position() const override { return position_; }
    void SetPosition() override;
    void IStartUpdate();
    void IStopUpdate();

    /// Forgets the cached airplane.
    static void Clear();

    /// The meeting point for a provider at `ownLocal` in the airplane's frame, facing `facing` (unit, world), with
    /// the airplane at `airplane` moving at `velocity`. Degenerate geometry (the provider level with the airplane,
    /// a zero root) aims at the airplane; the answer is always finite.
    static glm::vec3 Intercept(glm::vec2 ownLocal, glm::vec3 airplane, glm::vec2 velocity, glm::vec2 facing);

    WL_FIELDS(TakeAim_OnComponentLinear)
    WL_METHODS(TakeAim_OnComponentLinear, engine::Behaviour, WL_METHOD(TakeAim_OnComponentLinear, SetPosition))

protected:
    void Start() override;

private:
    glm::vec3 position_{0.0f};
};

}  // namespace Game::Airplane::Weapons

#pragma once
// The airplane's water sensor. It puts its own object in the water layer (4); its first trigger contact with an
// object of that layer switches its collider off for the rest of the flight, locks every engine's thrust, shows
// its template (where the template says, without parent), shows sprite 3 of its texture override and destroys the
// sensor: the pilot dies, which ends the flight, and `Swimmer` is unlocked. A repair switches the sensor on again
// but the water contact stays spent.
#include "aircraft/armor/IAfterEffect.h"
#include "aircraft/components/IResetState.h"
#include "aircraft/components/TextureOverrideInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITrigger2DHandler.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/PrefabInfo.h"

namespace engine {
class Collider2D;
}

namespace Game::Fight::Armor {

class DamageEffectOnTriggerWithWater : public engine::Behaviour,
                                       public IAfterEffect,
                                       public ::Game::Airplane::IResetState,
                                       public engine::ITrigger2DHandler {
public:
    static constexpr int kWaterLayer = 4;
    static constexpr int kWaterSprite = 3;

    ::Game::Airplane::Components::TextureOverrideInfo m_textureOverrideInfo;
    Common::PrefabInfo destroyPref;

    bool IsDestroyed() const override { return isDestroyed_; }
    bool EffectOnCollisionWithAirplane() const override { return true; }
    void Destroy() override;
    bool ResetState() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    WL_FIELDS(DamageEffectOnTriggerWithWater)

protected:
    void Start() override;

private:
    bool isDestroyed_ = false;
    bool _isTriggered = false;
    engine::Ref<engine::Collider2D> m_collider;
};

}  // namespace Game::Fight::Armor

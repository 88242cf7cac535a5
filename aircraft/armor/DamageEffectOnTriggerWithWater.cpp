/*
 * Handles water contact in two stages with a flag each: the trigger handler runs the one-time
 * effects, then calls Destroy, which ends the pilot and switches the object off. ResetState clears
 * only the flag of Destroy, so after a repair Destroy can act again while the trigger handler
 * still returns early.
 */
#include "aircraft/armor/DamageEffectOnTriggerWithWater.h"

#include "aircraft/armor/ArmorHelpers.h"
#include "aircraft/components/EngineComponent.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/components/PilotComponent.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Fight::Armor {

void DamageEffectOnTriggerWithWater::Start() {
    m_collider = engine::Ref<engine::Collider2D>(GetComponent<engine::Collider2D>());
    gameObject().set_layer(kWaterLayer);
}

void DamageEffectOnTriggerWithWater::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_isTriggered || other.gameObject().layer() != kWaterLayer) return;
    _isTriggered = true;
    // ResetState does not enable the collider again, so this lasts beyond a repair.
    if (engine::Collider2D* collider = m_collider.Get()) collider->set_enabled(false);
    for (auto* engine : ::Game::Airplane::Components::EngineComponent::Instances().Items())
        engine->SetThrustForceLocked(true);
    detail::LoadDestroyTemplate(destroyPref, *this, destroyPref.TransformInfo.position, {});
    if (m_textureOverrideInfo.IsUsable())
        m_textureOverrideInfo.Invoke(::Game::Airplane::Components::TextureOverrideInfo::OverrideType::Override,
                                     kWaterSprite);
    // Comes last because it kills the pilot and switches this object off; the template and the
    // sprite have been requested by then.
    Destroy();
}

void DamageEffectOnTriggerWithWater::Destroy() {
    if (isDestroyed_) return;
    isDestroyed_ = true;
    ::Game::Airplane::Components::PilotComponent::InstantKill();
    ::Game::Airplane::Components::PartSources::UnlockAchievement(Settings::Game::Models::AchievementTypes::Swimmer);
    gameObject().SetActive(false);
}

bool DamageEffectOnTriggerWithWater::ResetState() {
    isDestroyed_ = false;
    gameObject().SetActive(true);
    return true;
}

}  // namespace Game::Fight::Armor

WL_DEFINE_FIELDS(Game::Fight::Armor::DamageEffectOnTriggerWithWater, engine::Behaviour, m_textureOverrideInfo,
                 destroyPref)

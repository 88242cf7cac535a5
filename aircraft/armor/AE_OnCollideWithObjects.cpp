/*
 * Weighs crashes of an airplane part in two steps and shows the damage stage they reach. The
 * collision callback only records the squared impact speed; LateUpdate compares it with the body's
 * speed after the contact and picks a stage for Apply. Destroy is the second way in, for a part
 * whose armor is gone, and shares Show with Apply. The set of applied stages links both paths: it
 * blocks repeats until ResetState clears it.
 */
#include "aircraft/armor/AE_OnCollideWithObjects.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "aircraft/armor/ArmorHelpers.h"
#include "aircraft/armor/CrashSources.h"
#include "aircraft/armor/Difficulty.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/controllers/IAirplaneControlHelper.h"
#include "aircraft/controllers/IFxManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/MainSettingsManager.h"

namespace Game::Fight::Armor {

namespace Controllers = ::Game::Airplane::Controls::Controllers;

// Works on squared speeds, so no root is taken. With multiplier 1, a contact at speed 10, a body
// now at 6 and friction 0.4, the result is |100 - 36| / 1.4, about 45.7. The absolute value makes
// a gain in speed count like a loss, and adding 1 keeps zero friction from dividing by zero.
float AE_OnCollideWithObjects::Intensity(float multiplier, float recordedSqrSpeed, float sqrSpeedNow,
                                         float friction) {
    return std::fabs(multiplier * (recordedSqrSpeed - sqrSpeedNow)) / (friction + 1.0f);
}

void AE_OnCollideWithObjects::Start() {
    engine::Collider2D* collider = GetComponent<engine::Collider2D>();
    _collider = engine::Ref<engine::Collider2D>(collider);
    // An empty stage list gives -1, which the other methods rely on: IsDestroyed is false, the
    // LateUpdate loop never runs and Destroy returns early. The index is taken once, so dcd must
    // not change size after this.
    _criticalIndex = static_cast<int>(dcd.size()) - 1;
    if (dcd.empty()) engine::Log::Error("Crash sensor " + Path() + " has no crash stages; it does nothing");
    if (collider && collider->usesDefaultMaterial())
        engine::Log::Warning("Crash sensor " + Path() + ": its collider has no physics material; the default (friction " +
                             std::to_string(collider->friction()) + ") is used");

    // Normal difficulty is the fallback and stays in force if the settings are not initialized by
    // now, since no later subscription is made.
    _contactMultiplier = Difficulty::GetDifficulty(::Game::Params::DifficultyType::Normal).ContactMultiplier;
    if (Settings::MainSettingsManager::IsInitialized()) {
        auto& info = Settings::MainSettingsManager::GameSettings().playerInfo.difficultyInfo;
        _contactMultiplier = Difficulty::GetDifficulty(info.Type()).ContactMultiplier;
        engine::Ref<AE_OnCollideWithObjects> self(this);
        difficultyConnection_ = info.onDifficultyChanged.Connect([self](::Game::Params::DifficultyType type) {
            if (AE_OnCollideWithObjects* sensor = self.Get())
                sensor->_contactMultiplier = Difficulty::GetDifficulty(type).ContactMultiplier;
        });
    }
    if (Menu::Settings::GameLoadParams::Instance())
        _fixDivingSpeed =
            Menu::Settings::GameLoadParams::Settings().GetGameMode() == ::Game::Params::GameMode::PilotSchool;
}

void AE_OnCollideWithObjects::OnDestroy() {
    // The settings may be gone before this sensor, so they are checked again before being reached
    // for the disconnect.
    if (difficultyConnection_ != 0 && Settings::MainSettingsManager::IsInitialized())
        Settings::MainSettingsManager::GameSettings().playerInfo.difficultyInfo.onDifficultyChanged.Disconnect(
            difficultyConnection_);
    difficultyConnection_ = 0;
}

bool AE_OnCollideWithObjects::IsDestroyed() const { return _criticalIndex >= 0 && IsApplied(_criticalIndex); }

void AE_OnCollideWithObjects::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // The first counted contact of a frame wins: further ones are ignored until LateUpdate has
    // weighed it.
    if (!_treatCollisions || _checkAfterCollide) return;
    const engine::GameObject* other = collision.gameObject();
    const IAfterEffect* effect = other ? other->GetComponent<IAfterEffect>() : nullptr;
    if (!effect || effect->EffectOnCollisionWithAirplane()) {
        _checkAfterCollide = true;
        _onCollideSqrMagnitude = glm::dot(collision.relativeVelocity, collision.relativeVelocity);
    }
    // Runs for contacts with ignored objects too, but not for those turned away by the first
    // check.
    if (_fixDivingSpeed) CrashSources::CatchDivingSpeed();
}

void AE_OnCollideWithObjects::LateUpdate() {
    if (!_checkAfterCollide) return;
    _checkAfterCollide = false;
    const engine::Collider2D* collider = _collider.Get();
    const engine::Rigidbody2D* body = collider ? collider->attachedRigidbody() : nullptr;
    // Without a body the present speed counts as zero, so the whole recorded speed goes into the
    // intensity.
    const glm::vec2 velocity = body ? body->velocity() : glm::vec2(0.0f);
    const float friction = collider ? collider->friction() : 0.0f;
    const float intensity =
        Intensity(_contactMultiplier, _onCollideSqrMagnitude, glm::dot(velocity, velocity), friction);
    // Searches from the strongest stage down. With deltas {10, 30, 80} and intensity 45.7, stage 2
    // is out of reach and stage 1 is applied; stage 0 is skipped. If stage 1 was applied before,
    // Apply does nothing and no weaker stage is tried instead.
    for (int stage = _criticalIndex; stage >= 0; --stage) {
        if (dcd[static_cast<std::size_t>(stage)].delta <= intensity) {
            Apply(stage);
            return;
        }
    }
}

void AE_OnCollideWithObjects::Apply(int stage) {
    if (IsApplied(_criticalIndex) || IsApplied(stage)) return;
    // Marked before the listed components are destroyed, so a Destroy call that leads back to this
    // sensor finds a stage applied and returns.
    _effectedIndex.Set(static_cast<std::int32_t>(stage));
    detail::DestroyAfterEffects(dcd[static_cast<std::size_t>(stage)].callDestroyComponents);
    Show(stage);
    if (_fixDivingSpeed) CrashSources::FixDivingSpeed();
}

void AE_OnCollideWithObjects::Show(int stage) {
    DestroyCollisionsData& data = dcd[static_cast<std::size_t>(stage)];
    if (!data.damageTextID.empty()) ::Game::Airplane::Components::PartSources::ShowDamageText(data.damageTextID);
    auto* hub = GetComponentInParent<Controllers::IAirplaneControlHelper>(true);
    if (Controllers::IFxManager* fx = hub ? hub->FxManager() : nullptr) {
        // Created effects are collected so that ResetState can remove them; the callback checks
        // that the sensor still exists.
        engine::Ref<AE_OnCollideWithObjects> self(this);
        for (const auto type : data.fx_effects)
            fx->Invoke(type, [self](engine::GameObject& created) {
                if (AE_OnCollideWithObjects* sensor = self.Get())
                    sensor->_fxEffectsCalled.emplace_back(&created);
            });
    }
    engine::Ref<AE_OnCollideWithObjects> self(this);
    // The template goes under the sensor's parent, not the sensor, whose own object may be
    // switched off at the end of this method.
    engine::GameObject* parent = gameObject().parent();
    detail::LoadDestroyTemplate(data.destroyPref, *this, transform().position(),
                                engine::Ref<engine::GameObject>(parent), [self](engine::GameObject&) {
                                    AE_OnCollideWithObjects* sensor = self.Get();
                                    if (!sensor || !sensor->b_disableCollider) return;
                                    if (engine::Collider2D* collider = sensor->_collider.Get())
                                        collider->set_enabled(false);
                                });
    if (b_disableCollider) gameObject().SetActive(false);
}

void AE_OnCollideWithObjects::Destroy() {
    if (_effectedIndex.Any() || _criticalIndex < 0) return;
    // Marking the critical stage makes IsDestroyed true and also stops a contact still waiting for
    // LateUpdate, because Apply refuses further stages after it.
    _effectedIndex.Set(static_cast<std::int32_t>(_criticalIndex));
    if (m_textureOverrideInfo.IsUsable())
        m_textureOverrideInfo.Invoke(::Game::Airplane::Components::TextureOverrideInfo::OverrideType::Destroy, 0);
    _treatCollisions = false;
    if (b_disableCollider)
        if (engine::Collider2D* collider = _collider.Get()) collider->set_enabled(false);
    Show(_criticalIndex);
}

bool AE_OnCollideWithObjects::ResetState() {
    _effectedIndex.Reset();
    _treatCollisions = true;
    if (engine::Collider2D* collider = _collider.Get()) collider->set_enabled(true);
    // An effect may have ended by itself in the meantime, so each reference is checked before its
    // object is destroyed.
    for (const auto& effect : _fxEffectsCalled)
        if (engine::GameObject* object = effect.Get()) engine::Runtime::Current().Destroy(object);
    _fxEffectsCalled.clear();
    gameObject().SetActive(true);
    return true;
}

}  // namespace Game::Fight::Armor

WL_DEFINE_FIELDS(Game::Fight::Armor::AE_OnCollideWithObjects, engine::Behaviour, dcd, b_disableCollider,
                 m_textureOverrideInfo)

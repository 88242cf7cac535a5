#pragma once
// A crash sensor on a part of the player's airplane. A contact with an object that carries no IAfterEffect, or
// one whose `EffectOnCollisionWithAirplane` is true, is weighed late in the same frame: the intensity
//   I = |contact multiplier x (squared relative speed at the contact - squared body speed now)| / (friction + 1)
// (the multiplier follows the player's difficulty live, the friction is the sensor collider's) applies the
// strongest stage whose `delta` it reaches. Each stage applies at most once, none after the last (critical) one,
// until a repair. An applied stage shows its text, effects and template and, with `b_disableCollider`, switches the
// sensor off. The destruction of its part's armor (`Destroy`) shows the critical stage when no stage applied before.
//
// A sensor without stages is an error at start naming it and then does nothing; a collider without a physics
// material takes the project's default (friction 0.4), with a warning.
#include <cstdint>
#include <vector>

#include "aircraft/armor/DestroyCollisionsData.h"
#include "aircraft/armor/IAfterEffect.h"
#include "aircraft/components/IResetState.h"
#include "aircraft/components/TextureOverrideInfo.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICollision2DHandler.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/ArrayIndexes.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace Game::Fight::Armor {

class AE_OnCollideWithObjects : public engine::Behaviour,
                                public IAfterEffect,
                                public ::Game::Airplane::IResetState,
                                public engine::ICollision2DHandler {
public:
    /// The stages, weakest (smallest `delta`) first; the last is the critical one.
    std::vector<DestroyCollisionsData> dcd;
    /// Applied stages switch the sensor's object and collider off.
    bool b_disableCollider = true;
    ::Game::Airplane::Components::TextureOverrideInfo m_textureOverrideInfo;

    // ---- IAfterEffect
    bool IsDestroyed() const override;
    bool EffectOnCollisionWithAirplane() const override { return false; }
    void Destroy() override;
    // ---- IResetState
    bool ResetState() override;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    float ContactMultiplier() const { return _contactMultiplier; }
    bool IsApplied(int stage) const { return stage >= 0 && _effectedIndex.Contains(stage); }
    /// The intensity of a contact recorded at `recordedSqrSpeed` with the body now at `sqrSpeedNow`.
    static float Intensity(float multiplier, float recordedSqrSpeed, float sqrSpeedNow, float friction);

    WL_FIELDS(AE_OnCollideWithObjects)

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Apply(int stage);
    void Show(int stage);

    float _contactMultiplier = 1.0f;
    engine::Ref<engine::Collider2D> _collider;
    std::vector<engine::Ref<engine::GameObject>> _fxEffectsCalled;
    bool _checkAfterCollide = false;
    float _onCollideSqrMagnitude = 0.0f;
    Common::ArrayIndexes _effectedIndex;
    bool _treatCollisions = true;
    bool _fixDivingSpeed = false;
    int _criticalIndex = -1;
    std::uint64_t difficultyConnection_ = 0;  // following the difficulty setting; 0: not following
};

}  // namespace Game::Fight::Armor

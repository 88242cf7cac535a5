#pragma once
// The hit points of one part of the player's airplane (an engine, a wing, the pilot, a gun, a surface plate).
//
// Hits (see ISimpleArmor.h): negative damage is ignored; a shot hits with `_hit_chance` (every hit lands while
// `DecreaseHp` runs); a kill passes the surplus on and destroys its part 0.05 s later, once. Between the kill and the
// destruction the hit points are already 0: further hits only raise `onChangeHP` with 0 and pass their whole damage
// on. From the `GameEnd` event on the stored hit points are frozen, while hits still run their course (events,
// surplus, destruction). A repair (`ResetState`) brings a destroyed part back at full `MaxHp`; a part the airplane
// does not use (`DisableAsNotUsed`) stays off.
//
// When it starts: the maximum becomes the designer hit points unless `SetStartHp` set it, the hit spark is fetched
// and the armor reports ready to the airplane hub in its parents.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "aircraft/armor/IArmor.h"
#include "aircraft/components/IResetState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/PrefabInfo.h"
#include "foundation/common/RuntimeResource.h"
#include "foundation/core/EventManager.h"

namespace engine {
class Collider2D;
}

namespace Game::Fight::Armor {

class FriendArmorController : public engine::Behaviour, public IArmor, public ::Game::Airplane::IResetState {
public:
    // ---- IAfterEffect
    bool IsDestroyed() const override { return isDestroyed_; }
    bool EffectOnCollisionWithAirplane() const override { return false; }
    void Destroy() override;

    // ---- ISimpleArmor
    std::int32_t Hp() const override { return _health_points; }
    void DecreaseHp(std::int32_t damage) override;
    void DecreaseHpWithoutEvents(std::int32_t damage, bool callDestroy) override;
    void OnCollideLoadPrefab(glm::vec3 loadPosition) override;
    void OnCollide(std::int32_t& damage, bool& goNextArmor) override;

    // ---- IArmor
    ::Game::Airplane::Params::AirplaneTagName TagName() const override { return _tag_name; }
    std::int32_t MaxHp() const override { return maxHp_; }
    const std::vector<float>& Layer() const override { return _layer; }
    void SetStartHp(std::int32_t startHp) override;

    // ---- IResetState
    bool ResetState() override;

    /// Ignored while damage input is locked.
    void SetHp(std::int32_t value);
    void SetMaxHp(std::int32_t value) { maxHp_ = value; }
    /// Probability (0 to 1) that a shot reaching its part hits it.
    float HitChance() const { return _hit_chance; }
    bool WasNotUsed() const { return _wasNotUsed; }
    bool DamageInputLocked() const { return _lockDamageInput; }

    /// Marks its part as not used by the airplane model and switches its object off; repairs skip it.
    void DisableAsNotUsed();
    /// `GameEnd` handler: from now on the stored hit points no longer change.
    void LockDamageInput(const Core::EventArgs& args);

    WL_FIELDS(FriendArmorController)
    WL_METHODS(FriendArmorController, engine::Behaviour, WL_METHOD(FriendArmorController, Destroy))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ScheduleDestroy();

    // Designer fields.
    std::vector<float> _layer{0.0f};
    float _hit_chance = 1.0f;
    std::int32_t _health_points = 0;
    ::Game::Airplane::Params::AirplaneTagName _tag_name = ::Game::Airplane::Params::AirplaneTagName::Null;
    /// Behaviours of its part destroyed with it (each that is an IAfterEffect gets its Destroy).
    std::vector<engine::Ref<engine::Behaviour>> callDestroyComponents;
    /// Shown in place of the destroyed part ("EMPTY_NAME" for none).
    Common::PrefabInfo _destroyPref;

    // State.
    std::int32_t maxHp_ = 0;
    bool isDestroyed_ = false;
    bool _lockHitChance = false;
    bool _lockDamageInput = false;
    bool _isInitialized = false;
    bool _wasNotUsed = false;
    bool gameEndSubscribed_ = false;
    Common::RuntimeResource _hitPrefab;
    engine::Ref<engine::Collider2D> _collider;
};

}  // namespace Game::Fight::Armor

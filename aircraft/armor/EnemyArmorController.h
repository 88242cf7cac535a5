#pragma once
// The hit points of a ground target (gun, soldier, civilian, device).
//
// Every shot lands; a kill passes the surplus on and destroys the target 0.05 s later, once. Ramming: when an
// airplane body (tag "airplane" or "additional_airplane") starts touching the target, late in the same frame the
// contact deals the relative speed (truncated) as damage, or a certain kill at a squared relative speed of
// `sqrHitDelta` or more. A destroyed target pays its kill score (unless `StartScene`), moves to layer 0 so that no
// bullet or explosion finds it again, and stays in the scene with its destroy template as a child. Negative damage
// is ignored.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "aircraft/armor/IArmor.h"
#include "aircraft/components/TextureOverrideInfo.h"
#include "engine/core/Component.h"
#include "engine/physics/ICollision2DHandler.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/PrefabInfo.h"
#include "foundation/common/RuntimeResource.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Fight::Armor {

class EnemyArmorController : public engine::Behaviour, public IArmor, public engine::ICollision2DHandler {
public:
    /// Before `onDestroy`, when an airplane's contact killed the target.
    engine::Signal<> onContactDestroy;

    /// When set, the kill pays no score (designer-set).
    bool StartScene = false;

    // ---- IAfterEffect
    bool IsDestroyed() const override { return isDestroyed_; }
    bool EffectOnCollisionWithAirplane() const override { return _effectOnCollisionWithAirplane; }
    void Destroy() override;

    // ---- ISimpleArmor
    std::int32_t Hp() const override { return _health_points; }
    void DecreaseHp(std::int32_t damage) override;
    /// The same as `DecreaseHp` (events are raised; `callDestroy` is not consulted).
    void DecreaseHpWithoutEvents(std::int32_t damage, bool callDestroy) override;
    void OnCollideLoadPrefab(glm::vec3 loadPosition) override;
    void OnCollide(std::int32_t& damage, bool& goNextArmor) override;

    // ---- IArmor
    ::Game::Airplane::Params::AirplaneTagName TagName() const override {
        return ::Game::Airplane::Params::AirplaneTagName::Null;
    }
    std::int32_t MaxHp() const override { return maxHp_; }
    const std::vector<float>& Layer() const override { return _layer; }
    void SetStartHp(std::int32_t startHp) override;

    ::Game::Params::EnemyTags EnemyTag() const { return enemy_tag_name; }
    std::int32_t KillScore() const { return kill_score; }
    const ::Game::Airplane::Components::TextureOverrideInfo& TextureOverrideInfo() const {
        return m_textureOverrideInfo;
    }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    WL_FIELDS(EnemyArmorController)
    WL_METHODS(EnemyArmorController, engine::Behaviour, WL_METHOD(EnemyArmorController, Destroy))

protected:
    void Start() override;
    void LateUpdate() override;
    /// The contact handler: records an airplane's contact for the late-frame damage.
    virtual void OnAirplaneContact(float sqrRelativeSpeed);

private:
    // Designer fields.
    std::vector<float> _layer{0.0f};
    std::int32_t _health_points = 0;
    ::Game::Params::EnemyTags enemy_tag_name = ::Game::Params::EnemyTags::Null;
    std::int32_t kill_score = 0;
    ::Game::Airplane::Components::TextureOverrideInfo m_textureOverrideInfo;
    /// Squared relative speed (world units per second, squared) at and above which a contact kills outright.
    float sqrHitDelta = 0.0f;
    Common::PrefabInfo _destroyPref;
    bool _effectOnCollisionWithAirplane = true;

    // State.
    std::int32_t maxHp_ = 0;
    bool isDestroyed_ = false;
    bool _isInitialized = false;
    bool _killedByContact = false;
    bool _checkAfterCollide = false;
    float _onCollideSqrMagnitude = 0.0f;
    Common::RuntimeResource _hitPrefab;
};

}  // namespace Game::Fight::Armor

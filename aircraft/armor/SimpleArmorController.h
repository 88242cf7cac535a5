#pragma once
// The hit points of a computer-flown airplane (a bot).
//
// A shot that reaches the bot hits with `_hitChance`; a hit that lands is made heavier by the death stroke with
// probability 1 - `_deathChance`: at least `_deathStroke` x the maximum hit points, truncated. The bot always
// absorbs the shot, even when it dies; a kill destroys it 0.05 s later, once, and raises `onKilled` after
// `onDestroy`. Negative damage is ignored.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "aircraft/armor/ISimpleArmor.h"
#include "aircraft/components/TextureOverrideInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/PrefabInfo.h"
#include "foundation/common/RuntimeResource.h"

namespace engine {
class Collider2D;
}

namespace Game::Fight::Armor {

class SimpleArmorController : public engine::Behaviour, public ISimpleArmor {
public:
    /// After `onDestroy`, when damage (not a silent decrease) destroyed the bot.
    engine::Signal<> onKilled;

    // ---- IAfterEffect
    bool IsDestroyed() const override { return isDestroyed_; }
    bool EffectOnCollisionWithAirplane() const override { return false; }
    void Destroy() override;

    // ---- ISimpleArmor
    std::int32_t Hp() const override { return hp; }
    void DecreaseHp(std::int32_t damage) override;
    void DecreaseHpWithoutEvents(std::int32_t damage, bool callDestroy) override;
    void OnCollideLoadPrefab(glm::vec3 loadPosition) override;
    void OnCollide(std::int32_t& damage, bool& goNextArmor) override;

    std::int32_t MaxHp() const { return _maxHp; }
    const ::Game::Airplane::Components::TextureOverrideInfo& TextureOverrideInfo() const {
        return _textureOverrideInfo;
    }

    WL_FIELDS(SimpleArmorController)
    WL_METHODS(SimpleArmorController, engine::Behaviour, WL_METHOD(SimpleArmorController, Destroy))

protected:
    void Start() override;

private:
    // Designer fields.
    std::int32_t hp = 10;
    float _hitChance = 0.4f;
    float _deathChance = 0.5f;
    float _deathStroke = 0.05f;
    Common::PrefabInfo _destroyPref;
    std::vector<engine::Ref<engine::Behaviour>> callDestroyComponents;
    ::Game::Airplane::Components::TextureOverrideInfo _textureOverrideInfo;

    // State.
    std::int32_t _maxHp = 0;
    bool isDestroyed_ = false;
    bool _lockHitChance = false;
    bool _isKilled = false;
    Common::RuntimeResource _hitPrefab;
    engine::Ref<engine::Collider2D> _collider;
};

}  // namespace Game::Fight::Armor

/*
 * Takes damage for a bot and turns the fatal hit into a delayed, one-time destruction. OnCollide
 * is the main path: it rolls the chances, lowers the points and answers through its two reference
 * parameters. DecreaseHp reuses it with the rolls off, while DecreaseHpWithoutEvents changes the
 * points alone. Both paths reach Destroy by name through a timer. Start has to run first, because
 * the death stroke is a share of the maximum recorded there.
 */
#include "aircraft/armor/SimpleArmorController.h"

#include <algorithm>

#include "aircraft/armor/ArmorHelpers.h"
#include "aircraft/armor/ArmorSources.h"
#include "aircraft/controllers/IAirplaneControlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Fight::Armor {

namespace {
constexpr float kDestroyDelay = 0.05f;       // seconds of game time between the kill and the destruction
constexpr float kRemoveObjectDelay = 0.5f;   // seconds after the destroy template's instance appeared
}  // namespace

void SimpleArmorController::Start() {
    _maxHp = hp;
    _collider = engine::Ref<engine::Collider2D>(GetComponent<engine::Collider2D>());
    ArmorSources::SetUpHitSpark(_hitPrefab);
    if (auto* hub = GetComponentInParent<Game::Airplane::Controls::Controllers::IAirplaneControlHelper>())
        hub->SetReady(Game::Airplane::Controls::Controllers::IAirplaneControlHelper::kReadyArmor);
}

void SimpleArmorController::OnCollide(std::int32_t& damage, bool& goNextArmor) {
    // Returns before either parameter is written, so the caller's goNextArmor keeps its value.
    if (damage < 0) return;
    if (!_lockHitChance) {
        // On a miss the damage is left as it was and no event is raised, so the shot can go on to
        // the next armor at full strength.
        if (engine::Random::Value() >= _hitChance) {
            goNextArmor = true;
            return;
        }
        // The stroke is a floor, not an addition. With a maximum of 100 and a stroke of 0.05 the
        // floor is 5: damage 3 becomes 5, damage 8 stays 8. With a maximum of 10 it is 0.5, cut to
        // 0, and changes nothing.
        if (engine::Random::Value() >= _deathChance)
            damage = std::max(damage, static_cast<std::int32_t>(_deathStroke * static_cast<float>(_maxHp)));
    }
    // Widened to 64 bits so the subtraction cannot overflow. Reaching exactly 0 is a kill. Another
    // hit before the timer fires schedules Destroy again, which its own latch absorbs.
    if (static_cast<std::int64_t>(hp) - damage <= 0) {
        hp = 0;
        _isKilled = true;
        Invoke("Destroy", kDestroyDelay);
    } else {
        hp -= damage;
    }
    // A bot ends every shot that reaches it, even the one that kills it.
    damage = 0;
    goNextArmor = false;
    // Raised for each hit that lands, even one of 0 damage, and before the delayed Destroy runs.
    onChangeHP(hp);
}

void SimpleArmorController::DecreaseHp(std::int32_t damage) {
    bool goNextArmor = false;
    // Held during the call so that OnCollide skips both rolls and the damage lands exactly as
    // given.
    const detail::ScopedFlag noHitChance(_lockHitChance);
    OnCollide(damage, goNextArmor);
}

void SimpleArmorController::DecreaseHpWithoutEvents(std::int32_t damage, bool callDestroy) {
    if (damage < 0) return;
    if (static_cast<std::int64_t>(hp) - damage > 0) {
        hp -= damage;
        return;
    }
    // _isKilled is left alone, so a destruction scheduled here raises onDestroy but not onKilled.
    // Without callDestroy the bot stays in the scene with 0 points.
    hp = 0;
    if (callDestroy) Invoke("Destroy", kDestroyDelay);
}

void SimpleArmorController::OnCollideLoadPrefab(glm::vec3 loadPosition) {
    detail::ShowHitSpark(_hitPrefab, *this, loadPosition);
}

void SimpleArmorController::Destroy() {
    if (isDestroyed_) return;
    // Set before the signals below, so a handler that calls Destroy again returns at once.
    isDestroyed_ = true;
    if (auto* collider = _collider.Get()) collider->set_enabled(false);
    hp = 0;
    onDestroy();
    if (_isKilled) onKilled();
    // The callback may run after the bot is gone, so it holds a Ref and checks it instead of
    // keeping a pointer.
    engine::Ref<engine::GameObject> self(&gameObject());
    detail::LoadDestroyTemplate(_destroyPref, *this, transform().position(),
                                engine::Ref<engine::GameObject>(gameObject().parent()),
                                [self](engine::GameObject&) {
                                    // A second Destroy of the object is a no-op, so the spawners may remove it too.
                                    if (engine::GameObject* bot = self.Get())
                                        engine::Runtime::Current().Destroy(bot, kRemoveObjectDelay);
                                });
    detail::DestroyAfterEffects(callDestroyComponents);
    if (_textureOverrideInfo.IsUsable())
        _textureOverrideInfo.Invoke(::Game::Airplane::Components::TextureOverrideInfo::OverrideType::Destroy, 0);
    // The bot disappears now, but the object itself is removed only later, by the callback above.
    gameObject().SetActive(false);
}

}  // namespace Game::Fight::Armor

WL_DEFINE_FIELDS(Game::Fight::Armor::SimpleArmorController, engine::Behaviour, hp, _hitChance, _deathChance,
                 _deathStroke, _destroyPref, callDestroyComponents, _textureOverrideInfo)

/*
 * Keeps the hit points of an airplane part through hits, delayed destruction and repair. OnCollide
 * and DecreaseHp share one path that raises onChangeHP; DecreaseHpWithoutEvents has its own. Both
 * paths end in ScheduleDestroy, and isDestroyed_ lets one Destroy act until ResetState clears it.
 * Every write to _health_points checks _lockDamageInput first.
 */
#include "aircraft/armor/FriendArmorController.h"

#include "aircraft/armor/ArmorHelpers.h"
#include "aircraft/armor/ArmorSources.h"
#include "aircraft/controllers/IAirplaneControlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/common/ObjectExtensions.h"

namespace Game::Fight::Armor {

namespace {
constexpr float kDestroyDelay = 0.05f;  // seconds of game time between the kill and the destruction
}

void FriendArmorController::Awake() {}

void FriendArmorController::Start() {
    _collider = engine::Ref<engine::Collider2D>(GetComponent<engine::Collider2D>());
    // A maximum of 0 counts as not set, so a value given before Start is kept.
    if (maxHp_ == 0) maxHp_ = _health_points;
    ArmorSources::SetUpHitSpark(_hitPrefab);
    if (auto* hub = GetComponentInParent<Game::Airplane::Controls::Controllers::IAirplaneControlHelper>())
        hub->SetReady(Game::Airplane::Controls::Controllers::IAirplaneControlHelper::kReadyArmor);
    if (!gameEndSubscribed_) {
        Core::EventManager::AddHandler(Core::EventType::GameEnd,
                                       Core::EventHandler::Of<&FriendArmorController::LockDamageInput>(this));
        gameEndSubscribed_ = true;
    }
}

void FriendArmorController::OnDestroy() {
    // The handler is bound to this object and must be removed before the object goes away; the
    // flag skips the removal when Start never subscribed.
    if (gameEndSubscribed_) {
        Core::EventManager::RemoveHandler(Core::EventType::GameEnd,
                                          Core::EventHandler::Of<&FriendArmorController::LockDamageInput>(this));
        gameEndSubscribed_ = false;
    }
}

void FriendArmorController::SetStartHp(std::int32_t startHp) {
    if (_isInitialized) return;
    _isInitialized = true;
    maxHp_ = startHp;
    // Under the lock the maximum still changes and the one effective call is used up.
    if (!_lockDamageInput) _health_points = startHp;
}

void FriendArmorController::SetHp(std::int32_t value) {
    if (!_lockDamageInput) _health_points = value;
}

void FriendArmorController::DisableAsNotUsed() {
    _wasNotUsed = true;
    gameObject().SetActive(false);
}

void FriendArmorController::LockDamageInput(const Core::EventArgs&) { _lockDamageInput = true; }

void FriendArmorController::ScheduleDestroy() { Invoke("Destroy", kDestroyDelay); }

void FriendArmorController::OnCollide(std::int32_t& damage, bool& goNextArmor) {
    // A negative hit would heal a part past what a repair gives.
    if (damage < 0) return;
    // With a hit chance of 0.3, a draw of 0.45 misses and one of 0.1 hits. A miss leaves the
    // damage whole and raises no onChangeHP.
    if (!_lockHitChance && engine::Random::Value() >= _hit_chance) {
        goNextArmor = true;
        return;
    }
    const std::int64_t rest = static_cast<std::int64_t>(_health_points) - damage;
    if (rest <= 0) {
        // Under the lock hits do not add up: at 40 stored points two hits of 25 each leave a rest
        // of 15, and only a single hit of 40 or more schedules the destruction.
        if (!_lockDamageInput) _health_points = 0;
        damage = static_cast<std::int32_t>(-rest);
        goNextArmor = true;
        ScheduleDestroy();
    } else {
        if (!_lockDamageInput) _health_points = static_cast<std::int32_t>(rest);
        damage = 0;
    }
    onChangeHP(_health_points);
}

void FriendArmorController::DecreaseHp(std::int32_t damage) {
    bool goNextArmor = false;
    // Set for this call only, so this hit skips the random draw while later shots use the chance
    // again.
    const detail::ScopedFlag noHitChance(_lockHitChance);
    OnCollide(damage, goNextArmor);
}

void FriendArmorController::DecreaseHpWithoutEvents(std::int32_t damage, bool callDestroy) {
    if (damage < 0) return;
    if (!_lockDamageInput) {
        const std::int64_t rest = static_cast<std::int64_t>(_health_points) - damage;
        if (rest > 0) {
            _health_points = static_cast<std::int32_t>(rest);
            return;
        }
        _health_points = 0;
    } else if (_health_points > 0) {
        // Locked points cannot fall, so a part with points left is not destroyed here, however
        // large the damage.
        return;
    }
    if (callDestroy) ScheduleDestroy();
}

void FriendArmorController::OnCollideLoadPrefab(glm::vec3 loadPosition) {
    detail::ShowHitSpark(_hitPrefab, *this, loadPosition);
}

void FriendArmorController::Destroy() {
    if (isDestroyed_) return;
    isDestroyed_ = true;
    if (auto* collider = _collider.Get()) collider->set_enabled(false);
    // Destroy can also be called directly while points are left, so they are cleared here, without
    // onChangeHP.
    if (!_lockDamageInput) _health_points = 0;
    onDestroy();
    // The template goes under the parent because this object is switched off below, and a child
    // would be hidden with it.
    engine::GameObject* parent = gameObject().parent();
    detail::LoadDestroyTemplate(_destroyPref, *this, transform().position(), engine::Ref<engine::GameObject>(parent));
    detail::DestroyAfterEffects(callDestroyComponents);
    gameObject().SetActive(false);
}

bool FriendArmorController::ResetState() {
    if (_wasNotUsed) return false;
    isDestroyed_ = false;
    // Start fills this reference, so a repair that comes before Start has to fetch the collider
    // itself.
    if (!_collider) _collider = engine::Ref<engine::Collider2D>(GetComponent<engine::Collider2D>());
    if (auto* collider = _collider.Get()) collider->set_enabled(true);
    else engine::Log::Error("Why collider is NULL??? " + Common::Extensions::GetFullName(gameObject()));
    // Under the lock the part comes back with its stored points instead of the maximum, and
    // onChangeHP reports those.
    if (!_lockDamageInput) _health_points = maxHp_;
    onChangeHP(_health_points);
    gameObject().SetActive(true);
    return true;
}

}  // namespace Game::Fight::Armor

WL_DEFINE_FIELDS(Game::Fight::Armor::FriendArmorController, engine::Behaviour, _layer, _hit_chance, _health_points,
                 _tag_name, callDestroyComponents, _destroyPref)

/*
 * Takes a ground target from hit to destruction. Shots call OnCollide directly, while an airplane
 * contact is only recorded by the collision handler and reaches OnCollide in LateUpdate. OnCollide
 * lowers the hit points and, at 0, schedules Destroy, which raises the signals, pays the score and
 * shows the destroy template. _killedByContact carries the cause from the contact to Destroy.
 */
#include "aircraft/armor/EnemyArmorController.h"

#include <cmath>
#include <exception>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "aircraft/armor/ArmorHelpers.h"
#include "aircraft/armor/ArmorSources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace Game::Fight::Armor {

namespace {
constexpr float kDestroyDelay = 0.05f;  // seconds of game time between the kill and the destruction
constexpr int kDestroyedLayer = 0;      // no bullet or explosion area looks at it
}  // namespace

void EnemyArmorController::Start() { ArmorSources::SetUpHitSpark(_hitPrefab); }

void EnemyArmorController::SetStartHp(std::int32_t startHp) {
    // Only the first call counts, and it replaces the designer hit points. Start sets no maximum,
    // so MaxHp stays 0 until this call.
    if (_isInitialized) return;
    _isInitialized = true;
    maxHp_ = startHp;
    _health_points = startHp;
}

void EnemyArmorController::OnCollide(std::int32_t& damage, bool& goNextArmor) {
    // A negative hit would heal the target past its maximum.
    if (damage < 0) return;
    // With 30 hit points, a damage of 50 gives a rest of -20: the points become 0 and 20 is left
    // for the next armor. A damage of exactly 30 also kills, with a surplus of 0.
    const std::int64_t rest = static_cast<std::int64_t>(_health_points) - damage;
    if (rest <= 0) {
        _health_points = 0;
        damage = static_cast<std::int32_t>(-rest);
        goNextArmor = true;
        // Finds the method by the name registered in WL_METHODS, so the two must match. Hits
        // during the delay schedule it again, and isDestroyed_ makes the later calls do nothing.
        Invoke("Destroy", kDestroyDelay);
    } else {
        _health_points = static_cast<std::int32_t>(rest);
        damage = 0;
        // A survived hit clears the contact mark; otherwise a later kill by a shot would raise
        // onContactDestroy.
        _killedByContact = false;
    }
    onChangeHP(_health_points);
}

void EnemyArmorController::DecreaseHp(std::int32_t damage) {
    bool goNextArmor = false;
    OnCollide(damage, goNextArmor);
}

void EnemyArmorController::DecreaseHpWithoutEvents(std::int32_t damage, bool) { DecreaseHp(damage); }

void EnemyArmorController::OnCollideLoadPrefab(glm::vec3 loadPosition) {
    try {
        detail::ShowHitSpark(_hitPrefab, *this, loadPosition);
    } catch (const std::exception& error) {
        // A spark that fails to show ends here as a warning instead of an exception in the caller.
        engine::Log::Warning(std::string("Hit spark of ") + Path() + ": " + error.what());
    }
}

void EnemyArmorController::Destroy() {
    if (isDestroyed_) return;
    isDestroyed_ = true;
    if (_killedByContact) onContactDestroy();
    onDestroy();
    if (!StartScene) ArmorSources::IncreaseDestroyScore(enemy_tag_name, kill_score);
    gameObject().set_layer(kDestroyedLayer);

    const auto overrideDestroy = [this] {
        if (m_textureOverrideInfo.IsUsable())
            m_textureOverrideInfo.Invoke(::Game::Airplane::Components::TextureOverrideInfo::OverrideType::Destroy, 0);
    };
    // Direct placement loads the template itself and hangs it under the configured transform, or
    // under nothing when none is set. An empty path or a failed load returns before the texture
    // override.
    if (_destroyPref.InstantiateDirectly()) {
        if (_destroyPref.obj.path().empty()) return;
        engine::TemplatePtr original = engine::Resources::Load(_destroyPref.obj.path());
        if (!original) return;
        engine::GameObject* parent = nullptr;
        if (auto* place = _destroyPref.TransformInfo.transform.Get()) parent = &place->gameObject();
        if (engine::GameObject* instance = engine::Instantiate(original, parent)) instance->SetActive(true);
        overrideDestroy();
        return;
    }
    // The callback holds a Ref instead of this, so it can tell whether the target still exists
    // when it runs.
    engine::Ref<EnemyArmorController> self(this);
    detail::LoadDestroyTemplate(_destroyPref, *this, transform().position(),
                                engine::Ref<engine::GameObject>(&gameObject()), [self](engine::GameObject&) {
                                    if (EnemyArmorController* target = self.Get()) {
                                        if (target->m_textureOverrideInfo.IsUsable())
                                            target->m_textureOverrideInfo.Invoke(
                                                ::Game::Airplane::Components::TextureOverrideInfo::OverrideType::Destroy,
                                                0);
                                    }
                                });
}

void EnemyArmorController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || (!other->CompareTag("airplane") && !other->CompareTag("additional_airplane"))) return;
    // The first airplane contact since the last LateUpdate counts; further ones are dropped, even
    // faster ones, so touching several airplane colliders does not multiply the damage.
    if (_checkAfterCollide) return;
    const glm::vec2 v = collision.relativeVelocity;
    OnAirplaneContact(glm::dot(v, v));
}

void EnemyArmorController::OnAirplaneContact(float sqrRelativeSpeed) {
    _onCollideSqrMagnitude = sqrRelativeSpeed;
    _checkAfterCollide = true;
    _killedByContact = true;
}

void EnemyArmorController::LateUpdate() {
    if (!_checkAfterCollide) return;
    _checkAfterCollide = false;
    // With sqrHitDelta at 100, a squared speed of 50 deals 7 (the root 7.07 truncated), while 100
    // or more deals exactly the remaining hit points. With sqrHitDelta at 0 every recorded contact
    // kills.
    std::int32_t damage = _onCollideSqrMagnitude >= sqrHitDelta
                              ? _health_points
                              : static_cast<std::int32_t>(std::sqrt(_onCollideSqrMagnitude));
    bool goNextArmor = false;
    OnCollide(damage, goNextArmor);
}

}  // namespace Game::Fight::Armor

WL_DEFINE_FIELDS(Game::Fight::Armor::EnemyArmorController, engine::Behaviour, StartScene, _layer, _health_points,
                 enemy_tag_name, kill_score, m_textureOverrideInfo, sqrHitDelta, _destroyPref,
                 _effectOnCollisionWithAirplane)

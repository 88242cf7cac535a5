/*
 * Drops a bomb from below the player's airplane, tips its nose down in steps and bursts it on
 * contact. Start schedules Arm and NoseDown by name, and the collision handler acts only while
 * isWorking is set.
 */
#include "aircraft/weapons/BombBase.h"

#include "aircraft/controllers/PlayerAirplane.h"
#include "aircraft/weapons/BombController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/MainSettingsManager.h"

namespace Game::Airplane::Weapons {

// Steps down to 90 and stops there: with torque 4, 97 goes to 93 and then to 90, not 89. Angles at
// or below 90 come back unchanged.
float BombBase::NoseDownStep(float z, float torque) {
    if (z <= 90.0f) return z;
    const float next = z - torque;
    return next <= 90.0f ? 90.0f : next;
}

void BombBase::Start() {
    auto* hub = Controls::Controllers::PlayerAirplane::Hub();
    engine::Rigidbody2D* airplane = hub ? hub->RigidBody() : nullptr;
    if (airplane) {
        transform().set_position(airplane->transform().position() - glm::vec3(0.0f, deltaY, 0.0f));
        transform().SetParent(&airplane->transform());
    }
    Invoke("Arm", kArmDelay);
    if (auto* body = GetComponent<engine::Rigidbody2D>(); body && airplane) body->set_velocity(airplane->velocity());
    InvokeRepeating("NoseDown", 0.0f, kNoseDownPeriod);
    if (Settings::MainSettingsManager::IsInitialized()) {
        auto& statistics = Settings::MainSettingsManager::GameSettings().statistics;
        statistics.SetBombsDropped(statistics.BombsDropped() + 1);
    }
}

void BombBase::Arm() { isWorking = true; }

void BombBase::NoseDown() {
    glm::vec3 euler = transform().eulerAngles();
    const float next = NoseDownStep(euler.z, torque);
    // At or below 90 the step returns the same value, so the exact comparison holds and the
    // rotation is not rewritten.
    if (next == euler.z) return;
    euler.z = next;
    transform().set_eulerAngles(euler);
}

void BombBase::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!isWorking) return;
    const engine::GameObject* other = collision.gameObject();
    // Touching another bomb returns before isWorking is cleared, so this one stays armed.
    if (other && other->CompareTag(kBombTag)) return;
    // Cleared first, so a further contact cannot burst the bomb twice.
    isWorking = false;
    engine::GameObject* area = dmg_collider.Get();
    // Destroying the bomb would take its children along, so the damage area is detached to outlive
    // it.
    if (area) area->SetParent(nullptr);
    if (BombController* controller = BombController::Instance()) controller->Explode(transform().position());
    if (area) area->SetActive(true);
    engine::Runtime::Current().Destroy(&gameObject());
}

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::BombBase, engine::Behaviour, deltaY, torque, dmg_collider)

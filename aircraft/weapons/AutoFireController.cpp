/*
 * Runs a bot's gun from detection to hit. Start waits until Initialize has prepared the cone, base
 * direction and tracer pool, then repeats Detect, which opens or ends the burst through StartFire
 * and StopFire. Fire draws one shot, walks its hits and hands the resulting line to the tracers.
 * Directions are kept in the airplane's frame and turned to world space at each use, so they
 * follow its flight.
 */
#include "aircraft/weapons/AutoFireController.h"

#include <cmath>
#include <span>

#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "aircraft/armor/IArmor.h"
#include "aircraft/weapons/detail/HitScan.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Weapons {

void AutoFireController::Initialize() {
    // Fire divides by hitLength, so 0 must not get through. Returning here leaves _isInitialized
    // false, and the wait in DetectWhenInitialized does not end.
    if (hitLength <= 0.0f) {
        engine::Log::Error("A gun's shot length must be above 0 (it is " + std::to_string(hitLength) +
                           "); the gun does not fire: " + Path());
        return;
    }
    // Half the width of the cone at the shot's end: angles of -5 and 5 degrees over 100 units give
    // (0.0875 + 0.0875) * 100 * 0.5, about 8.75.
    _sphereCastRadius =
        (std::tan(glm::radians(maxAngle)) - std::tan(glm::radians(minAngle))) * hitLength * 0.5f;
    // The angle is local because ToWorld adds the airplane's rotation; a world angle would count
    // that rotation twice.
    _baseAngle = transform().localEulerAngles().z;
    _baseVector = detail::UnitVector(_baseAngle);
    trackRenderer.Create(hitsAliveCnt, gameObject(), Path());
    _isInitialized = true;
}

void AutoFireController::Start() { StartCoroutine(DetectWhenInitialized()); }

engine::Routine AutoFireController::DetectWhenInitialized() {
    // The wait may outlast the gun, so the lambda checks a Ref before reading it.
    const engine::Ref<AutoFireController> self(this);
    // A named awaitable: a temporary holding a handle inside the co_await expression is destroyed twice by the
    // compiler we build with.
    auto wait = engine::WaitUntil([self] {
        const auto* gun = self.Get();
        return gun && gun->IsInitialized();
    });
    co_await wait;
    InvokeRepeating("Detect", 0.0f, 0.02f);
}

void AutoFireController::OnDisable() { _fireInvoked = false; }

// A gun without a parent has its direction taken as a world direction already.
glm::vec2 AutoFireController::ToWorld(glm::vec2 direction) const {
    const engine::Transform* airplane = transform().parent();
    return airplane ? glm::vec2(airplane->TransformDirection(glm::vec3(direction, 0.0f))) : direction;
}

void AutoFireController::Detect() {
    if (!alwaysFire) {
        // Only the presence of a target matters, so the one-element buffer is enough.
        const int found = engine::Physics2D::CircleCastNonAlloc(glm::vec2(transform().position()), _sphereCastRadius,
                                                                ToWorld(_baseVector), _detectBuffer, hitLength,
                                                                bulletLayerMask);
        if (found == 0) {
            StopFire();
            return;
        }
    }
    StartFire();
}

void AutoFireController::StartFire() {
    // Detect calls this on every look with a target; without the guard each call would schedule
    // another repeating Fire.
    if (_fireInvoked) return;
    _fireInvoked = true;
    InvokeRepeating("Fire", 0.0f, hitDeltaTime);
    trackRenderer.ActivateAll();
}

void AutoFireController::StopFire() {
    if (!_fireInvoked) return;
    _fireInvoked = false;
    trackRenderer.DeactivateAll();
    CancelInvoke("Fire");
}

void AutoFireController::Fire() {
    const glm::vec2 start(transform().position());
    const glm::vec2 direction =
        ToWorld(detail::UnitVector(_baseAngle + engine::Random::Range(minAngle, maxAngle)));
    // The + 1 makes the upper lane bound inclusive, as the integer Range leaves its own out:
    // bounds 0 and 4 draw lanes 0 to 4.
    _lastHitFireData = FireDataPlus{start, direction, hitLength,
                                    engine::Random::Range(minHitDispersionBound, maxHitDispersionBound + 1)};
    const FireDataPlus& shot = _lastHitFireData;
    // The tracer runs the full length unless a hit stops the shot below.
    glm::vec2 end = start + direction * shot.Length;
    if (!detail::MissesOutright(shot.Layer, missArea)) {
        const int count = engine::Physics2D::RaycastNonAlloc(start, direction, _armorsBuffer, shot.Length,
                                                             bulletLayerMask);
        if (count > 0) {
            const std::span<const engine::RaycastHit2D> hits(_armorsBuffer.data(), static_cast<std::size_t>(count));
            // With damage 10, length 100 and the nearest hit at 25, the product is 2.5 and rounds
            // to 2. The nearest hit sets this amount even when its collider turns out not to be
            // eligible.
            const auto offered = static_cast<std::int32_t>(
                engine::Mathf::Round(static_cast<float>(damage) * hits.front().distance / shot.Length));
            const std::int32_t lane = shot.Layer;
            // Returning nullptr marks a hit as not eligible. Without a stopping point, end keeps
            // the full length.
            const auto stoppedAt = detail::WalkHits(hits, offered, [lane](const engine::RaycastHit2D& hit) {
                engine::Collider2D* collider = hit.collider();
                auto* armor = collider ? collider->GetComponentInParent<Fight::Armor::IArmor>() : nullptr;
                return armor && detail::HasLane(*armor, lane, true) ? armor : nullptr;
            });
            if (stoppedAt) end = *stoppedAt;
        }
    }
    trackRenderer.SetPositions({glm::vec3(start, 0.0f), glm::vec3(end, 0.0f)}, engine::Time::time());
}

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::AutoFireController, engine::Behaviour, damage, hitDeltaTime, hitsAliveCnt,
                 minAngle, maxAngle, hitLength, minHitDispersionBound, maxHitDispersionBound, missArea, trackRenderer,
                 bulletLayerMask, alwaysFire)

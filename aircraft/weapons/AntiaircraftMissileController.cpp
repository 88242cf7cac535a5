/*
 * Flies a flak shell to a point fixed in advance and bursts it by timer. Initialize turns the
 * shell, computes the destination and the fuse time, and switches the object on; CStart waits for
 * that before scheduling Translate and Explode. The burst follows the clock, not arrival, so the
 * step size and kSpeed have to agree.
 */
#include "aircraft/weapons/AntiaircraftMissileController.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "aircraft/weapons/WeaponSources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Weapons {

namespace {
// The default step of 1.1 units over 0.02 s gives the 55 units per second of kSpeed. Changing one
// value alone makes the shell burst short of its destination or wait there for the fuse.
constexpr float kTickSeconds = 0.02f;
constexpr float kRemoveAfterBurst = 1.0f;  // seconds of game time the burst effect stays
}  // namespace

void AntiaircraftMissileController::Initialize(MissileData missileInfo) {
    missileInfo_ = missileInfo;
    showTrack_ = missileInfo.showTrack;
    renderer_ = engine::Ref<engine::SpriteRenderer>(GetComponentInChildren<engine::SpriteRenderer>(true));
    engine::Transform& own = transform();
    const float depthScale = own.localScale().z;
    // A zero depth scale would make the turn infinite; such a shell flies at the ordered angle.
    own.Rotate({0.0f, 0.0f, depthScale != 0.0f ? missileInfo.Angle / depthScale : missileInfo.Angle});
    // right() already carries the rotation, and rotation() applies it a second time. An order of
    // 60 degrees at z scale 2 turns an unrotated shell by 30, and the direction comes out at 60.
    const glm::vec3 direction = own.rotation() * own.right();
    destinationPosition_ = own.position() + missileInfo.Length * direction;
    // An order of 110 units gives 2 s, which is 100 default steps.
    t_hit_ = missileInfo.Length / kSpeed;
    isReady_ = true;
    // Switched on last, so a Start that follows finds the flight data complete.
    gameObject().SetActive(true);
}

void AntiaircraftMissileController::Start() { StartCoroutine(CStart()); }

engine::Routine AntiaircraftMissileController::CStart() {
    if (!isReady_) {
        // A named wait: GCC destroys a capturing lambda written inside the co_await expression twice.
        auto wait = engine::WaitUntil([self = engine::Ref<AntiaircraftMissileController>(this)] {
            const auto* missile = self.Get();
            return missile && missile->isReady_;
        });
        co_await wait;
    }
    InvokeRepeating(kTranslate, 0.0f, kTickSeconds);
    Invoke("Explode", t_hit_);
}

void AntiaircraftMissileController::Translate() {
    engine::Transform& own = transform();
    const glm::vec3 position = own.position();
    const glm::vec3 toGo = destinationPosition_ - position;
    const float distance = glm::length(toGo);
    // The last step lands exactly on the destination instead of passing it. The separate zero test
    // avoids dividing by zero should maxDeltaPerFrame be negative.
    own.set_position(distance <= maxDeltaPerFrame || distance == 0.0f
                         ? destinationPosition_
                         : position + toGo / distance * maxDeltaPerFrame);
    ShowTrack();
}

void AntiaircraftMissileController::ShowTrack() {
    if (!showTrack_) return;
    engine::LineRenderer* track = track_renderer.Get();
    if (!track) return;
    track->SetPositions({glm::vec3(missileInfo_.startPoint, 0.0f), transform().position()});
}

void AntiaircraftMissileController::InvDeactivateTrack() {
    if (engine::LineRenderer* track = track_renderer.Get()) track->gameObject().SetActive(false);
}

void AntiaircraftMissileController::Explode() {
    CancelInvoke(kTranslate);
    InvDeactivateTrack();
    if (engine::GameObject* explosion = Explosion.Get()) explosion->SetActive(true);
    // The object stays for kRemoveAfterBurst, so its sprite has to be hidden separately.
    if (engine::SpriteRenderer* sprite = renderer_.Get()) sprite->set_enabled(false);
    for (const auto& hit : hits)
        if (engine::GameObject* area = hit.Get()) area->SetActive(true);
    if (shakeCamera) WeaponSources::ShakeCamera(gameObject());
    engine::Runtime::Current().Destroy(&gameObject(), kRemoveAfterBurst);
}

void AntiaircraftMissileController::OnDestroy() { CancelInvoke(kTranslate); }

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::AntiaircraftMissileController, engine::Behaviour, maxDeltaPerFrame, hits,
                 track_renderer, Explosion, shakeCamera)

/*
 * Counts airplane contacts and acts on the second one. The colliding body serves only to recognise
 * the airplane by its tag; the body that is changed comes from the player's hub.
 */
#include "gameplay/control_points/GravityLockEventer.h"

#include "aircraft/controllers/PlayerAirplane.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/launch/GameParams.h"

namespace Game::ControlPoints {

void GravityLockEventer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const auto* body = collision.rigidbody();
    if (!body || !body->gameObject().CompareTag(::Game::Params::TagInfo::airplane)) return;
    // Counted before the launch is examined, so contacts 1, 2, 3 reach the checks below only at 2.
    // If a check fails then, contact 3 does not try again.
    ++cnt;
    if (cnt != 2) return;
    if (!Menu::Settings::GameLoadParams::HasInstance()) return;
    if (!Menu::Settings::GameLoadParams::Settings().Modifiers()[::Game::Params::GameModifierTypes::Gravitation]) return;
    auto* hub = Airplane::Controls::Controllers::PlayerAirplane::Hub();
    auto* airplane = hub ? hub->RigidBody() : nullptr;
    if (!airplane) return;
    airplane->set_gravityScale(kLockedGravityScale);
    airplane->set_angularVelocity(0.0f);
    airplane->set_velocity({0.0f, 0.0f});
}

}  // namespace Game::ControlPoints

WL_DEFINE_FIELDS(Game::ControlPoints::GravityLockEventer, engine::Behaviour, cnt)

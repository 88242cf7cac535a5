/*
 * Routes each call from weapon code to a callback that the scene installs: all callbacks sit in
 * one static Sources, setters replace them by move, and the calling methods test for an empty one
 * before invoking it.
 */
#include "aircraft/weapons/WeaponSources.h"

#include <utility>

#include "engine/base/StaticState.h"

namespace Game::Airplane::Weapons {

namespace {

struct Sources {
    std::function<void(Common::RuntimeResource&)> missiles;
    std::function<glm::vec3()> aimPointer;
    std::function<bool()> bombLock;
    std::function<void(engine::GameObject&)> cameraShake;
};

// Built on the first call, so it exists even when another file's static initialiser gets here
// first.
Sources& State() {
    static Sources sources;
    return sources;
}

// Assigning a fresh Sources drops every callback with whatever it captured, so the setters must
// run again after a reset.
engine::StaticReset reset{[] { State() = Sources{}; }};

}  // namespace

void WeaponSources::SetUpMissile(Common::RuntimeResource& resource) {
    if (State().missiles) State().missiles(resource);
}

void WeaponSources::SetMissiles(std::function<void(Common::RuntimeResource&)> setUpByName) {
    State().missiles = std::move(setUpByName);
}

glm::vec3 WeaponSources::AimPointerPosition() {
    return State().aimPointer ? State().aimPointer() : glm::vec3(0.0f);
}

void WeaponSources::SetAimPointer(std::function<glm::vec3()> position) { State().aimPointer = std::move(position); }

bool WeaponSources::BombsLocked() { return State().bombLock && State().bombLock(); }

void WeaponSources::SetBombLock(std::function<bool()> locked) { State().bombLock = std::move(locked); }

void WeaponSources::ShakeCamera(engine::GameObject& shell) {
    if (State().cameraShake) State().cameraShake(shell);
}

void WeaponSources::SetCameraShake(std::function<void(engine::GameObject& shell)> shake) {
    State().cameraShake = std::move(shake);
}

}  // namespace Game::Airplane::Weapons

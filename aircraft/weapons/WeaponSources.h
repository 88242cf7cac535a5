#pragma once
// What the flak guns, shells and bombs reach in the game scene, whose classes live in the modules above this one:
// the shell objects of the scene's runtime resources, the air-defence sight, the tutorial's bomb lock and the
// camera shake of a burst (the shell's own camera shake). The game scene's start-up fills the sources; each is reset
// with the flight's static state. Without a source a gun gets no shell, the sight stands at the origin, bombs are
// never locked and a burst shakes nothing.
#include <functional>

#include <glm/vec3.hpp>

#include "foundation/common/RuntimeResource.h"

namespace engine {
class GameObject;
}

namespace Game::Airplane::Weapons {

class WeaponSources {
public:
    WeaponSources() = delete;

    /// Fills `resource` with the scene's shell object whose name is `resource.ObjectName`, else the first shell
    /// (`RuntimeResourcesController::SetUpByName`, kind `Missile`).
    static void SetUpMissile(Common::RuntimeResource& resource);
    static void SetMissiles(std::function<void(Common::RuntimeResource&)> setUpByName);

    /// The world position of the air-defence sight (`AimPointer`).
    static glm::vec3 AimPointerPosition();
    static void SetAimPointer(std::function<glm::vec3()> position);

    /// True while a company tutorial locks the bomb button (`ButtonLockerType::Bomb`).
    static bool BombsLocked();
    static void SetBombLock(std::function<bool()> locked);

    /// Shakes the scene's camera for the burst of `shell` (its object is valid within the call).
    static void ShakeCamera(engine::GameObject& shell);
    static void SetCameraShake(std::function<void(engine::GameObject& shell)> shake);
};

}  // namespace Game::Airplane::Weapons

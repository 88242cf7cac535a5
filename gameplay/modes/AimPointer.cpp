/*
 * Lends the weapon code a function giving the registered sight's position and withdraws it on
 * destruction; an unregistered duplicate does neither.
 */
#include "gameplay/modes/AimPointer.h"

#include "aircraft/weapons/WeaponSources.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Modes {

void AimPointer::Awake() {
    Singleton::Awake();
    if (!IsRegisteredInstance()) return;
    Airplane::Weapons::WeaponSources::SetAimPointer([] {
        // Looked up at each call; without an instance the origin is returned.
        auto* sight = Instance();
        return sight ? sight->transform().position() : glm::vec3(0.0f);
    });
}

void AimPointer::OnDestroy() {
    if (IsRegisteredInstance()) Airplane::Weapons::WeaponSources::SetAimPointer(nullptr);
}

}  // namespace Game::Modes

WL_DEFINE_FIELDS(Game::Modes::AimPointer, Core::Singleton<Game::Modes::AimPointer>)

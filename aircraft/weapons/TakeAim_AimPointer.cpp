/*
 * Answers each query with the sight's current position from WeaponSources, so SetPosition has
 * nothing to compute or store.
 */
#include "aircraft/weapons/TakeAim_AimPointer.h"

#include "aircraft/weapons/WeaponSources.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Weapons {

glm::vec3 TakeAim_AimPointer::position() const { return WeaponSources::AimPointerPosition(); }

}  // namespace Game::Airplane::Weapons

WL_DEFINE_FIELDS(Game::Airplane::Weapons::TakeAim_AimPointer, engine::Behaviour)

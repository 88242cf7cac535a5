/*
 * Copies the damage of one player armor into its icon, read a single time when the start callback
 * runs instead of being followed through signals.
 */
#include "gameplay/display/GameEndArmorVisual.h"

#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Display {

void GameEndArmorVisual::StartCallback() {
    auto* hub = Airplane::Controls::Controllers::MainAirplaneControlHelper::Instance();
    if (!hub) return;
    for (const auto* armor : hub->ArmorControllers()) {
        if (armor->TagName() != _tag_name) continue;
        // Has to come first, since the fraction below is measured against `maxHp_`.
        Initialize(armor->MaxHp());
        const float f = DamageFraction(maxHp_, armor->Hp());
        if (f >= _lastPercent) ShowPercent(f);
        return;
    }
}

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::GameEndArmorVisual, Game::Display::BaseArmorVisual)

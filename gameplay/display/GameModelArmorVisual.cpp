/*
 * Keeps an armor icon in step with a live armor. The start callback reports the icon to the hub,
 * `Initialize` connects it to the armor's signals, the handlers redraw it, and its destruction
 * disconnects it again.
 */
#include "gameplay/display/GameModelArmorVisual.h"

#include "aircraft/armor/IArmor.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Display {

using Airplane::Controls::Controllers::IAirplaneControlHelper;
using Airplane::Controls::Controllers::MainAirplaneControlHelper;

void GameModelArmorVisual::StartCallback() {
    if (auto* hub = MainAirplaneControlHelper::Instance()) hub->SetReady(IAirplaneControlHelper::kReadyArmorIcon);
}

void GameModelArmorVisual::Initialize(Fight::Armor::IArmor& armor) {
    // Connecting again would overwrite the stored handler ids, so the old connections must be
    // dropped while the ids are still known.
    Unbind();
    // The hit points at binding count as full: an armor bound at 80 shows undamaged at 80.
    maxHp_ = armor.Hp();
    auto* component = dynamic_cast<engine::Component*>(&armor);
    armor_ = component;
    engine::Ref<GameModelArmorVisual> self(this);
    hpHandler_ = armor.onChangeHP.Connect([self](std::int32_t hp) {
        if (auto* icon = self.Get()) icon->OnChangeHp(hp);
    });
    destroyHandler_ = armor.onDestroy.Connect([self] {
        if (auto* icon = self.Get()) icon->OnArmorDestroyed();
    });
}

void GameModelArmorVisual::OnChangeHp(std::int32_t hp) {
    if (hp == maxHp_) {
        // Back at full hit points: a repair shows the icon undamaged again.
        ShowPercent(0.0f);
        return;
    }
    const float f = DamageFraction(maxHp_, hp);
    if (f >= _lastPercent) ShowPercent(f);
}

void GameModelArmorVisual::OnArmorDestroyed() {
    if (_lastPercent <= 1.0f) ShowPercent(1.0f);
}

void GameModelArmorVisual::OnDestroy() { Unbind(); }

// Also runs with nothing bound, as on the first `Initialize`: the cast then gives null and only
// the fields are reset.
void GameModelArmorVisual::Unbind() {
    if (auto* armor = dynamic_cast<Fight::Armor::IArmor*>(armor_.Get())) {
        armor->onChangeHP.Disconnect(hpHandler_);
        armor->onDestroy.Disconnect(destroyHandler_);
    }
    armor_ = {};
    hpHandler_ = 0;
    destroyHandler_ = 0;
}

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::GameModelArmorVisual, Game::Display::BaseArmorVisual)

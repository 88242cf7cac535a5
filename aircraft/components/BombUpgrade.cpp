/*
 * Chooses the flight's bomb record once, at start, and makes from it a stock shared with the
 * scene's bomb controller. Later changes of the count travel from the stock's signal to the flight
 * display. The controller and the display are both optional here: whichever is absent is skipped.
 */
#include "aircraft/components/BombUpgrade.h"

#include "aircraft/components/UpgradeSources.h"
#include "aircraft/components/UpgradeTableCodec.h"
#include "aircraft/weapons/IBombController.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"

namespace Game::Airplane::Upgrades {

namespace {

// The scene's one bomb controller, inactive objects included.
Weapons::IBombController* FindBombController() {
    Weapons::IBombController* found = nullptr;
    engine::Runtime::Current().ForEachObject([&](engine::GameObject& object) {
        // The walk goes on after a match, so this keeps the first controller found.
        if (found) return;
        if (auto* controller = object.GetComponent<Weapons::IBombController>()) found = controller;
    });
    return found;
}

// Uses nothing of the component, so the connection stays valid for as long as the stock lives.
void ShowCount(std::int32_t count) {
    if (auto* display = UpgradeSources::Display()) display->Bombs_SetCount(count);
}

}  // namespace

BombUpgradeData BombUpgrade::ChooseData() const {
    auto& launch = Menu::Settings::GameLoadParams::Settings();
    // The modifier outranks the other choices and does not fall through to them: without a
    // controller the result is the empty record, not the fitted level.
    if (launch.Modifiers().Item(::Game::Params::GameModifierTypes::NuclearBombs)) {
        if (const auto* controller = FindBombController()) return controller->NuclearUpgrade();
        engine::Log::Error(Path() + ": nuclear bombs are switched on, but the scene has no bomb controller");
        return BombUpgradeData::Empty();
    }
    if (UpgradeSources::IsTutorialLaunch()) {
        if (const auto* tutorial = UpgradeSources::Tutorial()) {
            const BombUpgradeData replacement = tutorial->BombNewData();
            // A missing tutorial or an empty record falls through to the airplane's fitted level.
            if (!replacement.IsEmpty()) return replacement;
        }
    }
    const auto airplane = launch.GetAvailableAirplane(false);
    return LevelEntry(m_data, FittedLevel(airplane, Params::AirplaneTagName::Null,
                                          Params::AdditionalComponents::BombType));
}

void BombUpgrade::Start() {
    currentData_ = ChooseData().CreateClass();
    if (auto* controller = FindBombController()) controller->SetUp(currentData_);
    if (auto* display = UpgradeSources::Display()) {
        // Set directly, because the stock raises onCountChange only on a drop or a refill, not
        // when it is made.
        display->Bombs_SetCount(currentData_->GetCount());
        display->Bombs_SetType(currentData_->Type);
    }
    // The display is asked again at each change: it may come and go during the flight.
    currentData_->onCountChange.Connect(&ShowCount);
}

}  // namespace Game::Airplane::Upgrades

WL_DEFINE_FIELDS(Game::Airplane::Upgrades::BombUpgrade, engine::Behaviour, m_data)

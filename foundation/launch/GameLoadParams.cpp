/*
 * Serves the launch record of the registered holder and keeps its modifier flags in step with the
 * saved player. Awake registers the holder and then installs a hook; a shop toggle calls that
 * hook, which writes one flag into the current holder's record. SetUp fills an empty flag list
 * first and then recomputes it.
 */
#include "foundation/launch/GameLoadParams.h"

#include <memory>
#include <stdexcept>

#include "foundation/settings/RecordHooks.h"
#include "engine/scene/FieldCodec.h"

namespace Menu::Settings {
namespace {

/// The shop toggles write the launch flags of the registered holder; without one they change nothing here.
class LaunchModifiersHook final : public ::Settings::ILaunchModifiersHook {
public:
    void SetNuclearBombs(bool value) override { Set(::Game::Params::GameModifierTypes::NuclearBombs, value); }
    void SetJetFighter(bool value) override { Set(::Game::Params::GameModifierTypes::JetFighter, value); }

private:
    static void Set(::Game::Params::GameModifierTypes type, bool value) {
        // Looked up on each call, so the installed hook keeps no pointer to a holder that may be
        // gone.
        auto* holder = GameLoadParams::Instance();
        if (!holder) return;
        auto& modifiers = holder->settings.Modifiers();
        // SetItem throws on an empty list, so the flags must exist first.
        modifiers.Initialize();
        modifiers.SetItem(type, value);
    }
};

}  // namespace

GameSettings& GameLoadParams::Settings() {
    auto* holder = Instance();
    if (!holder) throw std::logic_error("GameLoadParams: no registered instance holds the launch parameters");
    return holder->settings;
}

void GameLoadParams::Awake() {
    Singleton<GameLoadParams>::Awake();
    // A duplicate is already being destroyed at this point and must not install a hook.
    if (IsRegisteredInstance()) ::Settings::RecordHooks::SetLaunchModifiers(std::make_shared<LaunchModifiersHook>());
}

void GameLoadParams::Initialize() { settings.Modifiers().Initialize(); }

void GameLoadParams::SetUp() {
    Initialize();
    settings.Modifiers().Refresh(settings.GetGameMode(), settings.GetStoryMode().GetCompanyMode());
}

void GameLoadParams::SetUp(const GameSettings& launch) {
    settings = launch;
    SetUp();
}

}  // namespace Menu::Settings

WL_DEFINE_FIELDS(Menu::Settings::GameLoadParams, Core::Singleton<GameLoadParams>, sortId, settings)

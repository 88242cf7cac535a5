#pragma once
// The holder of the launch parameters, kept across scene loads (its `_dontDestroy` is set in scene data). The menu
// writes the launch record through `GameLoadParams::Settings()`, the game scene reads it.
//
// While registered it also takes the shop toggles' writes of the `NuclearBombs` and `JetFighter` flags
// (the saved records call them through `Settings::RecordHooks::LaunchModifiers`).
#include <cstdint>

#include "engine/scene/Reflection.h"
#include "foundation/core/InitializableController.h"
#include "foundation/core/Singleton.h"
#include "foundation/launch/GameSettings.h"

namespace Menu::Settings {

class GameLoadParams : public Core::Singleton<GameLoadParams>, public Core::InitializableController {
public:
    /// The registered instance's launch record; std::logic_error when none is registered.
    static GameSettings& Settings();

    /// The launch record (designer-set initial launch).
    GameSettings settings;

    WL_FIELDS(GameLoadParams)

public:
    /// Start-up entry: six false flags when the launch record has none.
    void Initialize() override;
    /// `Initialize`, then the flags refreshed for the launch's game mode and company mode.
    void SetUp();
    /// Replaces the launch record's values (handlers subscribed to the holder's `onAirplaneChange` stay), then
    /// `SetUp()`.
    void SetUp(const GameSettings& launch);

protected:
    void Awake() override;
    void OnDisable() override { MarkDestroyed(); }
};

}  // namespace Menu::Settings

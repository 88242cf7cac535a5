#pragma once
// The mode-selection buttons: each writes its choice into the launch record (ModeLaunchWrites.h), then navigates
// as a `NavigationButton`. A write that fails (the company without a sub-mode) navigates nowhere.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/launch/GameParams.h"
#include "menu/shell/NavigationButton.h"

namespace Menu::UI::Modes {

/// Writes its game mode and the airplane of that mode.
class ChooseModeButton : public NavigationButton {
public:
    ::Game::Params::GameMode gameMode = ::Game::Params::GameMode::Company;

    WL_FIELDS(ChooseModeButton)

public:
    void Invoke() override;
};

/// A company sub-mode button: open or locked by the saved progress, each time it is enabled.
class BaseModeButton : public ChooseModeButton {
public:
    /// Shown while the sub-mode is closed.
    engine::Ref<engine::GameObject> lockedObject;
    /// Shown while it is open.
    engine::Ref<engine::GameObject> unlockedObject;

    WL_FIELDS(BaseModeButton)

public:
    virtual bool IsAvailable() const = 0;
    virtual ::Game::Params::CompanyMode CompanyMode() const = 0;
    /// The story mode of its sub-mode first, then what `ChooseModeButton` writes, then the navigation.
    void Invoke() override;

protected:
    void OnEnable() override;
};

class HardModeButton final : public BaseModeButton {
public:
    bool IsAvailable() const override;
    ::Game::Params::CompanyMode CompanyMode() const override { return ::Game::Params::CompanyMode::Hardmode; }
    WL_FIELDS(HardModeButton)
};

class LevelSelectModeButton final : public BaseModeButton {
public:
    bool IsAvailable() const override;
    ::Game::Params::CompanyMode CompanyMode() const override {
        return ::Game::Params::CompanyMode::LevelSelection;
    }
    WL_FIELDS(LevelSelectModeButton)
};

/// Enters the company; one variant for the player's first entry, one for the others.
class CompanyModeNavigationButton final : public NavigationButton {
public:
    bool isFirstLoadSettings = false;

    WL_FIELDS(CompanyModeNavigationButton)

public:
    void Invoke() override;
};

}  // namespace Menu::UI::Modes

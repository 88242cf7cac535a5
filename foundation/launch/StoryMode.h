#pragma once
// The company sub-mode of a launch and the checkpoint to start from.
//
// Writes are checked against the saved company records (of the loaded progress record): a refused write leaves
// the old value and is silent. A developer may set any checkpoint.
#include <cstdint>

#include "engine/scene/Reflection.h"
#include "foundation/launch/GameParams.h"

namespace Menu::Settings {

class StoryMode {
public:
    /// The saved company record's tutorial variant.
    class CompanyTutorialSettings {
    public:
        ::Game::Params::CompanyTutorialType CompanyTutorialType() const;
    };

    StoryMode() = default;
    /// Stores both without checks.
    StoryMode(::Game::Params::CompanyMode mode, std::int32_t number) : companyMode(mode), num(number) {}
    /// (`Null`, -4).
    static StoryMode Empty() { return StoryMode(::Game::Params::CompanyMode::Null, -4); }

    /// Designer-set.
    ::Game::Params::CompanyMode companyMode = ::Game::Params::CompanyMode::Null;
    CompanyTutorialSettings tutorialSettings;
    /// The checkpoint to start from (designer range 1 to 21; tutorial checkpoints -4 to 0).
    std::int32_t num = 0;

    std::int32_t LevelNum() const { return num; }
    /// Any number for a developer; else by company mode: `Tutorial` at most the saved tutorial checkpoint, `Base` at
    /// most the saved company checkpoint, `Hardmode` at most the saved hard-company checkpoint, `LevelSelection`
    /// any, `Null` none.
    void SetLevelNum(std::int32_t value);

    ::Game::Params::CompanyMode GetCompanyMode() const { return companyMode; }
    /// Outside the company game mode the company mode becomes `Null` (true only when `Null` was asked for). In it,
    /// `Hardmode` needs the hard company mode available and `LevelSelection` needs level selection available; a
    /// refused value becomes `Base` (false). `Null`, `Tutorial` and `Base` are always taken (true).
    bool SetCompanyMode(::Game::Params::CompanyMode value, ::Game::Params::GameMode gameMode);

    ::Game::Params::CompanyTutorialType CompanyTutorialType() const { return tutorialSettings.CompanyTutorialType(); }

    friend bool operator==(const StoryMode& a, const StoryMode& b) {
        return a.companyMode == b.companyMode && a.num == b.num;
    }

    WL_FIELDS(StoryMode)
};

}  // namespace Menu::Settings

/*
 * Checks a checkpoint number and a company mode against the saved records before storing them.
 * SetLevelNum judges the number by the mode held at that moment, so the mode has to be set first.
 * A later mode change leaves num as it was.
 */
#include "foundation/launch/StoryMode.h"

#include "foundation/launch/LaunchRecords.h"
#include "engine/scene/FieldCodec.h"

namespace Menu::Settings {

using ::Game::Params::CompanyMode;
using ::Game::Params::GameMode;

::Game::Params::CompanyTutorialType StoryMode::CompanyTutorialSettings::CompanyTutorialType() const {
    return detail::SavedCompany().TutorialType();
}

void StoryMode::SetLevelNum(std::int32_t value) {
    bool accepted = false;
    if (detail::SavedPlayer().IsDeveloper()) {
        accepted = true;
    } else {
        switch (companyMode) {
            case CompanyMode::Tutorial:
                accepted = value <= detail::SavedCompany().TutorialCheckpointNumber();
                break;
            case CompanyMode::Base:
                // With a saved checkpoint of 7, a request for 7 is stored and 8 leaves num
                // unchanged. There is no lower limit.
                accepted = value <= detail::SavedCompany().CheckpointNumber();
                break;
            case CompanyMode::Hardmode:
                accepted = value <= detail::SavedHardCompany().CheckpointNumber();
                break;
            case CompanyMode::LevelSelection:
                accepted = true;
                break;
            case CompanyMode::Null:
                accepted = false;
                break;
        }
    }
    if (accepted) num = value;
}

bool StoryMode::SetCompanyMode(CompanyMode value, GameMode gameMode) {
    // The mode is overwritten even when the answer is false: asking for Base here leaves Null,
    // after which only a developer can set a number.
    if (gameMode != GameMode::Company) {
        companyMode = CompanyMode::Null;
        return value == CompanyMode::Null;
    }
    bool allowed = true;
    if (value == CompanyMode::Hardmode) allowed = detail::SavedHardCompany().IsAvailable();
    else if (value == CompanyMode::LevelSelection) allowed = detail::SavedCompany().IsLevelSelectionAvailable();
    companyMode = allowed ? value : CompanyMode::Base;
    return allowed;
}

}  // namespace Menu::Settings

WL_DEFINE_RECORD(Menu::Settings::StoryMode, companyMode, num)

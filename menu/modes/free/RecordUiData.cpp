/*
 * Writes one score entry into its text widgets and skips any widget that is unset. A leader's row
 * reuses the base `SetUp`, whose virtual `GetRankText` call then picks the dotted form, so a rank
 * of "3" becomes "3.".
 */
#include "menu/modes/free/RecordUiData.h"

#include "engine/scene/FieldCodec.h"
#include "foundation/common/Errors.h"

namespace Menu::UI::Modes::Free::LeaderBoard {

using ::Services::GameService::IdentityScoreInfo;
using ::Services::GameService::SimpleScoreInfo;

std::string SelfUiData::GetRankText(const SimpleScoreInfo<float>& score) const { return score.GetRank(); }

void SelfUiData::SetUp(const SimpleScoreInfo<float>& score) {
    if (auto* text = scoreText.Get()) text->text = score.GetValue() + " KM";
    if (auto* text = placeText.Get()) text->text = GetRankText(score);
}

std::string LeaderUiData::GetRankText(const SimpleScoreInfo<float>& score) const { return score.GetRank() + "."; }

void LeaderUiData::SetUp(const SimpleScoreInfo<float>& score) {
    // Checked before anything is written: an entry of the wrong type leaves the row's texts and
    // visibility as they were.
    const auto* identity = dynamic_cast<const IdentityScoreInfo<float>*>(&score);
    if (!identity)
        throw ::Common::ArgumentError("Expected IdentityScoreInfo, received SimpleScoreInfo", "score");
    SelfUiData::SetUp(score);
    if (auto* text = userName.Get()) {
        // Turned off before the name goes in, so a name such as "<b>Ann</b>" shows its tags as
        // typed.
        text->richText = false;
        text->text = identity->UserProfile.userName;
    }
    // Comes last, so a hidden row appears with its new texts already in place.
    SetActive(true);
}

void LeaderUiData::SetActive(bool value) {
    if (auto* object = row.Get()) object->SetActive(value);
}

}  // namespace Menu::UI::Modes::Free::LeaderBoard

WL_DEFINE_RECORD(Menu::UI::Modes::Free::LeaderBoard::SelfUiData, placeText, scoreText)
WL_DEFINE_FIELDS(Menu::UI::Modes::Free::LeaderBoard::LeaderUiData, Menu::UI::Modes::Free::LeaderBoard::SelfUiData,
                 userName, row)

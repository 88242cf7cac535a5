#pragma once
// The texts of one leaderboard entry on the menu: the player's own (distance and rank) and a leader's row (the
// same with the player's name, the rank followed by "."). Distances show as "12.34 KM"; an unknown rank as "--".
//
// A leader's name comes from the online service, so it is written as plain text: the row's name text never
// interprets markup, whatever the scene data says.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"
#include "services/game_service/ScoreInfo.h"

namespace Menu::UI::Modes::Free::LeaderBoard {

struct SelfUiData {
    /// May be unset: the entry then shows no rank.
    engine::Ref<engine::Text> placeText;
    engine::Ref<engine::Text> scoreText;

    WL_FIELDS(SelfUiData)

    virtual ~SelfUiData() = default;
    virtual std::string GetRankText(const ::Services::GameService::SimpleScoreInfo<float>& score) const;
    /// The distance followed by " KM", and the rank when there is a place text.
    virtual void SetUp(const ::Services::GameService::SimpleScoreInfo<float>& score);
};

struct LeaderUiData : SelfUiData {
    engine::Ref<engine::Text> userName;
    /// The row's own object, shown once the row is set up.
    engine::Ref<engine::GameObject> row;

    WL_FIELDS(LeaderUiData)

    std::string GetRankText(const ::Services::GameService::SimpleScoreInfo<float>& score) const override;
    /// The base texts, then the player's name, then the row shown. `score` must be an IdentityScoreInfo: any
    /// other is a Common::ArgumentError naming both types.
    void SetUp(const ::Services::GameService::SimpleScoreInfo<float>& score) override;
    void SetActive(bool value);
};

}  // namespace Menu::UI::Modes::Free::LeaderBoard

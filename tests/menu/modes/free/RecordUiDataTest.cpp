/*
 * Checks how a score record is turned into text for the player's own entry and for a row of the
 * leader board. Both take the same score info and share the distance format, but the leader's row
 * adds a dot to the rank, shows the player's name and switches itself on. That name has to come
 * from a record that carries an identity, so a plain score is refused with an error.
 */
#include "menu/modes/free/RecordUiData.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/common/Errors.h"
#include "tests/support/EngineFixture.h"

namespace {

using Menu::UI::Modes::Free::LeaderBoard::LeaderUiData;
using Menu::UI::Modes::Free::LeaderBoard::SelfUiData;
using Services::GameService::IdentityScoreInfo;
using Services::GameService::SimpleScoreInfo;

class RecordUiDataTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        row = Make("Row");
        // The row starts hidden so that a test can tell whether `SetUp` switched it on.
        row->SetActive(false);
        leader.row = row;
        leader.placeText = Make("Place", row)->AddComponent<engine::Text>();
        leader.scoreText = Make("Score", row)->AddComponent<engine::Text>();
        leader.userName = Make("Name", row)->AddComponent<engine::Text>();
        self.placeText = Make("SelfPlace")->AddComponent<engine::Text>();
        self.scoreText = Make("SelfScore")->AddComponent<engine::Text>();
    }
    engine::GameObject* row = nullptr;
    LeaderUiData leader;
    SelfUiData self;
};

TEST_F(RecordUiDataTest, RanksAndDistancesOfTheOwnEntryAndALeadersRow) {
    const struct {
        float value;
        int rank;
        const char* score;
        const char* selfRank;
        const char* leaderRank;
    } cases[] = {
        {12.12f, 4, "12.12 KM", "4", "4."},
        {0.0f, 0, "0 KM", "--", "--."},
        {2543.21f, -1, "2543.21 KM", "--", "--."},
        {1200.5f, 1, "1200.5 KM", "1", "1."},
    };
    // A rank of zero or below means no place and reads as dashes, while the distance is still
    // printed. Trailing zeros are dropped, so 1200.5 stays "1200.5 KM" and 0 is plain "0 KM".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        IdentityScoreInfo<float> info(7, 2, {"id", "Name"});
        info.Update(c.value, c.rank);
        self.SetUp(info);
        EXPECT_EQ(self.scoreText->text, c.score);
        EXPECT_EQ(self.placeText->text, c.selfRank);
        leader.SetUp(info);
        EXPECT_EQ(leader.scoreText->text, c.score);
        EXPECT_EQ(leader.placeText->text, c.leaderRank);
        EXPECT_EQ(leader.userName->text, "Name");
        EXPECT_TRUE(row->activeSelf());
    }
}

TEST_F(RecordUiDataTest, AnOwnEntryWithoutAPlaceTextShowsOnlyTheDistance) {
    // An empty reference stands for a layout without a place label; `SetUp` must skip the rank and
    // still write the distance.
    self.placeText = {};
    SimpleScoreInfo<float> info;
    info.Update(3.5f, 2);
    self.SetUp(info);
    EXPECT_EQ(self.scoreText->text, "3.5 KM");
}

TEST_F(RecordUiDataTest, ALeadersRowNeedsTheScoringPlayer) {
    SimpleScoreInfo<float> anonymous;
    anonymous.Update(3.0f, 1);
    try {
        leader.SetUp(anonymous);
        FAIL() << "no error";
    } catch (const Common::ArgumentError& error) {
        // The message has to name both the type that was needed and the one that was passed.
        EXPECT_NE(std::string(error.what()).find("IdentityScoreInfo"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("SimpleScoreInfo"), std::string::npos) << error.what();
    }
    // The refusal comes before the row is switched on, so no half-filled row appears.
    EXPECT_FALSE(row->activeSelf());
}

TEST_F(RecordUiDataTest, MarkupInAPlayersNameIsShownAsTyped) {
    // Rich text is switched on beforehand so the last check proves that `SetUp` turns it off. The
    // name is kept character for character; with rich text left on, its tags would change the
    // color and size of the label.
    leader.userName->richText = true;
    IdentityScoreInfo<float> info(7, 2, {"id", "<color=red>Ace</color><size=400>"});
    info.Update(1.0f, 1);
    leader.SetUp(info);
    EXPECT_EQ(leader.userName->text, "<color=red>Ace</color><size=400>");
    EXPECT_FALSE(leader.userName->richText);
}

}  // namespace

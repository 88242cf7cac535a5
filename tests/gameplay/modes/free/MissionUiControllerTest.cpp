// The mission card: the description of the set-up mission, the index clamped to the list, cleared on disable.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "gameplay/modes/free/MissionUiController.h"
#include "tests/support/EngineFixture.h"

namespace modes_test {
namespace {

using Game::Modes::Free::UI::MissionUiController;

// Builds a card whose descriptions all start hidden, so a description a test finds shown was shown
// by the card's own SetUp.
class MissionUiControllerTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* object = Make("Card");
        card = object->AddComponent<MissionUiController>();
        for (int i = 0; i < 3; ++i) {
            auto* description = Make("Description" + std::to_string(i), object);
            description->SetActive(false);
            card->missionObjectsList.emplace_back(description);
        }
    }
    // Reads each description's own active flag, in list order. The parent's state does not count
    // here, so the result still means something while the card itself is disabled.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& d : card->missionObjectsList) shown.push_back(d.Get()->activeSelf());
        return shown;
    }
    MissionUiController* card = nullptr;
};

TEST_F(MissionUiControllerTest, OneDescriptionByTheClampedIndex) {
    struct Case {
        int index;
        std::vector<bool> shown;
    };
    // The cases share one card, so each SetUp must also hide the description left by the case
    // before. After index 1, the index -3 is clamped to 0 and entry 1 has to go dark. Index 25 is
    // clamped to 2, which is already shown and must stay so.
    for (const auto& c : std::vector<Case>{{1, {false, true, false}},
                                           {-3, {true, false, false}},
                                           {2, {false, false, true}},
                                           {25, {false, false, true}},
                                           {0, {true, false, false}}}) {
        SCOPED_TRACE(c.index);
        card->SetUp(c.index);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(MissionUiControllerTest, DisablingTheCardHidesItsDescriptionUnlessToldNotTo) {
    card->SetUp(1);
    // With the flag off, the description survives a full disable and enable without another SetUp
    // call.
    card->b_Clear = false;
    card->gameObject().SetActive(false);
    card->gameObject().SetActive(true);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    card->b_Clear = true;
    card->gameObject().SetActive(false);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    // Clearing also drops the active mission, not only its visible description.
    EXPECT_EQ(card->ActiveMission(), nullptr);
}

}  // namespace
}  // namespace modes_test

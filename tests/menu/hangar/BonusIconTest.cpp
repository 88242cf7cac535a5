/*
 * Checks when a bonus icon appears and that accepting it retires it. An icon is built on an
 * inactive object, and Initialize is then given a flight count and decides whether to turn the
 * object on. A click on the accept button marks the action done in the player's record, and later
 * calls to Initialize respect that mark. The tests therefore look at both the object and the
 * record.
 */
#include "menu/hangar/BonusIcon.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/ui/Button.h"
#include "tests/menu/modes/ModesFixture.h"

namespace {
using Menu::UI::Hangar::BonusIcon;
using Settings::Game::Models::BonusActionTypes;

class BonusIconTest : public menu_testing::ModesFixture {
public:
    void SetUp() override {
        ModesFixture::SetUp();
        Use({});
        record->firstRunInfo = Settings::Game::Models::FirstRunInfo::New();
    }
    BonusIcon* MakeIcon(BonusActionTypes type, bool startActive = false) {
        // The type's number becomes part of the name, so an error can be traced to its icon:
        // JoinGroup is 140, which gives the Icon140 looked for in the last test.
        auto* object = Make("Icon" + std::to_string(static_cast<int>(type)));
        object->SetActive(false);
        auto* icon = object->AddComponent<BonusIcon>();
        icon->type = type;
        // Each new icon replaces this pointer, so accept belongs to the icon made last.
        accept = Make("Accept", object)->AddComponent<engine::Button>();
        icon->acceptButtons.emplace_back(accept);
        object->SetActive(startActive);
        return icon;
    }
    const Settings::Game::Models::BonusActionInfo& Record(BonusActionTypes type) {
        for (const auto& info : record->firstRunInfo.BonusActionInfos())
            if (info.Type() == type) return info;
        // Throwing makes a missing record fail the test instead of passing as an action not yet
        // done.
        throw std::logic_error("no record");
    }
    engine::Button* accept = nullptr;
};

// The number in each case is the last count that does not show the icon: Rate stays off at 64 and
// turns on at 65.
TEST_F(BonusIconTest, EachIconShowsFromItsFlightCountOn) {
    struct Case {
        BonusActionTypes type;
        int below;
    };
    const Case cases[] = {{BonusActionTypes::Rate, 64},
                          {BonusActionTypes::TellFriend, 104},
                          {BonusActionTypes::JoinGroup, 139},
                          {BonusActionTypes::OtherGames, 189}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.below);
        auto* icon = MakeIcon(c.type);
        icon->Initialize(c.below);
        EXPECT_FALSE(icon->gameObject().activeSelf());
        icon->Initialize(c.below + 1);
        EXPECT_TRUE(icon->gameObject().activeSelf());
    }
}

// A count that is too low leaves the object alone; Initialize does not turn it off.
TEST_F(BonusIconTest, BelowItsCountTheIconStaysAsTheSceneLeftIt) {
    auto* icon = MakeIcon(BonusActionTypes::Rate, /*startActive=*/true);
    Step();
    icon->Initialize(64);
    EXPECT_TRUE(icon->gameObject().activeSelf());
}

TEST_F(BonusIconTest, AcceptingMarksTheActionDoneAndHidesTheIconForGood) {
    auto* icon = MakeIcon(BonusActionTypes::Rate);
    icon->Initialize(65);
    Step();
    accept->Click();
    EXPECT_FALSE(icon->gameObject().activeSelf());
    EXPECT_TRUE(Record(BonusActionTypes::Rate).Done());
    EXPECT_FALSE(Record(BonusActionTypes::TellFriend).Done());
    // 80 is past the 65 flights Rate needs, so only the done mark can keep the icon off.
    icon->Initialize(80);
    EXPECT_FALSE(icon->gameObject().activeSelf());
}

TEST_F(BonusIconTest, AnIconWithoutItsRecordIsAnErrorNamingIt) {
    record->firstRunInfo = Settings::Game::Models::FirstRunInfo{};  // no bonus actions at all
    auto* icon = MakeIcon(BonusActionTypes::JoinGroup);
    try {
        // 200 flights are more than the 140 JoinGroup needs, so the count does not hold the icon
        // back and the lookup of its record must fail.
        icon->Initialize(200);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Icon140"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(icon->gameObject().activeSelf());
}

}  // namespace

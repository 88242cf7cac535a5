/*
 * Checks that armor loss picks which texture set an airplane wears, first on a hand-built
 * controller and then in a loaded flight. The hand-built tests pass a remaining fraction straight
 * to the controller and read back the shown index and the lock. The flight test lowers plate hit
 * points instead, so the same choice is reached through the armor, together with the icon tints.
 * State carries over between calls within a test, so the order of the damage steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/ResetStateController.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "gameplay/display/BaseTextureController.h"
#include "gameplay/display/GameModelArmorVisual.h"
#include "tests/gameplay/flight/FlightFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Display::BaseTextureController;

class BaseTextureControllerTest : public testing_support::EngineFixture {
public:
    /// Cutoffs 0.75, 0.4 and 0.1 over four sets, the last the wreck; the first shown.
    BaseTextureController* Textures() {
        auto* textures = Make("Textures")->AddComponent<BaseTextureController>();
        for (const char* name : {"Clean", "Worn", "Damaged", "Wreck"}) {
            // The sets are children of the controller's object and are stored in the order of
            // severity, so a shown index of 3 means the wreck.
            engine::GameObject* set = Make(name, &textures->gameObject());
            set->SetActive(std::string(name) == "Clean");
            textures->textures.emplace_back(set);
        }
        // There is one cutoff fewer than there are sets: the wreck has none and is reached through
        // EnableDestroyTexture alone.
        textures->cutoffs = {0.75f, 0.4f, 0.1f};
        return textures;
    }
};

TEST_F(BaseTextureControllerTest, TheFirstCutoffReachedPicksTheSetAndTheLastOneLocks) {
    struct Case {
        float fraction;
        int shown;
        bool locked;
    };
    // Each row continues from the one above: falling armor, a repair part way, then the last cutoff.
    const std::vector<Case> cases{{1.0f, 0, false}, {0.75f, 0, false}, {0.5f, 1, false},
                                  {0.8f, 0, false}, {0.4f, 1, false},  {0.39f, 2, true}};
    BaseTextureController* textures = Textures();
    for (const Case& c : cases) {
        // The cutoffs are tried from the highest down: 0.5 misses 0.75 but reaches 0.4, giving
        // index 1, while 0.39 reaches only 0.1, giving index 2 and the lock.
        textures->EnableTexture(c.fraction);
        EXPECT_EQ(textures->ShownTexture(), c.shown) << c.fraction;
        EXPECT_EQ(textures->IsLocked(), c.locked) << c.fraction;
    }
}

TEST_F(BaseTextureControllerTest, AFractionBelowEveryCutoffChangesNothing) {
    BaseTextureController* textures = Textures();
    textures->EnableTexture(0.5f);
    // 0.01 lies under the lowest cutoff, 0.1, so no set matches and the choice made for 0.5 stays.
    textures->EnableTexture(0.01f);
    EXPECT_EQ(textures->ShownTexture(), 1);
    EXPECT_FALSE(textures->IsLocked());
}

TEST_F(BaseTextureControllerTest, TheWreckLocksUntilARepairShowsTheFirstSetAgain) {
    BaseTextureController* textures = Textures();
    textures->EnableTexture(0.5f);
    textures->EnableDestroyTexture();
    EXPECT_EQ(textures->ShownTexture(), 3);
    EXPECT_TRUE(textures->IsLocked());

    EXPECT_TRUE(textures->ResetState());
    EXPECT_EQ(textures->ShownTexture(), 0);
    EXPECT_FALSE(textures->IsLocked());

    // Locked by the last cutoff, a crash no longer shows the wreck.
    textures->EnableTexture(0.2f);
    textures->EnableTexture(0.1f);
    textures->EnableDestroyTexture();
    EXPECT_EQ(textures->ShownTexture(), 2);
}

class TexturesInFlight : public flight_test::FlightFixture {
public:
    // Returns the first plate carrying the tag, or null when there is none.
    Game::Fight::Armor::FriendArmorController* Plate(Game::Airplane::Params::AirplaneTagName tag) {
        for (auto* armor : Hub()->ArmorControllers())
            if (armor->TagName() == tag) return armor;
        return nullptr;
    }
    Game::Display::GameModelArmorVisual* Icon(Game::Airplane::Params::AirplaneTagName tag) {
        for (auto* icon : runtime->FindObjectsOfType<Game::Display::GameModelArmorVisual>())
            if (icon->IconTag() == tag) return icon;
        return nullptr;
    }
    static Game::Airplane::Controls::Controllers::MainAirplaneControlHelper* Hub() {
        return Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::Instance();
    }
};

TEST_F(TexturesInFlight, SurfaceDamageWearsTheTexturesAndTintsTheIconsUntilARepair) {
    using Game::Airplane::Params::AirplaneTagName;
    LoadRange(flight_test::AirplaneType::BF109);
    // The range flies the bare airplane; the game's player airplane adds its texture sets.
    auto* textures =
        engine::Instantiate(engine::Resources::Load("PlayerAirplanes/Textures/BF109"), &Hub()->gameObject())
            ->GetComponent<BaseTextureController>();
    ASSERT_NE(textures, nullptr);
    auto* front = Plate(AirplaneTagName::Armor1);
    auto* back = Plate(AirplaneTagName::Armor2);
    ASSERT_TRUE(front && back);
    // The percentages below hold only for equal plates: half of one plate is a quarter of the
    // surface.
    ASSERT_EQ(front->Hp(), back->Hp()) << "two equal plates: each is half the surface";
    const int hp = front->Hp();

    front->DecreaseHp(hp / 2);  // 75 % left
    EXPECT_EQ(textures->ShownTexture(), 0);
    EXPECT_FLOAT_EQ(Icon(AirplaneTagName::Armor1)->LastPercent(), 0.5f);
    front->DecreaseHp(hp - hp / 2);  // 50 % left
    EXPECT_EQ(textures->ShownTexture(), 1);
    // Multiplying before dividing matters in integers, as 8 / 10 alone would be 0. A fifth of one
    // plate out of two is left, hence 10 %.
    back->DecreaseHp(hp * 8 / 10);  // 10 % left
    EXPECT_EQ(textures->ShownTexture(), 2);
    // The icon holds the share lost, not the share left: 0.8 here, and 0 after the repair.
    EXPECT_NEAR(Icon(AirplaneTagName::Armor2)->LastPercent(), 0.8f, 1e-6f);
    EXPECT_FALSE(textures->IsLocked());

    ASSERT_NE(Hub()->ResetStateController(), nullptr);
    Hub()->ResetStateController()->ResetState();
    Step();
    EXPECT_EQ(textures->ShownTexture(), 0);
    EXPECT_FLOAT_EQ(Icon(AirplaneTagName::Armor1)->LastPercent(), 0.0f);
    EXPECT_FLOAT_EQ(Icon(AirplaneTagName::Armor2)->LastPercent(), 0.0f);
}

}  // namespace

/*
 * Checks the icon that shows one armor part's damage during flight. The icon reports to the hub
 * once as ready, is tied to its armor by Initialize, and then follows the hit points. Damage
 * raises both brightness and saturation, from grey towards full red. The icon remembers the worst
 * damage shown and goes back when the part is at full hit points again.
 */
#include <gtest/gtest.h>

#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/ui/Image.h"
#include "gameplay/display/GameModelArmorVisual.h"
#include "tests/aircraft/AirplaneFixture.h"

namespace {

using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Game::Display::GameModelArmorVisual;
using Game::Fight::Armor::FriendArmorController;

class ArmorIconTest : public aircraft_test::AirplaneFixture {
public:
    GameModelArmorVisual* Icon() {
        engine::GameObject* object = SpawnJson("UI/Icon", R"({"name": "Icon", "components": [
            {"type": "engine::Image"},
            {"type": "Game::Display::GameModelArmorVisual", "_tag_name": "WingLeft", "base_V_value": 0.5,
             "_img": {"ref": "."}}]})",
                                               Make("Display"));
        image = object->GetComponent<engine::Image>();
        return object->GetComponent<GameModelArmorVisual>();
    }
    MainAirplaneControlHelper* Hub() {
        auto* hub = Make("Player")->AddComponent<MainAirplaneControlHelper>();
        hub->Initialize();
        return hub;
    }
    // Carries the same tag as the icon. The frame lets the armor start before a test changes its
    // hit points.
    FriendArmorController* Armor(int hp) {
        engine::GameObject* object =
            SpawnJson("Parts/Wing", R"({"name": "Wing", "components": [
            {"type": "engine::BoxCollider2D"},
            {"type": "Game::Fight::Armor::FriendArmorController", "_health_points": )" +
                                        std::to_string(hp) + R"(, "_tag_name": "WingLeft"}]})");
        Step();
        return object->GetComponent<FriendArmorController>();
    }
    // Green and blue share one expected value because the hue is pure red: at saturation 0 all
    // three are equal, at 1 both drop to 0.
    static void ExpectColor(const engine::Color& c, float r, float gb) {
        EXPECT_NEAR(c.r, r, 1e-5f);
        EXPECT_NEAR(c.g, gb, 1e-5f);
        EXPECT_NEAR(c.b, gb, 1e-5f);
        EXPECT_FLOAT_EQ(c.a, 1.0f);
    }

    engine::Image* image = nullptr;
};

TEST_F(ArmorIconTest, StartsGreyAndReportsReadyOnlyOnceTheHubExists) {
    GameModelArmorVisual* icon = Icon();
    EXPECT_EQ(icon->IconTag(), Game::Airplane::Params::AirplaneTagName::WingLeft);
    // Without a hub the icon keeps waiting over several frames and must not fail.
    Step(3);
    ExpectColor(image->color, 0.5f, 0.5f);
    MainAirplaneControlHelper* hub = Hub();
    EXPECT_EQ(hub->ReadyCounts()[1], 0);
    Step();
    // Index 1 counts the icons. The report comes with the next frame, not when the hub is created.
    EXPECT_EQ(hub->ReadyCounts(), (std::array<std::int16_t, 3>{0, 1, 0}));
    Step(3);
    // Further frames must not report again, or the hub would take one icon for several.
    EXPECT_EQ(hub->ReadyCounts()[1], 1);
}

TEST_F(ArmorIconTest, DarkensWithDamageNeverBackUntilARepairShowsFullHitPointsAgain) {
    GameModelArmorVisual* icon = Icon();
    FriendArmorController* armor = Armor(40);
    icon->Initialize(*armor);
    EXPECT_EQ(icon->MaxHp(), 40);

    armor->DecreaseHp(20);
    EXPECT_FLOAT_EQ(icon->LastPercent(), 0.5f);
    // Half damaged on a base brightness of 0.5: brightness 0.75, saturation 0.5.
    ExpectColor(image->color, 0.75f, 0.375f);

    // A change to a smaller damage (a partial heal) is not shown.
    armor->SetHp(30);
    // 30 of 40 hit points is a damage of 0.25, less than the 0.5 already shown, so the icon keeps
    // its colour.
    icon->OnChangeHp(30);
    EXPECT_FLOAT_EQ(icon->LastPercent(), 0.5f);

    // Full hit points are the exception to that rule: the remembered damage returns to 0.
    armor->ResetState();
    EXPECT_FLOAT_EQ(icon->LastPercent(), 0.0f);
    ExpectColor(image->color, 0.5f, 0.5f);

    // More damage than the 40 hit points left: the shown share stops at 1, not 2.5.
    armor->DecreaseHp(100);
    // The destruction is checked after some time has passed, not straight after the hit.
    Advance(0.2f);
    ASSERT_TRUE(armor->IsDestroyed());
    EXPECT_FLOAT_EQ(icon->LastPercent(), 1.0f);
    ExpectColor(image->color, 1.0f, 0.0f);
}

}  // namespace

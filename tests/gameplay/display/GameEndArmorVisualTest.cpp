/*
 * Checks that an icon on the end screen takes its damage from the airplane's own armor. The armor
 * is looked up by tag through the hub, so the airplane has to be loaded and damaged before the
 * icon is made. The icon then reads its part in the next frame and turns the lost share of hit
 * points into a colour.
 */
#include <gtest/gtest.h>

#include <string>

#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/ui/Image.h"
#include "gameplay/display/GameEndArmorVisual.h"
#include "tests/gameplay/flight/FlightFixture.h"

namespace {

using Game::Airplane::Params::AirplaneTagName;
using Game::Display::GameEndArmorVisual;

// The designer's fields set in code.
class Icon : public GameEndArmorVisual {
public:
    void Set(AirplaneTagName tag, engine::Image* image) {
        _tag_name = tag;
        base_V_value = 0.5f;
        _img = engine::Ref<engine::Image>(image);
    }
};

class GameEndArmorVisualTest : public flight_test::FlightFixture {
public:
    // The object stays inactive until the tag and image are set, so the icon does not start with
    // empty fields.
    GameEndArmorVisual* MakeIcon(AirplaneTagName tag) {
        engine::GameObject* object = Make("Icon");
        object->SetActive(false);
        auto* image = object->AddComponent<engine::Image>();
        auto* icon = object->AddComponent<Icon>();
        icon->Set(tag, image);
        object->SetActive(true);
        return icon;
    }
    // Gives null when the airplane has no part with this tag. The hub must already exist.
    static Game::Fight::Armor::FriendArmorController* Armor(AirplaneTagName tag) {
        for (auto* armor :
             Game::Airplane::Controls::Controllers::MainAirplaneControlHelper::Instance()->ArmorControllers())
            if (armor->TagName() == tag) return armor;
        return nullptr;
    }
};

TEST_F(GameEndArmorVisualTest, ShowsTheDamageThePartTookInFlightAndStaysGreyForAPartTheAirplaneLacks) {
    LoadRange(flight_test::AirplaneType::BF109);
    auto* plate = Armor(AirplaneTagName::Armor1);
    ASSERT_NE(plate, nullptr);
    // An integer division, so the exact 0.5 below needs an even number of hit points: 20 lost of
    // 41 would give about 0.49.
    plate->DecreaseHp(plate->Hp() / 2);

    GameEndArmorVisual* damaged = MakeIcon(AirplaneTagName::Armor1);
    GameEndArmorVisual* missing = MakeIcon(AirplaneTagName::Engine3);
    Step();
    EXPECT_EQ(damaged->MaxHp(), plate->MaxHp());
    EXPECT_FLOAT_EQ(damaged->LastPercent(), 0.5f);
    // Half damage covers half the way from the base brightness to full: 0.5 + 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(damaged->GetComponent<engine::Image>()->color.r, 0.75f);
    EXPECT_FLOAT_EQ(missing->LastPercent(), 0.0f);
    // With no part to read, the damage stays 0 and the colour stays at the base: equal red and
    // green make grey.
    EXPECT_FLOAT_EQ(missing->GetComponent<engine::Image>()->color.r, 0.5f);
    EXPECT_FLOAT_EQ(missing->GetComponent<engine::Image>()->color.g, 0.5f);
}

}  // namespace

#pragma once
// Shared set-up of the flak, bomb and rocket tests: the player airplane with a body (gravity off, so it keeps the velocity a test
// gives it), a living pilot, designer fields read from JSON text, and the achievements unlocked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/components/PilotComponent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FieldCodec.h"
#include "tests/aircraft/AirplaneFixture.h"

namespace aircraft_test {

class OrdnanceFixture : public AirplaneFixture {
public:
    void SetUp() override {
        AirplaneFixture::SetUp();
        body = airplane->AddComponent<engine::Rigidbody2D>();
        body->set_gravityScale(0.0f);
        Game::Airplane::Components::PartSources::SetAchievementUnlock(
            [this](Settings::Game::Models::AchievementTypes type) { unlocked.push_back(type); });
    }

    template <typename T>
    static void Fields(T& component, const std::string& json) {
        engine::ReadContext context("test");
        engine::Read(component, engine::Json::parse(json), context);
    }

    /// A pilot part with a bound armor of `hp` hit points under the airplane.
    Game::Airplane::Components::PilotComponent* Pilot(std::int32_t hp = 10) {
        auto* object = Make("Pilot", airplane);
        auto* armor = object->AddComponent<Game::Fight::Armor::FriendArmorController>();
        Fields(*armor, R"({"_health_points": )" + std::to_string(hp) + "}");
        auto* pilot = object->AddComponent<Game::Airplane::Components::PilotComponent>();
        Fields(*pilot, R"({"_component_tag": "Pilot", "infos": [{"procedurename": "full_0", "critical_value": 0}]})");
        pilot->Initialize(*armor);
        return pilot;
    }

    engine::Rigidbody2D* body = nullptr;
    std::vector<Settings::Game::Models::AchievementTypes> unlocked;
};

}  // namespace aircraft_test

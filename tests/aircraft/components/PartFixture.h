#pragma once
// Shared set-up of the tests of parts: parts built with their armor on one object and bound, hits through the armor,
// and the pop-up texts the parts show, collected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/components/EngineUpgrade.h"
#include "aircraft/components/FuelUpgrade.h"
#include "aircraft/components/GearUpgrade.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/components/PropellerUpgrade.h"
#include "aircraft/controllers/PlayerAirplane.h"
#include "engine/scene/FieldCodec.h"
#include "tests/aircraft/components/UpgradeFixture.h"

namespace aircraft_test {

/// A player hub that hands out the upgrade holders it is given and counts the ready reports.
class TestHub : public Game::Airplane::Controls::Controllers::IPlayerAirplaneHub {
public:
    bool IsBot() const override { return false; }
    Game::Airplane::Controls::Controllers::IFxManager* FxManager() override { return nullptr; }
    engine::Rigidbody2D* RigidBody() override { return nullptr; }
    void SetReady(std::uint16_t kind) override { ++ready[kind < 3 ? kind : 3]; }
    Game::Airplane::Upgrades::EngineUpgrade* EngineUpgrade() override { return engineUpgrade.Get(); }
    Game::Airplane::Upgrades::FuelUpgrade* FuelUpgrade() override { return fuelUpgrade.Get(); }
    Game::Airplane::Upgrades::PropellerUpgrade* PropellerUpgrade() override { return propellerUpgrade.Get(); }
    Game::Airplane::Upgrades::GearUpgrade* GearUpgrade() override { return gearUpgrade.Get(); }

    engine::Ref<Game::Airplane::Upgrades::EngineUpgrade> engineUpgrade;
    engine::Ref<Game::Airplane::Upgrades::FuelUpgrade> fuelUpgrade;
    engine::Ref<Game::Airplane::Upgrades::PropellerUpgrade> propellerUpgrade;
    engine::Ref<Game::Airplane::Upgrades::GearUpgrade> gearUpgrade;
    int ready[4] = {0, 0, 0, 0};
};

class PartFixture : public UpgradeFixture {
public:
    void SetUp() override {
        UpgradeFixture::SetUp();
        using Game::Airplane::Components::PartSources;
        PartSources::SetDamageTexts([this](const std::string& id) { damageTexts.push_back(id); });
        PartSources::SetButtonTexts([this](const std::string& id) { buttonTexts.push_back(id); });
        Game::Airplane::Controls::Controllers::PlayerAirplane::SetHub(
            [this]() -> Game::Airplane::Controls::Controllers::IPlayerAirplaneHub* { return &hub; });
    }

    /// Reads designer fields (JSON text) into a live component.
    template <typename T>
    static void Fields(T& component, const std::string& json) {
        engine::ReadContext context("test");
        engine::Read(component, engine::Json::parse(json), context);
    }

    /// A part of type T with `fields` on a new object, with an armor of `hp` hit points, bound and (unless told
    /// otherwise: parts that pair with each other start together) started.
    template <typename T>
    T* Part(const std::string& name, const std::string& fields, std::int32_t hp = 100, bool start = true) {
        auto* object = Make(name);
        auto* armor = object->AddComponent<Game::Fight::Armor::FriendArmorController>();
        Fields(*armor, R"({"_health_points": )" + std::to_string(hp) + "}");
        auto* part = object->AddComponent<T>();
        Fields(*part, fields);
        part->Initialize(*armor);
        if (start) Step();
        return part;
    }
    static Game::Fight::Armor::FriendArmorController* ArmorOf(engine::Component* part) {
        return part->gameObject().GetComponent<Game::Fight::Armor::FriendArmorController>();
    }
    /// Takes `damage` hit points through its armor, then runs the timer pass that calls the stage handler.
    void Hit(engine::Component* part, std::int32_t damage) {
        ArmorOf(part)->DecreaseHp(damage);
        Step();
    }

    TestHub hub;
    std::vector<std::string> damageTexts;
    std::vector<std::string> buttonTexts;
};

}  // namespace aircraft_test

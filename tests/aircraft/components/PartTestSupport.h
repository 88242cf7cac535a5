#pragma once
// A part class for the stage tests: every handler a table may name records which pending stage it took, and the
// repair hooks record what they saw.
#include <string>
#include <utility>
#include <vector>

#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/components/BaseComponent.h"
#include "tests/aircraft/AirplaneFixture.h"

namespace aircraft_test {

class RecordingPart : public Game::Airplane::Components::BaseComponent {
public:
    std::vector<std::pair<std::string, int>> calls;  // handler, pending index it took
    std::vector<std::string> repairSteps;

    void SetStages(std::vector<std::pair<std::string, float>> stages, bool continuing = false) {
        infos.clear();
        for (auto& [name, value] : stages) {
            Game::Airplane::Components::AE_HitOnHP stage;
            stage.procedurename = name;
            stage.critical_value = value;
            infos.push_back(stage);
        }
        b_continuingEffect = continuing;
    }
    std::vector<Game::Airplane::Components::AE_HitOnHP>& Stages() { return infos; }
    void SetTag(Game::Airplane::Params::AirplaneTagName tag) { _component_tag = tag; }

    void less_90() { calls.emplace_back("less_90", LastIndex().Get()); }
    void less_50() { calls.emplace_back("less_50", LastIndex().Get()); }
    void full_0() { calls.emplace_back("full_0", LastIndex().Get()); }
    void highest() { calls.emplace_back("highest", LastIndex().GetMax()); }

    WL_METHODS(RecordingPart, BaseComponent, WL_METHOD(RecordingPart, less_90), WL_METHOD(RecordingPart, less_50),
               WL_METHOD(RecordingPart, full_0), WL_METHOD(RecordingPart, highest))

protected:
    void BeforeResetState() override {
        repairSteps.push_back("before: percent " + std::to_string(Percent()) + ", pending " +
                              (LastIndex().Any() ? "yes" : "no"));
    }
    void AfterResetState() override {
        repairSteps.push_back("after: percent " + std::to_string(Percent()) + ", pending " +
                              (LastIndex().Any() ? "yes" : "no"));
    }
};

/// A part armor with `hp` hit points (hit chance 1) on its own object under the airplane.
inline Game::Fight::Armor::FriendArmorController* MakePartArmor(AirplaneFixture& fixture, const std::string& name,
                                                                const std::string& tag, int hp) {
    engine::GameObject* object = fixture.SpawnJson(
        "Armors/" + name, R"({"name": ")" + name + R"(", "components": [{"type": "engine::BoxCollider2D"},
            {"type": "Game::Fight::Armor::FriendArmorController", "_health_points": )" +
                              std::to_string(hp) + R"(, "_tag_name": ")" + tag + R"("}]})");
    return object->GetComponent<Game::Fight::Armor::FriendArmorController>();
}

}  // namespace aircraft_test

namespace aircraft_test {

/// A part object: a part component of `type` with `tag` and `stages` (JSON array text), and its armor.
inline std::string PartObject(const std::string& name, const std::string& type, const std::string& tag, int hp,
                              const std::string& stages = "[]", const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "engine::BoxCollider2D"},
        {"type": "Game::Airplane::Components::)" + type + R"(", "_component_tag": ")" + tag + R"(", "infos": )" +
           stages + extra + R"(},
        {"type": "Game::Fight::Armor::FriendArmorController", "_health_points": )" + std::to_string(hp) +
           R"(, "_tag_name": ")" + tag + R"("}]})";
}

/// The upgrade holders with one level each: engines and propellers with the identity curve (force = value), the
/// engines using `fuelUsage` litres a tick, tanks of `tankLitres` with 70 hit points.
inline std::string UpgradesObject(float fuelUsage = 2.0f, float tankLitres = 100.0f) {
    return R"({"name": "Upgrades", "components": [
        {"type": "Game::Airplane::Upgrades::EngineUpgrade",
         "m_data": [{"m_koeff_force": [[0, 0, 1, 1], [1, 1, 1, 1]], "m_fuelUsage": )" +
           std::to_string(fuelUsage) + R"(}]},
        {"type": "Game::Airplane::Upgrades::PropellerUpgrade", "m_data": [{"curve_koeff_force": [[0, 0, 1, 1], [1, 1, 1, 1]]}]},
        {"type": "Game::Airplane::Upgrades::FuelUpgrade", "m_data": [{"m_maxHP": 70}],
         "m_volume_data": [{"m_max_size": )" +
           std::to_string(tankLitres) + R"(}]}]})";
}

/// What the hub's wiring does with the parts (the hub comes later): each part is bound to the armor of its tag
/// after handing it its upgrade hit points; the registries are ordered; the airplane counts as loaded.
inline void WireParts(AirplaneFixture& fixture);

}  // namespace aircraft_test

#include "aircraft/components/EngineComponent.h"
#include "aircraft/components/FuelTankComponent.h"
#include "aircraft/components/PropellerComponent.h"

namespace aircraft_test {

inline void WireParts(AirplaneFixture& fixture) {
    using namespace Game::Airplane::Components;
    auto armors = fixture.airplane->GetComponentsInChildren<Game::Fight::Armor::FriendArmorController>();
    for (BaseComponent* part : fixture.airplane->GetComponentsInChildren<BaseComponent>()) {
        for (auto* armor : armors) {
            if (armor->TagName() != part->ComponentTag() || &armor->gameObject() != &part->gameObject()) continue;
            engine::Ref<Game::Fight::Armor::FriendArmorController> ref(armor);
            part->RequestHp([ref](std::int32_t hp) {
                if (auto* live = ref.Get()) live->SetStartHp(hp);
            });
            part->Initialize(*armor);
        }
    }
    FuelTankComponent::SortByPriorityDecrease();
    EngineComponent::Instances().Sort(
        [](const EngineComponent& a, const EngineComponent& b) { return a.ComponentTag() < b.ComponentTag(); });
    PropellerComponent::Instances().Sort(
        [](const PropellerComponent& a, const PropellerComponent& b) { return a.ComponentTag() < b.ComponentTag(); });
    fixture.loaded = true;
}

}  // namespace aircraft_test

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

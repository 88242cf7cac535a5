#pragma once
// Shared set-up of the weapons tests: a small physics world of targets with armors, written as templates, a
// tracer template, a hit spark, and sinks for the guns' scene seams (the fire button's entries).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aircraft/armor/ArmorSources.h"
#include "aircraft/weapons/GunSources.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Random.h"
#include "foundation/common/ArrayIndexes.h"
#include "tests/aircraft/AirplaneFixture.h"

namespace weapons_test {

class WeaponsFixture : public aircraft_test::AirplaneFixture {
public:
    void SetUp() override {
        AirplaneFixture::SetUp();
        engine::Random::InitState(7);
        WriteTemplate("FX/Spark", R"({"name": "Spark"})");
        WriteTemplate("Objects/Tracer", R"({"name": "Tracer", "components": [{"type": "engine::LineRenderer"},
            {"type": "engine::Animation", "playAutomatically": false, "clip": "Fade",
             "clips": [{"name": "Fade", "length": 0.2}]}]})");
        Game::Fight::Armor::ArmorSources::SetHitSparks([](Common::RuntimeResource& resource) {
            resource.SetUp(engine::Resources::Load("FX/Spark"));
        });
        using Game::Airplane::Weapons::GunSources;
        GunSources::SetFireEmptySoundSubscribe([this](GunSources::Action onPress) {
            presses.push_back(std::move(onPress));
            releases.push_back(nullptr);
        });
        GunSources::SetFireSubscribe(
            [this](GunSources::Action press, GunSources::Action release, Common::ArrayIndexes& positions) {
                positions.Set(static_cast<std::int32_t>(presses.size()));
                presses.push_back(std::move(press));
                releases.push_back(nullptr);
                positions.Set(static_cast<std::int32_t>(presses.size()));
                presses.push_back(nullptr);
                releases.push_back(std::move(release));
            });
    }

    /// The fire button pressed and released as the flight controls run its entries: every press entry in order,
    /// then on release every release entry.
    void PressFire() {
        for (auto& press : presses)
            if (press) press();
    }
    void ReleaseFire() {
        for (auto& release : releases)
            if (release) release();
    }

    /// A target at (x, y) of `size` on `layer` with the given components (JSON of the component list's entries,
    /// after its box collider), as a root.
    engine::GameObject* Target(const std::string& name, glm::vec2 at, int layer, const std::string& components,
                               glm::vec2 size = {1.0f, 1.0f}, float depth = 0.0f) {
        const std::string json = "{\"name\": \"" + name + "\", \"layer\": " + std::to_string(layer) +
                                 ", \"transform\": {\"position\": [" + std::to_string(at.x) + ", " +
                                 std::to_string(at.y) + ", " + std::to_string(depth) +
                                 "]}, \"components\": [{\"type\": \"engine::BoxCollider2D\", \"size\": [" +
                                 std::to_string(size.x) + ", " + std::to_string(size.y) + "]}" +
                                 (components.empty() ? "" : ", " + components) + "]}";
        // Each target its own template: templates are parsed once per path.
        engine::GameObject* object = SpawnJson("Targets/" + name + std::to_string(++targets), json, nullptr);
        object->SetParent(nullptr);
        return object;
    }
    /// A ground target's armor with `hp` hit points and the given lanes.
    static std::string GroundArmor(int hp, const std::string& lanes = "[0]") {
        return R"({"type": "Game::Fight::Armor::EnemyArmorController", "_health_points": )" + std::to_string(hp) +
               R"(, "_layer": )" + lanes + "}";
    }
    /// A bot's armor (no lanes) with `hp` hit points and the given hit chance.
    static std::string BotArmor(int hp, float hitChance = 1.0f) {
        return R"({"type": "Game::Fight::Armor::SimpleArmorController", "hp": )" + std::to_string(hp) +
               R"(, "_hitChance": )" + std::to_string(hitChance) + R"(, "_deathChance": 1})";
    }
    /// A part's armor with `hp` hit points and the given lanes.
    static std::string PartArmor(int hp, const std::string& lanes = "[0]") {
        return R"({"type": "Game::Fight::Armor::FriendArmorController", "_tag_name": "WingLeft", "_health_points": )" +
               std::to_string(hp) + R"(, "_layer": )" + lanes + "}";
    }
    static int Sparks(const engine::GameObject* target) {
        int count = 0;
        for (std::size_t i = 0; i < target->childCount(); ++i)
            if (target->child(i)->name() == "Spark") ++count;
        return count;
    }
    template <typename T>
    static T* Armor(engine::GameObject* target) {
        return target->GetComponent<T>();
    }

    std::vector<std::function<void()>> presses, releases;
    int targets = 0;
    /// Where the newest tracer of `gun`'s pool ends (x): the line its last shot drew.
    template <typename Gun>
    static float NewestTracerEnd(const Gun& gun) {
        float end = 0.0f, newest = -1.0f;
        for (const auto& info : gun.Tracks().Infos()) {
            if (info.timeCreate > newest) {
                newest = info.timeCreate;
                end = info.renderer.Get()->GetPosition(1).x;
            }
        }
        return end;
    }
};

}  // namespace weapons_test

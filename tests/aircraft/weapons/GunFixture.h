/*
 * Assembles working guns from separate pieces, so that the tests can press, damage and refill
 * them. SetUp creates the upgrade that holds the shared records and magazines, Gun builds one part
 * with its shooter, flash and sound, and Wire takes a list of tags through start, binding and
 * grouping in the order these need. The remaining helpers read the result back by counting sounds
 * or listing groups. Records or ammunition meant to differ from the defaults should be set before
 * the guns start.
 */
#pragma once
// The guns of a player's airplane built in code for the gun and fire-group tests: a gun upgrade with one machine-gun
// and one cannon level, gun parts with their armor and a shooter under it, bound, and a living pilot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/components/FireUpgrade.h"
#include "aircraft/components/PilotComponent.h"
#include "aircraft/weapons/GunMachineComponent.h"
#include "aircraft/weapons/PairGunMachineComponents.h"
#include "engine/scene/FieldCodec.h"
#include "tests/aircraft/weapons/WeaponsFixture.h"

namespace weapons_test {

using Game::Airplane::Params::AirplaneTagName;
using Game::Airplane::Weapons::GunMachineComponent;
using Game::Airplane::Weapons::PairGunMachineComponents;
using Status = PairGunMachineComponents::FireEnableStatus;

class GunFixture : public WeaponsFixture {
public:
    void SetUp() override {
        // The base set-up must come first, since the calls below already create objects and write
        // templates.
        WeaponsFixture::SetUp();
        LoadProgress();
        // The object's name differs from its template's path, and EmptySounds counts by that name.
        WriteTemplate("FX/Sound_AmmunitionIsEmpty", R"({"name": "EmptySound"})");
        upgradeObject = Make("Upgrades");
        fire = upgradeObject->AddComponent<Game::Airplane::Upgrades::FireUpgrade>();
        SetRecords(R"({"m_name": "MG", "m_fire_dmg": 3, "m_fire_freq": 10, "m_anim_speed": 1.5, "m_sound_freq": 5})",
                   R"({"m_name": "Cannon", "m_fire_dmg": 9, "m_fire_freq": 4, "m_anim_speed": 1, "m_sound_freq": 4})");
        SetAmmunition(5, 3);
    }

    // Fills a component's serialized fields from JSON text, by the same names a scene would use.
    // SetUp calls it several times on one upgrade, so it counts on fields absent from the text
    // keeping their values.
    template <typename T>
    static void Fields(T& component, const std::string& json) {
        engine::ReadContext context("test");
        engine::Read(component, engine::Json::parse(json), context);
    }
    // Each list gets exactly one record, so both kinds of gun have a single upgrade level.
    void SetRecords(const std::string& gunMachine, const std::string& canon) {
        Fields(*fire, R"({"m_GunMachine_Data": [)" + gunMachine + R"(], "m_Canon_Data": [)" + canon + "]}");
    }
    void SetAmmunition(int gunMachine, int canon) {
        // The count equals the maximum, so each magazine starts full: by default 5 rounds for
        // machine guns and 3 for cannons.
        const auto store = [](int n) { return "[{\"m_maxCount\": " + std::to_string(n) + ", \"m_Count\": " +
                                              std::to_string(n) + "}]"; };
        Fields(*fire, R"({"m_GunMachine_AmmunitionData": )" + store(gunMachine) + R"(, "m_Canon_AmmunitionData": )" +
                          store(canon) + "}");
    }

    /// A gun part of `tag` (armor of `hp` on the same object, its shooter under it, its muzzle flash and shot
    /// sound beside it), not yet started.
    GunMachineComponent* Gun(AirplaneTagName tag, int hp = 50) {
        const std::string name = Settings::EnumName(tag);
        engine::GameObject* object = Make(name, airplane);
        auto* armor = object->AddComponent<Game::Fight::Armor::FriendArmorController>();
        Fields(*armor, R"({"_health_points": )" + std::to_string(hp) + R"(, "_tag_name": ")" + name + "\"}");
        engine::GameObject* shooter = Make("Shooter", object);
        Fields(*shooter->AddComponent<Game::Airplane::Weapons::FriendFireController>(),
               R"({"_hitLength": 20, "hitsAliveCnt": 2, "timehitAlive": 0.1, "awaitSettingsFormPrefs": true,
                   "_track_renderer": {"prefub": "Objects/Tracer"}})");
        // Flash and sound hang under the airplane and not under the part, so switching off or
        // destroying the part does not take them along.
        engine::GameObject* flash = Make(name + "Flash", airplane);
        flash->AddComponent<engine::Animator>();
        flash->SetActive(false);
        engine::GameObject* sound = Make(name + "Sound", airplane);
        // Kept off so that ShotSounds, which counts active objects of this name, sees the copies
        // but not this source.
        sound->SetActive(false);
        auto* gun = object->AddComponent<GunMachineComponent>();
        Fields(*gun, R"({"_component_tag": ")" + name + "\"}");
        gun->fireAnimator = engine::Ref<engine::GameObject>(flash);
        gun->fireAudioSource = engine::Ref<engine::GameObject>(sound);
        return gun;
    }
    /// Starts the guns, binds each to its armor, adds a living pilot and makes the groups.
    std::vector<GunMachineComponent*> Wire(const std::vector<AirplaneTagName>& tags) {
        std::vector<GunMachineComponent*> guns;
        for (auto tag : tags) guns.push_back(Gun(tag));
        // Lets the guns start before they are bound to their armors.
        Step();
        for (auto* gun : guns)
            gun->Initialize(*gun->GetComponent<Game::Fight::Armor::FriendArmorController>());
        engine::GameObject* pilot = Make("Pilot", airplane);
        auto* pilotArmor = pilot->AddComponent<Game::Fight::Armor::FriendArmorController>();
        Fields(*pilotArmor, R"({"_health_points": 10})");
        pilot->AddComponent<Game::Airplane::Components::PilotComponent>()->Initialize(*pilotArmor);
        // The pilot also gets a step before the groups are made.
        Step();
        GunMachineComponent::CreatePairs();
        return guns;
    }
    // Returned by value, so a caller can destroy groups while walking through the list.
    static std::vector<PairGunMachineComponents*> Groups() { return PairGunMachineComponents::Instances().Items(); }
    static Game::Fight::Armor::FriendArmorController* ArmorOf(GunMachineComponent* gun) {
        return gun->GetComponent<Game::Fight::Armor::FriendArmorController>();
    }
    /// How many empty-magazine sounds were created.
    int EmptySounds() const {
        int count = 0;
        engine::Runtime::Current().ForEachObject([&](engine::GameObject& o) {
            if (o.name() == "EmptySound") ++count;
        });
        return count;
    }
    /// How many shot-sound copies of `gun` exist.
    int ShotSounds(AirplaneTagName tag) const {
        const std::string name = Settings::EnumName(tag) + "Sound";
        int count = 0;
        engine::Runtime::Current().ForEachObject([&](engine::GameObject& o) {
            if (o.name() == name && o.activeSelf()) ++count;
        });
        return count;
    }

    engine::GameObject* upgradeObject = nullptr;
    Game::Airplane::Upgrades::FireUpgrade* fire = nullptr;
};

}  // namespace weapons_test

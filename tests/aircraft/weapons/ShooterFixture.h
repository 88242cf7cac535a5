#pragma once
// Hit-scan shooters on a small physics world: a gun at the origin facing +x, started with the world empty and
// stopped, then targets placed on its line and single shots fired by hand.
#include <gtest/gtest.h>

#include <string>

#include "aircraft/armor/ISimpleArmor.h"
#include "aircraft/weapons/FireData.h"
#include "tests/aircraft/weapons/WeaponsFixture.h"

namespace weapons_test {

class ShooterFixture : public WeaponsFixture {
public:
    /// A started gun of component `type` with `fields` (JSON members), as a root at the origin.
    template <typename T>
    T* Shooter(const std::string& type, const std::string& fields, engine::GameObject* parent = nullptr) {
        engine::GameObject* gun = SpawnJson("Guns/Shooter" + std::to_string(++made),
                                            R"({"name": "Gun", "components": [{"type": ")" + type + "\", " + fields +
                                                "}]}",
                                            parent);
        if (!parent) gun->SetParent(nullptr);
        Step();
        return gun->GetComponentInChildren<T>();
    }
    /// Hit points of the armor on `target`.
    static int Hp(engine::GameObject* target) {
        return target->GetComponent<Game::Fight::Armor::ISimpleArmor>()->Hp();
    }
    /// A shot from the origin along +x.
    static Game::Airplane::Weapons::FireData Shot(float length, int lane = 0) {
        return Game::Airplane::Weapons::FireData{glm::vec2(0.0f), 0.0f, length, lane};
    }
    int made = 0;
};

/// One row of the hit-scan tables: targets along +x (name, centre x, layer, components) and what the shot leaves.
struct TargetSpec {
    std::string name;
    float x;
    int layer;
    std::string components;
};

struct HitScanCase {
    const char* name;
    std::vector<TargetSpec> targets;
    int lane;
    std::vector<int> hpAfter;  // per target with an armor, in order (targets without armor are skipped)
    int sparkAt;               // index of the target showing the spark, -1 for none
    float tracerEnd;           // x where the tracer ends
};

}  // namespace weapons_test

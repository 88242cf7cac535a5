#pragma once
// The player airplane with its real hub and controller, built from a template the test writes: a body with a
// collider, the hub with its expected ready counts, the controller and the repair on the root, and the children
// the test lists. Stand-ins for what the hub reaches in the game scene: armor icons (which report ready once the
// hub exists), the damage-texture switcher, the flight display and the scene's upgrade holders.
#include <string>
#include <vector>

#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/components/BaseComponent.h"
#include "aircraft/components/LightWeightMaterialsUpgrade.h"
#include "aircraft/components/SurfaceArmorUpgrade.h"
#include "aircraft/controllers/FlightDisplay.h"
#include "aircraft/controllers/IArmorIcon.h"
#include "aircraft/controllers/IBaseTextureController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "aircraft/controllers/ResetStateController.h"
#include "tests/aircraft/AirplaneFixture.h"

namespace hub_test {

namespace Controllers = ::Game::Airplane::Controls::Controllers;
using ::Game::Airplane::Params::AirplaneTagName;
using ::Game::Fight::Armor::FriendArmorController;

/// An armor icon of the damage model: reports ready (kind 1) in its first frame once a hub is registered and
/// records the armor it is bound to.
class StubIcon : public engine::Behaviour, public Controllers::IArmorIcon {
public:
    AirplaneTagName tag = AirplaneTagName::Null;
    std::vector<const ::Game::Fight::Armor::IArmor*> bound;

    AirplaneTagName IconTag() const override { return tag; }
    void Initialize(::Game::Fight::Armor::IArmor& armor) override { bound.push_back(&armor); }

protected:
    void Start() override {
        if (auto* hub = Controllers::MainAirplaneControlHelper::Instance())
            hub->SetReady(Controllers::IAirplaneControlHelper::kReadyArmorIcon);
    }
};

/// The damage-texture switcher: records the fractions it is given.
class StubTextures : public engine::Behaviour, public Controllers::IBaseTextureController {
public:
    std::vector<float> fractions;
    int destroyed = 0;
    bool locked = false;

    void EnableTexture(float fraction) override { fractions.push_back(fraction); }
    void EnableDestroyTexture() override { ++destroyed; }
    bool IsLocked() const override { return locked; }
};

/// A gun slot the airplane does not use.
class UnusedSlot : public ::Game::Airplane::Components::BaseComponent {
public:
    UnusedSlot() { _component_tag = AirplaneTagName::GunMachine0; }
    bool UseThisComponent() const override { return false; }
};

class StubDisplay : public Controllers::IFlightDisplay {
public:
    std::vector<float> speedRound, heightIndicator, speed, height;
    void SetAirplaneSpeedRound(float v) override { speedRound.push_back(v); }
    void SetAirplaneHeightIndicator(float h) override { heightIndicator.push_back(h); }
    void SetAirplaneSpeed(float v) override { speed.push_back(v); }
    void SetAirplaneHeight(float h) override { height.push_back(h); }
};

/// An armor child of a template: `{"name": ..., "components": [armor]}` with a collider.
inline std::string ArmorChild(const std::string& name, const std::string& tag, int hp, const std::string& part = "") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "engine::BoxCollider2D", "isTrigger": true},
        {"type": "Game::Fight::Armor::FriendArmorController", "_health_points": )" +
           std::to_string(hp) + R"(, "_tag_name": ")" + tag + "\"}" + (part.empty() ? "" : ", " + part) + "]}";
}

class HubFixture : public aircraft_test::AirplaneFixture {
public:
    /// Surface-plate hit points and body mass at the fitted level 0.
    static constexpr std::int32_t kPlateHp = 70;
    static constexpr float kMass = 3.5f;

    void SetUp() override {
        AirplaneFixture::SetUp();
        LoadProgress();
        auto* upgrades = Make("Upgrades");
        using namespace ::Game::Airplane::Upgrades;
        upgrades->AddComponent<SurfaceArmorUpgrade>()->m_data = std::vector<SurfaceArmorUpgradeData>{{kPlateHp}};
        upgrades->AddComponent<LightWeightMaterialsUpgrade>()->m_data =
            std::vector<LightWeightMaterialsUpgradeData>{{kMass}};
        Controllers::FlightDisplay::SetDisplay([this]() -> Controllers::IFlightDisplay* { return &display; });
    }

    /// Creates the player airplane from a root template with the expected counts (armors, icons, parts), the
    /// listed children (JSON objects) and root components beyond the standard ones.
    void BuildPlayer(int armors, int icons, int parts, const std::vector<std::string>& children = {},
                     const std::string& body = R"("gravityScale": 0)") {
        std::string json = R"({"name": "Player", "transform": {"position": [0, 10]}, "components": [
            {"type": "engine::Rigidbody2D", )" + body + R"(},
            {"type": "engine::BoxCollider2D", "size": [4, 1], "density": 1},
            {"type": "Game::Airplane::Controls::Controllers::MainAirplaneControlHelper",
             "_armorSettings": {"friendsArmor": )" +
                           std::to_string(armors) + R"(, "visual": )" + std::to_string(icons) +
                           R"(, "dmgAffect_components": )" + std::to_string(parts) + R"(}},
            {"type": "Game::Airplane::Controls::Controllers::MainAirplaneController"},
            {"type": "Game::Airplane::Controls::Controllers::ResetStateController"}], "children": [)";
        for (std::size_t i = 0; i < children.size(); ++i) json += (i ? ", " : "") + children[i];
        json += "]}";
        WriteTemplate("Airplanes/Player", json);
        auto loaded = engine::Resources::Load("Airplanes/Player");
        ASSERT_TRUE(loaded);
        player = engine::Instantiate(loaded);
        helper = player->GetComponent<Controllers::MainAirplaneControlHelper>();
        controller = player->GetComponent<Controllers::MainAirplaneController>();
        body_ = player->GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(helper, nullptr);
        ASSERT_NE(controller, nullptr);
        helper->onAirplaneLoaded.Connect([this] { ++loads; });
        helper->onAirplanePaused.Connect([this](bool paused) { pauses.push_back(paused); });
    }

    StubIcon* Icon(AirplaneTagName tag) {
        auto* icon = Make("Icon")->AddComponent<StubIcon>();
        icon->tag = tag;
        return icon;
    }
    FriendArmorController* ArmorOf(const std::string& child) {
        for (auto* armor : player->GetComponentsInChildren<FriendArmorController>(true))
            if (armor->gameObject().name() == child) return armor;
        ADD_FAILURE() << "no armor " << child;
        return nullptr;
    }

    engine::GameObject* player = nullptr;
    Controllers::MainAirplaneControlHelper* helper = nullptr;
    Controllers::MainAirplaneController* controller = nullptr;
    engine::Rigidbody2D* body_ = nullptr;
    StubDisplay display;
    int loads = 0;
    std::vector<bool> pauses;
};

}  // namespace hub_test

#pragma once
// A hangar's airplane panels (one per airplane type, the jet's with its picture instead of an upgrade screen), each
// with its canvas groups and an airplane animator whose state names the last trigger it received. Each upgrade
// screen is the shipped one of its airplane, over the shipped upgrade tables.
#include <array>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/hangar/AirplaneNavigationPanel.h"
#include "tests/menu/modes/ModesFixture.h"

namespace menu_testing {

/// Seconds the airplane animator stays in its shown state: the wait of a slide out.
inline constexpr float kShownLength = 0.5f;

inline std::shared_ptr<engine::AnimatorController> TriggerNamingController(std::initializer_list<const char*> triggers,
                                                                          const char* initial, float initialLength) {
    auto json = engine::Json::parse(R"({"parameters": [], "layers": [{"name": "Base Layer", "states": [],
                                        "anyStateTransitions": []}]})");
    auto& layer = json["layers"][0];
    layer["defaultState"] = initial;
    layer["states"].push_back({{"name", initial}, {"length", initialLength}, {"loop", true}});
    for (const char* trigger : triggers) {
        json["parameters"].push_back({{"name", trigger}, {"type", "Trigger"}});
        layer["states"].push_back({{"name", trigger}, {"length", initialLength}, {"loop", true}});
        layer["anyStateTransitions"].push_back(
            {{"destinationState", trigger}, {"conditions", {{{"mode", "If"}, {"parameter", trigger}}}}});
    }
    return std::make_shared<engine::AnimatorController>(engine::FromJson<engine::AnimatorController>(json));
}

class HangarFixture : public ModesFixture {
public:
    using AirplaneType = ::Game::Airplane::Params::AirplaneType;
    using Panel = ::Menu::UI::Hangar::AirplaneNavigationPanel;

    struct PanelParts {
        Panel* panel = nullptr;
        engine::CanvasGroup* navigation = nullptr;
        engine::CanvasGroup* upgrade = nullptr;
        engine::CanvasGroup* params = nullptr;
        engine::Animator* animator = nullptr;
        ::Menu::UI::Upgrades::UpgradeAirplaneControl* screen = nullptr;
        /// The last trigger the airplane animator took ("Shown" before any).
        std::string LastTrigger() const { return animator->currentStateName(0); }
    };

    /// Eight inactive panels under `parent`; registered as the menu load's panels when `registerThem`.
    void MakePanels(engine::GameObject* parent, bool registerThem = true) {
        engine::AssetFolder::SetRoot(WINGLINE_SOURCE_DIR "/assets");
        if (!tables) tables = engine::Instantiate(engine::Resources::LoadOrThrow("UI/UpgradeTables"));
        for (int i = 0; i < 8; ++i) {
            const auto type = static_cast<AirplaneType>(i);
            auto* object = Make("Panel" + std::to_string(i), parent);
            object->SetActive(false);
            auto& parts = panels[i];
            if (type == AirplaneType::JetFight) {
                auto* jet = object->AddComponent<::Menu::UI::Hangar::JetFightNavigationPanel>();
                auto* plane = Make("Plane", object);
                jet->planeObject = engine::Ref<engine::GameObject>(plane);
                parts.panel = jet;
                parts.animator = plane->AddComponent<engine::Animator>();
            } else {
                parts.panel = object->AddComponent<Panel>();
                auto* upgrade = engine::Instantiate(
                    engine::Resources::LoadOrThrow("UI/UpgradeScreens/" + ::Settings::EnumName(type)), object);
                upgrade->set_name("Upgrade");
                parts.screen = upgrade->GetComponent<::Menu::UI::Upgrades::UpgradeAirplaneControl>();
                parts.panel->upgradeAirplaneController = engine::Ref<::Menu::UI::Upgrades::UpgradeAirplaneControl>(parts.screen);
                parts.animator = upgrade->AddComponent<engine::Animator>();
                parts.upgrade = upgrade->AddComponent<engine::CanvasGroup>();
                parts.params = Make("Params", upgrade)->AddComponent<engine::CanvasGroup>();
                parts.panel->upgradePanelCanvasGroupController.CanvasGroup = parts.upgrade;
                parts.panel->upgradeUiParamsCanvasGroupController.CanvasGroup = parts.params;
            }
            parts.panel->type = type;
            parts.animator->controller = engine::AssetRef<engine::AnimatorController>(
                "Slide", TriggerNamingController({"AppearLeft", "AppearRight", "DisappearLeft", "DisappearRight"},
                                                 "Shown", kShownLength));
            parts.navigation = object->AddComponent<engine::CanvasGroup>();
            parts.panel->navigationPanelCanvasGroupController.CanvasGroup = parts.navigation;
            if (registerThem) Panel::Register(*parts.panel);
        }
    }
    /// A fresh runtime and record, for a table of cases that each need a whole hangar.
    virtual void Restart() {
        TearDown();
        holder = nullptr;
        record.reset();
        panels = {};
        tables = nullptr;
        SetUp();
    }
    PanelParts& PanelOf(AirplaneType type) { return panels[static_cast<std::size_t>(type)]; }

    std::array<PanelParts, 8> panels{};
    engine::GameObject* tables = nullptr;
};

}  // namespace menu_testing

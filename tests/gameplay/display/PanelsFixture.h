#pragma once
// The end panels' and in-flight panels' set-up: a game scene's loaded records and launch record, the scene loads
// captured instead of made, every cloud save and `LockPause` counted into one ordered journal, and helpers for
// the widgets a panel writes to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/core/EventManager.h"
#include "foundation/launch/SceneLoader.h"
#include "gameplay/display/GameEndPanelButton.h"
#include "services/ads/CasAdvertisementManager.h"
#include "services/ads/LocalAdService.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace panels_test {

using namespace scenario_test;
using SceneOrder = Core::SceneLoader::SceneOrder;

class PanelsFixture : public ScenarioFixture {
public:
    void SetUp() override {
        ScenarioFixture::SetUp();
        MakeServices();
        Core::SceneLoader::SetLoadFunction([this](int index) {
            loadedScenes.push_back(index);
            journal.push_back("load " + std::to_string(index));
        });
        manager->onCloudSave.Connect([this] { journal.push_back("save"); });
        Core::EventManager::AddHandler(
            Core::EventType::LockPause,
            Core::EventHandler::Keyed(this, [this](const Core::EventArgs&) { journal.push_back("lock"); }));
    }
    void TearDown() override {
        Core::EventManager::RemoveHandler(Core::EventType::LockPause, Core::EventHandler::Keyed(this, {}));
        Core::SceneLoader::SetLoadFunction({});
        ScenarioFixture::TearDown();
    }

    engine::Text* MakeText(const std::string& name, engine::GameObject* parent = nullptr) {
        return Make(name, parent)->AddComponent<engine::Text>();
    }
    /// A button with a canvas group whose hide settings make it unusable.
    Game::Display::GameEndPanelButton MakeButton(const std::string& name, engine::GameObject* parent = nullptr) {
        auto* object = Make(name, parent);
        Game::Display::GameEndPanelButton button;
        button.button = engine::Ref<engine::Button>(object->AddComponent<engine::Button>());
        button.canvasGroupControl.CanvasGroup =
            engine::Ref<engine::CanvasGroup>(object->AddComponent<engine::CanvasGroup>());
        return button;
    }
    static bool IsShown(const Game::Display::GameEndPanelButton& button) {
        const auto* group = button.canvasGroupControl.CanvasGroup.Get();
        return group && group->interactable && group->alpha > 0.0f;
    }
    /// An object that starts hidden, as a panel does in scene data.
    engine::GameObject* MakeHidden(const std::string& name, engine::GameObject* parent = nullptr) {
        auto* object = Make(name, parent);
        object->SetActive(false);
        return object;
    }

    /// The run's ad manager on the local ad service, started, with the outcomes of the next shows. Without it every
    /// rewarded request is refused.
    Services::Ads::LocalAdService* StartAds(std::vector<Services::Ads::LocalAdScriptStep> script) {
        auto* root = MakeHidden("CasAdvertisementManager");
        auto* ads = root->AddComponent<Services::Ads::CasAdvertisementManager>();
        auto* serviceObject = Make("AdService", root);
        auto* service = serviceObject->AddComponent<Services::Ads::LocalAdService>();
        service->script = std::move(script);
        ads->managerAdObject = engine::Ref<engine::GameObject>(serviceObject);
        root->SetActive(true);
        ads->Initialize();
        Step(2);
        EXPECT_NE(ads->RewardedQueue(), nullptr);
        return service;
    }
    static Services::Ads::LocalAdScriptStep Rewarded(int delayFrames = 3) {
        return {Services::Ads::LocalAdOutcome::RewardThenClose, delayFrames};
    }
    static Services::Ads::LocalAdScriptStep ClosedWithoutReward() {
        return {Services::Ads::LocalAdOutcome::CloseWithoutReward, 2};
    }

    std::vector<int> loadedScenes;
    /// "lock", "save", "load <index>" and whatever a test adds, in order.
    std::vector<std::string> journal;
};

}  // namespace panels_test

/*
 * Offers boosters before a flight, then hands the choice to the airplane and queues explanation
 * cards. Initialize decides whether the panel appears; Start builds the type-to-card tables that
 * the later steps read and gives each card a callback to OnAnySelected. OnContinue either closes
 * the panel or starts two independent jobs: SetUpAirplaneBoosters, which waits for the airplane,
 * and StartExplanations, which walks its own shared queue.
 */
#include "gameplay/display/BoosterStartPanel.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "aircraft/boosters/BoostersController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/MainSettingsManager.h"

namespace Game::Display {

namespace {

using Airplane::Controls::Controllers::MainAirplaneControlHelper;
using ::Game::Params::CompanyMode;
using ::Game::Params::GameMode;
using Settings::Game::Models::BaseBoosterModel;

Settings::Game::Models::BoostersInfo& Boosters() { return Settings::MainSettingsManager::GameSettings().boostersInfo; }

// Pairs a card with the model to mark once that card is tapped.
struct Explanation {
    engine::Ref<BoosterTutorialPanel> card;
    std::shared_ptr<BaseBoosterModel> model;
};

// One card at a time: each tap marks its booster explained, then shows the next. Held by the callbacks alone, so
// it goes on after the pick panel closed.
void ShowExplanations(std::shared_ptr<std::vector<Explanation>> queue, std::size_t index) {
    // Loops only past cards that no longer exist, leaving their models unmarked. The first live
    // card ends the loop, and its callback resumes at index + 1.
    for (; index < queue->size(); ++index) {
        auto* card = (*queue)[index].card.Get();
        if (!card) continue;
        // Capturing the shared queue by value keeps it alive between taps, and nothing of the
        // panel is captured.
        card->ShowTutorial([queue, index] {
            (*queue)[index].model->SetTutorialShown(true);
            ShowExplanations(queue, index + 1);
        });
        return;
    }
}

}  // namespace

std::int16_t BoosterStartPanel::SortId() const { throw std::logic_error("Not used"); }

bool BoosterStartPanel::CheckMode() {
    const auto& launch = Menu::Settings::GameLoadParams::Settings();
    const CompanyMode mode = launch.GetStoryMode().GetCompanyMode();
    return launch.GetGameMode() == GameMode::Company &&
           (mode == CompanyMode::Base || mode == CompanyMode::LevelSelection);
}

bool BoosterStartPanel::CheckEnable() { return Boosters().ContributeToActivate(); }

void BoosterStartPanel::Initialize() {
    // The order matters: CheckEnable also counts the flight towards activation, so
    // short-circuiting keeps flights in other modes from being counted.
    if (CheckMode() && CheckEnable()) gameObject().SetActive(true);
}

void BoosterStartPanel::Start() {
    const engine::Ref<BoosterStartPanel> self(this);
    if (auto* button = continueButton.Get())
        button->onClick.AddListener([self] {
            if (auto* panel = self.Get()) panel->OnContinue();
        });
    // Kept as an ordered list of pairs because StartExplanations walks it to set the order in
    // which cards are explained.
    _startObjectsMap = {{BoosterTypes::ReactiveForce, reactiveBoosterStartObject},
                        {BoosterTypes::Rockets, rocketsBoosterStartObject},
                        {BoosterTypes::TimeFreeze, timeFreezeStartObject}};
    _tutorialPanelsMap = {{BoosterTypes::ReactiveForce, reactiveForceTutorialPanel},
                          {BoosterTypes::Rockets, rocketsTutorialPanel},
                          {BoosterTypes::TimeFreeze, freezeTimeTutorialPanel}};
    // Cards whose reference is empty are skipped, so a scene may leave out a booster.
    for (auto& [type, card] : _startObjectsMap)
        if (auto* live = card.Get())
            live->Initialize([self] {
                if (auto* panel = self.Get()) panel->OnAnySelected();
            });
    bool anyWithoutStock = false;
    // One offered model with a count of 0 or less is enough to show the advice.
    for (const auto& model : Boosters().GetAvailableModels())
        if (model && model->Count() <= 0) anyWithoutStock = true;
    if (auto* advice = adviceObject.Get()) advice->SetActive(anyWithoutStock);
}

void BoosterStartPanel::OnAnySelected() {
    _anyBoosterChosen = true;
    // Shows the label at index 1 and hides the others; repeating this for a second chosen card
    // changes nothing.
    for (std::size_t i = 0; i < startButtonTexts.size(); ++i)
        if (auto* label = startButtonTexts[i].Get()) label->SetActive(i == 1);
}

void BoosterStartPanel::OnContinue() {
    if (!_anyBoosterChosen) {
        gameObject().SetActive(false);
        return;
    }
    StartCoroutine(SetUpAirplaneBoosters());
    StartExplanations();
}

engine::Routine BoosterStartPanel::SetUpAirplaneBoosters() {
    // The cards are read only after this wait, so the choice is taken as it stands when the
    // airplane has loaded.
    co_await MainAirplaneControlHelper::LoadAwait();
    std::map<BoosterTypes, bool> taken;
    // Each active type gets an entry, false when its card is missing or was not chosen. If only
    // rockets were picked, rockets maps to true and the other active types to false.
    for (const BoosterTypes type : Boosters().ActiveTypes()) {
        bool chosen = false;
        for (const auto& [cardType, card] : _startObjectsMap)
            if (cardType == type && card.Get()) chosen = card.Get()->IsActive();
        taken[type] = chosen;
    }
    if (auto* hub = MainAirplaneControlHelper::Instance())
        if (auto* boosters = hub->BoostersController()) boosters->SetUp(taken);
    // Reached even when the hub or its boosters controller is missing, so the panel still closes.
    gameObject().SetActive(false);
}

void BoosterStartPanel::StartExplanations() {
    auto queue = std::make_shared<std::vector<Explanation>>();
    for (const auto& [type, card] : _startObjectsMap) {
        auto* live = card.Get();
        std::shared_ptr<BaseBoosterModel> model;
        // The order of these tests is needed: the lookup fills model, and TutorialShown may be
        // called only after it succeeds.
        if (!live || !live->IsActive() || !Boosters().TryGetBoosterModel(type, model) || model->TutorialShown())
            continue;
        for (const auto& [panelType, panel] : _tutorialPanelsMap)
            if (panelType == type) queue->push_back({panel, model});
    }
    // An empty queue is fine here; the loop ends at once and no card is shown.
    ShowExplanations(queue, 0);
}

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::BoosterStartPanel, engine::Behaviour, continueButton, startButtonTexts, adviceObject,
                 reactiveBoosterStartObject, rocketsBoosterStartObject, timeFreezeStartObject,
                 reactiveForceTutorialPanel, rocketsTutorialPanel, freezeTimeTutorialPanel)

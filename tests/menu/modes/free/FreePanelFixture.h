/*
 * Builds one free-flight panel and gives tests short calls to drive and read it. `SetUp` stops the
 * clock, loads a record and wires the objects; `Mission` then writes the record, `Open` and
 * `Close` switch the panel and run a frame, and the reading helpers turn active flags into a word
 * or an index. States that should exclude each other get distinct results when they overlap, so a
 * comparison with a single state fails.
 */
#pragma once
// A free-flight panel as the menu scene builds it (counts, the three status objects, a card of 25 descriptions
// with its accept button and active marker, the developer selector) over a fresh progress record, with the clock
// stopped at a known UTC time.
#include <chrono>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/settings/ModeInfos.h"
#include "menu/modes/free/DeveloperMissionSelector.h"
#include "menu/modes/free/FreePanelController.h"
#include "menu/modes/free/MissionAwaitController.h"
#include "menu/modes/free/MissionStatusController.h"
#include "menu/modes/free/MissionUiController.h"
#include "tests/menu/modes/ModesFixture.h"

namespace menu_testing {

class FreePanelFixture : public ModesFixture {
public:
    using Clock = std::chrono::system_clock;
    using Status = Settings::Game::Models::MissionStatusTypes;

    // The order counts: the clock is fixed before a record is created, and the record exists
    // before the panel is built.
    void SetUp() override {
        ModesFixture::SetUp();
        now = std::chrono::sys_days{std::chrono::year{2026} / 3 / 5} + std::chrono::hours{14};
        // The lambda reads the field when called and keeps no copy, so a test moves time by
        // changing `now`.
        engine::Clock::SetSource([this] { return now; });
        // Checkpoint 21 means all twenty company legs are flown.
        Use({.checkpoint = 21});
        Build();
    }

    // Refers into the current record, so fetch it again after another `Use`.
    Settings::Game::Models::FreeModeInfo& Info() { return record->gameModeInfos.freeModeInfo; }
    /// The record at mission `index` with `status`, accepted `agoSeconds` before now.
    void Mission(int index, Status status, std::int64_t agoSeconds) {
        Info().SetMissionIndex(index);
        Info().SetMissionStatus(status);
        // With the clock at 14:00, 3600 gives an accept time of 13:00. A larger value means an
        // older mission, and 0 means accepted this moment.
        Info().SetAcceptedDayTime(std::chrono::floor<std::chrono::milliseconds>(now) - std::chrono::seconds(agoSeconds));
    }
    void Open() {
        panelObject->SetActive(true);
        Step();
    }
    void Close() {
        panelObject->SetActive(false);
        Step();
    }
    /// Which of the status objects show: "done", "wait", "card", joined by "+".
    std::string Shown() const {
        std::string shown;
        // The names follow the order of `StatusMissionObjects`: all done, wait, card. The loop
        // indexes this array by the position in that list, so a fourth object there would need a
        // fourth name.
        const char* names[] = {"done", "wait", "card"};
        const auto objects = status->StatusMissionObjects();
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->activeSelf()) shown += (shown.empty() ? "" : "+") + std::string(names[i]);
        return shown.empty() ? "none" : shown;
    }
    /// The card's shown status: "accept", "active", both or none.
    std::string CardStatus() const {
        // `activeSelf` is the object's own flag and does not tell whether its parent is on, so
        // check `Shown` for "card" as well.
        const bool accept = acceptButton->gameObject().activeSelf();
        const bool active = activeMarker->activeSelf();
        return accept && active ? "both" : accept ? "accept" : active ? "active" : "none";
    }
    /// The index of the description the card shows, or -1.
    int ShownDescription() const {
        int shown = -1;
        // A second active description turns the result into -2, and further ones leave it there,
        // so several at once never look like a valid index.
        for (std::size_t i = 0; i < descriptions.size(); ++i)
            if (descriptions[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }

    Clock::time_point now;
    engine::GameObject* panelObject = nullptr;
    Menu::UI::Modes::Free::FreePanelController* panel = nullptr;
    Menu::UI::Modes::Free::MissionStatusController* status = nullptr;
    Menu::UI::Modes::Free::Mission::MissionAwaitController* countdown = nullptr;
    Menu::UI::Modes::Free::Mission::MissionUiController* card = nullptr;
    Menu::UI::Modes::Free::DeveloperMissionSelector* selector = nullptr;
    engine::Text* completed = nullptr;
    engine::Text* maximum = nullptr;
    engine::Text* timerText = nullptr;
    engine::Button* acceptButton = nullptr;
    engine::GameObject* activeMarker = nullptr;
    engine::GameObject* allDone = nullptr;
    engine::InputField* input = nullptr;
    engine::Button* setUpButton = nullptr;
    // The position in this list is the mission index.
    std::vector<engine::GameObject*> descriptions;

private:
    // Objects are created switched off where the controllers decide about them, so whatever a test
    // finds on was put there by opening the panel. The panel stays off until `Open`, when all
    // references are in place.
    void Build() {
        panelObject = Make("FreePanel");
        panelObject->SetActive(false);
        completed = Make("Completed", panelObject)->AddComponent<engine::Text>();
        maximum = Make("Max", panelObject)->AddComponent<engine::Text>();

        auto* statusObject = Make("Status", panelObject);
        status = statusObject->AddComponent<Menu::UI::Modes::Free::MissionStatusController>();
        allDone = Make("AllDone", statusObject);
        allDone->SetActive(false);

        auto* waitObject = Make("Wait", statusObject);
        waitObject->SetActive(false);
        countdown = waitObject->AddComponent<Menu::UI::Modes::Free::Mission::MissionAwaitController>();
        timerText = Make("Time", waitObject)->AddComponent<engine::Text>();
        countdown->timerText = timerText;

        auto* cardObject = Make("Card", statusObject);
        cardObject->SetActive(false);
        card = cardObject->AddComponent<Menu::UI::Modes::Free::Mission::MissionUiController>();
        // Twenty-five descriptions give the indices 0 to 24 and match the "/25" the panel shows as
        // its maximum.
        for (int i = 0; i < 25; ++i) {
            descriptions.push_back(Make("Description" + std::to_string(i), cardObject));
            descriptions.back()->SetActive(false);
            card->missionObjectsList.emplace_back(descriptions.back());
        }
        acceptButton = Make("Accept", cardObject)->AddComponent<engine::Button>();
        // Both the button and the marker below start off, so the card has to switch on the one
        // that fits the status.
        acceptButton->gameObject().SetActive(false);
        activeMarker = Make("Active", cardObject);
        activeMarker->SetActive(false);
        card->acceptButton = acceptButton;
        card->activeStatusObject = activeMarker;

        // These three are the objects `Shown` reports on, and exactly one of them should be on
        // while the panel is open.
        status->allMissionCompleted = allDone;
        status->newMissionAwaitController = countdown;
        status->missionUiController = card;

        auto* selectorObject = Make("Developer", panelObject);
        // Stays off unless the panel finds a developer in the record.
        selectorObject->SetActive(false);
        selector = selectorObject->AddComponent<Menu::UI::Modes::Free::DeveloperMissionSelector>();
        input = Make("Input", selectorObject)->AddComponent<engine::InputField>();
        setUpButton = Make("SetUp", selectorObject)->AddComponent<engine::Button>();
        selector->levelInputField = input;
        selector->setUpButton = setUpButton;

        // Added last, when the texts, the status controller and the selector it refers to exist.
        panel = panelObject->AddComponent<Menu::UI::Modes::Free::FreePanelController>();
        panel->completedMissionCountText = completed;
        panel->maxMissionCountText = maximum;
        panel->missionStatusController = status;
        panel->developerMissionSelector = selector;
    }
};

}  // namespace menu_testing

/*
 * Decides when the advertising panel is due, shows it with its video, and handles its close and
 * store buttons. `TryShowPanel` keeps its state in the progress record, so the first showing and
 * the flight count at that time outlast the panel object. The button listeners live from
 * `OnEnable` to `OnDisable`.
 */
#include "menu/hangar/CorvessaPanel.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"

namespace Menu::UI::Hangar {

bool CorvessaPanel::TryShowPanel() {
    const auto& progress = ::Settings::CurrentRecords::Progress();
    if (!progress) throw std::logic_error("CorvessaPanel: no progress record is loaded");
    auto& firstRun = progress->firstRunInfo;
    const auto flights = progress->statistics.FlightsCount();
    // The first showing does not ask the config; it stores the current flight count as the base
    // for later ones.
    if (!firstRun.IsCorvessaPanelShown()) {
        ShowPanel();
        firstRun.SetFlightsOnPanelFirstShown(flights);
        firstRun.SetIsCorvessaPanelShown(true);
        return true;
    }
    const auto* config = panelShowFlightsConfig.Get();
    // Counts from the first showing: shown first at 3 flights and asked at 8, the config is given
    // 5. Without a config the panel does not come back by itself.
    if (!config || !config->IsCorrectFlightToShow(flights - firstRun.FlightsOnPanelFirstShown())) return false;
    ShowPanel();
    return true;
}

void CorvessaPanel::ShowPanel() {
    if (auto* panel = panelOrigin.Get()) panel->gameObject().SetActive(true);
    if (auto* video = videoPlayer.Get()) video->Play();
}

void CorvessaPanel::ClosePanel() {
    if (auto* panel = panelOrigin.Get()) panel->gameObject().SetActive(false);
    if (auto* video = videoPlayer.Get()) video->Stop();
}

void CorvessaPanel::GoToStore() {
    engine::Application::OpenURL(storeUrl);
    ClosePanel();
}

void CorvessaPanel::OnEnable() {
    // An object that is not the registered singleton wires nothing, so one click is not handled
    // twice.
    if (!IsRegisteredInstance()) return;
    const engine::Ref<CorvessaPanel> self(this);
    if (auto* button = closeButton.Get()) {
        wiredClose_ = closeButton;
        closeListener_ = button->onClick.AddListener([self] {
            if (auto* panel = self.Get()) panel->ClosePanel();
        });
    }
    if (auto* button = gotoStore.Get()) {
        wiredStore_ = gotoStore;
        storeListener_ = button->onClick.AddListener([self] {
            if (auto* panel = self.Get()) panel->GoToStore();
        });
    }
}

void CorvessaPanel::OnDisable() {
    // The wired references remember which buttons got the listeners, even if the public fields
    // were changed since; they are empty when nothing was wired.
    if (auto* button = wiredClose_.Get()) button->onClick.RemoveListener(closeListener_);
    if (auto* button = wiredStore_.Get()) button->onClick.RemoveListener(storeListener_);
    wiredClose_ = {};
    wiredStore_ = {};
    if (auto* video = videoPlayer.Get()) video->Stop();
}

}  // namespace Menu::UI::Hangar

WL_DEFINE_FIELDS(Menu::UI::Hangar::CorvessaPanel, Core::Singleton<Menu::UI::Hangar::CorvessaPanel>, panelOrigin,
                 panelShowFlightsConfig, closeButton, gotoStore, videoPlayer, storeUrl)

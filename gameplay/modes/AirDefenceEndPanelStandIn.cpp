/*
 * Fills the texts from the live scene controller, wires the button and switches the page on, then
 * keeps the given scene until Return loads it. Two flags guard the order: Return does nothing
 * before a ShowPanel, and after one only its first call counts.
 */
#include "gameplay/modes/AirDefenceEndPanelStandIn.h"

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "gameplay/modes/AirDefenceSceneController.h"

namespace Game::Modes {

void AirDefenceEndPanelStandIn::ShowPanel(bool success, Core::SceneLoader::SceneOrder scene, Action beforeOpen) {
    _success = success;
    _scene = scene;
    _left = false;
    // Runs before the times are read below, so a change it makes to them is still shown.
    if (beforeOpen) beforeOpen();
    if (const auto* mode = AirDefenceSceneController::Instance()) {
        if (auto* text = currentAlive.Get()) text->text = AirDefenceSceneController::TimeText(mode->AliveTime());
        if (auto* text = recordAlive.Get()) text->text = AirDefenceSceneController::TimeText(mode->RecordTime());
    }
    if (auto* button = returnButton.Get()) {
        const engine::Ref<AirDefenceEndPanelStandIn> self(this);
        // Drops the handler of an earlier opening, so a repeated ShowPanel does not stack
        // handlers.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (auto* panel = self.Get()) panel->Return();
        });
    }
    if (auto* shown = page.Get())
        shown->SetActive(true);
    else
        gameObject().SetActive(true);
    _shown = true;
    engine::Log::Info("[AirDefence]: end panel shown, survived " +
                      (currentAlive.Get() ? currentAlive.Get()->text : std::string("?")) + ", record " +
                      (recordAlive.Get() ? recordAlive.Get()->text : std::string("?")));
}

void AirDefenceEndPanelStandIn::Return() {
    if (!_shown || _left) return;
    _left = true;
    if (auto* button = returnButton.Get()) button->gameObject().SetActive(false);
    Core::SceneLoader::LoadScene(_scene);
}

}  // namespace Game::Modes

WL_DEFINE_FIELDS(Game::Modes::AirDefenceEndPanelStandIn, engine::Behaviour, currentAlive, recordAlive, returnButton,
                 page)

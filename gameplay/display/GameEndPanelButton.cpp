/*
 * Hides a button and its attached objects in one call, so panels need not track those objects;
 * empty references are skipped.
 */
#include "gameplay/display/GameEndPanelButton.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Display {

void GameEndPanelButton::SetActive(bool value) {
    canvasGroupControl.SetActive(value);
    if (value) return;
    for (auto& object : disableObjects)
        if (auto* live = object.Get()) live->SetActive(false);
}

}  // namespace Game::Display

WL_DEFINE_RECORD(Game::Display::GameEndPanelButton, button, disableObjects, canvasGroupControl)

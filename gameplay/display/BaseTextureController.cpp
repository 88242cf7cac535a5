/*
 * Picks which texture set is visible from the remaining surface share and latches once the last
 * stage is reached. EnableTexture, EnableDestroyTexture and ResetState all switch sets through
 * ShowOnly, while ShownTexture reads the state back from the objects themselves.
 */
#include "gameplay/display/BaseTextureController.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Display {

void BaseTextureController::EnableTexture(float fraction) {
    for (std::size_t i = 0; i < cutoffs.size(); ++i) {
        // With cutoffs 0.7, 0.3 and 0, a fraction of 0.5 fails the first and stops at index 1. The
        // negated test also skips NaN.
        if (!(fraction >= cutoffs[i])) continue;
        ShowOnly(i);
        if (i + 1 == cutoffs.size()) LockSurfaceArmorTextureChange = true;
        return;
    }
}

void BaseTextureController::EnableDestroyTexture() {
    // The empty check matters because size() - 1 on an empty list would wrap to a huge index.
    if (LockSurfaceArmorTextureChange || textures.empty()) return;
    ShowOnly(textures.size() - 1);
    LockSurfaceArmorTextureChange = true;
}

bool BaseTextureController::ResetState() {
    LockSurfaceArmorTextureChange = false;
    if (!textures.empty()) ShowOnly(0);
    return true;
}

int BaseTextureController::ShownTexture() const {
    int shown = -1;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const auto* set = textures[i].Get();
        if (!set || !set->activeSelf()) continue;
        // A second active set makes the answer ambiguous, so the search gives up.
        if (shown != -1) return -1;
        shown = static_cast<int>(i);
    }
    return shown;
}

void BaseTextureController::ShowOnly(std::size_t index) {
    for (std::size_t i = 0; i < textures.size(); ++i)
        if (auto* set = textures[i].Get()) set->SetActive(i == index);
}

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::BaseTextureController, engine::Behaviour, textures, cutoffs,
                 LockSurfaceArmorTextureChange)

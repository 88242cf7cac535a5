/*
 * Decides at a hangar opening whether to advertise a shop section, and sets the pop-up to match.
 * The object switched on and the section returned come from the same list entry, so the advert and
 * the shop agree.
 */
#include "menu/hangar/ShopAttractionController.h"

#include <stdexcept>
#include <string>

#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"

namespace Menu::UI::Hangar {

void ShopAttractionController::Awake() { CheckAttractObjects(); }

// Run at Awake to report an empty list early, and again before the draw, which needs at least one
// entry to index.
void ShopAttractionController::CheckAttractObjects() const {
    if (attractObjects.empty())
        throw std::runtime_error("ShopAttractionController '" + gameObject().name() +
                                 "': attractObjects is empty, there is no shop section to advertise");
}

ShopSection ShopAttractionController::OpenSection() {
    const auto& progress = ::Settings::CurrentRecords::Progress();
    if (!progress) throw std::logic_error("ShopAttractionController: no progress record is loaded");
    if (!progress->statistics.NewHangarOpen()) {
        if (auto* group = canvasGroup.Get()) {
            group->alpha = 0.0f;
            group->interactable = false;
            group->blocksRaycasts = false;
        }
        return ShopSection::Best;
    }
    CheckAttractObjects();
    // The result is used directly as an index, so the upper bound must be exclusive: three entries
    // give 0, 1 or 2.
    const int chosen = engine::Random::Range(0, static_cast<int>(attractObjects.size()));
    // Switching the others off also clears the advert left from an earlier opening.
    for (int i = 0; i < static_cast<int>(attractObjects.size()); ++i)
        if (auto* object = attractObjects[i].value.Get()) object->SetActive(i == chosen);
    if (auto* group = canvasGroup.Get()) {
        group->alpha = 1.0f;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    return attractObjects[chosen].key;
}

}  // namespace Menu::UI::Hangar

WL_DEFINE_RECORD(Menu::UI::Hangar::ShopAttractionController::ShopSectionAttractObject, key, value)
WL_DEFINE_FIELDS(Menu::UI::Hangar::ShopAttractionController, engine::Behaviour, attractObjects, canvasGroup)

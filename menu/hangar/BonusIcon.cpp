/*
 * Shows a bonus icon once enough flights are flown and records the action as done when the player
 * accepts. `Start` wires the accept buttons, `Initialize` is run with the flight count at each
 * hangar opening, and `Accept` passes that stored count on. All three go through `Info`, which
 * finds the action's entry in the current progress record.
 */
#include "menu/hangar/BonusIcon.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"

namespace Menu::UI::Hangar {

using ::Settings::Game::Models::BonusActionInfo;

BonusActionInfo& BonusIcon::Info() {
    const auto& progress = ::Settings::CurrentRecords::Progress();
    if (!progress) throw std::logic_error("BonusIcon '" + gameObject().name() + "': no progress record is loaded");
    auto infos = progress->firstRunInfo.BonusActionInfos();
    if (infoIndex_ < 0) {
        for (std::size_t i = 0; i < infos.size(); ++i) {
            if (infos[i].Type() == type) {
                infoIndex_ = static_cast<std::int32_t>(i);
                break;
            }
        }
    }
    // Tested on every call, as the record may have been replaced since the position was found: a
    // position out of range or holding another type is an error, not a reason to search again.
    if (infoIndex_ < 0 || static_cast<std::size_t>(infoIndex_) >= infos.size() || infos[infoIndex_].Type() != type)
        throw std::runtime_error("BonusIcon '" + gameObject().name() + "': the progress record has no bonus action " +
                                 std::to_string(static_cast<int>(type)));
    return infos[infoIndex_];
}

void BonusIcon::Start() {
    Info();  // a missing record is an error now, not a crash on the first accept
    for (const auto& ref : acceptButtons) {
        auto* button = ref.Get();
        if (!button) continue;
        const auto id = button->onClick.AddListener([self = engine::Ref<BonusIcon>(this)] {
            if (auto* icon = self.Get()) icon->Accept();
        });
        // The reference is kept with the listener's id, so `OnDestroy` removes exactly what was
        // added here.
        wirings_.push_back({ref, id});
    }
}

void BonusIcon::OnDestroy() {
    for (const auto& wiring : wirings_)
        if (auto* button = wiring.button.Get()) button->onClick.RemoveListener(wiring.id);
    wirings_.clear();
}

void BonusIcon::Initialize(std::int32_t flightsCount) {
    // Stored before the early return because `Accept` needs it even for an icon the scene left
    // visible below its count.
    flightsCount_ = flightsCount;
    auto& info = Info();
    if (flightsCount < static_cast<std::int32_t>(type)) return;
    if (!info.Done()) gameObject().SetActive(true);
}

void BonusIcon::Accept() {
    Info().Invoke(flightsCount_);
    gameObject().SetActive(false);
}

}  // namespace Menu::UI::Hangar

WL_DEFINE_FIELDS(Menu::UI::Hangar::BonusIcon, engine::Behaviour, ("bonusType", type), acceptButtons)

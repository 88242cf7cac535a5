/*
 * Holds the switches of one stage: PrepareLockers turns the lock list into a map that Locked
 * reads, while Activate and Deactivate flip the same objects and then run their own callbacks.
 * PrepareLockers has to run first, since an unfilled map reports every control as unlocked.
 */
#include "gameplay/tutorials/TutorialBStateInfo.h"

#include <stdexcept>

#include "engine/scene/FieldCodec.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Tutorials {

// Clearing lets the map be rebuilt after the list changes. emplace refuses an existing key, so a
// second Bomb entry throws even if both entries agree.
void TutorialBStateInfo::PrepareLockers() {
    _lockersMap.clear();
    for (const auto& locker : lockers)
        if (!_lockersMap.emplace(locker.type, locker.locked).second)
            throw std::invalid_argument("A tutorial stage lists the locker '" + Settings::EnumName(locker.type) +
                                        "' twice");
}

void TutorialBStateInfo::Activate() const {
    for (const auto& object : uiObjects)
        if (auto* each = object.Get()) each->SetActive(true);
    for (const auto& callback : activateCallbacks) callback();
}

void TutorialBStateInfo::Deactivate() const {
    for (const auto& object : uiObjects)
        if (auto* each = object.Get()) each->SetActive(false);
    for (const auto& callback : deactivateCallbacks) callback();
}

bool TutorialBStateInfo::Locked(ButtonLockerType type) const {
    const auto found = _lockersMap.find(type);
    return found != _lockersMap.end() && found->second;
}

}  // namespace Game::Tutorials

WL_DEFINE_RECORD(Game::Tutorials::TutorialBStateInfo::ControlStateInfo, enable, state)
WL_DEFINE_RECORD(Game::Tutorials::TutorialBStateInfo, tutorialUiPanel, uiObjects, lockers, closeUiPanelButtons,
                 forceStateInfo)

/*
 * Holds the first-time flags of the progress record and the bonus offers tied to flight counts.
 * Most setters are one-way latches: the value that would undo the step is ignored, and a real
 * change queues a save of the whole progress record.
 */
#include "foundation/settings/FirstRunInfo.h"

#include "foundation/settings/GameSettings.h"
#include "foundation/settings/SaveRequests.h"

namespace Settings::Game::Models {

// The numeric value of the type is the number of flights required, and a count equal to it passes.
// Calling again after success returns true again and queues another save.
bool BonusActionInfo::Invoke(std::int32_t flightsCount) {
    if (flightsCount < static_cast<std::int32_t>(type_)) return false;
    done_ = true;
    SaveRequests::Call<GameSettings>();
    return true;
}

FirstRunInfo FirstRunInfo::New() {
    FirstRunInfo info;
    info.isFirstMapLoad_ = true;
    info.isFirstMenuLoad_ = true;
    info.isFirstHangarEntry_ = true;
    info.isFirstCompanyLoad_ = true;
    info.isCorvessaPanelShown_ = false;
    info.flightsOnPanelFirstShown_ = 0;
    for (const auto type : {BonusActionTypes::Rate, BonusActionTypes::TellFriend, BonusActionTypes::JoinGroup,
                            BonusActionTypes::OtherGames})
        info.bonusActionInfos_.emplace_back(type);
    info.firebaseEventsInfo = FirebaseEventsInfo::New();
    return info;
}

// Has no test for an already cleared flag, so each call with false queues a save.
void FirstRunInfo::SetIsFirstMapLoad(bool value) {
    if (value) return;
    isFirstMapLoad_ = false;
    SaveRequests::Call<GameSettings>();
}

void FirstRunInfo::SetIsFirstMenuLoad(bool value) {
    if (value || !isFirstMenuLoad_) return;
    isFirstMenuLoad_ = false;
    // For a developer this returns without saving, so the cleared flag relies on the save request
    // below.
    firebaseEventsInfo.RegisterEvent("run");
    SaveRequests::Call<GameSettings>();
}

void FirstRunInfo::SetIsFirstHangarEntry(bool value) {
    if (value || !isFirstHangarEntry_) return;
    isFirstHangarEntry_ = false;
    SaveRequests::Call<GameSettings>();
}

void FirstRunInfo::SetIsFirstCompanyLoad(bool value) {
    if (value || !isFirstCompanyLoad_) return;
    isFirstCompanyLoad_ = false;
    SaveRequests::Call<GameSettings>();
}

// Latches the other way from the flags above: from false to true.
void FirstRunInfo::SetIsCorvessaPanelShown(bool value) {
    if (!value || isCorvessaPanelShown_) return;
    isCorvessaPanelShown_ = true;
    SaveRequests::Call<GameSettings>();
}

// Not a latch: whatever value is passed, even a lower or equal one, is stored and saved.
void FirstRunInfo::SetFlightsOnPanelFirstShown(std::int32_t value) {
    flightsOnPanelFirstShown_ = value;
    SaveRequests::Call<GameSettings>();
}

}  // namespace Settings::Game::Models

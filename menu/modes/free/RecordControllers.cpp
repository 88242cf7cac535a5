/*
 * Connects two views to the result signals of the leaderboard manager, one for the player's own
 * entry and one for the list of leaders. SetActive(true) subscribes once and SetActive(false) or
 * destruction unsubscribes; in between, each result goes through OnResult into the UI data and
 * then to the log. Both keep the manager they subscribed to along with the subscription id,
 * because the id has meaning only for that manager's signal.
 */
#include "menu/modes/free/RecordControllers.h"

#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Menu::UI::Modes::Free::LeaderBoard {

using ::Services::GameService::LeaderBoardManager;
using ::Services::GameService::LeaderRecordResultArgs;
using ::Services::GameService::RequestStatuses;
using ::Services::GameService::SelfRecordResultArgs;

namespace {

/// The debug line of a result; its text form is built defensively, since a failure there must not cost the view.
template <typename Result>
void LogResult(const char* receiver, const Result& result) {
    try {
        engine::Log::Info(std::string(receiver) + " received result:\n" + result.ToString());
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("LeaderRecordResultArgs Serialization error.\n") + error.what());
    }
}

}  // namespace

// ------------------------------------------------------------------------------------------- own entry

SelfRecordController& SelfRecordController::operator=(const SelfRecordController& other) {
    // Copies the scene settings alone. The other object's subscription calls back into that
    // object, and sharing its id would let both try to disconnect it, so this one keeps its own
    // subscription, manager and owner.
    container = other.container;
    uiData = other.uiData;
    return *this;
}

SelfRecordController::~SelfRecordController() { Unsubscribe(); }

void SelfRecordController::SetActive(bool value) {
    // A repeated activation keeps the existing subscription, so a result is not handled twice. If
    // no manager exists, the id stays 0 and a later activation tries again.
    if (value && !subscription_) {
        if (auto* manager = LeaderBoardManager::Instance()) {
            manager_ = manager;
            // The record lives inside its owner: while the owner exists, so does the record.
            subscription_ = manager->onSelfRecordResult.Connect(
                [owner = owner_, self = this](const SelfRecordResultArgs<float>& result) {
                    if (owner.Get()) self->OnResult(result);
                });
        }
    } else if (!value) {
        Unsubscribe();
    }
    // The container follows the requested value even when no manager was there to subscribe to.
    if (auto* object = container.Get()) object->SetActive(value);
}

void SelfRecordController::OnResult(const SelfRecordResultArgs<float>& result) {
    // The view is updated before the log line, so trouble in building the text comes too late to
    // affect it.
    uiData.SetUp(result.CurrentUserInfo);
    LogResult("SelfRecordController", result);
}

void SelfRecordController::Unsubscribe() {
    // The manager may be gone by now; then there is nothing to disconnect and only the local state
    // is cleared.
    if (auto* manager = manager_.Get(); manager && subscription_) manager->onSelfRecordResult.Disconnect(subscription_);
    // A zero id makes a second call do nothing and lets the next activation subscribe afresh.
    subscription_ = 0;
    manager_ = {};
}

// ------------------------------------------------------------------------------------------- leaders

LeadersRecordsController& LeadersRecordsController::operator=(const LeadersRecordsController& other) {
    // As with the own entry, subscription state stays out of the copy.
    leaderUiData = other.leaderUiData;
    loadResultObjects = other.loadResultObjects;
    return *this;
}

LeadersRecordsController::~LeadersRecordsController() { Unsubscribe(); }

void LeadersRecordsController::SetActive(bool value) {
    // Set ahead of the early return, because OnResult consults it before touching the load
    // markers.
    _shouldBeEnabled = value;
    if (value) {
        if (subscription_) return;
        if (auto* manager = LeaderBoardManager::Instance()) {
            manager_ = manager;
            subscription_ = manager->onLeadersRecordResult.Connect(
                [owner = owner_, self = this](const LeaderRecordResultArgs<float>& result) {
                    if (owner.Get()) self->OnResult(result);
                });
        }
        return;
    }
    // Markers are hidden on deactivation but not shown on activation; they wait for a result to
    // choose one.
    for (const auto& marker : loadResultObjects)
        if (auto* object = marker.Get()) object->SetActive(false);
    Unsubscribe();
}

void LeadersRecordsController::OnResult(const LeaderRecordResultArgs<float>& result) {
    // A result without a list counts as having no entries, which switches off every row.
    const std::size_t entries = result.OtherUsersInfo ? result.OtherUsersInfo->size() : 0;
    // Walks the rows, not the entries: with 10 rows and 3 entries, rows 0 to 2 are filled and 3 to
    // 9 switched off, while entries beyond the last row are ignored.
    for (std::size_t i = 0; i < leaderUiData.size(); ++i) {
        if (i < entries)
            leaderUiData[i].SetUp((*result.OtherUsersInfo)[i]);
        else
            leaderUiData[i].SetActive(false);
    }
    if (_shouldBeEnabled) {
        // Success shows marker 0, failure marker 1; an awaited answer shows none.
        const int shown = static_cast<int>(result.Status) - 1;
        // Each marker is set on every result, so the one from an earlier answer goes off. A status
        // that maps to no marker's index leaves them all off.
        for (std::size_t i = 0; i < loadResultObjects.size(); ++i)
            if (auto* object = loadResultObjects[i].Get()) object->SetActive(static_cast<int>(i) == shown);
    }
    LogResult("LeadersRecordsController", result);
}

void LeadersRecordsController::Unsubscribe() {
    if (auto* manager = manager_.Get(); manager && subscription_)
        manager->onLeadersRecordResult.Disconnect(subscription_);
    subscription_ = 0;
    manager_ = {};
}

}  // namespace Menu::UI::Modes::Free::LeaderBoard

WL_DEFINE_RECORD(Menu::UI::Modes::Free::LeaderBoard::SelfRecordController, container, uiData)
WL_DEFINE_RECORD(Menu::UI::Modes::Free::LeaderBoard::LeadersRecordsController, leaderUiData, loadResultObjects)

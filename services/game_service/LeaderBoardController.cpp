/*
 * Keeps the player's own leaderboard entry and a list of other players' entries in step with the
 * local record and the online service. Requests go out through the callbacks given to Initialize,
 * each carrying a handler that leads back into one of two sync callbacks; these update the stored
 * entries, work out a status and pass the result on. Right after a request is sent, the same sync
 * callback also runs with local data, so listeners have something to show while the answer is
 * outstanding. Dispose cuts the signals and the pending answers.
 */
#include "services/game_service/LeaderBoardController.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/common/NumberFormat.h"
#include "services/game_service/GpgsManager.h"

namespace Services::GameService {

LeaderBoardController::~LeaderBoardController() { Dispose(); }

// Reads numbersCount and accuracy, so both must be set before this call. The holder may be null;
// then only the connection signal is hooked up until Rebind supplies one.
void LeaderBoardController::Initialize(std::shared_ptr<Holder> holder, SelfCall recordUpdateCall, SelfCall syncSelfCall,
                                       LeadersCall syncLeadersCall, SelfResultCall selfRecordResultCall,
                                       LeadersResultCall leadersRecordResultCall) {
    currentUserInfo_ = SimpleScoreInfo<float>(numbersCount, accuracy);
    holder_ = std::move(holder);
    onRecordUpdated_ = std::move(recordUpdateCall);
    onSelfSyncRequested_ = std::move(syncSelfCall);
    onLeaderSyncRequested_ = std::move(syncLeadersCall);
    onSelfRecordResult_ = std::move(selfRecordResultCall);
    onLeadersRecordResult_ = std::move(leadersRecordResultCall);
    Subscribe();
    // A negative maxLeadersCount would become a huge size in the cast, so it is raised to 0 first.
    otherUsersInfo_->reserve(static_cast<std::size_t>(std::max(0, maxLeadersCount)));
    isInitialized_ = true;
}

void LeaderBoardController::Subscribe() {
    // The handlers hold the flag weakly and do not prolong its life: once Dispose replaces alive_,
    // lock() fails and they return without touching this.
    std::weak_ptr<bool> alive = alive_;
    if (holder_)
        holderConnection_ = holder_->onLeaderBoardRecordUpdated.Connect([this, alive](std::int64_t score) {
            if (alive.lock()) OnLeaderBoardRecordUpdated(score);
        });
    // The signal is raised once per run, so a controller that subscribes later gets its first self
    // sync from UpdateData or a record change instead.
    connectedConnection_ = GpgsManager::onConnected().Connect([this, alive] {
        if (alive.lock()) DebugSyncSelfScore();
    });
}

// An id of 0 means not connected; clearing both ids makes a repeated call do nothing.
void LeaderBoardController::Unsubscribe() {
    if (holder_ && holderConnection_) holder_->onLeaderBoardRecordUpdated.Disconnect(holderConnection_);
    if (connectedConnection_) GpgsManager::onConnected().Disconnect(connectedConnection_);
    holderConnection_ = connectedConnection_ = 0;
}

// Swaps only the record source: the callbacks, the connection signal and the stored entries stay,
// and no sync is started. The old holder is disconnected before the pointer is overwritten, since
// afterwards its signal could no longer be reached from here.
void LeaderBoardController::Rebind(std::shared_ptr<Holder> holder) {
    if (!isInitialized_ || disposedValue_ || holder == holder_) return;
    if (holder_ && holderConnection_) holder_->onLeaderBoardRecordUpdated.Disconnect(holderConnection_);
    holder_ = std::move(holder);
    std::weak_ptr<bool> alive = alive_;
    holderConnection_ = holder_ ? holder_->onLeaderBoardRecordUpdated.Connect([this, alive](std::int64_t score) {
        if (alive.lock()) OnLeaderBoardRecordUpdated(score);
    })
                                : 0;
}

void LeaderBoardController::Dispose() {
    if (disposedValue_) return;
    // Set before the initialization check, so the destructor does nothing after an explicit
    // Dispose, and Rebind is refused from here on.
    disposedValue_ = true;
    if (!isInitialized_) return;
    currentUserInfo_ = SimpleScoreInfo<float>(numbersCount, accuracy);
    // Must run before holder_ is released, because disconnecting the record signal goes through
    // that pointer.
    Unsubscribe();
    holder_.reset();
    // Stubs instead of empty callbacks keep a late UpdateData callable: its leaders request still
    // invokes these members after disposal.
    onRecordUpdated_ = [](const SelfRecordRequestArgs&) {};
    onSelfSyncRequested_ = [](const SelfRecordRequestArgs&) {};
    onLeaderSyncRequested_ = [](const LeadersRecordRequestArgs&) {};
    onSelfRecordResult_ = [](const SelfRecordResultArgs<float>&) {};
    onLeadersRecordResult_ = [](const LeaderRecordResultArgs<float>&) {};
    otherUsersInfo_->clear();
    *alive_ = false;
    alive_ = std::make_shared<bool>(false);
}

void LeaderBoardController::UpdateData() {
    engine::Log::Info("SelfSync and LeadersSync requested");
    SyncSelfScore();
    SyncLeaderScore();
}

void LeaderBoardController::DebugSyncSelfScore() {
    engine::Log::Info("SelfSync requested from onConnected event");
    SyncSelfScore();
}

namespace {
/// Answers that come after disposal reach nothing.
template <typename Response>
std::function<void(const Response&)> Guarded(const std::shared_ptr<bool>& alive,
                                             std::function<void(const Response&)> call) {
    std::weak_ptr<bool> weak = alive;
    return [weak, call = std::move(call)](const Response& response) {
        if (auto a = weak.lock(); a && *a) call(response);
    };
}
}  // namespace

void LeaderBoardController::SyncSelfScore() {
    // Without a holder there is no local record to send, so neither a request nor a result is
    // produced.
    if (!holder_) return;
    const std::int64_t score = holder_->LeaderBoardRecord();
    SelfRecordRequestArgs args;
    args.LeaderBoardId = leaderBoardId;
    args.Value = score;
    args.Handler = Guarded<SelfRecordResponseArgs>(alive_, [this](const auto& r) { SelfRecordSyncCallback(r); });
    onSelfSyncRequested_(args);
    // Shows the local score at once and passes the current rank along, so the rank does not vanish
    // while the service is being asked.
    SelfRecordSyncCallback(SelfRecordResponseArgs::Filled(false, score, currentUserInfo_.Rank));
}

// Uses the score delivered by the signal rather than reading the holder again, and goes out
// through onRecordUpdated_, which is separate from the plain sync request.
void LeaderBoardController::OnLeaderBoardRecordUpdated(std::int64_t score) {
    SelfRecordRequestArgs args;
    args.LeaderBoardId = leaderBoardId;
    args.Value = score;
    args.Handler = Guarded<SelfRecordResponseArgs>(alive_, [this](const auto& r) { SelfRecordSyncCallback(r); });
    onRecordUpdated_(args);
    SelfRecordSyncCallback(SelfRecordResponseArgs::Filled(false, score, currentUserInfo_.Rank));
}

void LeaderBoardController::SyncLeaderScore() {
    LeadersRecordRequestArgs args;
    args.LeaderBoardId = leaderBoardId;
    args.RequestTypes_ = otherUserListType;
    args.MaxCount = maxLeadersCount;
    args.Handler =
        Guarded<LeadersRecordResponseArgs>(alive_, [this](const auto& r) { LeadersRecordsSyncCallback(r); });
    onLeaderSyncRequested_(args);
    // Carries no scores, so the list from the previous answer stays in place and is published
    // again while the new one is awaited.
    LeadersRecordsSyncCallback(LeadersRecordResponseArgs::Empty(false));
}

void LeaderBoardController::SelfRecordSyncCallback(const SelfRecordResponseArgs& response) {
    float x = 0.0f;
    // The holder stores the answer's value and its return value is what gets shown; with no holder
    // the shown value falls back to 0.
    if (response.RewriteLocal) x = holder_ ? holder_->SaveLeaderBoardRecord(response.Value) : 0.0f;
    else if (response.Value) x = Common::Extensions::FromScaledInteger(*response.Value, accuracy);
    else x = holder_ ? holder_->SaveLeaderBoardRecord(std::nullopt) : 0.0f;

    const RequestStatuses status = !response.GpgsResponse ? RequestStatuses::Await
                                   : response.IsFilled()  ? RequestStatuses::Success
                                                          : RequestStatuses::Fail;
    // For example, with value 50 and rank 7 stored, an answer of 50 without a rank keeps 7, while
    // an answer of 60 without a rank clears it.
    std::optional<int> rank = response.Rank;
    // an answer without a rank for the value already shown keeps the rank shown
    if (!rank && x == currentUserInfo_.Value) rank = currentUserInfo_.Rank;
    currentUserInfo_.Update(x, rank);

    SelfRecordResultArgs<float> result;
    result.LeaderBoardId = leaderBoardId;
    result.Status = status;
    result.CurrentUserInfo = currentUserInfo_;
    onSelfRecordResult_(result);
    engine::Log::Info("SelfRecordLoadResult: [resultStatus: " + RequestStatusName(status) + "]; [" +
                      currentUserInfo_.ToString() + "]");
}

void LeaderBoardController::LeadersRecordsSyncCallback(const LeadersRecordResponseArgs& response) {
    const RequestStatuses status = !response.GpgsResponse ? RequestStatuses::Await
                                   : !response.Scores     ? RequestStatuses::Fail
                                                          : RequestStatuses::Success;
    // Missing scores leave the old list untouched, whereas a present but empty list clears it and
    // still counts as Success.
    if (response.Scores) {
        // Profiles are copied out before the clear destroys them, to fill gaps in the new answer.
        // If it scores users a, b and c but has a profile only for a, then b keeps the one from
        // the previous list, and c, if new, gets a placeholder built from its id.
        std::vector<PlayerProfile> remembered;
        for (const auto& info : *otherUsersInfo_) remembered.push_back(info.UserProfile);
        otherUsersInfo_->clear();
        const std::vector<PlayerProfile> none;
        const auto& profiles = response.Profiles ? *response.Profiles : none;
        auto find = [](const std::vector<PlayerProfile>& list, const std::string& id) -> const PlayerProfile* {
            for (const auto& p : list)
                if (p.id == id) return &p;
            return nullptr;
        };
        for (const auto& entry : *response.Scores) {
            const PlayerProfile* profile = find(profiles, entry.userId);
            if (!profile) profile = find(remembered, entry.userId);
            IdentityScoreInfo<float> info(numbersCount, accuracy,
                                          profile ? *profile : PlayerProfile(CustomUserProfile(entry.userId)));
            info.UpdateInfo(Common::Extensions::FromScaledInteger(entry.value, accuracy), entry.rank);
            otherUsersInfo_->push_back(std::move(info));
        }
    }
    LeaderRecordResultArgs<float> result;
    result.LeaderBoardId = leaderBoardId;
    result.Status = status;
    result.OtherUsersInfo = otherUsersInfo_;
    result.RequestTypes_ = otherUserListType;
    onLeadersRecordResult_(result);
}

// ------------------------------------------------------------------------------------------ request records

std::string RequestTypeName(RequestTypes type) {
    switch (type) {
        case RequestTypes::Self: return "Self";
        case RequestTypes::SelfAround: return "SelfAround";
        case RequestTypes::Top: return "Top";
    }
    // Reached only by a value outside the enum, such as one cast from a number; it is printed as
    // that number.
    return std::to_string(static_cast<int>(type));
}

std::string RequestStatusName(RequestStatuses status) {
    switch (status) {
        case RequestStatuses::Await: return "Await";
        case RequestStatuses::Success: return "Success";
        case RequestStatuses::Fail: return "Fail";
    }
    return std::to_string(static_cast<int>(status));
}

// Self ignores count and asks for 3 rows around the player. The other types use
// USERS_REQUEST_COUNT only when count is absent, so an explicit 0 is passed on as 0.
RequestSettings LeaderBoardExtension::LeaderBoardRequestSettingsMap(RequestTypes type, std::optional<int> count) {
    switch (type) {
        case RequestTypes::Self:
            return {3, LeaderboardStart::PlayerCentered, LeaderboardCollection::Public, LeaderboardTimeSpan::AllTime};
        case RequestTypes::SelfAround:
            return {count.value_or(USERS_REQUEST_COUNT), LeaderboardStart::PlayerCentered,
                    LeaderboardCollection::Social, LeaderboardTimeSpan::AllTime};
        // Leaves the switch so that Top and values outside the enum share the public top-scores
        // settings below.
        case RequestTypes::Top:
            break;
    }
    return {count.value_or(USERS_REQUEST_COUNT), LeaderboardStart::TopScores, LeaderboardCollection::Public,
            LeaderboardTimeSpan::AllTime};
}

}  // namespace Services::GameService

WL_DEFINE_RECORD(Services::GameService::LeaderBoardController, leaderBoardId, otherUserListType, maxLeadersCount,
                 numbersCount, accuracy)

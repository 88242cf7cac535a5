/*
 * Runs the signed-in session. Login configures the client once and authenticates; the answer
 * starts CorStartUp, which subscribes to the settings manager, asks for the cloud copy and waits
 * until that is dealt with or timed out. After the wait come the achievement push, the leaderboard
 * subscriptions and the periodic upload loop. The session lives in a static State rather than in
 * the component, so client callbacks that arrive later can use it without an instance. Loads and
 * uploads meet in uploadsAllowed: a cloud copy that was not read is not overwritten.
 */
#include "services/game_service/GpgsManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/StaticState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/CloudSettings.h"
#include "foundation/settings/MainSettingsManager.h"
#include "services/game_service/IOnlineGameService.h"
#include "services/game_service/LeaderBoardManager.h"

namespace Services::GameService {
namespace {

struct State {
    engine::Signal<> onConnected;
    bool isLoggedIn = false;
    bool clientConfigured = false;
    // Set once the start-up load has ended, whether it succeeded or failed; uploadsAllowed tells
    // the two apart.
    bool cloudSavesSynced = false;
    SaveStatuses saveStatus = SaveStatuses::Null;
    bool uploadsAllowed = false;
    bool forwardsUnlocks = false;
    // the start-up load
    bool startUpAnswered = false;
    // Once true, late start-up answers are ignored and uploads stay off.
    bool startUpTimedOut = false;
    bool startUpReadSucceeded = false;
    bool startUpDataEmpty = false;
    // The last cloud copy as it was before the start-up load; a different pointer afterwards shows
    // that a new copy was parsed.
    std::shared_ptr<const Settings::CloudSettings> lastLoadedBefore;
    // subscriptions on the settings manager
    std::vector<std::uint64_t> settingsConnections;
    // Ids are found by position, so the order in which they are added matters to
    // ResetSubscriptions.
    std::vector<std::uint64_t> boardConnections;
    std::shared_ptr<IGameServiceClient> client;
};

State& S() {
    static State state;
    return state;
}
engine::StaticReset reset{[] {
    S() = State{};
    S().onConnected.Connect([] {});
}};

// Replaces the first "{0}", three characters long, with the value; a pattern without one comes
// back unchanged.
std::string Quoted(const char* pattern, std::string_view value) {
    std::string text(pattern);
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

std::shared_ptr<IGameServiceClient> Client() { return S().client; }

std::string SaveStatusName(SaveStatuses status) {
    switch (status) {
        case SaveStatuses::Null: return "Null";
        case SaveStatuses::Await: return "Await";
        case SaveStatuses::Requested: return "Requested";
    }
    return std::to_string(static_cast<int>(status));
}

/// The start-up comparison has been dealt with: uploads go ahead only after a cloud copy was read (or the saved
/// game was confirmed empty).
void OnStartUpSynced() {
    auto& s = S();
    if (s.startUpTimedOut || s.cloudSavesSynced) return;
    s.cloudSavesSynced = true;
    engine::Log::Info("[GpgsManager]: CloudSaves are synced");
    if (!s.startUpReadSucceeded) return;  // the failed open or read was logged
    const auto& last = Settings::CloudSettings::LastLoaded();
    // Reading bytes is not enough: unless the saved game was empty, they must also have been
    // parsed into a new copy. Comparing with lastLoadedBefore keeps an older copy from passing as
    // this load's result.
    if (s.startUpDataEmpty || (last && last != s.lastLoadedBefore)) {
        s.uploadsAllowed = true;
    } else {
        engine::Log::Error("[GpgsManager]: the cloud copy could not be read; no cloud upload in this run");
    }
}

/// What the other services see of the signed-in game service: unlocks reach it only once the start-up has been
/// dealt with (an unlock before that is sent by the next run's achievement push).
class SignedInService final : public IOnlineGameService {
public:
    bool IsLoggedIn() const override { return S().isLoggedIn; }
    void UnlockAchievement(const std::string& serviceId) override {
        if (S().forwardsUnlocks) GpgsManager::OnAchievementsUnlocked(serviceId);
    }
};

}  // namespace

engine::Signal<>& GpgsManager::onConnected() { return S().onConnected; }
bool GpgsManager::IsLoggedIn() { return S().isLoggedIn; }
SaveStatuses GpgsManager::SaveStatus() { return S().saveStatus; }
bool GpgsManager::CloudSavesSynced() { return S().cloudSavesSynced; }
bool GpgsManager::UploadsAllowed() { return S().uploadsAllowed; }
bool GpgsManager::ForwardsUnlocks() { return S().forwardsUnlocks; }

std::string GpgsManager::UserId() {
    const auto client = Client();
    return client ? client->PlayerId() : std::string();
}

std::int16_t GpgsManager::SortId() const { throw std::logic_error("Unused"); }

void GpgsManager::Initialize() { Login(); }

void GpgsManager::Login() {
    auto& s = S();
    // The client is taken and activated once per static state, so a later Login reuses it even if
    // CurrentClient has changed.
    if (!s.clientConfigured) {
        s.client = CurrentClient();
        s.client->Activate(ClientConfig{true, true});
        s.clientConfigured = true;
    }
    if (s.isLoggedIn) return;
    // The answer comes later, when this component may be gone; the reference then gives null and
    // the answer is dropped.
    engine::Ref<GpgsManager> self(this);
    s.client->Authenticate([self](bool success, std::string message) {
        if (auto* manager = self.Get()) manager->LoginCallBack(success, message);
    });
}

void GpgsManager::LoginCallBack(bool success, const std::string&) {
    S().isLoggedIn = success;
    if (success) OnlineGameService::Set(std::make_shared<SignedInService>());
    engine::Log::Info(std::string("[GpgsManager]: Handled authenticate result: ") + (success ? "True" : "False"));
    // Started after a failed sign-in too, where CorStartUp returns at its first check.
    StartCoroutine(CorStartUp());
}

engine::Routine GpgsManager::CorStartUp() {
    auto& s = S();
    if (!s.isLoggedIn) co_return;
    // Comes before the load so that save flags raised during the wait are already recorded; their
    // uploads are held back by uploadsAllowed.
    PreSetUpSubscriptions();
    // Must be read before the request, since OnStartUpSynced compares against it.
    s.lastLoadedBefore = Settings::CloudSettings::LastLoaded();
    CloudLoadRequest(Settings::CloudLoadRequestArgs{true, [] { OnStartUpSynced(); }});
    float waited = 0.0f;
    while (!s.cloudSavesSynced) {
        co_await engine::NextFrame();
        // Tested again after the frame, so an answer that came during the wait ends the loop
        // without adding to the time.
        if (s.cloudSavesSynced) break;
        // only the service's own answers are timed: the player's time on the start-up panel is not
        if (!s.startUpAnswered) {
            waited += engine::Runtime::Current().DeltaTime();
            if (waited >= START_UP_TIME_OUT) {
                s.startUpTimedOut = true;
                engine::Log::Error("[GpgsManager]: the cloud load gave no answer within 30 s; no cloud upload in this run");
                break;
            }
        }
    }
    // Reached after a time-out as well: a failed cloud load costs the run its uploads, not its
    // achievements or leaderboards.
    CheckAchievementsStatus();
    SetUpSubscriptions();
    s.onConnected();
    StartCoroutine(CorCloudSave());
}

// Tries an upload after each TIME_SAVE_AWAIT. CloudSaveInvoke returns early unless a save is
// flagged, so a refused attempt that left the status at Await is tried again here.
engine::Routine GpgsManager::CorCloudSave() {
    while (isActiveAndEnabled()) {
        co_await engine::WaitForSeconds(TIME_SAVE_AWAIT);
        CloudSaveInvoke();
    }
}

// Opens the saved game, reads it and hands the bytes to the settings manager, for both the
// start-up load and later requests. When a step fails, the handler is called directly, so the
// requester can go on without a copy.
void GpgsManager::CloudLoadRequest(const Settings::CloudLoadRequestArgs& args) {
    const auto client = Client();
    if (!client) {
        engine::Log::Error("[GpgsManager]: no game service client; the cloud load is not made");
        if (args.Handler) args.Handler();
        return;
    }
    // a start-up answer that comes after its time-out is ignored: the run went on without it
    auto late = [auto_ = args.Auto] { return auto_ && S().startUpTimedOut; };
    client->OpenSavedGame(
        CLOUD_SAVE_FILENAME, DataSource::ReadNetworkOnly, ConflictResolution::UseMostRecentlySaved,
        [args, late](ServiceStatus status, SavedGameHandle handle) {
            if (late()) return;
            if (status != ServiceStatus::Success) {
                // Set before the handler runs, as is done after a read, to mark that the service
                // has answered.
                if (args.Auto) S().startUpAnswered = true;
                engine::Log::Error(Quoted("LOAD request OPENED with result: \"{0}\"", StatusName(status)));
                if (args.Handler) args.Handler();
                return;
            }
            const auto client = Client();
            client->ReadSavedGame(handle, [args, late](ServiceStatus status, std::vector<std::uint8_t> bytes) {
                if (late()) return;
                // Stops the time-out clock: from here on the wait may be for the player, who may
                // take longer than the limit on the start-up panel.
                if (args.Auto) S().startUpAnswered = true;
                if (status != ServiceStatus::Success) {
                    engine::Log::Error(Quoted("LOAD request ENDED with result: \"{0}\"", StatusName(status)));
                    if (args.Handler) args.Handler();
                    return;
                }
                if (args.Auto) {
                    // Both flags must be set before the response is passed on, because the handler
                    // may run inside that call and OnStartUpSynced reads them.
                    S().startUpReadSucceeded = true;
                    S().startUpDataEmpty = bytes.empty();
                }
                Settings::CloudLoadResponseArgs response;
                response.Auto = args.Auto;
                response.Handler = args.Handler;
                response.Data = std::move(bytes);
                Settings::MainSettingsManager::OnCloudLoadResponse(response);
            });
        });
}

// The status goes from Null to Await here, to Requested when an upload starts, and back to Null
// when it ends. A flag raised in Await or Requested changes nothing.
void GpgsManager::OnSaveFlagged() {
    if (S().saveStatus == SaveStatuses::Null) S().saveStatus = SaveStatuses::Await;
}

// Uploads the local copy if a save is flagged, uploads are allowed and the copy is ahead of the
// last cloud copy. The last two refusals leave the status at Await, so the next call checks again.
void GpgsManager::CloudSaveInvoke() {
    auto& s = S();
    if (s.saveStatus != SaveStatuses::Await) {
        engine::Log::Info(std::string("WARN! The Status is '") + SaveStatusName(s.saveStatus) +
                          "'. It can be expected, but can be an error!");
        return;
    }
    if (!s.uploadsAllowed) {
        // the cloud copy may be ahead of this device: it was not read (yet), so it is not overwritten
        engine::Log::Info("[GpgsManager]: the cloud copy is not known in this run; the upload waits");
        return;
    }
    auto copy = std::make_shared<Settings::CloudSettings>(Settings::CloudSettings::BuildFromLocal());
    // Zero means equal and a negative result means the local copy is behind; in neither case would
    // an upload add progress.
    if (copy->CompareTo(Settings::CloudSettings::LastLoaded()) <= 0) {
        engine::Log::Info("ERROR! Local settings are the same or less then LastLoaded");
        return;
    }
    // Set before the request goes out, so a timer tick or save signal during the upload stops at
    // the status check instead of starting a second one.
    s.saveStatus = SaveStatuses::Requested;
    const auto client = Client();
    client->OpenSavedGame(
        CLOUD_SAVE_FILENAME, DataSource::ReadCacheOrNetwork, ConflictResolution::UseMostRecentlySaved,
        [copy](ServiceStatus status, SavedGameHandle handle) {
            if (status != ServiceStatus::Success) {
                // The failure path must clear Requested as well, or no later flag could start an
                // upload.
                S().saveStatus = SaveStatuses::Null;
                engine::Log::Error(Quoted("SAVE request OPENED with result: \"{0}\"", StatusName(status)));
                return;
            }
            const std::string text = copy->ToText();
            Client()->CommitSavedGame(handle, std::vector<std::uint8_t>(text.begin(), text.end()),
                                      [](ServiceStatus status) {
                                          S().saveStatus = SaveStatuses::Null;
                                          if (status != ServiceStatus::Success)
                                              engine::Log::Error(Quoted("SAVE request ENDED with result: \"{0}\"",
                                                                        StatusName(status)));
                                      });
        });
}

// Sends the achievements unlocked locally that the service still lists as open. With local keys a
// and b, and a already completed on the service, only b is sent; a key the service does not list
// is not sent.
void GpgsManager::CheckAchievementsStatus() {
    const auto client = Client();
    if (!client) return;
    client->LoadAchievements([](std::vector<ServiceAchievement> list) {
        std::set<std::string> unlocked;
        // Read when the answer arrives, not when it is asked for, so unlocks made in between are
        // included.
        if (auto* settings = Settings::MainSettingsManager::Instance(); settings && settings->ProgressRecord())
            for (const auto& entry : settings->ProgressRecord()->achievementsInfo.GetCollection(true))
                if (entry) unlocked.insert(entry->GpgsKey());
        if (unlocked.empty()) return;
        for (const auto& achievement : list)
            if (!achievement.completed && unlocked.contains(achievement.id)) OnAchievementsUnlocked(achievement.id);
    });
}

void GpgsManager::OnAchievementsUnlocked(const std::string& key) {
    if (const auto client = Client()) client->UnlockAchievement(key, [](bool) {});
}

// Adds its three ids or none. The order (load request, save flag, save) is the one
// ResetSubscriptions disconnects by, so change both together.
void GpgsManager::PreSetUpSubscriptions() {
    auto* settings = Settings::MainSettingsManager::Instance();
    if (!settings) {
        engine::Log::Error("[GpgsManager]: no settings manager to subscribe to");
        return;
    }
    auto& ids = S().settingsConnections;
    ids.push_back(settings->onCloudLoadRequest.Connect(&GpgsManager::CloudLoadRequest));
    ids.push_back(settings->onCloudSaveFlag.Connect(&GpgsManager::OnSaveFlagged));
    ids.push_back(settings->onCloudSave.Connect(&GpgsManager::CloudSaveInvoke));
}

void GpgsManager::SetUpSubscriptions() {
    // Set even without a leaderboard manager, since SignedInService depends on it alone to forward
    // unlocks.
    S().forwardsUnlocks = true;
    if (auto* board = LeaderBoardManager::Instance()) {
        auto& ids = S().boardConnections;
        ids.push_back(board->onRecordUpdated.Connect([](const SelfRecordRequestArgs& a) { OnSelfScoreUpdated(a); }));
        ids.push_back(board->onSelfSyncRequested.Connect([](const SelfRecordRequestArgs& a) { SyncSelfScoreInfo(a); }));
        ids.push_back(board->onLeaderSyncRequested.Connect(&GpgsManager::SyncLeadersScoreInfos));
    }
}

void GpgsManager::ResetSubscriptions(GpgsManager* caller) {
    auto& s = S();
    // Another instance being disabled must not tear down the session of the registered one.
    if (!s.isLoggedIn || !caller || !caller->IsRegisteredInstance()) return;
    // Ends the upload loop, and also a start-up that is still waiting.
    caller->StopAllCoroutines();
    if (auto* settings = Settings::MainSettingsManager::Instance(); settings && s.settingsConnections.size() == 3) {
        settings->onCloudLoadRequest.Disconnect(s.settingsConnections[0]);
        settings->onCloudSaveFlag.Disconnect(s.settingsConnections[1]);
        settings->onCloudSave.Disconnect(s.settingsConnections[2]);
    }
    s.settingsConnections.clear();
    // The list is empty when the start-up never reached SetUpSubscriptions; the size check then
    // skips the indexing.
    if (auto* board = LeaderBoardManager::Instance(); board && s.boardConnections.size() == 3) {
        board->onRecordUpdated.Disconnect(s.boardConnections[0]);
        board->onSelfSyncRequested.Disconnect(s.boardConnections[1]);
        board->onLeaderSyncRequested.Disconnect(s.boardConnections[2]);
    }
    s.boardConnections.clear();
    OnlineGameService::Set(nullptr);
    s.forwardsUnlocks = false;
}

// ------------------------------------------------------------------------------------------ leaderboard

void GpgsManager::LoadScores(const LoadScoresRequestArgs& args) {
    const auto settings = LeaderBoardExtension::LeaderBoardRequestSettingsMap(args.RequestType, args.Count);
    engine::Log::Info("Loading scores: [startPoint: \"" + std::string(EnumName(settings.StartPoint)) +
                      "\"]; [usersCount: \"" + std::to_string(settings.UsersCount) + "\"]; [collectionType: \"" +
                      std::string(EnumName(settings.CollectionType)) + "\"]; [timeSpan: \"" +
                      std::string(EnumName(settings.TimeSpan)) + "\"]");
    const auto client = Client();
    if (!client) return;
    // Copied on its own because the answer arrives after args, a reference, may have gone.
    auto callback = args.Callback;
    client->LoadScores(args.LeaderBoardId, settings.StartPoint, settings.UsersCount, settings.CollectionType,
                       settings.TimeSpan, [callback](ScoreData data) {
                           if (callback) callback(data);
                       });
}

void GpgsManager::SyncSelfScoreInfo(const SelfRecordRequestArgs& args) { SyncSelfScoreInfo(args, false); }

// Loads the scores around the player and lets ReconcileSelf settle them against the local value.
// afterReport travels along to say that a report was just made, which limits the exchange to one
// report and one reload.
void GpgsManager::SyncSelfScoreInfo(const SelfRecordRequestArgs& args, bool afterReport) {
    LoadScoresRequestArgs request;
    request.LeaderBoardId = args.LeaderBoardId;
    request.RequestType = RequestTypes::Self;
    request.Count = 3;
    request.Callback = [args, afterReport](const ScoreData& data) { ReconcileSelf(args, data, afterReport); };
    LoadScores(request);
}

// Compares the local record with the player's entry on the board. With 50 locally, a board value
// of 40 leads to a report, 50 is answered with its rank, and 60 at rank 2 is answered as a new
// value of 60. Unusable data is answered with the local value and no rank.
void GpgsManager::ReconcileSelf(const SelfRecordRequestArgs& args, const ScoreData& data, bool afterReport) {
    const std::int64_t local = args.Value;
    auto answer = [&](const SelfRecordResponseArgs& response) {
        if (args.Handler) args.Handler(response);
    };
    if (!data.valid) {
        engine::Log::Error("[LeaderboardScoreData:] Data is not valid!");
        return answer(SelfRecordResponseArgs::EmptyRank(true, local));
    }
    if (data.scores.empty()) {
        engine::Log::Error("[LeaderboardScoreData:] Score collection is empty;");
        return answer(SelfRecordResponseArgs::EmptyRank(true, local));
    }
    const std::string userId = UserId();
    if (userId.empty()) {
        engine::Log::Error("[LeaderboardScoreData:] Couldn't get self userId");
        return answer(SelfRecordResponseArgs::EmptyRank(true, local));
    }
    // Used when the player is not in the list: value 0 and rank -1, which means "no rank". A local
    // 0 then counts as equal and is answered without a rank, while a local 50 is reported.
    ScoreEntry own{userId, 0, -1};
    bool found = false;
    for (const auto& entry : data.scores)
        if (entry.userId == userId) {
            own = entry;
            found = true;
            break;
        }
    if (!found) engine::Log::Warning("[LeaderboardScoreData:] There is no current User ScoreInfo in response!");
    if (own.value == local)
        return answer(own.rank == -1 ? SelfRecordResponseArgs::EmptyRank(true, own.value)
                                     : SelfRecordResponseArgs::Filled(true, own.value, own.rank));
    if (local > own.value) {
        if (afterReport) {
            // the board does not show the report yet: reporting again would loop report and reload
            engine::Log::Error("[LeaderboardScoreData:] The reported score is not on the board yet; no further report");
            return answer(SelfRecordResponseArgs::EmptyRank(true, local));
        }
        // The handler is not called here; OnSelfScoreUpdated answers it once the report has ended.
        return OnSelfScoreUpdated(args);
    }
    answer(SelfRecordResponseArgs::FilledNew(true, own.value, own.rank));
}

// Answers with the scores in rank order together with the players' profiles, which takes a second
// request. Invalid data and an empty board are answered at once, without asking for profiles.
void GpgsManager::SyncLeadersScoreInfos(const LeadersRecordRequestArgs& args) {
    LoadScoresRequestArgs request;
    request.LeaderBoardId = args.LeaderBoardId;
    request.RequestType = args.RequestTypes_;
    request.Count = args.MaxCount;
    auto handler = args.Handler;
    request.Callback = [handler](const ScoreData& data) {
        auto answer = [&](const LeadersRecordResponseArgs& response) {
            if (handler) handler(response);
        };
        if (!data.valid) {
            engine::Log::Error("[LeaderboardScoreData:] Data is not valid!");
            return answer(LeadersRecordResponseArgs::Empty(true));
        }
        if (data.scores.empty()) {
            engine::Log::Error("[LeaderboardScoreData:] Score collection is empty;");
            return answer(LeadersRecordResponseArgs{std::nullopt, std::vector<ScoreEntry>{}, true});
        }
        auto ordered = data.scores;
        // Ranks count from 1 for the best, so ascending order puts the leader first; entries of
        // equal rank keep the order the service gave.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const ScoreEntry& a, const ScoreEntry& b) { return a.rank < b.rank; });
        LoadLeadersProfiles(std::move(ordered), handler);
    };
    LoadScores(request);
}

void GpgsManager::LoadLeadersProfiles(std::vector<ScoreEntry> scores,
                                      std::function<void(const LeadersRecordResponseArgs&)> handler) {
    const auto client = Client();
    if (!client) return;
    std::vector<std::string> ids;
    // The ids are gathered before the scores are moved into the callback below.
    for (const auto& entry : scores) ids.push_back(entry.userId);
    client->LoadUsers(ids, [scores = std::move(scores), handler](std::vector<PlayerProfile> profiles) {
        if (handler) handler(LeadersRecordResponseArgs{std::move(profiles), scores, true});
    });
}

// Reports the local value and answers the handler. After a success it also reloads the board, so
// the same handler can be called twice: first without a rank, then with what the reload found.
void GpgsManager::OnSelfScoreUpdated(const SelfRecordRequestArgs& args) {
    const auto client = Client();
    if (!client) return;
    client->ReportScore(args.Value, args.LeaderBoardId, [args](bool success) {
        engine::Log::Info("New Record [" + std::to_string(args.Value) + " / 100] of FreeMode distance " +
                          (success ? "was" : "was NOT") + " updated!");
        // The flag is false after a success, when the reload's answer is still to follow, and true
        // after a failure, when this answer is the last.
        if (args.Handler) args.Handler(SelfRecordResponseArgs::EmptyRank(!success, args.Value));
        if (success) SyncSelfScoreInfo(args, true);
    });
}

// Ends the session's subscriptions and coroutines on disable, not only on destruction.
void GpgsManager::OnDisable() {
    ResetSubscriptions(this);
    MarkDestroyed();
}

}  // namespace Services::GameService

WL_DEFINE_FIELDS(Services::GameService::GpgsManager, Core::Singleton<Services::GameService::GpgsManager>)

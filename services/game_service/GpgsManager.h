#pragma once
// The game's only caller of the online game service: signs the player in once per run, reads the cloud saved
// game "cloudSettings" for the start-up comparison (the cloud-save panels decide), then pushes achievement
// unlocks, relays leaderboard requests, announces the connection and uploads the local progress as a cloud copy
// when a save was flagged: on every immediate cloud save and every 600 seconds of game time.
//
// The cloud copy never goes back in time: nothing is uploaded before the start-up comparison ended with a cloud
// copy read (or a saved game confirmed empty). A start-up open or read that fails, does not answer within
// `START_UP_TIME_OUT` seconds of game time, or gives a copy that cannot be read leaves uploads off for the run
// (an error is logged; the next run tries again); the rest of the start-up still runs once. Time the player
// spends on the start-up panel does not count towards the time-out.
//
// All state but `WasDestroyed` is static and lives for the whole run (reset between tests). Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Signal.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/InitializableController.h"
#include "foundation/core/Singleton.h"
#include "foundation/settings/CloudLoadArgs.h"
#include "services/game_service/GameServiceClient.h"
#include "services/game_service/LeaderBoardRequests.h"

namespace Services::GameService {

/// Cloud-save state.
enum class SaveStatuses : std::int32_t { Null = 0, Await = 1, Requested = 2 };
WL_ENUM(SaveStatuses, Null, Await, Requested)

class GpgsManager : public Core::Singleton<GpgsManager>, public Core::InitializableController {
public:
    /// Seconds of game time between periodic upload attempts.
    static constexpr float TIME_SAVE_AWAIT = 600.0f;
    /// Seconds of game time the start-up open and read may take.
    static constexpr float START_UP_TIME_OUT = 30.0f;
    static constexpr const char* CLOUD_SAVE_FILENAME = "cloudSettings";

    /// Raised once, when the start-up comparison has been dealt with after a successful sign-in.
    static engine::Signal<>& onConnected();

    static bool IsLoggedIn();
    /// The signed-in player's service id; empty without a client or sign-in.
    static std::string UserId();
    static SaveStatuses SaveStatus();
    static bool CloudSavesSynced();
    /// False until the start-up comparison ended with a known cloud copy (or a confirmed empty one).
    static bool UploadsAllowed();

    /// Never used: the manager only sits in unsorted start-up lists.
    std::int16_t SortId() const override;

    void Initialize() override;
    void Login();
    void LoginCallBack(bool success, const std::string& message);

    static void CloudLoadRequest(const Settings::CloudLoadRequestArgs& args);
    static void OnSaveFlagged();
    static void CloudSaveInvoke();
    static void CheckAchievementsStatus();
    /// Unlocks the achievement `key` on the service; its answer is ignored.
    static void OnAchievementsUnlocked(const std::string& key);
    /// True once the start-up has been dealt with: from then on the game's unlocks are forwarded.
    static bool ForwardsUnlocks();

    // ---- the service side of the distance leaderboard ----
    static void SyncSelfScoreInfo(const SelfRecordRequestArgs& args);
    static void SyncLeadersScoreInfos(const LeadersRecordRequestArgs& args);
    /// Reports the local record; after a successful report the own entry is fetched once more (never a
    /// second report from that fetch).
    static void OnSelfScoreUpdated(const SelfRecordRequestArgs& args);
    static void LoadScores(const LoadScoresRequestArgs& args);
    static void LoadLeadersProfiles(std::vector<ScoreEntry> scores,
                                    std::function<void(const LeadersRecordResponseArgs&)> handler);

    WL_FIELDS(GpgsManager)

protected:
    void OnDisable() override;

private:
    engine::Routine CorStartUp();
    engine::Routine CorCloudSave();
    static void PreSetUpSubscriptions();
    static void SetUpSubscriptions();
    static void ResetSubscriptions(GpgsManager* caller);
    static void SyncSelfScoreInfo(const SelfRecordRequestArgs& args, bool afterReport);
    static void ReconcileSelf(const SelfRecordRequestArgs& args, const ScoreData& data, bool afterReport);
};

}  // namespace Services::GameService

#pragma once
// A game service that lives in a folder instead of on a server: its saved games, achievements and leaderboards
// are files there, so two data folders pointed at one service folder play as two devices of one player.
//
// Files: "saved-games/<name>.bin" (a saved game's bytes), "achievements.json" (the unlocked ids),
// "leaderboards/<id>.json" (the board's entries, seeded with other players on first use). Each write goes to a
// temporary file of its own and is renamed over the old file, so two runs sharing the folder never see half a
// file. Commits land in the order they are answered: the copy saved last is the one an open finds ("most
// recently saved").
//
// Answers are posted to the runtime's main-thread queue and reach the caller `script.latencyFrames` frames
// later. The script lets tests refuse the sign-in, drop answers, fail an operation or hide the player from a page.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "services/game_service/GameServiceClient.h"

namespace Services::GameService {

/// The operations a script can act on.
enum class Operation : std::int32_t {
    Authenticate,
    Open,
    Read,
    Commit,
    LoadAchievements,
    Unlock,
    LoadScores,
    LoadUsers,
    ReportScore,
};

struct LocalServiceScript {
    bool refuseSignIn = false;
    /// Operations that never answer.
    std::set<Operation> silent;
    /// Saved-game operations answered with this status instead of doing their work; other operations answer
    /// their failure form (an invalid score page, a refused report, an empty list).
    std::map<Operation, ServiceStatus> failures;
    /// Frames between a call and its answer (at least 1).
    int latencyFrames = 1;
    /// The player's own entry is left out of every score page.
    bool hidePlayerFromPage = false;
};

/// One seeded entry of a board.
struct SeedScore {
    std::string userId;
    std::string userName;
    std::int64_t value = 0;
};

/// Create it with std::make_shared: answers of a service that is gone are dropped.
class LocalGameService final : public IGameServiceClient, public std::enable_shared_from_this<LocalGameService> {
public:
    /// The default other players of a new board.
    static std::vector<SeedScore> DefaultSeed();

    LocalGameService(std::filesystem::path folder, std::string playerId = "local-player",
                     std::string playerName = "Pilot");

    LocalServiceScript script;
    /// The service's achievement ids, in its order.
    std::vector<std::string> achievementIds;
    /// Entries a board starts with when its file does not exist yet.
    std::vector<SeedScore> seed = DefaultSeed();

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path SavedGamePath(const std::string& name) const;
    /// Number of calls made of an operation (tests).
    int Calls(Operation operation) const;

    void Activate(const ClientConfig& config) override;
    void Authenticate(std::function<void(bool, std::string)> answer) override;
    std::string PlayerId() const override;
    void OpenSavedGame(const std::string& name, DataSource source, ConflictResolution conflict,
                       std::function<void(ServiceStatus, SavedGameHandle)> answer) override;
    void ReadSavedGame(const SavedGameHandle& handle,
                       std::function<void(ServiceStatus, std::vector<std::uint8_t>)> answer) override;
    void CommitSavedGame(const SavedGameHandle& handle, std::vector<std::uint8_t> data,
                         std::function<void(ServiceStatus)> answer) override;
    void LoadAchievements(std::function<void(std::vector<ServiceAchievement>)> answer) override;
    void UnlockAchievement(const std::string& id, std::function<void(bool)> answer) override;
    void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int count,
                    LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                    std::function<void(ScoreData)> answer) override;
    void LoadUsers(const std::vector<std::string>& userIds,
                   std::function<void(std::vector<PlayerProfile>)> answer) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> answer) override;

private:
    struct BoardEntry {
        std::string userId;
        std::string userName;
        std::int64_t value = 0;
    };
    /// Counts the call; false when the script keeps it silent.
    bool Begin(Operation operation);
    void Deliver(std::function<void()> answer) const;
    std::vector<BoardEntry> ReadBoard(const std::string& leaderboardId) const;
    void WriteBoard(const std::string& leaderboardId, const std::vector<BoardEntry>& entries) const;
    std::filesystem::path BoardPath(const std::string& leaderboardId) const;

    std::filesystem::path folder_;
    std::string playerId_;
    std::string playerName_;
    bool signedIn_ = false;
    bool activated_ = false;
    std::map<Operation, int> calls_;
};

}  // namespace Services::GameService

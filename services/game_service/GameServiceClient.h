#pragma once
// The client of the online game service, as the game calls it: sign-in, saved games opened, read and committed
// by name, achievements, leaderboard scores and player profiles. Every answer arrives later, on the main thread
// (through the runtime's main-thread queue), never inside the call that asked for it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Services::GameService {

/// The result of a saved-game operation.
enum class ServiceStatus : std::int32_t {
    Success = 1,
    BadInputError = -4,
    AuthenticationError = -3,
    TimeoutError = -2,
    InternalError = -1,
    ConflictError = -5,
    NetworkError = -6,
};
/// The status name shown in logs ("Success", "NetworkError", ...).
std::string_view StatusName(ServiceStatus status);

/// Where an open reads the saved game from.
enum class DataSource : std::int32_t { ReadCacheOrNetwork = 1, ReadNetworkOnly = 2 };
/// How an open settles two copies of one saved game: the copy saved last wins.
enum class ConflictResolution : std::int32_t { UseMostRecentlySaved = 1 };

/// An opened saved game; only valid for the client that opened it.
struct SavedGameHandle {
    std::string name;
    bool isOpen = false;
};

struct ServiceAchievement {
    std::string id;
    bool completed = false;
};

/// Leaderboard query settings.
enum class LeaderboardStart : std::int32_t { TopScores = 1, PlayerCentered = 2 };
enum class LeaderboardCollection : std::int32_t { Public = 1, Social = 2 };
enum class LeaderboardTimeSpan : std::int32_t { Daily = 1, Weekly = 2, AllTime = 3 };
std::string_view EnumName(LeaderboardStart value);
std::string_view EnumName(LeaderboardCollection value);
std::string_view EnumName(LeaderboardTimeSpan value);

struct ScoreEntry {
    std::string userId;
    /// The integer score as reported.
    std::int64_t value = 0;
    /// 1 for the best score.
    int rank = 0;
};
struct ScoreData {
    bool valid = false;
    std::vector<ScoreEntry> scores;
};
struct PlayerProfile {
    std::string id;
    std::string userName;
};

/// How the client is set up before its first use.
struct ClientConfig {
    bool enableSavedGames = true;
    bool debugLogging = true;
};

class IGameServiceClient {
public:
    virtual ~IGameServiceClient() = default;

    virtual void Activate(const ClientConfig& config) = 0;
    /// Answers (success, message).
    virtual void Authenticate(std::function<void(bool, std::string)> answer) = 0;
    /// The signed-in player's id; empty before a sign-in succeeded.
    virtual std::string PlayerId() const = 0;

    virtual void OpenSavedGame(const std::string& name, DataSource source, ConflictResolution conflict,
                               std::function<void(ServiceStatus, SavedGameHandle)> answer) = 0;
    /// Answers the saved game's bytes (empty for a saved game that holds nothing).
    virtual void ReadSavedGame(const SavedGameHandle& handle,
                               std::function<void(ServiceStatus, std::vector<std::uint8_t>)> answer) = 0;
    /// Commits `data` with a description update that changes nothing.
    virtual void CommitSavedGame(const SavedGameHandle& handle, std::vector<std::uint8_t> data,
                                 std::function<void(ServiceStatus)> answer) = 0;

    virtual void LoadAchievements(std::function<void(std::vector<ServiceAchievement>)> answer) = 0;
    virtual void UnlockAchievement(const std::string& id, std::function<void(bool)> answer) = 0;

    virtual void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int count,
                            LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                            std::function<void(ScoreData)> answer) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIds,
                           std::function<void(std::vector<PlayerProfile>)> answer) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                             std::function<void(bool)> answer) = 0;
};

/// The client the game uses: set at start-up (the app, or a test); the local service over the data folder's
/// "game-service" folder when none was set.
std::shared_ptr<IGameServiceClient> CurrentClient();
void SetCurrentClient(std::shared_ptr<IGameServiceClient> client);

}  // namespace Services::GameService

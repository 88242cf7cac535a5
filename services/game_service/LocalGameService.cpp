/*
 * Plays an online game service out of a local folder that holds saved games, achievements and
 * leaderboards. A request is counted by Begin, judged at the call by the script and, where it
 * matters, the sign-in state, and answered some frames later through Deliver; file work waits
 * until that delivery. Callers activate the client, then authenticate, since opening saves,
 * achievements and leaderboards all need a signed-in player. File changes go through
 * WriteAtomically, so a failed write leaves the former file in place. The end of the code keeps
 * the one client in use and makes a local one on demand.
 */
#include "services/game_service/LocalGameService.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/StaticState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"

namespace Services::GameService {
namespace {

/// Names become file names: anything but letters, digits, '-' and '_' is refused.
bool IsSafeName(const std::string& name) {
    // The limit leaves room for what is added later: 100 characters plus ".json", ".tmp-" and up
    // to 16 hex digits make 126.
    if (name.empty() || name.size() > 100) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::string RandomSuffix() {
    static std::random_device device;
    // With no bounds given, the distribution covers all 64-bit values, so the suffix has 1 to 16
    // hex digits without padding.
    std::uniform_int_distribution<std::uint64_t> dist;
    std::ostringstream out;
    out << std::hex << dist(device);
    return out.str();
}

/// Writes `bytes` to a temporary of its own next to `file`, syncs it and renames it over `file`.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary lies in the target's own folder because rename replaces a file in one step
    // only within one file system.
    const std::filesystem::path temp = file.string() + ".tmp-" + RandomSuffix();
    // O_EXCL makes the open fail if the name is already taken, so two writers never share a
    // temporary.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot create " + temp.string());
    std::size_t written = 0;
    // write may take fewer bytes than asked, so the loop goes on from the count reached. Empty
    // data skips it and leaves an empty file.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // The temporary is removed before the throw, and the target has not been touched yet.
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            throw std::runtime_error("cannot write " + temp.string());
        }
        written += static_cast<std::size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    // Until this call succeeds readers see the old content, and afterwards the new, never a
    // mixture.
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        throw std::runtime_error("cannot rename " + temp.string() + " to " + file.string());
    }
}

// Gives nullopt when the file can't be opened but an empty string for an empty file; ReadBoard
// relies on the difference to tell a board never written from a damaged one.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::string_view StatusName(ServiceStatus status) {
    switch (status) {
        case ServiceStatus::Success: return "Success";
        case ServiceStatus::BadInputError: return "BadInputError";
        case ServiceStatus::AuthenticationError: return "AuthenticationError";
        case ServiceStatus::TimeoutError: return "TimeoutError";
        case ServiceStatus::InternalError: return "InternalError";
        case ServiceStatus::ConflictError: return "ConflictError";
        case ServiceStatus::NetworkError: return "NetworkError";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new status lacks a name.
    return "Unknown";
}

std::string_view EnumName(LeaderboardStart value) {
    return value == LeaderboardStart::TopScores ? "TopScores" : "PlayerCentered";
}
std::string_view EnumName(LeaderboardCollection value) {
    return value == LeaderboardCollection::Public ? "Public" : "Social";
}
std::string_view EnumName(LeaderboardTimeSpan value) {
    switch (value) {
        case LeaderboardTimeSpan::Daily: return "Daily";
        case LeaderboardTimeSpan::Weekly: return "Weekly";
        case LeaderboardTimeSpan::AllTime: return "AllTime";
    }
    return "Unknown";
}

// Scores for a board nobody has written yet. They are listed from best to worst, but ranks don't
// depend on that, as LoadScores sorts.
std::vector<SeedScore> LocalGameService::DefaultSeed() {
    return {{"seed-1", "Red Baron", 254321}, {"seed-2", "Skylark", 120050}, {"seed-3", "Nightingale", 80310},
            {"seed-4", "Kestrel", 40200},   {"seed-5", "Falcon", 15075},   {"seed-6", "Sparrow", 5230},
            {"seed-7", "Rookie", 912}};
}

// Touches no files; folders appear with the first write.
LocalGameService::LocalGameService(std::filesystem::path folder, std::string playerId, std::string playerName)
    : folder_(std::move(folder)), playerId_(std::move(playerId)), playerName_(std::move(playerName)) {}

std::filesystem::path LocalGameService::SavedGamePath(const std::string& name) const {
    return folder_ / "saved-games" / (name + ".bin");
}

// The id goes into the path as it is, so callers check it with IsSafeName before they read or
// write the board.
std::filesystem::path LocalGameService::BoardPath(const std::string& leaderboardId) const {
    return folder_ / "leaderboards" / (leaderboardId + ".json");
}

int LocalGameService::Calls(Operation operation) const {
    // Looked up with find because indexing would insert an entry; an operation never begun counts
    // as 0.
    const auto it = calls_.find(operation);
    return it == calls_.end() ? 0 : it->second;
}

// Counts the call first, so silent operations show up in Calls too. False means that the caller
// must return without any answer, which leaves the requester to its own time-out.
bool LocalGameService::Begin(Operation operation) {
    ++calls_[operation];
    return !script.silent.contains(operation);
}

void LocalGameService::Deliver(std::function<void()> answer) const {
    // Each hop of the main-thread queue is one frame: the answer goes round the queue until its latency passed.
    struct Hop {
        static void Post(int remaining, std::function<void()> answer) {
            engine::Runtime::Current().Post([remaining, answer = std::move(answer)]() mutable {
                if (remaining <= 1) answer();
                else Post(remaining - 1, std::move(answer));
            });
        }
    };
    // At least one hop is made, so no answer runs inside the request itself, even with a latency
    // of 0 or less. With 3, the hops carry 3, 2 and 1, and the answer runs on the third.
    Hop::Post(std::max(1, script.latencyFrames),
              [self = weak_from_this(), answer = std::move(answer)] {
                  // Answers capture a bare this, so they run only while the service can be locked,
                  // and the lock holds it until they end. The service must therefore be owned by a
                  // shared_ptr; otherwise the weak pointer is empty and no answer comes.
                  if (auto alive = self.lock()) answer();
              });
}

void LocalGameService::Activate(const ClientConfig& config) {
    activated_ = true;
    if (config.debugLogging) engine::Log::Info("[LocalGameService]: activated on " + folder_.string());
}

void LocalGameService::Authenticate(std::function<void(bool, std::string)> answer) {
    if (!Begin(Operation::Authenticate)) return;
    // Decided at the call, but signedIn_ changes only on delivery: requests made in between are
    // still judged by the former state. A refused sign-in also ends an earlier one.
    const bool success = activated_ && !script.refuseSignIn;
    Deliver([this, success, answer = std::move(answer)] {
        signedIn_ = success;
        answer(success, success ? "" : "sign-in refused");
    });
}

std::string LocalGameService::PlayerId() const { return signedIn_ ? playerId_ : std::string(); }

// Reads nothing from disk, so opening a name that was never saved succeeds. The data source and
// the conflict rule have no effect here.
void LocalGameService::OpenSavedGame(const std::string& name, DataSource, ConflictResolution,
                                     std::function<void(ServiceStatus, SavedGameHandle)> answer) {
    if (!Begin(Operation::Open)) return;
    ServiceStatus status = ServiceStatus::Success;
    // A scripted failure comes before the real checks, so it is reported even when nobody is
    // signed in.
    if (auto it = script.failures.find(Operation::Open); it != script.failures.end()) status = it->second;
    else if (!signedIn_) status = ServiceStatus::AuthenticationError;
    else if (!IsSafeName(name)) status = ServiceStatus::BadInputError;
    SavedGameHandle handle{name, status == ServiceStatus::Success};
    Deliver([status, handle, answer = std::move(answer)] { answer(status, handle); });
}

void LocalGameService::ReadSavedGame(const SavedGameHandle& handle,
                                     std::function<void(ServiceStatus, std::vector<std::uint8_t>)> answer) {
    if (!Begin(Operation::Read)) return;
    ServiceStatus status = ServiceStatus::Success;
    // The name is checked again because the handle comes from the caller and its name becomes a
    // path. Sign-in is not asked for: an open handle is enough.
    if (auto it = script.failures.find(Operation::Read); it != script.failures.end()) status = it->second;
    else if (!handle.isOpen || !IsSafeName(handle.name)) status = ServiceStatus::BadInputError;
    const auto path = SavedGamePath(handle.name);
    Deliver([status, path, answer = std::move(answer)] {
        std::vector<std::uint8_t> bytes;
        // read when the answer arrives: a commit of another run in between is what the service holds by then
        if (status == ServiceStatus::Success)
            if (auto text = ReadWhole(path)) bytes.assign(text->begin(), text->end());
        // A game that was never committed answers Success with no bytes, since a missing file is
        // not treated as an error.
        answer(status, std::move(bytes));
    });
}

void LocalGameService::CommitSavedGame(const SavedGameHandle& handle, std::vector<std::uint8_t> data,
                                       std::function<void(ServiceStatus)> answer) {
    if (!Begin(Operation::Commit)) return;
    ServiceStatus status = ServiceStatus::Success;
    if (auto it = script.failures.find(Operation::Commit); it != script.failures.end()) status = it->second;
    else if (!handle.isOpen || !IsSafeName(handle.name)) status = ServiceStatus::BadInputError;
    const auto path = SavedGamePath(handle.name);
    // The bytes move into the pending answer, which owns them until delivery, so the caller need
    // not keep its buffer.
    Deliver([status, path, data = std::move(data), answer = std::move(answer)]() mutable {
        if (status != ServiceStatus::Success) {
            answer(status);
            return;
        }
        try {
            WriteAtomically(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
            answer(ServiceStatus::Success);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("[LocalGameService]: ") + error.what());
            answer(ServiceStatus::InternalError);
        }
    });
}

void LocalGameService::LoadAchievements(std::function<void(std::vector<ServiceAchievement>)> answer) {
    if (!Begin(Operation::LoadAchievements)) return;
    // Only the presence of a scripted failure counts here, as the answer carries no status.
    const bool fail = script.failures.contains(Operation::LoadAchievements) || !signedIn_;
    const auto path = folder_ / "achievements.json";
    Deliver([this, fail, path, answer = std::move(answer)] {
        std::vector<ServiceAchievement> list;
        if (!fail) {
            std::set<std::string> completed;
            if (auto text = ReadWhole(path)) {
                try {
                    nlohmann::json document;
                    engine::ParseJsonText(*text, document);
                    // A missing "unlocked" list means that nothing is unlocked, and entries that
                    // aren't strings are skipped.
                    for (const auto& id : document.value("unlocked", nlohmann::json::array()))
                        if (id.is_string()) completed.insert(id.get<std::string>());
                } catch (const std::exception& error) {
                    // An unreadable file is logged and the answer still goes out, with the ids
                    // gathered so far.
                    engine::Log::Error(std::string("[LocalGameService]: achievements.json: ") + error.what());
                }
            }
            // The list follows achievementIds, not the file: an id found only in the file is left
            // out. A failed request answers with an empty list.
            for (const auto& id : achievementIds) list.push_back({id, completed.contains(id)});
        }
        answer(std::move(list));
    });
}

void LocalGameService::UnlockAchievement(const std::string& id, std::function<void(bool)> answer) {
    if (!Begin(Operation::Unlock)) return;
    const bool fail = script.failures.contains(Operation::Unlock) || !signedIn_;
    const auto path = folder_ / "achievements.json";
    // Reading, changing and writing happen together in one delivery, so of two unlocks pending at
    // once the second finds the first one's id in the file.
    Deliver([fail, id, path, answer = std::move(answer)] {
        bool success = !fail;
        if (success) {
            try {
                nlohmann::json document = nlohmann::json::object();
                if (auto text = ReadWhole(path)) engine::ParseJsonText(*text, document);
                // Valid JSON of another shape is replaced by an empty object, because indexing it
                // by name would throw.
                if (!document.is_object()) document = nlohmann::json::object();
                // Indexing creates a null member when there is none, which the next line turns
                // into an array.
                auto& unlocked = document["unlocked"];
                if (!unlocked.is_array()) unlocked = nlohmann::json::array();
                // Unlocking the same id twice keeps one entry and still answers true.
                if (std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end()) unlocked.push_back(id);
                WriteAtomically(path, document.dump(2));
            } catch (const std::exception& error) {
                engine::Log::Error(std::string("[LocalGameService]: ") + error.what());
                success = false;
            }
        }
        // Unlike in the other requests, the callback may be empty here.
        if (answer) answer(success);
    });
}

std::vector<LocalGameService::BoardEntry> LocalGameService::ReadBoard(const std::string& leaderboardId) const {
    std::vector<BoardEntry> entries;
    const auto text = ReadWhole(BoardPath(leaderboardId));
    // A board without a file shows the seed. The seed is not written here; the first reported
    // score stores it along with the player's entry.
    if (!text) {
        for (const auto& s : seed) entries.push_back({s.userId, s.userName, s.value});
        return entries;
    }
    try {
        nlohmann::json document;
        engine::ParseJsonText(*text, document);
        for (const auto& entry : document.at("entries")) {
            // userId and score are required and throw when absent, while a missing userName
            // becomes an empty string.
            entries.push_back({entry.at("userId").get<std::string>(), entry.value("userName", std::string()),
                               entry.at("score").get<std::int64_t>()});
        }
    } catch (const std::exception& error) {
        engine::Log::Error("[LocalGameService]: board \"" + leaderboardId + "\" is unreadable: " + error.what());
        // Drops the entries read before the bad one, so a damaged board comes out empty rather
        // than half filled.
        entries.clear();
    }
    return entries;
}

void LocalGameService::WriteBoard(const std::string& leaderboardId, const std::vector<BoardEntry>& entries) const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& entry : entries)
        list.push_back({{"userId", entry.userId}, {"userName", entry.userName}, {"score", entry.value}});
    // The list is wrapped in an object under "entries", the shape ReadBoard looks for.
    WriteAtomically(BoardPath(leaderboardId), nlohmann::json{{"entries", list}}.dump(2));
}

// Ranks the whole board and cuts a page of up to count entries from it. The collection and the
// time span are ignored, so every query sees the same scores.
void LocalGameService::LoadScores(const std::string& leaderboardId, LeaderboardStart start, int count,
                                  LeaderboardCollection, LeaderboardTimeSpan,
                                  std::function<void(ScoreData)> answer) {
    if (!Begin(Operation::LoadScores)) return;
    const bool fail = script.failures.contains(Operation::LoadScores) || !signedIn_ || !IsSafeName(leaderboardId);
    // Taken at the call like the failure flag, so later script changes don't alter a pending
    // answer; the board itself is read on delivery.
    const bool hidePlayer = script.hidePlayerFromPage;
    Deliver([this, fail, hidePlayer, leaderboardId, start, count, answer = std::move(answer)] {
        ScoreData data;
        if (fail) {
            answer(std::move(data));
            return;
        }
        auto entries = ReadBoard(leaderboardId);
        // Equal scores keep their stored order and still get different ranks: 900, 500, 500 become
        // 1, 2, 3.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const BoardEntry& a, const BoardEntry& b) { return a.value > b.value; });
        std::vector<ScoreEntry> ranked;
        for (std::size_t i = 0; i < entries.size(); ++i)
            ranked.push_back({entries[i].userId, entries[i].value, static_cast<int>(i) + 1});
        std::size_t first = 0;
        // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
        // number.
        const std::size_t wanted = static_cast<std::size_t>(std::max(0, count));
        if (start == LeaderboardStart::PlayerCentered) {
            const auto own = std::find_if(ranked.begin(), ranked.end(),
                                          [this](const ScoreEntry& e) { return e.userId == playerId_; });
            if (own != ranked.end()) {
                const std::size_t at = static_cast<std::size_t>(own - ranked.begin());
                // Puts the player in the middle of the page. With 3 wanted and the player at index
                // 4, the page starts at 3 and holds ranks 4, 5 and 6. At index 1 the comparison
                // fails and it starts at 0, which also avoids unsigned wrap-around. A player
                // missing from the board gets the page from the top.
                first = at > wanted / 2 ? at - wanted / 2 : 0;
            }
        }
        // Set only on this path, so an empty board is still told apart from a failed request.
        data.valid = true;
        for (std::size_t i = first; i < ranked.size() && data.scores.size() < wanted; ++i) {
            // The hidden player takes no place on the page, so the next entry fills it; the ranks
            // keep their gap.
            if (hidePlayer && ranked[i].userId == playerId_) continue;
            data.scores.push_back(ranked[i]);
        }
        answer(std::move(data));
    });
}

void LocalGameService::LoadUsers(const std::vector<std::string>& userIds,
                                 std::function<void(std::vector<PlayerProfile>)> answer) {
    if (!Begin(Operation::LoadUsers)) return;
    const bool fail = script.failures.contains(Operation::LoadUsers);
    // The ids are captured by copy because the caller's vector may be gone when the answer runs.
    Deliver([this, fail, userIds, answer = std::move(answer)] {
        std::vector<PlayerProfile> profiles;
        if (!fail) {
            std::map<std::string, std::string> names;
            for (const auto& s : seed) names[s.userId] = s.userName;
            // Set after the seed, so the player's own name wins if a seed entry has the same id.
            names[playerId_] = playerName_;
            // Unknown ids are left out, so the answer can be shorter than the request and must be
            // matched by id, not by position.
            for (const auto& id : userIds)
                if (auto it = names.find(id); it != names.end()) profiles.push_back({id, it->second});
        }
        answer(std::move(profiles));
    });
}

void LocalGameService::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                   std::function<void(bool)> answer) {
    if (!Begin(Operation::ReportScore)) return;
    const bool fail = script.failures.contains(Operation::ReportScore) || !signedIn_ || !IsSafeName(leaderboardId);
    // The board is read and rewritten within one delivery, so several pending reports build on
    // each other's result.
    Deliver([this, fail, score, leaderboardId, answer = std::move(answer)] {
        bool success = !fail;
        if (success) {
            try {
                auto entries = ReadBoard(leaderboardId);
                auto own = std::find_if(entries.begin(), entries.end(),
                                        [this](const BoardEntry& e) { return e.userId == playerId_; });
                // a board keeps each player's best
                if (own == entries.end()) entries.push_back({playerId_, playerName_, score});
                else own->value = std::max(own->value, score);
                // Written even when the score is no better: with 900 stored, a report of 500 keeps
                // 900 and answers true.
                WriteBoard(leaderboardId, entries);
            } catch (const std::exception& error) {
                engine::Log::Error(std::string("[LocalGameService]: ") + error.what());
                success = false;
            }
        }
        answer(success);
    });
}

// ------------------------------------------------------------------------------------------ the client in use

namespace {
std::shared_ptr<IGameServiceClient>& ClientSlot() {
    // A local static is built on first use, so the slot is ready whichever file's static code asks
    // for it first.
    static std::shared_ptr<IGameServiceClient> client;
    return client;
}
// Empties the slot, so the next CurrentClient call starts with a fresh client instead of one that
// kept its sign-in and call counts.
engine::StaticReset resetClient{[] { ClientSlot().reset(); }};
}  // namespace

std::shared_ptr<IGameServiceClient> CurrentClient() {
    auto& client = ClientSlot();
    // Made on first need and through make_shared, which Deliver depends on for its weak pointer.
    if (!client) client = std::make_shared<LocalGameService>(engine::Application::DataPath() / "game-service");
    return client;
}

// Passing null empties the slot, and the next CurrentClient call makes a local service again.
void SetCurrentClient(std::shared_ptr<IGameServiceClient> client) { ClientSlot() = std::move(client); }

}  // namespace Services::GameService

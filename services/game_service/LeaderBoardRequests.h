#pragma once
// The messages of the distance leaderboard between its controller, its manager and the service side: request
// kinds and statuses, the identity of a pending request, how each kind is put to the service, and the request,
// response and result records.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Reflection.h"
#include "services/game_service/GameServiceClient.h"
#include "services/game_service/ScoreInfo.h"

namespace Services::GameService {

enum class RequestTypes : std::int32_t { Self = 0, SelfAround = 1, Top = 2 };
WL_ENUM(RequestTypes, Self, SelfAround, Top)
enum class RequestStatuses : std::int32_t { Await = 0, Success = 1, Fail = 2 };
WL_ENUM(RequestStatuses, Await, Success, Fail)
std::string RequestTypeName(RequestTypes type);
std::string RequestStatusName(RequestStatuses status);

/// The key of a pending request.
struct RequestIdentity {
    std::string LeaderBoardId;
    RequestTypes RequestType = RequestTypes::Self;
    auto operator<=>(const RequestIdentity&) const = default;
};

/// How one query is put to the service.
struct RequestSettings {
    int UsersCount = 0;
    LeaderboardStart StartPoint = LeaderboardStart::PlayerCentered;
    LeaderboardCollection CollectionType = LeaderboardCollection::Public;
    LeaderboardTimeSpan TimeSpan = LeaderboardTimeSpan::AllTime;
};

namespace LeaderBoardExtension {
/// The count of a query that gives none.
inline constexpr int USERS_REQUEST_COUNT = 25;
/// The settings of a request type; `Self` always asks for 3 entries.
RequestSettings LeaderBoardRequestSettingsMap(RequestTypes type, std::optional<int> count);
}  // namespace LeaderBoardExtension

struct RecordRequestArgs {
    std::string LeaderBoardId;
};

struct SelfRecordResponseArgs {
    std::optional<std::int64_t> Value;
    std::optional<int> Rank;
    /// The answer comes from the service side or a time-out, not from the controller itself.
    bool GpgsResponse = false;
    /// The service holds the better score: the local record takes it.
    bool RewriteLocal = false;

    bool IsFilled() const { return Value.has_value() && Rank.has_value(); }
    static SelfRecordResponseArgs Empty(bool gpgsResponse) { return {std::nullopt, std::nullopt, gpgsResponse, false}; }
    static SelfRecordResponseArgs EmptyRank(bool gpgsResponse, std::int64_t value) {
        return {value, std::nullopt, gpgsResponse, false};
    }
    static SelfRecordResponseArgs Filled(bool gpgsResponse, std::int64_t value, int rank) {
        return {value, rank, gpgsResponse, false};
    }
    static SelfRecordResponseArgs FilledNew(bool gpgsResponse, std::int64_t value, int rank) {
        return {value, rank, gpgsResponse, true};
    }
};

struct LeadersRecordResponseArgs {
    std::optional<std::vector<PlayerProfile>> Profiles;
    /// Absent means failure.
    std::optional<std::vector<ScoreEntry>> Scores;
    bool GpgsResponse = false;
    static LeadersRecordResponseArgs Empty(bool gpgsResponse) { return {std::nullopt, std::nullopt, gpgsResponse}; }
};

struct SelfRecordRequestArgs : RecordRequestArgs {
    std::int64_t Value = 0;
    std::function<void(const SelfRecordResponseArgs&)> Handler;
};

struct LeadersRecordRequestArgs : RecordRequestArgs {
    RequestTypes RequestTypes_ = RequestTypes::Top;
    std::optional<int> MaxCount;
    std::function<void(const LeadersRecordResponseArgs&)> Handler;
};

struct LoadScoresRequestArgs : RecordRequestArgs {
    RequestTypes RequestType = RequestTypes::Self;
    std::optional<int> Count;
    std::function<void(const ScoreData&)> Callback;
};

template <typename T>
struct RecordResultArgs : RecordRequestArgs {
    RequestStatuses Status = RequestStatuses::Await;
};

template <typename T>
struct SelfRecordResultArgs : RecordResultArgs<T> {
    SimpleScoreInfo<T> CurrentUserInfo;
    std::string ToString() const {
        return "SelfRecordResult: [Status: \"" + RequestStatusName(this->Status) + "\"]; [" + CurrentUserInfo.ToString() +
               "]";
    }
};

template <typename T>
struct LeaderRecordResultArgs : RecordResultArgs<T> {
    /// The controller's own list, refilled in place by later answers.
    std::shared_ptr<const std::vector<IdentityScoreInfo<T>>> OtherUsersInfo;
    RequestTypes RequestTypes_ = RequestTypes::Top;
    std::string ToString() const {
        std::string text = "LeaderRecordResult: [Status: \"" + RequestStatusName(this->Status) + "\"]; [RequestType: \"" +
                           RequestTypeName(RequestTypes_) + "\"]; [";
        if (OtherUsersInfo)
            for (std::size_t i = 0; i < OtherUsersInfo->size(); ++i)
                text += (i ? "\n" : "") + (*OtherUsersInfo)[i].ToString();
        return text + "]";
    }
};

}  // namespace Services::GameService

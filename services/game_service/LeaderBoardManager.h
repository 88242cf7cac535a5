#pragma once
// The hub of the distance leaderboard: owns the free-flight board's controller, puts a time-out on every
// request (`RequestTypeTimeAwaitMap`, seconds of game time), relays requests to the service side and results to
// the menu's record views.
//
// One awaiter runs per request identity; a newer request of the same identity restarts it. An answer stops only
// the awaiter of its own request: a late answer of an older request leaves a newer one running. When the
// records are replaced (a cloud copy loaded, the progress cleared), the board follows the new free-flight record
// on the next frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Signal.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/InitializableController.h"
#include "foundation/core/Singleton.h"
#include "foundation/settings/GameSettings.h"
#include "services/game_service/LeaderBoardController.h"

namespace Services::GameService {

class LeaderBoardManager : public Core::Singleton<LeaderBoardManager>, public Core::InitializableController {
public:
    /// Seconds of game time a request of each type waits for the service.
    static float RequestTypeTimeAwait(RequestTypes type);

    /// Designer values of the free-flight distance board.
    LeaderBoardController freeModeDistanceLeaderBoard;
    WL_FIELDS(LeaderBoardManager)

    // requests (the service side subscribes)
    engine::Signal<const SelfRecordRequestArgs&> onRecordUpdated;
    engine::Signal<const SelfRecordRequestArgs&> onSelfSyncRequested;
    engine::Signal<const LeadersRecordRequestArgs&> onLeaderSyncRequested;
    // results (the menu's record views subscribe)
    engine::Signal<const SelfRecordResultArgs<float>&> onSelfRecordResult;
    engine::Signal<const LeaderRecordResultArgs<float>&> onLeadersRecordResult;

    LeaderBoardManager();

    /// Never used: the manager only sits in unsorted start-up lists.
    std::int16_t SortId() const override;
    /// Binds the board to the free-flight record in use (once per run; later calls only follow replaced records);
    /// needs loaded records.
    void Initialize() override;
    void UpdateLeaderBoardWithId(const std::string& leaderBoardId);

    bool HasAwaiter(const RequestIdentity& identity) const { return awaiters_.contains(identity); }
    std::size_t AwaiterCount() const { return awaiters_.size(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Awaiter {
        std::uint64_t token = 0;
        engine::Coroutine routine;
    };
    void OnRecordUpdated(const SelfRecordRequestArgs& args);
    void OnSelfSyncRequested(const SelfRecordRequestArgs& args);
    void OnLeaderSyncRequested(const LeadersRecordRequestArgs& args);
    void OnSelfRecordResult(const SelfRecordResultArgs<float>& result);
    void OnLeadersRecordResult(const LeaderRecordResultArgs<float>& result);
    /// Starts the awaiter of `identity`; returns its token.
    std::uint64_t SetUpAwaiter(const RequestIdentity& identity, std::function<void()> timeOutAnswer);
    void RemoveAwaiter(const RequestIdentity& identity);
    engine::Routine AwaitRoutine(RequestIdentity identity, std::uint64_t token, std::function<void()> answer);
    /// Wraps a request's handler so that its answers are known as that request's.
    template <typename Response>
    std::function<void(const Response&)> Tagged(std::uint64_t token, std::function<void(const Response&)> handler);

    std::map<RequestIdentity, Awaiter> awaiters_;
    std::uint64_t nextToken_ = 0;
    /// The request whose answer is being delivered (0: none).
    std::uint64_t answeringToken_ = 0;
    std::shared_ptr<Settings::Game::GameSettings> boundProgress_;
};

}  // namespace Services::GameService

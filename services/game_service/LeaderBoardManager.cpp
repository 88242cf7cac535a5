/*
 * Puts a token and a time-out on the board's requests before they leave through signals, and
 * passes the results on to the menu. The controller calls in with a request; Tagged wraps its
 * handler, an awaiter starts under the same token, and only then is the signal raised. The answer,
 * from the service side or from the awaiter, runs through the wrapped handler into the controller,
 * whose result callback lands here while answeringToken_ still names the request. That token
 * decides whether the running awaiter is stopped.
 */
#include "services/game_service/LeaderBoardManager.h"

#include <stdexcept>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/MainSettingsManager.h"

namespace Services::GameService {

float LeaderBoardManager::RequestTypeTimeAwait(RequestTypes type) { return type == RequestTypes::Self ? 10.0f : 15.0f; }

LeaderBoardManager::LeaderBoardManager() = default;

std::int16_t LeaderBoardManager::SortId() const { throw std::logic_error("Unused!"); }

void LeaderBoardManager::Initialize() {
    // once per run: a second start only follows the records in use
    if (freeModeDistanceLeaderBoard.IsInitialized()) return Update();
    auto& progress = Settings::MainSettingsManager::GameSettings();
    // Update compares this pointer with the records in use; holding it also keeps the old address
    // from being reused by new records.
    boundProgress_ = Settings::CurrentRecords::Progress();
    freeModeDistanceLeaderBoard.Initialize(
        Settings::CurrentRecords::Share(progress.gameModeInfos.freeModeInfo),
        [this](const SelfRecordRequestArgs& a) { OnRecordUpdated(a); },
        [this](const SelfRecordRequestArgs& a) { OnSelfSyncRequested(a); },
        [this](const LeadersRecordRequestArgs& a) { OnLeaderSyncRequested(a); },
        [this](const SelfRecordResultArgs<float>& r) { OnSelfRecordResult(r); },
        [this](const LeaderRecordResultArgs<float>& r) { OnLeadersRecordResult(r); });
}

void LeaderBoardManager::Update() {
    // a cloud rewrite or a clear installs new records: the board must not keep writing into the discarded one
    const auto& current = Settings::CurrentRecords::Progress();
    if (!freeModeDistanceLeaderBoard.IsInitialized() || !current || current == boundProgress_) return;
    boundProgress_ = current;
    freeModeDistanceLeaderBoard.Rebind(Settings::CurrentRecords::Share(current->gameModeInfos.freeModeInfo));
}

void LeaderBoardManager::UpdateLeaderBoardWithId(const std::string& leaderBoardId) {
    if (freeModeDistanceLeaderBoard.IsThis(leaderBoardId)) freeModeDistanceLeaderBoard.UpdateData();
}

template <typename Response>
std::function<void(const Response&)> LeaderBoardManager::Tagged(std::uint64_t token,
                                                                std::function<void(const Response&)> handler) {
    // A request may outlive the manager, so the wrapper keeps a reference that it checks on use
    // instead of a bare this.
    engine::Ref<LeaderBoardManager> self(this);
    return [self, token, handler = std::move(handler)](const Response& response) {
        auto* manager = self.Get();
        // Answers can nest, so the outer token is kept and put back. If request 5 is answered
        // inside the answer to 4, the value goes 0, 4, 5, 4, 0.
        const std::uint64_t outer = manager ? std::exchange(manager->answeringToken_, token) : 0;
        if (handler) handler(response);
        // Asked again because the handler may have destroyed the manager.
        if ((manager = self.Get())) manager->answeringToken_ = outer;
    };
}

void LeaderBoardManager::OnRecordUpdated(const SelfRecordRequestArgs& args) {
    SelfRecordRequestArgs relayed = args;
    const auto handler = args.Handler;
    const std::int64_t value = args.Value;
    // Foretells the token SetUpAwaiter will take, because the time-out answer needs the wrapped
    // handler first. With nextToken_ at 6 both get 7, so no other request may start in between.
    std::uint64_t token = nextToken_ + 1;
    relayed.Handler = Tagged<SelfRecordResponseArgs>(token, handler);
    // Record updates and self syncs of a board share the Self identity, so either replaces the
    // other's awaiter. The time-out answers with the sent value and no rank.
    SetUpAwaiter({args.LeaderBoardId, RequestTypes::Self},
                 [h = relayed.Handler, value] { h(SelfRecordResponseArgs::EmptyRank(true, value)); });
    // Raised last, so that an answer given inside the signal already finds its awaiter.
    onRecordUpdated(relayed);
}

void LeaderBoardManager::OnSelfSyncRequested(const SelfRecordRequestArgs& args) {
    SelfRecordRequestArgs relayed = args;
    const std::int64_t value = args.Value;
    std::uint64_t token = nextToken_ + 1;
    relayed.Handler = Tagged<SelfRecordResponseArgs>(token, args.Handler);
    SetUpAwaiter({args.LeaderBoardId, RequestTypes::Self},
                 [h = relayed.Handler, value] { h(SelfRecordResponseArgs::EmptyRank(true, value)); });
    onSelfSyncRequested(relayed);
}

void LeaderBoardManager::OnLeaderSyncRequested(const LeadersRecordRequestArgs& args) {
    LeadersRecordRequestArgs relayed = args;
    std::uint64_t token = nextToken_ + 1;
    relayed.Handler = Tagged<LeadersRecordResponseArgs>(token, args.Handler);
    SetUpAwaiter({args.LeaderBoardId, args.RequestTypes_},
                 [h = relayed.Handler] { h(LeadersRecordResponseArgs::Empty(true)); });
    onLeaderSyncRequested(relayed);
}

std::uint64_t LeaderBoardManager::SetUpAwaiter(const RequestIdentity& identity, std::function<void()> timeOutAnswer) {
    RemoveAwaiter(identity);
    const std::uint64_t token = ++nextToken_;
    auto routine = StartCoroutine(AwaitRoutine(identity, token, std::move(timeOutAnswer)));
    awaiters_[identity] = Awaiter{token, routine};
    return token;
}

void LeaderBoardManager::RemoveAwaiter(const RequestIdentity& identity) {
    const auto it = awaiters_.find(identity);
    if (it == awaiters_.end()) return;
    // The handle is copied and the entry erased before the stop, so the map no longer names the
    // routine when StopCoroutine runs.
    const auto routine = it->second.routine;
    awaiters_.erase(it);
    if (routine) StopCoroutine(routine);
}

engine::Routine LeaderBoardManager::AwaitRoutine(RequestIdentity identity, std::uint64_t token,
                                                 std::function<void()> answer) {
    co_await engine::WaitForSeconds(RequestTypeTimeAwait(identity.RequestType));
    // the entry goes before the answer runs: the answer must not stop the routine it runs in
    if (auto it = awaiters_.find(identity); it != awaiters_.end() && it->second.token == token) awaiters_.erase(it);
    answer();
}

void LeaderBoardManager::OnSelfRecordResult(const SelfRecordResultArgs<float>& result) {
    if (result.Status != RequestStatuses::Await) {
        const RequestIdentity identity{result.LeaderBoardId, RequestTypes::Self};
        // If request 3 answers late while the map holds token 4, the tokens differ and the newer
        // time-out goes on.
        if (auto it = awaiters_.find(identity); it != awaiters_.end() && it->second.token == answeringToken_)
            RemoveAwaiter(identity);
    }
    onSelfRecordResult(result);
}

void LeaderBoardManager::OnLeadersRecordResult(const LeaderRecordResultArgs<float>& result) {
    if (result.Status != RequestStatuses::Await) {
        // Keyed by list type too, so Top and SelfAround requests of one board wait separately.
        const RequestIdentity identity{result.LeaderBoardId, result.RequestTypes_};
        if (auto it = awaiters_.find(identity); it != awaiters_.end() && it->second.token == answeringToken_)
            RemoveAwaiter(identity);
    }
    onLeadersRecordResult(result);
}

void LeaderBoardManager::OnDisable() {
    if (!IsRegisteredInstance()) return;
    freeModeDistanceLeaderBoard.Dispose();
    MarkDestroyed();
}

}  // namespace Services::GameService

WL_DEFINE_FIELDS(Services::GameService::LeaderBoardManager, Core::Singleton<Services::GameService::LeaderBoardManager>,
                 freeModeDistanceLeaderBoard)

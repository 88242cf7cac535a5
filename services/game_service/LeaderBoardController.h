#pragma once
// One leaderboard bound to one record holder, the free-flight distance record: record changes and refresh
// requests become requests to the service side; answers become the player's own score info and the leaders list
// shown by the menu. Every request is first answered by the controller itself with an `Await` result.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Reflection.h"
#include "foundation/settings/ModeInfos.h"
#include "services/game_service/LeaderBoardRequests.h"

namespace Services::GameService {

class ILeaderBoardController {
public:
    virtual ~ILeaderBoardController() = default;
    virtual bool IsThis(const std::string& leaderBoardId) const = 0;
    virtual void UpdateData() = 0;
};

class LeaderBoardController final : public ILeaderBoardController {
public:
    using Holder = Settings::Game::Models::FreeModeInfo;
    using SelfCall = std::function<void(const SelfRecordRequestArgs&)>;
    using LeadersCall = std::function<void(const LeadersRecordRequestArgs&)>;
    using SelfResultCall = std::function<void(const SelfRecordResultArgs<float>&)>;
    using LeadersResultCall = std::function<void(const LeaderRecordResultArgs<float>&)>;

    // ---- designer-set ----
    /// The service's leaderboard id.
    std::string leaderBoardId = "distance";
    RequestTypes otherUserListType = RequestTypes::Top;
    int maxLeadersCount = 5;
    int numbersCount = 7;
    int accuracy = 2;
    WL_FIELDS(LeaderBoardController)

    LeaderBoardController() = default;
    ~LeaderBoardController() override;
    LeaderBoardController(const LeaderBoardController&) = delete;
    LeaderBoardController& operator=(const LeaderBoardController&) = delete;

    void Initialize(std::shared_ptr<Holder> holder, SelfCall recordUpdateCall, SelfCall syncSelfCall,
                    LeadersCall syncLeadersCall, SelfResultCall selfRecordResultCall,
                    LeadersResultCall leadersRecordResultCall);
    /// Moves to another holder (the records were replaced); the callbacks stay.
    void Rebind(std::shared_ptr<Holder> holder);
    bool IsThis(const std::string& id) const override { return id == leaderBoardId; }
    void UpdateData() override;
    void Dispose();

    void SyncSelfScore();
    void SyncLeaderScore();
    void SelfRecordSyncCallback(const SelfRecordResponseArgs& response);
    void LeadersRecordsSyncCallback(const LeadersRecordResponseArgs& response);

    bool IsInitialized() const { return isInitialized_; }
    const SimpleScoreInfo<float>& CurrentUserInfo() const { return currentUserInfo_; }
    const std::vector<IdentityScoreInfo<float>>& OtherUsersInfo() const { return *otherUsersInfo_; }
    const std::shared_ptr<Holder>& BoundHolder() const { return holder_; }

private:
    void OnLeaderBoardRecordUpdated(std::int64_t score);
    void DebugSyncSelfScore();
    void Subscribe();
    void Unsubscribe();

    SimpleScoreInfo<float> currentUserInfo_;
    std::shared_ptr<std::vector<IdentityScoreInfo<float>>> otherUsersInfo_ =
        std::make_shared<std::vector<IdentityScoreInfo<float>>>();
    std::shared_ptr<Holder> holder_;
    std::uint64_t holderConnection_ = 0;
    std::uint64_t connectedConnection_ = 0;
    bool isInitialized_ = false;
    bool disposedValue_ = false;
    /// Guards the answers that arrive after disposal.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    SelfCall onRecordUpdated_ = [](const SelfRecordRequestArgs&) {};
    SelfCall onSelfSyncRequested_ = [](const SelfRecordRequestArgs&) {};
    LeadersCall onLeaderSyncRequested_ = [](const LeadersRecordRequestArgs&) {};
    SelfResultCall onSelfRecordResult_ = [](const SelfRecordResultArgs<float>&) {};
    LeadersResultCall onLeadersRecordResult_ = [](const LeaderRecordResultArgs<float>&) {};
};

}  // namespace Services::GameService

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/settings/BoostersInfo.h"
#include "services/ads/RewardedCasAdManagerHelper.h"
#include "tests/services/ServicesFixture.h"

namespace {

using Services::Ads::Actions;
using Services::Ads::AdTypes;
using Services::Ads::MediationAdType;
using Services::Ads::RewardedCasAdManagerHelper;

/// Counts shows; the test sends the notifications.
class ScriptedMediationManager final : public Services::Ads::IMediationManager {
public:
    explicit ScriptedMediationManager(std::vector<std::string>& log) : log_(log) {}
    void ShowAd(MediationAdType type) override {
        log_.push_back(type == MediationAdType::Rewarded ? "show" : "show other");
    }

private:
    std::vector<std::string>& log_;
};

class RewardedQueueTest : public services_test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        manager = std::make_shared<ScriptedMediationManager>(log);
        queue = std::make_unique<RewardedCasAdManagerHelper>(manager);
    }

    /// Request `n`: "reward<n>" and, with `withEnd`, "end<n>" into the log; the income event shows as "income".
    void Request(int n, bool withEnd, AdTypes type = AdTypes::RewardedMoney) {
        Actions actions{[this, n] { log.push_back("reward" + std::to_string(n)); }};
        if (withEnd) actions.push_back([this, n] { log.push_back("end" + std::to_string(n)); });
        queue->EnqueueShowRequest(type, std::move(actions));
    }

    /// 'C' reward earned, 'X' closed, 'F' failed to show.
    void Send(char notification) {
        const auto before = analytics->events.size();
        switch (notification) {
            case 'C':
                manager->OnRewardedAdCompleted();
                break;
            case 'X':
                manager->OnRewardedAdClosed();
                break;
            case 'F':
                manager->OnRewardedAdFailedToShow("No fill");
                break;
            default:
                FAIL() << "unknown notification " << notification;
        }
        for (auto i = before; i < analytics->events.size(); ++i) log.push_back("income");
    }

    std::vector<std::string> log;
    std::shared_ptr<ScriptedMediationManager> manager;
    std::unique_ptr<RewardedCasAdManagerHelper> queue;
};

struct QueueCase {
    const char* name;
    /// One entry per request: whether it passes an end action.
    std::vector<bool> withEnd;
    /// The service's notifications, in order; '+' queues the next request of `withEnd` that is not queued yet
    /// (the first one is queued before the notifications start).
    std::string notifications;
    std::vector<std::string> expected;
    bool idleAtTheEnd = true;
    friend void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.name; }
};

class RewardedQueueOrders : public RewardedQueueTest, public ::testing::WithParamInterface<QueueCase> {};

// The reward pays the shown request and the queue moves on only at its close or failure, so the end action runs
// once, at the close, and a close never reaches a later request.
TEST_P(RewardedQueueOrders, EachShownRequestGetsItsOwnRewardAndEnd) {
    const auto& c = GetParam();
    std::size_t queued = 0;
    Request(static_cast<int>(++queued), c.withEnd[0]);
    for (const char notification : c.notifications) {
        if (notification == '+') {
            ASSERT_LT(queued, c.withEnd.size());
            Request(static_cast<int>(queued + 1), c.withEnd[queued]);
            ++queued;
        } else {
            Send(notification);
        }
    }
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(queue->AdsInProgress(), !c.idleAtTheEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, RewardedQueueOrders,
    ::testing::Values(
        QueueCase{"RewardThenCloseTwoRequests",
                  {true, true},
                  "+CXCX",
                  {"show", "reward1", "income", "end1", "show", "reward2", "income", "end2"}},
        QueueCase{"CloseAloneTwoRequests", {true, true}, "+XX", {"show", "end1", "show", "end2"}},
        QueueCase{"FailureTwoRequests", {true, true}, "+FF", {"show", "end1", "show", "end2"}},
        QueueCase{
            "RewardOnlyRequestsGetNoCallAtTheirEnd", {false, false}, "+CXF", {"show", "reward1", "income", "show"}},
        // The close comes long after the reward; requests made meanwhile wait, and the close ends the first.
        QueueCase{"LateCloseThreeRequests",
                  {true, true, true},
                  "C++XCXX",
                  {"show", "reward1", "income", "end1", "show", "reward2", "income", "end2", "show", "end3"}},
        QueueCase{"MixedOutcomesThreeRequests",
                  {true, false, true},
                  "++CXFCX",
                  {"show", "reward1", "income", "end1", "show", "show", "reward3", "income", "end3"}},
        // A second reward notification for one show pays nothing more.
        QueueCase{
            "RepeatedRewardPaysOnce", {true, true}, "+CCXX", {"show", "reward1", "income", "end1", "show", "end2"}},
        // With nothing shown, a reward and a close do nothing.
        QueueCase{"NotificationsWithNothingShown", {true}, "XCX", {"show", "end1"}},
        QueueCase{"SecondStillShown", {true, true}, "+CX", {"show", "reward1", "income", "end1", "show"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardedQueueTest, ARequestMadeByAnEndActionIsShownNextAndTheQueueNeverShowsTwoAtOnce) {
    Actions first{[this] { log.push_back("reward1"); },
                  [this] {
                      log.push_back("end1");
                      Request(2, true);
                  }};
    queue->EnqueueShowRequest(AdTypes::RewardedBooster, std::move(first));
    Request(3, true);
    Send('X');
    // The end action's request queued behind request 3, which was already waiting.
    EXPECT_EQ(log, (std::vector<std::string>{"show", "end1", "show"}));
    EXPECT_EQ(queue->QueuedCount(), 1u);
    Send('X');
    Send('X');
    EXPECT_EQ(log, (std::vector<std::string>{"show", "end1", "show", "end3", "show", "end2"}));
    EXPECT_FALSE(queue->AdsInProgress());
}

TEST_F(RewardedQueueTest, TheRewardSendsTheIncomeEventOfTheRequestsKind) {
    const auto booster = Progress().boostersInfo.SplitTestType();
    ASSERT_TRUE(booster.has_value());
    std::string name = Settings::EnumName(*booster);
    for (auto& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    Request(1, false, AdTypes::RewardedBooster);
    Request(2, false, AdTypes::RewardedMoney);
    Send('C');
    Send('X');
    Send('C');
    EXPECT_EQ(analytics->events, (std::vector<std::string>{name + "_income_test(income_type=rewardedbooster)",
                                                           name + "_income_test(income_type=rewardedmoney)"}));
}

}  // namespace

/*
 * Runs the advertisement manager against a local ad service whose start, outcomes and delays are
 * set through fields, with time moved on by Step. A request carries a reward action and perhaps an
 * end action, both of which write to calls, so the log shows who was paid and ended and in what
 * order, while ShowCount tells how many advertisements were shown. Objects are built inactive,
 * then configured, then activated and initialized; requests are accepted only after the service
 * has started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver/UiDriver.h"
#include "services/ads/CasAdvertisementManager.h"
#include "services/ads/LocalAdService.h"
#include "tests/services/ServicesFixture.h"

namespace {

using Services::Ads::Actions;
using Services::Ads::AdTypes;
using Services::Ads::CasAdvertisementManager;
using Services::Ads::LocalAdOutcome;
using Services::Ads::LocalAdScriptStep;
using Services::Ads::LocalAdService;

class AdManagerTest : public services_test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        auto* root = Make("CasAdvertisementManager");
        // Kept inactive so that a test can set the service's fields, and the manager its service
        // object, before anything starts.
        root->SetActive(false);
        manager = root->AddComponent<CasAdvertisementManager>();
        auto* serviceObject = Make("AdService", root);
        service = serviceObject->AddComponent<LocalAdService>();
        manager->managerAdObject = engine::Ref<engine::GameObject>(serviceObject);
    }

    /// Activates the objects and starts the manager; `frames` frames run after it.
    void Start(int frames = 2) {
        // Activation comes before Initialize. Two frames are enough for the service to start with
        // its default delay; a test with a longer one steps by itself.
        manager->gameObject().SetActive(true);
        manager->Initialize();
        Step(frames);
    }

    Actions Logged(int n, bool withEnd = true) {
        // The position gives the meaning: the first action is the reward and the second, if there
        // is one, the end.
        Actions actions{[this, n] { calls.push_back("reward" + std::to_string(n)); }};
        if (withEnd) actions.push_back([this, n] { calls.push_back("end" + std::to_string(n)); });
        return actions;
    }

    /// Frames until the log has `size` entries (at most `limit`); the frames it took.
    int StepUntilLog(std::size_t size, int limit = 100) {
        int frames = 0;
        // The limit ends the wait when an expected call never comes, so the test fails on its
        // checks instead of hanging.
        while (calls.size() < size && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    CasAdvertisementManager* manager = nullptr;
    LocalAdService* service = nullptr;
    std::vector<std::string> calls;
};

TEST_F(AdManagerTest, RequestsAreRefusedUntilTheServiceHasStartedOnALaterFrame) {
    // With a delay of 3 the request is refused right after the start and again after two frames,
    // and accepted after the third. Refused requests are dropped, not kept for later, so only one
    // show is counted.
    service->startDelayFrames = 3;
    manager->gameObject().SetActive(true);
    manager->Initialize();
    EXPECT_TRUE(service->MainThreadNotifications());
    EXPECT_FALSE(manager->TryEnqueueShowRewardedRequest(AdTypes::RewardedMoney, Logged(1)));
    Step(2);
    EXPECT_FALSE(manager->TryEnqueueShowRewardedRequest(AdTypes::RewardedMoney, Logged(1)));
    Step();
    EXPECT_TRUE(manager->TryEnqueueShowRewardedRequest(AdTypes::RewardedMoney, Logged(1)));
    EXPECT_EQ(service->ShowCount(), 1);
}

TEST_F(AdManagerTest, AFailedStartIsLoggedOnceAndEveryRequestIsRefused) {
    service->startFails = true;
    service->startError = "no network";
    Start();
    EXPECT_TRUE(
        log->Contains(engine::LogType::Error, "[ADS]: Mediation initialization failed with error: 'no network'"));
    EXPECT_EQ(log->Count(engine::LogType::Error), 1u);
    EXPECT_FALSE(manager->TryEnqueueShowRewardedRequest(AdTypes::RewardedBooster, Logged(1)));
    Step(5);
    EXPECT_EQ(service->ShowCount(), 0);
    // A failed start leaves no queue at all, so whoever asks for it must expect null.
    EXPECT_EQ(manager->RewardedQueue(), nullptr);
}

TEST_F(AdManagerTest, ADuplicateManagerStartsNothingAndTakesItsServiceObjectWithIt) {
    Start();
    // As a later menu scene brings its own copy: the references are set before the copy registers.
    runtime->BeginBatch();
    auto* otherObject = Make("OtherService");
    // A Ref compares equal to null once its object is destroyed, which a raw pointer could not
    // show.
    const engine::Ref<LocalAdService> otherService(otherObject->AddComponent<LocalAdService>());
    auto* other = Make("Other")->AddComponent<CasAdvertisementManager>();
    other->managerAdObject = engine::Ref<engine::GameObject>(otherObject);
    runtime->EndBatch();
    other->Initialize();
    Step(3);
    EXPECT_EQ(CasAdvertisementManager::Instance(), manager);
    EXPECT_EQ(otherService, nullptr) << "a duplicate takes its own ad service object with it";
    EXPECT_TRUE(manager->TryEnqueueShowRewardedRequest(AdTypes::RewardedMoney, Logged(1)));
    EXPECT_EQ(service->ShowCount(), 1);
    EXPECT_THROW(manager->SortId(), std::logic_error);
}

// The service's scripted outcomes with their delays: every notification comes on a later frame, and a close that
// comes long after the reward still ends the first request while the second waits for it.
TEST_F(AdManagerTest, ScriptedOutcomesArriveOnLaterFramesAndALateCloseEndsTheShownRequest) {
    Start();
    service->script = {
        LocalAdScriptStep{LocalAdOutcome::RewardThenClose, 2, 20, {}},
        LocalAdScriptStep{LocalAdOutcome::FailToShow, 1, 1, "No fill"},
        LocalAdScriptStep{LocalAdOutcome::CloseWithoutReward, 3, 1, {}},
    };
    ASSERT_TRUE(manager->TryEnqueueShowRewardedRequest(AdTypes::RewardedMoney, Logged(1)));
    ASSERT_TRUE(manager->TryEnqueueShowRewardedRequest(AdTypes::RewardedBooster, Logged(2)));
    EXPECT_TRUE(calls.empty());
    // The first step of the script pays its reward two frames after the show and closes 20 frames
    // after that.
    EXPECT_EQ(StepUntilLog(1), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"reward1"}));
    // One frame short of the close. The next Step brings it, and the second advertisement is shown
    // in that same frame.
    Step(19);
    EXPECT_EQ(service->ShowCount(), 1) << "the second request waits for the close";
    ASSERT_TRUE(manager->TryEnqueueShowRewardedRequest(AdTypes::RewardedMoney, Logged(3)));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"reward1", "end1"}));
    EXPECT_EQ(service->ShowCount(), 2);
    // The failed show and the close without a reward each run only the end action, so neither
    // reward2 nor reward3 appears.
    StepUntilLog(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"reward1", "end1", "end2", "end3"}));
    EXPECT_EQ(service->ShowCount(), 3);
    EXPECT_FALSE(manager->RewardedQueue()->AdsInProgress());
}

TEST_F(AdManagerTest, TheOverlayButtonsEarnTheRewardOrSkipIt) {
    Start();
    // No script is set here, so each shown advertisement waits for a button of the overlay.
    ASSERT_TRUE(manager->TryEnqueueShowRewardedRequest(AdTypes::RewardedMoney, Logged(1)));
    ASSERT_TRUE(manager->TryEnqueueShowRewardedRequest(AdTypes::RewardedMoney, Logged(2)));
    ASSERT_NE(service->Overlay(), nullptr);
    EXPECT_TRUE(service->Overlay()->activeSelf());
    ASSERT_TRUE(engine::ClickUiObject("/CasAdvertisementManager/AdService/AdOverlay/Reward"));
    EXPECT_TRUE(calls.empty()) << "the service answers on a later frame";
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"reward1"}));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"reward1", "end1"}));
    EXPECT_TRUE(service->Overlay()->activeSelf()) << "the second advertisement is shown";
    ASSERT_TRUE(engine::ClickUiObject("/CasAdvertisementManager/AdService/AdOverlay/Skip"));
    // Skip ends the request without paying it, and with nothing left in the queue the overlay is
    // hidden.
    Step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"reward1", "end1", "end2"}));
    EXPECT_FALSE(service->Overlay()->activeSelf());
}

TEST_F(AdManagerTest, DestroyingTheManagerDestroysTheServiceObject) {
    Start();
    const engine::Ref<engine::GameObject> serviceObject = manager->managerAdObject;
    auto* other = Make("Elsewhere");
    // Away from the manager's object, so that only the manager's own destruction can take it.
    serviceObject->transform().SetParent(&other->transform());
    runtime->Destroy(&manager->gameObject());
    Step();
    EXPECT_FALSE(serviceObject);
}

}  // namespace

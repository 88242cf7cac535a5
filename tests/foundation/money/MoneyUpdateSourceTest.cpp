/*
 * Checks the player's money, which exists twice: as a static working amount in MoneyUpdateSource
 * and as the stored value in the progress record. A change must reach both and queue a save, or be
 * refused and touch neither. A MoneyUpdateSource component, the keeper, raises the new amount as
 * text, and MoneyUpdateListener components write that text to the screen. Tests call Start first
 * to bring both amounts to a known value, then create a keeper if they need events.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/core/Initializer.h"
#include "foundation/money/MoneyUpdateListener.h"
#include "foundation/money/MoneyUpdateListenerCollectionController.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/SaveRequests.h"
#include "tests/support/EngineFixture.h"

namespace {
using Money::MoneyOutOfValueException;
using Money::MoneyUpdateSource;
using Settings::Game::GameSettings;

class MoneyTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        Settings::CurrentRecords::SetProgress(std::make_shared<GameSettings>(GameSettings::New()));
        // Counts save requests instead of writing anything, so a test can tell a stored change
        // from a refused one.
        Settings::SaveRequests::Set<GameSettings>([this] { ++progressSaves; });
    }
    Settings::Game::Models::PlayerInfo& Player() { return Settings::CurrentRecords::Progress()->playerInfo; }
    /// Stored money `amount`, loaded into the working copy.
    void Start(std::int32_t amount) {
        // The record is written first because MoneyUpdate copies from it into the working amount.
        // The counter is cleared last, so saves queued by this preparation do not count.
        Player().SetMoney(amount);
        MoneyUpdateSource::MoneyUpdate();
        progressSaves = 0;
    }
    MoneyUpdateSource* MakeKeeper() {
        auto* keeper = Make("Money")->AddComponent<MoneyUpdateSource>();
        // Connected only here, so raised stays empty in a test that makes no keeper.
        keeper->onMoneyUpdate.Connect([this](const std::string& text) { raised.push_back(text); });
        return keeper;
    }
    int progressSaves = 0;
    std::vector<std::string> raised;
};

// The whole balance may be spent: 100 - 100 leaves 0 and queues one save. Asking for 1 more
// returns false rather than throwing, and queues none.
TEST_F(MoneyTest, DecreaseTakesExactlyWhatIsThereAndThenRefuses) {
    Start(100);
    EXPECT_TRUE(MoneyUpdateSource::DecreaseMoney(100));
    EXPECT_EQ(MoneyUpdateSource::CurrentAmount(), 0);
    EXPECT_EQ(Player().Money(), 0);
    EXPECT_EQ(progressSaves, 1);
    EXPECT_FALSE(MoneyUpdateSource::DecreaseMoney(1));
    EXPECT_EQ(MoneyUpdateSource::CurrentAmount(), 0);
    EXPECT_EQ(progressSaves, 1);
}

TEST_F(MoneyTest, RefusedChangesLeaveCopyAndRecordUnchanged) {
    Start(100);
    EXPECT_THROW(MoneyUpdateSource::DecreaseMoney(-5), std::invalid_argument);
    try {
        // A negative increase is judged by its result: 100 - 150 gives -50, and that result, not
        // the argument, is what the exception carries. DecreaseMoney above rejects a negative
        // argument outright with a different exception.
        MoneyUpdateSource::IncreaseMoney(-150);
        FAIL() << "no error";
    } catch (const MoneyOutOfValueException& error) {
        EXPECT_STREQ(error.what(), "Money is out of value! [Lack: -50]");
        EXPECT_EQ(error.value(), -50);
    }
    EXPECT_THROW(MoneyUpdateSource::SetCurrentAmount(-1), MoneyOutOfValueException);
    EXPECT_EQ(MoneyUpdateSource::CurrentAmount(), 100);
    EXPECT_EQ(Player().Money(), 100);
    // Three refusals in a row and still no save, so the checks come before any write.
    EXPECT_EQ(progressSaves, 0);
}

TEST_F(MoneyTest, IncreaseAddsInSixtyFourBitsAndRefusesAnOverflow) {
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    // Ten below the limit, so that adding 10 lands exactly on the largest 32-bit value, which is
    // still allowed.
    Start(max - 10);
    MoneyUpdateSource::IncreaseMoney(10);
    EXPECT_EQ(MoneyUpdateSource::CurrentAmount(), max);
    try {
        MoneyUpdateSource::IncreaseMoney(1);
        FAIL() << "no error";
    } catch (const MoneyOutOfValueException& error) {
        // The cast comes before the + 1, since the sum 2147483648 does not fit into 32 bits. The
        // exception reports it unwrapped.
        EXPECT_EQ(error.value(), static_cast<std::int64_t>(max) + 1);
        EXPECT_NE(std::string(error.what()).find("Money is out of value!"), std::string::npos);
    }
    EXPECT_EQ(MoneyUpdateSource::CurrentAmount(), max);
    EXPECT_EQ(Player().Money(), max);
}

// The cost follows the money the player has: 1001 gives 600.6 and so 600, 1 gives 0.6 and so 0,
// and 5 gives exactly 3.
TEST_F(MoneyTest, AirplaneCostIsSixTenthsRoundedDown) {
    struct Case {
        std::int32_t money, cost;
    };
    for (const Case c : {Case{1001, 600}, Case{0, 0}, Case{1, 0}, Case{5, 3}, Case{100000, 60000}}) {
        Start(c.money);
        EXPECT_EQ(MoneyUpdateSource::GetAirplaneCost(), c.cost) << c.money;
    }
}

// The static calls work without a keeper in the scene. Only the events are missing.
TEST_F(MoneyTest, WithoutKeeperTheRecordChangesAndNothingIsRaised) {
    Start(0);
    MoneyUpdateSource::IncreaseMoney(250);
    MoneyUpdateSource::MoneyUpdate();
    EXPECT_EQ(Player().Money(), 250);
    EXPECT_EQ(MoneyUpdateSource::CurrentAmount(), 250);
}

TEST_F(MoneyTest, KeeperHearsEveryChangeAndMoneyUpdateRaisesTwice) {
    Start(40);
    MakeKeeper();
    MoneyUpdateSource::IncreaseMoney(2);
    EXPECT_EQ(raised, (std::vector<std::string>{"42"}));
    raised.clear();
    // Writing to the record directly bypasses MoneyUpdateSource, so the working amount stays at 42
    // until MoneyUpdate reads the record again. That call raises the same text twice, and
    // listeners must cope with the repeat.
    Player().SetMoney(7);
    MoneyUpdateSource::MoneyUpdate();
    EXPECT_EQ(raised, (std::vector<std::string>{"7", "7"}));
    EXPECT_EQ(MoneyUpdateSource::CurrentAmount(), 7);
}

// A bad stored value is repaired on both sides: -30 becomes 0 in the working amount and in the
// record, and the log keeps the original number.
TEST_F(MoneyTest, NegativeStoredMoneyReadsAsZeroWithAnError) {
    Player().SetMoney(-30);
    EXPECT_NO_THROW(MoneyUpdateSource::MoneyUpdate());
    EXPECT_EQ(MoneyUpdateSource::CurrentAmount(), 0);
    EXPECT_EQ(Player().Money(), 0);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "-30"));
}

TEST_F(MoneyTest, KeeperStartsTheWorkingCopyFromItsList) {
    Player().SetMoney(90);
    auto* keeper = MakeKeeper();
    auto* list = Make("Init")->AddComponent<Core::Initializer>();
    // Start-up is switched off so that the explicit Initialize below is what runs the list. Start
    // is not called in this test, so the 90 can only arrive through the keeper's own
    // initialization.
    list->initOnStart = false;
    list->controllers.emplace_back(keeper);
    list->Initialize();
    EXPECT_EQ(MoneyUpdateSource::CurrentAmount(), 90);
}

// The missing record is noticed before the working amount changes. Otherwise the amount would be
// 15 with nothing stored behind it.
TEST_F(MoneyTest, WithoutProgressRecordNothingChanges) {
    Start(10);
    Settings::CurrentRecords::SetProgress(nullptr);
    EXPECT_THROW(MoneyUpdateSource::IncreaseMoney(5), std::logic_error);
    EXPECT_EQ(MoneyUpdateSource::CurrentAmount(), 10);
}

class MoneyTextTest : public MoneyTest {
public:
    Money::MoneyUpdateListener* MakeText(engine::GameObject* parent = nullptr) {
        auto* object = Make("MoneyText", parent);
        // The Text is added before the listener, because on an active object the listener is
        // enabled, and writes its amount, before AddComponent returns.
        text = object->AddComponent<engine::Text>();
        return object->AddComponent<Money::MoneyUpdateListener>();
    }
    engine::Text* text = nullptr;
};

TEST_F(MoneyTextTest, EnabledTextShowsTheCurrentAmountAtOnceAndFollowsChanges) {
    Start(30);
    MakeKeeper();
    // No listener hears this change, so the 35 below has to come from reading the current amount
    // when the text is enabled.
    MoneyUpdateSource::IncreaseMoney(5);  // before the text exists
    auto* listener = MakeText();
    EXPECT_TRUE(listener->IsSubscribed());
    EXPECT_EQ(text->text, "35$");
    MoneyUpdateSource::DecreaseMoney(10);
    EXPECT_EQ(text->text, "25$");

    // Disabling ends the subscription, so the text keeps its old 25 while the amount moves to 26.
    // Enabling it again catches up without a new change.
    listener->set_enabled(false);
    EXPECT_FALSE(listener->IsSubscribed());
    MoneyUpdateSource::IncreaseMoney(1);
    EXPECT_EQ(text->text, "25$");
    listener->set_enabled(true);
    EXPECT_EQ(text->text, "26$");
}

// A text under an inactive panel is not enabled and so cannot subscribe itself. The collection
// finds it and does so, which keeps the text current before the panel is first opened.
TEST_F(MoneyTextTest, CollectionSubscribesHiddenTextsBeforeTheyAreShown) {
    Start(0);
    MakeKeeper();
    auto* panel = Make("Panel");
    panel->SetActive(false);
    auto* hidden = MakeText(panel);
    auto* collection = Make("Texts")->AddComponent<Money::MoneyUpdateListenerCollectionController>();
    collection->Initialize();
    EXPECT_TRUE(hidden->IsSubscribed());
    MoneyUpdateSource::IncreaseMoney(12);
    EXPECT_EQ(text->text, "12$");
}

// With no keeper there is no event to subscribe to, but the amount is static and can still be
// read.
TEST_F(MoneyTextTest, TextWithoutKeeperStaysUnsubscribedButShowsTheAmount) {
    Start(8);
    auto* listener = MakeText();
    EXPECT_FALSE(listener->IsSubscribed());
    EXPECT_EQ(text->text, "8$");
}

// The subscription made by the collection is still in place when its text is destroyed, so the
// next raise must pass over a listener that no longer exists.
TEST_F(MoneyTextTest, DestroyedTextIsNotWrittenByALaterChange) {
    Start(0);
    MakeKeeper();
    auto* panel = Make("Panel");
    panel->SetActive(false);
    MakeText(panel);
    Make("Texts")->AddComponent<Money::MoneyUpdateListenerCollectionController>()->Initialize();
    runtime->DestroyImmediate(panel);  // never enabled, so never unsubscribed
    EXPECT_NO_THROW(MoneyUpdateSource::IncreaseMoney(3));
}

}  // namespace

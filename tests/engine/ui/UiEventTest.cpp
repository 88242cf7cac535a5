/*
 * Checks what UiEvent promises when its listener list changes, or the event itself is destroyed,
 * while Invoke is running, and how persistent calls differ from runtime listeners. Listeners write
 * to a log, whose order shows who ran and when.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiEvent.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

// Receiver for persistent calls, which find Open by its name through the WL_METHODS table. Its log
// must be set before the event is invoked.
class Target : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    void Open() { log->push_back("persistent"); }
    WL_METHODS(Target, engine::Behaviour, WL_METHOD(Target, Open))
};

using Listeners = testing_support::EngineFixture;

TEST_F(Listeners, RemovalDuringInvokeIsSafeAndTakesEffectAtOnce) {
    UiEvent<int> event;
    std::vector<std::string> log;
    // Captured by reference, since AddListener returns each id only after the lambda has been
    // made.
    UiEvent<int>::ListenerId first = 0, third = 0;
    first = event.AddListener([&](int v) {
        log.push_back("first " + std::to_string(v));
        event.RemoveListener(first);  // itself
        event.RemoveListener(third);  // one not yet called
    });
    event.AddListener([&](int) {
        log.push_back("second");
        event.AddListener([&](int) { log.push_back("added"); });  // first called by the next invoke
    });
    third = event.AddListener([&](int) { log.push_back("third"); });

    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "second"}));
    log.clear();
    // "second" adds another listener here as well, but that one has to wait too, so "added"
    // appears once.
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "added"}));
    // An id that is already gone is reported with false.
    EXPECT_FALSE(event.RemoveListener(third));
}

TEST_F(Listeners, RemoveAllAndDestructionDuringInvokeStopTheRest) {
    std::vector<std::string> log;
    UiEvent<> event;
    event.AddListener([&] {
        log.push_back("a");
        event.RemoveAllListeners();
    });
    event.AddListener([&] { log.push_back("b"); });
    event.Invoke();
    // The list is still empty here, so "a" stays alone in the log.
    event.Invoke();
    EXPECT_EQ(log, std::vector<std::string>{"a"});

    log.clear();
    auto owned = std::make_unique<UiEvent<>>();
    owned->AddListener([&] {
        log.push_back("a");
        owned.reset();  // the event goes away inside its own invoke
    });
    owned->AddListener([&] { log.push_back("b"); });
    owned->Invoke();
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST_F(Listeners, PersistentCallsRunFirstAndSurviveRemoveAllAndCopies) {
    std::vector<std::string> log;
    auto* target = Make("Menu")->AddComponent<Target>();
    target->log = &log;
    UiEvent<> event;
    event.AddListener([&] { log.push_back("runtime"); });
    // Added after the runtime listener, yet it runs before it.
    event.persistentCalls.push_back({target, "Open"});
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"persistent", "runtime"}));

    log.clear();
    UiEvent<> copy = event;  // a copy has the designer calls only
    copy.Invoke();
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"persistent", "persistent"}));

    // A call whose method the class does not publish warns and does nothing.
    event.persistentCalls[0].method = "Missing";
    event.Invoke();
    // The local log hides the fixture's member of that name, hence this->.
    EXPECT_TRUE(this->log->Contains(LogType::Warning, "Missing"));
}

}  // namespace

/*
 * Checks the event bus, which keeps a list of handlers for each event type and calls them when
 * that type is raised. Handlers are free functions, component methods made with EventHandler::Of,
 * or callables made with EventHandler::Keyed. They append to one shared log, and the tests compare
 * that log with the expected order of calls. The tests fix what happens when handlers are added,
 * removed, destroyed or throw, also while a raise is running.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/core/EventManager.h"
#include "tests/support/EngineFixture.h"

namespace {
using Core::EventArgs;
using Core::EventHandler;
using Core::EventManager;
using Core::EventType;

// Shared by the handlers and tests of this namespace; SetUp empties it, so entries of an earlier
// test can't leak into the next one's expected order.
std::vector<std::string> calls;

void First(const EventArgs&) { calls.push_back("first"); }
void Second(const EventArgs&) { calls.push_back("second"); }

class Listener : public engine::Behaviour {
public:
    std::string label;
    void OnEvent(const EventArgs& args) {
        // An event without arguments logs "-". Otherwise the first argument must hold a
        // std::string, since Arg throws for another type.
        calls.push_back(label + ":" + (args.empty() ? std::string("-") : EventManager::Arg<std::string>(args, 0)));
    }
    void Other(const EventArgs&) { calls.push_back(label + ":other"); }
};

class EventBus : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        calls.clear();
    }
    Listener* MakeListener(const std::string& label) {
        auto* listener = Make(label)->AddComponent<Listener>();
        listener->label = label;
        return listener;
    }
};

TEST_F(EventBus, TypeWithoutHandlersDoesNothingAndListOutlivesItsHandlers) {
    EventManager::RaiseEvent(EventType::GameEnd, {std::string("x")});
    EXPECT_EQ(EventManager::HandlerCount(EventType::GameEnd), 0u);

    EventManager::AddHandler(EventType::LockPause, &First);
    EventManager::RemoveHandler(EventType::LockPause, &First);
    EventManager::RemoveHandler(EventType::LockPause, &First);        // not registered: ignored
    EventManager::RemoveHandler(EventType::HangarAirplaneSwitch, &First);  // no list: ignored
    // The list for LockPause has been created and emptied again, a different state from GameEnd
    // above, which never had a handler. Raising must do nothing in both.
    EventManager::RaiseEvent(EventType::LockPause);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventBus, HandlersRunInRegistrationOrderWithTheSameArguments) {
    auto* a = MakeListener("a");
    auto* b = MakeListener("b");
    // b is registered before a although it was created after it, so the expected order can come
    // from registration alone.
    EventManager::AddHandler(EventType::HangarAirplaneSwitch, EventHandler::Of<&Listener::OnEvent>(b));
    EventManager::AddHandler(EventType::HangarAirplaneSwitch, &First);
    EventManager::AddHandler(EventType::HangarAirplaneSwitch, EventHandler::Of<&Listener::OnEvent>(a));
    EventManager::RaiseEvent(EventType::HangarAirplaneSwitch, {std::string("SPAD")});
    EXPECT_EQ(calls, (std::vector<std::string>{"b:SPAD", "first", "a:SPAD"}));
}

TEST_F(EventBus, DuplicateRegistrationRunsTwiceAndOneRemovalLeavesOne) {
    auto* a = MakeListener("a");
    const auto handler = EventHandler::Of<&Listener::OnEvent>(a);
    EventManager::AddHandler(EventType::SettingsLoaded, handler);
    // Equal handlers are not merged: two registrations give two calls, and each needs its own
    // removal.
    EventManager::AddHandler(EventType::SettingsLoaded, handler);
    EventManager::RaiseEvent(EventType::SettingsLoaded);
    EXPECT_EQ(calls.size(), 2u);

    calls.clear();
    // The handler is built anew here, so removal has to find its entry by equality, not by
    // identity. It takes out one of the two equal entries.
    EventManager::RemoveHandler(EventType::SettingsLoaded, EventHandler::Of<&Listener::OnEvent>(a));
    EventManager::RaiseEvent(EventType::SettingsLoaded);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:-"}));
}

TEST_F(EventBus, EqualityIsSameTargetAndSameMethod) {
    auto* a = MakeListener("a");
    auto* b = MakeListener("b");
    EXPECT_EQ(EventHandler::Of<&Listener::OnEvent>(a), EventHandler::Of<&Listener::OnEvent>(a));
    EXPECT_FALSE(EventHandler::Of<&Listener::OnEvent>(a) == EventHandler::Of<&Listener::OnEvent>(b));
    EXPECT_FALSE(EventHandler::Of<&Listener::OnEvent>(a) == EventHandler::Of<&Listener::Other>(a));
    EXPECT_EQ(EventHandler(&First), EventHandler(&First));
    EXPECT_FALSE(EventHandler(&First) == EventHandler(&Second));
    int key = 0;
    // The two lambdas have different types, so the handlers can be equal only because a keyed
    // handler is compared by its key and not by its callable.
    EXPECT_EQ(EventHandler::Keyed(&key, [](const EventArgs&) {}), EventHandler::Keyed(&key, [](const EventArgs&) {}));

    // Removing b's registration leaves a's, although both are the same method.
    EventManager::AddHandler(EventType::LockPause, EventHandler::Of<&Listener::OnEvent>(a));
    EventManager::AddHandler(EventType::LockPause, EventHandler::Of<&Listener::OnEvent>(b));
    EventManager::RemoveHandler(EventType::LockPause, EventHandler::Of<&Listener::OnEvent>(b));
    EventManager::RaiseEvent(EventType::LockPause);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:-"}));
}

TEST_F(EventBus, RaiseCallsTheListAsItWasWhenItBegan) {
    // Spare room in the list: a raise over the live list would then go on into the added handler rather than
    // into freed memory, so the faulty iteration shows as a wrong call order, never as a crash or by chance.
    int spare[8] = {};
    for (int& key : spare) EventManager::AddHandler(EventType::LockPause, EventHandler::Keyed(&key, [](const EventArgs&) {}));
    // The key alone finds the entry, so a null callable is enough for removal.
    for (int& key : spare) EventManager::RemoveHandler(EventType::LockPause, EventHandler::Keyed(&key, nullptr));

    int changer = 0, added = 0;
    const auto addedHandler = EventHandler::Keyed(&added, [](const EventArgs&) { calls.push_back("added"); });
    // The lambda captures locals by reference. That holds because both raises happen inside this
    // test, while the locals are alive.
    EventManager::AddHandler(EventType::LockPause, EventHandler::Keyed(&changer, [&](const EventArgs&) {
        calls.push_back("changer");
        EventManager::RemoveHandler(EventType::LockPause, &Second);
        EventManager::AddHandler(EventType::LockPause, addedHandler);
    }));
    EventManager::AddHandler(EventType::LockPause, &Second);

    EventManager::RaiseEvent(EventType::LockPause);
    // Removed during the raise: still called by it. Added during it: not called.
    EXPECT_EQ(calls, (std::vector<std::string>{"changer", "second"}));

    calls.clear();
    EventManager::RaiseEvent(EventType::LockPause);
    // In this second raise the changer finds no Second to remove, which is ignored, and adds
    // another "added" handler. That new one waits for the next raise, so "added" is logged once
    // although it is now registered twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"changer", "added"}));
}

TEST_F(EventBus, HandlerMayRemoveItselfDuringTheRaise) {
    int self = 0;
    EventManager::AddHandler(EventType::LockPause, EventHandler::Keyed(&self, [&self](const EventArgs&) {
        // Removal takes the entry from the stored list while the raise goes on with its copy, so
        // Second still runs after this handler.
        EventManager::RemoveHandler(EventType::LockPause, EventHandler::Keyed(&self, nullptr));
        calls.push_back("self");  // the running handler is the raise's own copy: still alive here
    }));
    EventManager::AddHandler(EventType::LockPause, &Second);
    EventManager::RaiseEvent(EventType::LockPause);
    EventManager::RaiseEvent(EventType::LockPause);
    // The first raise logs "self" and "second"; the next one finds Second alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "second", "second"}));
}

TEST_F(EventBus, HandlerErrorStopsTheRaiseAndReachesTheRaiser) {
    EventManager::AddHandler(EventType::GameEnd, &First);
    int key = 0;
    EventManager::AddHandler(EventType::GameEnd,
                             EventHandler::Keyed(&key, [](const EventArgs&) { throw std::runtime_error("boom"); }));
    EventManager::AddHandler(EventType::GameEnd, &Second);
    // The error isn't caught or wrapped by the bus. First has already run and its effect stays,
    // while Second, registered after the throwing handler, is not reached.
    EXPECT_THROW(EventManager::RaiseEvent(EventType::GameEnd), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(EventBus, HandlerOfDestroyedComponentIsSkippedNotCalled) {
    auto* a = MakeListener("a");
    EventManager::AddHandler(EventType::LockPause, EventHandler::Of<&Listener::OnEvent>(a));
    EventManager::AddHandler(EventType::LockPause, &First);
    // Nobody removes a's registration; the raise itself has to notice that the target is gone and
    // go on to First.
    runtime->DestroyImmediate(&a->gameObject());
    EventManager::RaiseEvent(EventType::LockPause);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(EventBus, ArgReportsMissingAndMistypedArguments) {
    const EventArgs args{true, 7};
    EXPECT_TRUE(EventManager::Arg<bool>(args, 0));
    EXPECT_EQ(EventManager::Arg<int>(args, 1), 7);
    // The type must match exactly: the bool at index 0 isn't converted to int. Index 2 is just
    // past the two arguments and gives the same exception type.
    EXPECT_THROW(EventManager::Arg<int>(args, 0), std::invalid_argument);
    EXPECT_THROW(EventManager::Arg<int>(args, 2), std::invalid_argument);
}

TEST_F(EventBus, StaticResetClearsEveryList) {
    EventManager::AddHandler(EventType::LockPause, &First);
    // Handler lists are static and would outlive a test, so they have to take part in the engine's
    // static reset.
    engine::StaticState::ResetAll();
    EventManager::RaiseEvent(EventType::LockPause);
    EXPECT_TRUE(calls.empty());
}

}  // namespace

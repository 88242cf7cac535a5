/*
 * Keeps the callbacks and signals that PartSources serves in one shared state, reached through
 * State(). The setters move a callback in, and the calling functions test it before use, so parts
 * may call them before anything is set. The two signals are handed out by reference, for raising
 * and subscribing alike.
 */
#include "aircraft/components/PartSources.h"

#include <utility>

#include "engine/base/StaticState.h"
#include "services/achievements/AchievementsManager.h"

namespace Game::Airplane::Components {

namespace {

struct Sources {
    PartSources::TextSink damageTexts;
    PartSources::TextSink buttonTexts;
    std::function<float()> throttle;
    engine::Signal<float> throttleChanged;
    engine::Signal<const std::string&, const std::function<void()>&> buttonPressed;
    std::function<void(Settings::Game::Models::AchievementTypes)> unlock;
};

// Built on first call, so static initialisers in other source files can use it in any order.
Sources& State() {
    static Sources sources;
    return sources;
}

// Replaces the whole struct, callbacks and signals together, so the callbacks must be set again
// afterwards.
engine::StaticReset reset{[] { State() = Sources{}; }};

}  // namespace

void PartSources::ShowDamageText(const std::string& textId) {
    if (State().damageTexts) State().damageTexts(textId);
}

void PartSources::SetDamageTexts(TextSink sink) { State().damageTexts = std::move(sink); }

void PartSources::ShowButtonText(const std::string& textId) {
    if (State().buttonTexts) State().buttonTexts(textId);
}

void PartSources::SetButtonTexts(TextSink sink) { State().buttonTexts = std::move(sink); }

// Calling an empty std::function throws, hence the test first.
float PartSources::Throttle() { return State().throttle ? State().throttle() : 0.0f; }

void PartSources::SetThrottle(std::function<float()> source) { State().throttle = std::move(source); }

engine::Signal<float>& PartSources::ThrottleChanged() { return State().throttleChanged; }

engine::Signal<const std::string&, const std::function<void()>&>& PartSources::ButtonPressed() {
    return State().buttonPressed;
}

void PartSources::UnlockAchievement(Settings::Game::Models::AchievementTypes type) {
    // A set callback replaces the achievement manager's unlock; the two never both run.
    if (State().unlock) State().unlock(type);
    else Services::Achievements::AchievementsManager::Unlock(type);
}

void PartSources::SetAchievementUnlock(std::function<void(Settings::Game::Models::AchievementTypes)> unlock) {
    State().unlock = std::move(unlock);
}

}  // namespace Game::Airplane::Components

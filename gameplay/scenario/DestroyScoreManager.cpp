/*
 * Keeps score and kill count per target kind, plus a separate running total for the pop-up.
 * `Awake` lists the kinds and installs the kill callback, and `Initialize` must follow it, because
 * it creates the map entries from that list. Each kill then updates the maps and the pop-up;
 * clearing the pop-up leaves the end total untouched.
 */
#include "gameplay/scenario/DestroyScoreManager.h"

#include <stdexcept>
#include <utility>

#include "aircraft/armor/ArmorSources.h"
#include "engine/base/StaticState.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/MainSettingsManager.h"

namespace Game::Scenario {

namespace {

// Must match the name registered in `WL_METHODS`, through which the timed call finds the method.
constexpr const char* kClearMethod = "ClearShownScore";

std::function<void(int)>& ScoreDisplay() {
    static std::function<void(int)> show;
    return show;
}

engine::StaticReset resetDisplay{[] { ScoreDisplay() = nullptr; }};

void ShowScore(int value) {
    if (ScoreDisplay()) ScoreDisplay()(value);
}

}  // namespace

void DestroyScoreManager::SetScoreDisplay(std::function<void(int)> show) { ScoreDisplay() = std::move(show); }

void DestroyScoreManager::Initialize() {
    _destroyScore.clear();
    _destroyCount.clear();
    for (const EnemyTags tag : _enemyTags) {
        _destroyScore[tag] = 0;
        _destroyCount[tag] = 0;
    }
}

void DestroyScoreManager::IncreaseDestroyScore(EnemyTags enemyTag, int score) {
    auto found = _destroyScore.find(enemyTag);
    // Checked before anything is changed, so a throw leaves counts and pop-up as they were.
    if (found == _destroyScore.end())
        throw std::runtime_error("There is no EnemyTag with name [" + Settings::EnumName(enemyTag) +
                                 "] in dictionary");
    found->second += score;
    _destroyCount[enemyTag] += 1;

    // Restarts the delay: kills worth 100 and 50 at 0 s and 2 s show 100, then 150, cleared at 5
    // s.
    CancelInvoke(kClearMethod);
    _lastScoreShown += score;
    ShowScore(_lastScoreShown);
    Invoke(kClearMethod, kScoreShowTime);
}

void DestroyScoreManager::ClearShownScore() {
    CancelInvoke(kClearMethod);
    _lastScoreShown = 0;
    ShowScore(-1);
}

int DestroyScoreManager::GetDestroyScores(std::map<EnemyTags, int>& killCountData) {
    killCountData = _destroyCount;
    std::vector<std::pair<EnemyTags, std::int32_t>> kills;
    for (const auto& [tag, count] : _destroyCount)
        if (count > 0) kills.emplace_back(tag, count);
    if (!kills.empty()) Settings::MainSettingsManager::GameSettings().statistics.UpdateKillStats(kills);
    int total = 0;
    // Two kills of one kind worth 100 each are stored as score 200 and count 2, so they add 400.
    for (const auto& [tag, score] : _destroyScore) total += score * _destroyCount[tag];
    return total;
}

void DestroyScoreManager::Awake() {
    Singleton<DestroyScoreManager>::Awake();
    if (!IsRegisteredInstance()) return;
    _enemyTags.clear();
    // Relies on the enum values running without gaps from 0 to `Null`, which gets an entry too.
    for (int value = 0; value <= static_cast<int>(EnemyTags::Null); ++value)
        _enemyTags.push_back(static_cast<EnemyTags>(value));
    const engine::Ref<DestroyScoreManager> self(this);
    Fight::Armor::ArmorSources::SetDestroyScore([self](EnemyTags tag, std::int32_t score) {
        if (auto* manager = self.Get()) manager->IncreaseDestroyScore(tag, score);
    });
}

void DestroyScoreManager::OnDestroy() {
    // A duplicate leaves the registered instance's callback in place.
    if (IsRegisteredInstance()) Fight::Armor::ArmorSources::SetDestroyScore(nullptr);
}

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::DestroyScoreManager, Core::Singleton<Game::Scenario::DestroyScoreManager>, sortId)

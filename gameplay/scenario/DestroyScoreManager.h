#pragma once
// The flight's kill score: ground targets destroyed, by kind. Each kill adds its score to a running pop-up total on
// the flight display, which clears 3 s of game time after the last kill; the end panel takes the totals once.
//
// The score per kind is itself a sum, and the end total weighs it by the count: n targets of one kind worth s each
// count n x n x s, while the pop-up adds plain scores.
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Reflection.h"
#include "foundation/core/InitializableController.h"
#include "foundation/core/Singleton.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Scenario {

class DestroyScoreManager : public Core::Singleton<DestroyScoreManager>, public Core::InitializableController {
public:
    using EnemyTags = ::Game::Params::EnemyTags;

    /// Seconds of game time the pop-up total stays after the last kill.
    static constexpr float kScoreShowTime = 3.0f;

    /// Where the running total goes (the flight display's kill read-out); -1 hides it. Reset with the flight.
    static void SetScoreDisplay(std::function<void(int)> show);

    /// Empties both maps, then enters every kind with score 0 and count 0.
    void Initialize() override;
    /// Adds a destroyed target; std::runtime_error before `Initialize`.
    void IncreaseDestroyScore(EnemyTags enemyTag, int score);
    /// Hands the counts per kind, adds the kills to the statistics (each call again) and returns the end total.
    int GetDestroyScores(std::map<EnemyTags, int>& killCountData);

    int LastScoreShown() const { return _lastScoreShown; }
    /// The pop-up's timed clear.
    void ClearShownScore();

    WL_FIELDS(DestroyScoreManager)
    WL_METHODS(DestroyScoreManager, Core::Singleton<DestroyScoreManager>,
               WL_METHOD(DestroyScoreManager, ClearShownScore))

protected:
    void Awake() override;
    void OnDisable() override { MarkDestroyed(); }
    void OnDestroy() override;

private:
    int _lastScoreShown = 0;
    std::vector<EnemyTags> _enemyTags;
    std::map<EnemyTags, int> _destroyScore;
    std::map<EnemyTags, int> _destroyCount;
};

}  // namespace Game::Scenario

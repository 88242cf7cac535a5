#pragma once
// The split-test flags of the progress record ("splitTestInfo"). Only the upgrade steps change them.
#include <string_view>

#include "foundation/settings/RecordJson.h"

namespace Settings::Game {
class GameSettings;
}

namespace Settings::Game::Models {

class SplitTestInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.SplitTestInfo";

    /// Boosters and tutorial tests on; the enemy-planes test on when a uniform draw is above 0.5.
    static SplitTestInfo New();

    bool UseBoostersSplit() const { return useBoostersSplit_; }
    bool UseEnemyPlanesSplit() const { return useEnemyPlanesSplit_; }
    bool UseTutorialSplitTest() const { return useTutorialSplitTest_; }

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("useBoostersSplit", self.useBoostersSplit_);
        v("useEnemyPlanesSplit", self.useEnemyPlanesSplit_);
        v("useTutorialSplitTest", self.useTutorialSplitTest_);
    }

private:
    friend class Settings::Game::GameSettings;  // the upgrade steps

    bool useBoostersSplit_ = false;
    bool useEnemyPlanesSplit_ = false;
    bool useTutorialSplitTest_ = false;
};

}  // namespace Settings::Game::Models

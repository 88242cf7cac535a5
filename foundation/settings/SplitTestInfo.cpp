/*
 * The random flag is drawn once, at creation; being a stored member, it survives saving and
 * loading.
 */
#include "foundation/settings/SplitTestInfo.h"

#include "engine/platform/Random.h"

namespace Settings::Game::Models {

SplitTestInfo SplitTestInfo::New() {
    SplitTestInfo info;
    info.useBoostersSplit_ = true;
    info.useEnemyPlanesSplit_ = engine::Random::Value() > 0.5f;
    info.useTutorialSplitTest_ = true;
    return info;
}

}  // namespace Settings::Game::Models

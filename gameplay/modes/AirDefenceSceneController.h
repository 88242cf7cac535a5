#pragma once
// The air-defence scene's hub: hit points, the survival clock and its record, and the game over at 0 hit points,
// which stops the clock and the spawner and opens the scene's end panel itself (the scene raises no "GameEnd").
#include "engine/base/Signal.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/Singleton.h"

namespace Game::Modes {

class AirDefenceSceneController : public Core::Singleton<AirDefenceSceneController> {
public:
    /// Raised once when the hit points reach 0.
    engine::Signal<> onGameOver;

    WL_FIELDS(AirDefenceSceneController)
};

}  // namespace Game::Modes

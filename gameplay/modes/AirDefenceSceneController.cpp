#include "gameplay/modes/AirDefenceSceneController.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_FIELDS(Game::Modes::AirDefenceSceneController, Core::Singleton<Game::Modes::AirDefenceSceneController>)

// The scene-data form of a slot entry (the upgrade screens list linked slots by it). It lives apart from
// ComponentsInfo.cpp so that the saved records build without the scene reflection, as the records fuzz target does.
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/ComponentsInfo.h"

WL_DEFINE_RECORD(Settings::Game::Models::Airplane::Components::AirplaneComponentInfo, Component, AdditionalComponent)

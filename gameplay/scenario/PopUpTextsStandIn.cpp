/*
 * Logs each text and appends it to a list, repeats included; the two derived managers inherit this
 * unchanged, and each instance keeps its own list.
 */
#include "gameplay/scenario/PopUpTextsStandIn.h"

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Scenario {

void PopUpTextsStandIn::Show(const std::string& textId) {
    engine::Log::Info("Game: text " + textId);
    shown.push_back(textId);
}

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::PopUpTextsStandIn, engine::Behaviour)
WL_DEFINE_FIELDS(Game::Scenario::DamageTextManagerStandIn, Game::Scenario::PopUpTextsStandIn)
WL_DEFINE_FIELDS(Game::Scenario::BtnPressTextManagerStandIn, Game::Scenario::PopUpTextsStandIn)

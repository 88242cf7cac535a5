#pragma once
// Hold the places of the scene's two pop-up text managers (damage texts; button-press texts) until the real ones
// exist: every text is logged and kept in order, so a flight's messages can be read back.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Scenario {

class PopUpTextsStandIn : public engine::Behaviour {
public:
    /// Every text shown so far, in order.
    std::vector<std::string> shown;

    void Show(const std::string& textId);

    WL_FIELDS(PopUpTextsStandIn)
};

class DamageTextManagerStandIn : public PopUpTextsStandIn {
public:
    WL_FIELDS(DamageTextManagerStandIn)
};

class BtnPressTextManagerStandIn : public PopUpTextsStandIn {
public:
    WL_FIELDS(BtnPressTextManagerStandIn)
};

}  // namespace Game::Scenario

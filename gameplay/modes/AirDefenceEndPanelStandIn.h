#pragma once
// Holds the air-defence end panel's place until the real end panel exists: before opening it runs the scene's
// action, then shows the survival and record times as "mm:ss" and its object; its return button (or `Return` by
// name) loads the scene it was given, once.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/modes/IAirDefenceEndPanel.h"

namespace Game::Modes {

class AirDefenceEndPanelStandIn : public engine::Behaviour, public IAirDefenceEndPanel {
public:
    engine::Ref<engine::Text> currentAlive;
    engine::Ref<engine::Text> recordAlive;
    engine::Ref<engine::Button> returnButton;
    /// The panel's page, shown when it opens (its own object when empty).
    engine::Ref<engine::GameObject> page;

    void ShowPanel(bool success, Core::SceneLoader::SceneOrder scene, Action beforeOpen) override;
    void Return();

    bool IsShown() const { return _shown; }
    bool Success() const { return _success; }

    WL_FIELDS(AirDefenceEndPanelStandIn)
    WL_METHODS(AirDefenceEndPanelStandIn, engine::Behaviour, WL_METHOD(AirDefenceEndPanelStandIn, Return))

private:
    Core::SceneLoader::SceneOrder _scene = Core::SceneLoader::SceneOrder::Menu;
    bool _shown = false;
    bool _success = false;
    bool _left = false;
};

}  // namespace Game::Modes

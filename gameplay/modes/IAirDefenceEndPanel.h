#pragma once
// The end panel as the air-defence scene opens it: success, the scene its return button loads, and an action run
// before the panel is filled and opened (it stores the record). The panel reads the survival and record times from
// `AirDefenceSceneController`.
#include <functional>

#include "foundation/launch/SceneLoader.h"

namespace Game::Modes {

class IAirDefenceEndPanel {
public:
    using Action = std::function<void()>;
    virtual ~IAirDefenceEndPanel() = default;
    virtual void ShowPanel(bool success, Core::SceneLoader::SceneOrder scene, Action beforeOpen) = 0;
};

}  // namespace Game::Modes

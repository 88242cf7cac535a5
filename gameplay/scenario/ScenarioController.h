#pragma once
// The entry of the game scene. When it starts it brings up the persistent services (a game scene opened on its own
// never ran the menu), then switches on the scenario containers of the launched mode: objects named after a mode
// that hold its controllers and an `Initializer`, each a child of this object or else an instance of the packaged
// template "ScenarioControllers/" + name.
//
// Every container is obtained before the first is switched on. A failing service start-up is logged and the
// containers are still switched on; a launch that names no containers (mode `Save`, company mode `Null`) is an
// error and switches nothing on.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Reflection.h"
#include "foundation/settings/GameEnums.h"

namespace Menu::Settings {
class GameSettings;
}

namespace Game::Scenario {

class ScenarioController : public engine::Behaviour {
public:
    /// Prefix of the packaged container templates.
    static constexpr std::string_view ASSET_PATH = "ScenarioControllers/";

    /// Tutorial variant to container name.
    static const std::map<::Game::Params::CompanyTutorialType, std::string>& TutorialContainers();

    /// The container names of a launch, in switch-on order. std::runtime_error for mode `Save`,
    /// std::invalid_argument ("Invalid company-mode '...'") for a company launch without a company mode.
    static std::vector<std::string> ContainerNames(const Menu::Settings::GameSettings& launch);

    /// The direct child of `container` with that name; else an instance of the template ASSET_PATH + name created
    /// as its child. std::runtime_error when neither exists.
    static engine::GameObject& FindControllerContainerAtScene(const std::string& name, engine::GameObject& container);

    /// Obtains the launch's containers, then switches them on in order.
    void LoadComponents();

    /// The online services' start-up (achievements, leaderboard, advertisements), run after the records and the
    /// money are loaded. Unset, the scene's registered service managers are started; a start-up set here replaces
    /// that (tests). Reset with the flight.
    static void SetServicesStartUp(std::function<void()> startUp);

    WL_FIELDS(ScenarioController)

protected:
    void Start() override;

private:
    static void StartServices();
};

}  // namespace Game::Scenario

#pragma once
// A company tutorial's controller as the scene hub finds it: the variant it runs.
#include "foundation/settings/GameEnums.h"

namespace Game::Scenario {

class ITutorialController {
public:
    virtual ~ITutorialController() = default;
    virtual ::Game::Params::CompanyTutorialType TutorialType() const = 0;
};

}  // namespace Game::Scenario

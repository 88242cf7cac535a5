#pragma once
// The hangar's counter of the player's flights, written at start-up and each time it shows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"
#include "foundation/core/InitializableController.h"

namespace Menu::UI::Hangar {

class FlightCountUpdater : public engine::Behaviour, public Core::InitializableController {
public:
    engine::Ref<engine::Text> counter;

    WL_FIELDS(FlightCountUpdater)

public:
    void Initialize() override;

protected:
    void OnEnable() override;
    void OnDestroy() override { MarkDestroyed(); }

private:
    void Write();
};

}  // namespace Menu::UI::Hangar

#pragma once
// The panel that tells the player the money does not suffice (opened by the hangar and the upgrade store).
// The enabled controller is the live one; `Show` with none enabled does nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Menu {

class NeedMoneyPanelController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> needMoneyPanel;

    WL_FIELDS(NeedMoneyPanelController)

public:
    /// Switches the live controller's panel on.
    static void Show();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Menu

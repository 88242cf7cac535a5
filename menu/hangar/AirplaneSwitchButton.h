#pragma once
// The hangar's left or right arrow. Every arrow follows the airplane the hangar shows (`SelectedAirplaneType`,
// kept in step by `HangarAirplaneSwitch`) and hides itself at its border: the left one on the first airplane, the
// right one on the last airplane reachable by switching, both while the jet fighter is shown.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/EventManager.h"
#include "foundation/settings/GameEnums.h"

namespace Menu::UI::Hangar {

using AirplaneType = ::Game::Airplane::Params::AirplaneType;

class AirplaneSwitchButton : public engine::Behaviour {
public:
    /// Animator triggers of the incoming airplane, by increment (member value).
    enum class AppearAnimationKeys : std::int32_t { AppearLeft = -1, AppearRight = 1 };
    /// Animator triggers of the outgoing airplane, by increment (member value).
    enum class DisappearAnimationKeys : std::int32_t { DisappearLeft = 1, DisappearRight = -1 };

    /// The highest airplane reachable by switching (`B29`); the jet fighter never is.
    static constexpr int AirplanesMaxIndex = static_cast<int>(AirplaneType::B29);

    /// The airplane the hangar shows.
    static AirplaneType SelectedAirplaneType();
    static void SetSelectedAirplaneType(AirplaneType type);

    /// The trigger names for a switch by `increment` (-1 or +1): "AppearLeft"/"AppearRight" for the incoming
    /// airplane, "DisappearRight"/"DisappearLeft" for the outgoing one. Other increments are std::invalid_argument.
    static std::string_view AppearTrigger(int increment);
    static std::string_view DisappearTrigger(int increment);

    /// -1 for the left arrow, +1 for the right arrow.
    int incrementValue = 1;

    WL_FIELDS(AirplaneSwitchButton)

public:
    /// Shows the arrow (alpha 1, interactable) unless the jet fighter or this arrow's border is shown, else hides
    /// it (alpha 0, not interactable); true when hidden.
    bool IsBorder();
    /// The arrow's click: nothing at the border, else a switch to the next airplane in its direction.
    void SwitchNew();
    /// Switches the hangar to `newAirplane` (false and nothing done when it is already shown): the panels' slide
    /// and `HangarAirplaneSwitch` with `newAirplane`.
    static bool SwitchOnDisable(AirplaneType newAirplane, int incrementValue);

    int borderValue() const { return borderValue_; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Initialize();
    void OnAirplaneSwitch(const Core::EventArgs& args);

    bool isInitialized_ = false;
    int borderValue_ = 0;
};

}  // namespace Menu::UI::Hangar

#pragma once
// The root of one airplane's upgrade screen (one per airplane panel of the hangar). Its slot objects find it among
// their parents; it redraws the bars when the hangar switches to its airplane and tells the slot objects, through
// `onSetComponent`, which slot's fitted level changed.
#include <cstdint>

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/EventManager.h"
#include "foundation/settings/ComponentsInfo.h"
#include "menu/store/SadwVisual.h"

namespace Menu::UI::Upgrades {

using ::Game::Airplane::Params::AirplaneType;
using ::Settings::Game::Models::Airplane::Components::PurchasedStatus;

class UpgradeAirplaneControl : public engine::Behaviour {
public:
    /// Raised with the key of a slot whose fitted level was set.
    engine::Signal<const AirplaneComponentFullInfo&> onSetComponent;
    engine::Ref<UpgradeAirplaneVisual> sadwVisual;
    AirplaneType airplane = AirplaneType::SPAD_S7;

    /// The saved level of slot `info` of this screen's airplane by `status`. A key with both parts `Null` raises
    /// std::invalid_argument "Can't find settings for {key}", `Disabled` std::invalid_argument
    /// "Unavailable command for PurchaseStatus[Disabled]".
    std::int32_t GetComponentLevel(AirplaneComponentFullInfo info, PurchasedStatus status) const;
    /// The price of level `num` of slot `info` of this screen's airplane (-1 above its last level).
    std::int32_t GetCost(AirplaneComponentFullInfo info, std::int32_t num) const;
    /// `info` with this screen's airplane.
    AirplaneComponentFullInfo FillAirplaneInfo(AirplaneComponentFullInfo info) const;
    bool IsThis(AirplaneType type) const { return type == airplane; }
    void OnSetComponent(const AirplaneComponentFullInfo& info) { onSetComponent(info); }
    /// The bars; std::logic_error when `sadwVisual` is not set.
    UpgradeAirplaneVisual& Visual() const;

    WL_FIELDS(UpgradeAirplaneControl)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAirplaneSwitch(const Core::EventArgs& args);

    bool subscribed_ = false;
};

}  // namespace Menu::UI::Upgrades

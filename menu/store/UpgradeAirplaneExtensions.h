#pragma once
// The base of every object that stands for one upgrade slot of an upgrade screen: the slot's key (a part or an
// extra upgrade, the other `Null`) and the screen it belongs to, both looked up once and kept.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/settings/ComponentsInfo.h"

namespace Menu::UI::Upgrades {

class UpgradeAirplaneControl;

using ::Game::Airplane::Params::AdditionalComponents;
using ::Game::Airplane::Params::AirplaneTagName;
using ::Settings::Game::Models::Airplane::Components::AirplaneComponentFullInfo;
using ::Settings::Game::Models::Airplane::Components::PurchasedStatus;

class UpgradeAirplaneExtensions : public engine::Behaviour {
public:
    AirplaneTagName componentValue = AirplaneTagName::Null;
    AdditionalComponents addComponentValue = AdditionalComponents::Null;

    /// The slot's key with the screen's airplane.
    const AirplaneComponentFullInfo& ComponentInfo();
    /// The nearest screen among the object's parents; std::logic_error naming the object when there is none.
    UpgradeAirplaneControl& Uac();
    /// True when a screen was found and is still alive.
    bool HasUac() const;

    /// The slot's saved level by `status`.
    std::int32_t GetLevelComponent(PurchasedStatus status);
    /// The slot's price of level `number` (-1 above its last level).
    std::int32_t GetCost(std::int32_t number);

    WL_FIELDS(UpgradeAirplaneExtensions)

protected:
    UpgradeAirplaneExtensions() = default;

private:
    std::optional<AirplaneComponentFullInfo> _componentInfo;
    engine::Ref<UpgradeAirplaneControl> _uac;
};

}  // namespace Menu::UI::Upgrades

#pragma once
// The designer table of the summary values: every airplane's base `Sadw` and the change each slot level brings
// over level 0, with `maxSadw`, the values that fill the bars. Scene data; it never changes at run time.
//
// `Current` is the summary of the airplane the hangar shows, with its fitted levels: reloaded for each airplane
// shown, moved by the store's fitting steps.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Reflection.h"
#include "foundation/core/Singleton.h"
#include "foundation/settings/ComponentsInfo.h"
#include "menu/store/Sadw.h"

namespace Menu::Settings::Upgrades {

using ::Game::Airplane::Params::AdditionalComponents;
using ::Game::Airplane::Params::AirplaneTagName;
using ::Game::Airplane::Params::AirplaneType;
using ::Settings::Game::Models::Airplane::Components::AirplaneComponentFullInfo;
using ::Settings::Game::Models::Airplane::Components::PurchasedStatus;

struct UpgradeSadw {
    std::int32_t num = 0;
    /// The change this level brings over level 0.
    Sadw m_SADW;

    WL_FIELDS(UpgradeSadw)
};

struct ComponentSadw {
    AirplaneTagName _component = AirplaneTagName::Null;
    AdditionalComponents _addComponent = AdditionalComponents::Null;
    std::vector<UpgradeSadw> upgradeSADW;

    WL_FIELDS(ComponentSadw)
};

struct AirplaneSadw {
    AirplaneType _airplane = AirplaneType::SPAD_S7;
    /// The airplane's base values.
    Sadw m_SADW;
    std::vector<ComponentSadw> _componentSADW;

    WL_FIELDS(AirplaneSadw)
};

class UpgradeSadwController : public Core::Singleton<UpgradeSadwController> {
public:
    /// The value that fills each bar completely. A value of 0 is refused when the table starts: a bar divides by
    /// it.
    Sadw maxSadw;
    std::vector<AirplaneSadw> airplaneSADW;

    /// The summary of the airplane the hangar shows (all zero until first loaded).
    static Sadw& Current();

    /// The registered table; UpgradeTableError "UpgradeSADWController is not filled!" when there is none or it is
    /// empty.
    static const UpgradeSadwController& Table();
    /// The airplane's base values.
    static Sadw GetSadw(AirplaneType airplane);
    /// The change of level `num` of slot `info`; level 0 gives all zeros.
    static Sadw GetSadw(const AirplaneComponentFullInfo& info, std::int32_t num);
    /// The change of the slot's saved level by `status` (`Enabled` or `AlreadySet`).
    static Sadw GetSadw(const AirplaneComponentFullInfo& info, PurchasedStatus status);

    /// Raises UpgradeTableError naming the zero value when a value of `maxSadw` is 0.
    void CheckMaxSadw() const;

    WL_FIELDS(UpgradeSadwController)

protected:
    void Start() override;

private:
    const AirplaneSadw& AirplaneRow(AirplaneType airplane) const;
};

}  // namespace Menu::Settings::Upgrades

namespace Menu::Settings::Upgrades::Utils::Extensions {

/// For every value of the tag enumeration `T` (`AirplaneTagName` or `AdditionalComponents`) other than `Null`:
/// `update` with the fitted-level change of that slot of `airplane`; a slot whose lookup fails with
/// UpgradeTableError is skipped.
template <typename T>
void IteratableUpdate(AirplaneType airplane, const std::function<void(const Sadw&)>& update);

}  // namespace Menu::Settings::Upgrades::Utils::Extensions

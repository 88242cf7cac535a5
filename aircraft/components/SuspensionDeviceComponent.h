#pragma once
// A suspension-device part: not in use. Its start is an error, so it never reports ready and an airplane that
// carried one would never load; no airplane template may carry it.
#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/components/BaseComponent.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Components {

class SuspensionDeviceComponent : public BaseComponent {
public:
    /// The error its start logs.
    static constexpr const char* kNotInUse =
        "SuspensionDeviceComponent is not in use: no airplane may carry a suspension device part";

    void Death();

    WL_FIELDS(SuspensionDeviceComponent)
    WL_METHODS(SuspensionDeviceComponent, BaseComponent, WL_METHOD(SuspensionDeviceComponent, Death))

protected:
    void Start() override;

private:
    /// Designer data that nothing reads.
    engine::Ref<Fight::Armor::FriendArmorController> suspensionArmor;
};

}  // namespace Game::Airplane::Components

#pragma once
// A control surface of an airplane: every 0.02 s of game time it computes the airflow in its own frame and adds its
// controller's force at its position, so a surface off the centre of mass also turns the airplane; a second timer
// hands its input's direction to the controller. Its `WingData` decides the controller: the rotatable surface gets
// the regulated one, a fixed surface the static one.
#include <string>

#include "aircraft/flight/WingData.h"
#include "aircraft/flight/WingVelocity.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class Rigidbody2D;
}

namespace Settings::Game::Models {
class WingSetUpData;
}

namespace Game::Airplane::Flight {

class IWingInput;
class IWingsContol;

class WingController : public engine::Behaviour {
public:
    using Velocity = WingVelocity;
    enum class WingType { Wing = 0, Rudder = 1 };
    WL_NESTED_ENUM(WingType, Wing, Rudder)

    const Velocity& velocity() const { return velocity_; }
    WingData::Space::SpaceType WingSpaceType() const { return m_wingSpaceType; }
    void set_WingSpaceType(WingData::Space::SpaceType type) { m_wingSpaceType = type; }

    /// Constructor mode: the surface's angle from the player's set-up.
    void SetUp(const Settings::Game::Models::WingSetUpData& data);

    void IStartUpdate();
    void IStopUpdate();
    /// One force tick.
    void IUpdate();
    /// One control tick.
    void UpdateControl();
    /// "flaps" toggles a fixed surface between `Normal` and `Flap`; true when this surface toggled. The player's
    /// surfaces get the button through `FlapsSwitch`.
    bool WingsTypeChange(const std::string& buttonName);

    WL_FIELDS(WingController)
    WL_METHODS(WingController, engine::Behaviour,
               WL_METHOD(WingController, IUpdate),
               WL_METHOD(WingController, UpdateControl))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    IWingsContol* Controller() const;
    IWingInput* Input() const;
    void ComputeVelocity();

    Velocity velocity_;
    WingData::Space::SpaceType m_wingSpaceType = WingData::Space::SpaceType::Normal;
    bool isBot_ = true;
    engine::Ref<WingData> data_;
    engine::Ref<engine::Rigidbody2D> body_;
    engine::Ref<engine::Component> controller_;
    engine::Ref<engine::Component> input_;
    bool onFlapsSwitch_ = false;
};

}  // namespace Game::Airplane::Flight

/*
 * Drives one control surface. `Start` resolves the data, body, force controller and input, then
 * starts two repeating timers: `IUpdate` turns the body's velocity into local airflow and passes
 * it through the controller as a force, while `UpdateControl` hands the input to the controller's
 * `Rotate`. The state in `m_wingSpaceType`, toggled by the flaps button, picks the sizes that the
 * next force tick uses.
 */
#include "aircraft/flight/WingController.h"

#include <stdexcept>

#include "aircraft/controllers/IAirplaneControlHelper.h"
#include "aircraft/flight/AdvancedWingsController.h"
#include "aircraft/flight/FlapsSwitch.h"
#include "aircraft/flight/FlightParams.h"
#include "aircraft/flight/StatickWingsController.h"
#include "aircraft/flight/UiWingInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/ModeInfos.h"

namespace Game::Airplane::Flight {

namespace {
// Seconds; the same value as the step for which `PID::Create` fixes its discrete gains.
constexpr float kTick = 0.02f;
}

void WingController::Start() {
    auto* hub = GetComponentInParent<Controls::Controllers::IAirplaneControlHelper>();
    // Both checks throw before a component is added or a timer started, so a wrongly built surface
    // never ticks.
    if (!hub) throw std::runtime_error(Path() + ": no airplane hub in the parents");
    auto* data = GetComponent<WingData>();
    if (!data) throw std::runtime_error(Path() + ": no WingData on the surface");
    data_ = data;
    body_ = hub->RigidBody();
    isBot_ = hub->IsBot();
    // Needs `body_`, set just above.
    ComputeVelocity();

    if (data->Rotatable()) controller_ = gameObject().AddComponent<AdvancedWingsController>();
    else controller_ = gameObject().AddComponent<StatickWingsController>();

    // An input already on the surface wins. A bot's surface without one stays without input, and
    // its `UpdateControl` returns early.
    if (auto* input = GetComponent<IWingInput>()) {
        // The reference holds a component, so the interface pointer is cast across here and
        // `Input` casts it back.
        input_ = dynamic_cast<engine::Component*>(input);
    } else if (!isBot_) {
        input_ = gameObject().AddComponent<UiWingInput>();
    }
    if (!isBot_) {
        FlapsSwitch::Add(*this);
        onFlapsSwitch_ = true;
    }
    IStartUpdate();
}

void WingController::OnDestroy() {
    // The flag limits the removal to surfaces that `Start` added, so a bot's surface, or one
    // destroyed before its start, skips it.
    if (onFlapsSwitch_) FlapsSwitch::Remove(*this);
    onFlapsSwitch_ = false;
}

void WingController::SetUp(const Settings::Game::Models::WingSetUpData& data) {
    transform().set_localEulerAngles({0.0f, 0.0f, data.Euler()});
    // The new angle turns the surface's frame, so the stored airflow is recomputed at once. Before
    // `Start` there is no body yet and a velocity of 0 is used.
    ComputeVelocity();
}

void WingController::IStartUpdate() {
    InvokeRepeating("IUpdate", 0.0f, kTick);
    // A bot's fixed surface gets no control timer, as `Rotate` does nothing on the static
    // controller.
    if (!isBot_ || (data_.Get() && data_->Rotatable())) InvokeRepeating("UpdateControl", 0.0f, kTick);
}

void WingController::IStopUpdate() {
    CancelInvoke("IUpdate");
    CancelInvoke("UpdateControl");
}

IWingsContol* WingController::Controller() const { return dynamic_cast<IWingsContol*>(controller_.Get()); }

IWingInput* WingController::Input() const { return dynamic_cast<IWingInput*>(input_.Get()); }

void WingController::ComputeVelocity() {
    const auto* body = body_.Get();
    velocity_ = Velocity::FromBody(transform().worldToLocalMatrix(), body ? body->velocity() : glm::vec2(0.0f));
}

void WingController::IUpdate() {
    auto* controller = Controller();
    const auto* data = data_.Get();
    if (!controller || !data) return;
    // Comes before `Force`, because the body's velocity and the surface's attitude may have
    // changed since the last tick.
    ComputeVelocity();
    const glm::vec3 force = controller->Force(velocity_, *data, m_wingSpaceType);
    controller->AddForce({force.x, force.y});
}

void WingController::UpdateControl() {
    auto* controller = Controller();
    auto* input = Input();
    if (!controller || !input) return;
    controller->Rotate(input->ControlSet(), input->Direction());
}

bool WingController::WingsTypeChange(const std::string& buttonName) {
    if (buttonName != Params::Strings::eventname_flaps) return false;
    const auto* data = data_.Get();
    if (!data || data->Rotatable()) return false;
    using SpaceType = WingData::Space::SpaceType;
    // `Normal` becomes `Flap`; either other state, `Spoiler` included, goes back to `Normal`.
    set_WingSpaceType(m_wingSpaceType == SpaceType::Normal ? SpaceType::Flap : SpaceType::Normal);
    return true;
}

}  // namespace Game::Airplane::Flight

WL_DEFINE_FIELDS(Game::Airplane::Flight::WingController, engine::Behaviour)

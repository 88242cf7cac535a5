/*
 * Flies the airplane through touch input and reads the outcome back from its rigid body. Control
 * runs down in layers: the height hold works out a path angle, the path loop turns that into a
 * stick angle, and the stick angle becomes a finger position. Placing the stick finger runs no
 * frame, so a caller that uses the stick directly must run one itself. The path loop's integral
 * outlives a single call, so take-off and landing clear it before they start.
 */
#include "tests/gameplay/flight/TestPilot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <stdexcept>

#include "aircraft/controllers/MainAirplaneController.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"

namespace flight_test {
namespace {

// Degrees in one radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
// Fingers: the stick is held by one, the throttle and the buttons are touched by others.
constexpr int kStickFinger = 0;
constexpr int kThrottleFinger = 1;
constexpr int kButtonFinger = 2;
// The throttle arc's ends (fractions of a turn: left 0, up 0.25, right 0.5, down 0.75).
constexpr float kFullAngle = 0.451f;
constexpr float kIdleAngle = 0.741f;

// Brings an angle into -180 to 180 by whole turns, so 190 becomes -170 and an error takes the
// short way round.
float Wrap(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

}  // namespace

TestPilot::TestPilot(engine::Runtime& runtime, ControlsLayout layout) : runtime_(runtime), layout_(layout) {}

// Looks the body up on each call and throws when there is none, so the readers below need no null
// check.
engine::Rigidbody2D& TestPilot::Body() const {
    auto* controller = Game::Airplane::Controls::Controllers::MainAirplaneController::Instance();
    auto* body = controller ? controller->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (!body) throw std::runtime_error("no player airplane to fly");
    return *body;
}

glm::vec2 TestPilot::Position() const { return Body().position(); }
glm::vec2 TestPilot::Velocity() const { return Body().velocity(); }
float TestPilot::Speed() const { return glm::length(Velocity()); }
float TestPilot::SpeedShown() const { return Speed() * 9.72f; }
float TestPilot::Pitch() const { return Wrap(Body().rotation()); }
// A standing airplane gives 0 here, since atan2(0, 0) is 0.
float TestPilot::PathAngle() const {
    const glm::vec2 v = Velocity();
    return std::atan2(v.y, v.x) * kDegrees;
}

// The pilot's clock moves only here, so frames run directly on the runtime are not counted.
void TestPilot::Frame() {
    runtime_.Frame(kStep);
    time_ += kStep;
}

void TestPilot::SetThrottle(float value) {
    // Full has the smaller turn, so the value is inverted: 1 gives 0.451, 0.5 gives 0.596 and 0
    // gives 0.741.
    const float turn = kFullAngle + (1.0f - std::clamp(value, 0.0f, 1.0f)) * (kIdleAngle - kFullAngle);
    // The arc measures the pointer's angle as atan2(-y, x) + 180 degrees.
    const float radians = (turn * 360.0f - 180.0f) / kDegrees;
    const glm::vec2 at =
        layout_.throttleCentre + layout_.throttleRadius * glm::vec2(std::cos(radians), -std::sin(radians));
    // Down inside the arc's box, away from the target, so the move is a drag.
    engine::Input::TouchDown(kThrottleFinger, layout_.throttleCentre + glm::vec2(0.0f, 10.0f));
    // Press, drag and lift get a frame each, so a throttle change costs 0.06 s of flight.
    Frame();
    engine::Input::TouchMove(kThrottleFinger, at);
    Frame();
    engine::Input::TouchUp(kThrottleFinger, at);
    Frame();
}

void TestPilot::Stick(float degrees) {
    if (!stickHeld_) {
        engine::Input::TouchDown(kStickFinger, layout_.stickDown);
        stickHeld_ = true;
    }
    const float radians = degrees / kDegrees;
    // The target is measured from the first press point, not the last position, so equal angles
    // give equal finger positions.
    engine::Input::TouchMove(kStickFinger,
                             layout_.stickDown + layout_.stickTravel * glm::vec2(std::cos(radians), std::sin(radians)));
}

void TestPilot::ReleaseStick() {
    if (!stickHeld_) return;
    engine::Input::TouchUp(kStickFinger);
    stickHeld_ = false;
}

void TestPilot::TapBreaks() {
    engine::Input::TouchDown(kButtonFinger, layout_.breaks);
    Frame();
    engine::Input::TouchUp(kButtonFinger, layout_.breaks);
    Frame();
}

void TestPilot::TapFlaps() {
    engine::Input::TouchDown(kButtonFinger, layout_.flaps);
    Frame();
    engine::Input::TouchUp(kButtonFinger, layout_.flaps);
    Frame();
}

void TestPilot::FlyPath(float degrees) {
    const float error = Wrap(degrees - PathAngle());
    // The limit of 20 degrees stops the integral from growing without end while the airplane
    // cannot follow the path.
    integral_ = std::clamp(integral_ + 0.6f * error * kStep, -20.0f, 20.0f);
    // With a target of 8, a path of 3 and an empty integral, the stick goes to 8 + 4 + 0.06 =
    // 12.06 degrees.
    Stick(std::clamp(degrees + 0.8f * error + integral_, -60.0f, 60.0f));
    Frame();
}

void TestPilot::HoldHeight(float height) {
    // The floor of 1 keeps the division below defined when the airplane stands still.
    const float speed = std::max(Speed(), 1.0f);
    // At 50 units/s and 10 units too low the climb is 2.5, a path of about 2.9 degrees; the limit
    // of 0.3 caps the path near 17.5.
    const float climb = std::clamp(0.25f * (height - Position().y), -0.3f * speed, 0.3f * speed);
    FlyPath(std::asin(std::clamp(climb / speed, -1.0f, 1.0f)) * kDegrees);
}

// The action must run the frame itself, as this loop only counts the time. The condition is tested
// before each action and once more at the end, so a goal reached by the last frame still counts.
bool TestPilot::FlyUntil(const std::function<void()>& action, const std::function<bool()>& done, float seconds) {
    for (float t = 0.0f; t < seconds; t += kStep) {
        if (done()) return true;
        action();
    }
    return done();
}

std::optional<TakeOff> TestPilot::TakeOffRun(float seconds) {
    const glm::vec2 start = Position();
    const float startTime = time_;
    // The start was noted before this tap and the throttle drag, so their five frames are part of
    // the reported time.
    TapBreaks();  // the brakes are on while the airplane stands
    SetThrottle(1.0f);
    ResetLoop();
    const bool lifted = FlyUntil(
        [this] {
            Stick(12.0f);
            Frame();
        },
        [&] { return Position().y > start.y + 1.0f; }, seconds);
    if (!lifted) return std::nullopt;
    return TakeOff{Position().x - start.x, SpeedShown(), time_ - startTime};
}

bool TestPilot::Land(float restY, float restPitch, float seconds) {
    SetThrottle(0.0f);
    ResetLoop();
    const float end = time_ + seconds;
    // Approach on a shallow path down to the flare height, then hold the nose up until the wheels roll.
    FlyUntil([this] { FlyPath(-4.0f); }, [&] { return Position().y < restY + 2.5f || time_ > end; }, seconds);
    // Negative means not touched down yet. Once set it stays, so a bounce does not restart the
    // wait for the brakes.
    float touchedAt = -1.0f;
    bool braking = false;
    while (time_ < end) {
        if (touchedAt < 0.0f && Position().y < restY + 0.3f) touchedAt = time_;
        if (touchedAt >= 0.0f && !braking && time_ - touchedAt > 1.0f) {
            // The same tap releases the brakes at take-off, so it must happen once only; the flag
            // sees to that.
            TapBreaks();
            braking = true;
        }
        // This is a squared speed, so the limit is about 0.03 units/s.
        if (braking && glm::dot(Velocity(), Velocity()) <= 0.001f) return true;
        if (touchedAt < 0.0f)
            FlyPath(-1.0f);
        else {
            Stick(restPitch);
            Frame();
        }
    }
    return false;
}

}  // namespace flight_test

#pragma once
// A test pilot for the flight tests: it flies the player airplane of the running scene only through the flight
// controls, as a player's fingers do (a finger held on the stick area, drags on the throttle arc, taps on the
// brakes and flaps buttons), and reads the airplane's state from its body. Its loops are small and plain: a PI loop
// on the flight-path angle, a height hold on top of it, and a take-off and landing sequence.
#include <functional>
#include <glm/vec2.hpp>
#include <optional>

namespace engine {
class Rigidbody2D;
class Runtime;
}  // namespace engine

namespace flight_test {

/// Where the range's controls are on the 1920 x 1080 screen (pixels from the bottom left).
struct ControlsLayout {
    glm::vec2 stickDown{480.0f, 540.0f};
    float stickTravel = 120.0f;
    glm::vec2 throttleCentre{1600.0f, 320.0f};
    float throttleRadius = 150.0f;
    glm::vec2 flaps{1360.0f, 980.0f};
    glm::vec2 breaks{1680.0f, 980.0f};
};

struct TakeOff {
    /// World units rolled from the start to the lift-off, and the displayed speed there.
    float run = 0.0f;
    float speedShown = 0.0f;
    /// Game seconds from the start of the roll.
    float time = 0.0f;
};

class TestPilot {
public:
    static constexpr float kStep = 0.02f;

    explicit TestPilot(engine::Runtime& runtime, ControlsLayout layout = {});

    // ---- fingers
    /// Drags the throttle arc to `value` (0 idle, 1 full) and lifts the finger.
    void SetThrottle(float value);
    /// Holds the stick towards `degrees` above the horizon (the airplane flies to the right).
    void Stick(float degrees);
    void ReleaseStick();
    void TapBreaks();
    void TapFlaps();

    // ---- the airplane
    engine::Rigidbody2D& Body() const;
    glm::vec2 Position() const;
    glm::vec2 Velocity() const;
    float Speed() const;
    float SpeedShown() const;
    /// The nose's angle above the horizon, -180 to 180 degrees.
    float Pitch() const;
    /// The velocity's angle above the horizon, degrees.
    float PathAngle() const;
    float Time() const { return time_; }

    // ---- flying, one frame per call
    void Frame();
    /// PI loop on the flight path towards `degrees`.
    void FlyPath(float degrees);
    /// Holds `height` with a climb rate of 0.25 per unit of error, limited.
    void HoldHeight(float height);
    /// Frames of `action` until `done` holds or `seconds` passed; true when `done` held.
    bool FlyUntil(const std::function<void()>& action, const std::function<bool()>& done, float seconds);

    /// From standing on the runway: brakes off, full throttle, the stick slightly up, until the wheels are 1 unit
    /// above where they stood; nullopt when it did not lift off within `seconds`.
    std::optional<TakeOff> TakeOffRun(float seconds = 60.0f);
    /// From the air: throttle 0, a -4 degree path, the flare 2.5 units above the ground, the brakes 1 s after
    /// touch-down, the stick on the standing attitude while it rolls; true when the airplane stands still within
    /// `seconds`. `restY` and `restPitch` are the root's height and the nose's angle when it stands on its wheels.
    bool Land(float restY, float restPitch, float seconds = 120.0f);

private:
    void ResetLoop() { integral_ = 0.0f; }

    engine::Runtime& runtime_;
    ControlsLayout layout_;
    bool stickHeld_ = false;
    float integral_ = 0.0f;
    float time_ = 0.0f;
};

}  // namespace flight_test

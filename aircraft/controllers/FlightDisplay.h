#pragma once
// The flight display's speed and height read-outs as the player airplane drives them (`UIController`, whose class
// lives in the module above this one): the game scene's display fills the source when it starts; it is reset with
// the flight's static state. Without a display the airplane's calls are skipped.
#include <functional>

namespace Game::Airplane::Controls::Controllers {

class IFlightDisplay {
public:
    virtual ~IFlightDisplay() = default;
    /// The speed arc (world units per second), every 0.02 s.
    virtual void SetAirplaneSpeedRound(float speed) = 0;
    /// The height dial (world units, never below 0), every 0.02 s.
    virtual void SetAirplaneHeightIndicator(float height) = 0;
    /// The speed text (displayed units), every 0.3 s.
    virtual void SetAirplaneSpeed(float speed) = 0;
    /// The height text (displayed units), every 0.3 s.
    virtual void SetAirplaneHeight(float height) = 0;
};

class FlightDisplay {
public:
    FlightDisplay() = delete;

    /// The display, or nullptr when the scene has none (for use within the caller's call).
    static IFlightDisplay* Display();
    static void SetDisplay(std::function<IFlightDisplay*()> source);
};

}  // namespace Game::Airplane::Controls::Controllers

#pragma once
// The player's input as the airplane reads it (`InputControl`), whose class lives in the module above this one: the
// game scene's flight controls fill the source when they start; it is reset with the flight's static state. The
// airplane polls it every time it needs a value. Without a source the throttle reads idle, no finger holds the stick
// and the wanted direction is level flight to the right.
#include <functional>

#include <glm/vec2.hpp>

namespace Game::Airplane::Controls {

class IAirplaneInput {
public:
    virtual ~IAirplaneInput() = default;
    /// The throttle, 0 idle to 1 full (`InputControl::Module`).
    virtual float Module() const = 0;
    /// True while a finger holds the flight stick (`InputControl::TouchStarted`).
    virtual bool TouchStarted() const = 0;
    /// The wanted flight direction, a unit vector (`InputControl::Direction`).
    virtual glm::vec2 Direction() const = 0;
};

class AirplaneInput {
public:
    AirplaneInput() = delete;

    static float Module();
    static bool TouchStarted();
    static glm::vec2 Direction();

    /// The registered input, or nullptr (for use within the caller's call).
    static IAirplaneInput* Current();
    static void SetSource(std::function<IAirplaneInput*()> source);
};

}  // namespace Game::Airplane::Controls

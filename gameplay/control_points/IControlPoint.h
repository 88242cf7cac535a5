#pragma once
// A control point of a level: a trigger area that knows its checkpoint number, whether the player airplane's
// control-point detector (layer 19) is inside it, what a stop inside it means and what a landing there does.
//
// `RequireDefaultLoseCheck`: true, a stop here is judged by the default loss rules (the start airdrome, a repair
// airdrome already used); false, the point is a landing candidate; empty, a stop here is ignored. The game-over
// check calls `SuccessLand` only on a candidate whose `InternalSuccessLandConditions` hold and that is not used.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/Signal.h"

namespace engine {
class Transform;
}

namespace Game::Airplane::Params {
struct ResourceCompletion;
}

namespace Game::ControlPoints {

class IControlPoint {
public:
    using LandedHandler = std::function<void(int)>;
    using HandlerId = engine::Signal<int>::Id;

    virtual ~IControlPoint() = default;

    /// Subscribes to `onSuccessLanded`, raised with the point's number when a landing here is processed.
    virtual HandlerId AddSuccessLanded(LandedHandler handler) = 0;
    virtual void RemoveSuccessLanded(HandlerId id) = 0;
    virtual int PointNum() const = 0;
    virtual bool AlreadyEntered() const = 0;
    virtual bool IsUsed() const = 0;
    virtual std::optional<bool> RequireDefaultLoseCheck() = 0;
    virtual bool InternalSuccessLandConditions() = 0;
    /// Where and how the airplane (re)starts here and what a landing refills.
    virtual Airplane::Params::ResourceCompletion& Completion() = 0;
    /// The flag the airdrome arrow aims at, or nullptr (for use within the caller's call).
    virtual engine::Transform* AirdromeFlag() const = 0;
    virtual void SuccessLand(bool wasDestroyedOnLanding) = 0;
    /// Clears the entered flag (scene data may bind it to an event).
    virtual void Exit() = 0;
};

}  // namespace Game::ControlPoints

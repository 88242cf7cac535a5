#pragma once
// A control point as the game-over check sees it: whether the airplane is inside it, whether it asks for the
// default check, and its landing. The points themselves come with the levels.
#include <optional>

namespace Game::Modes {

class ILandingPoint {
public:
    virtual ~ILandingPoint() = default;
    virtual bool AlreadyEntered() const = 0;
    /// True: the default check is required; false: the point is a landing candidate; empty: ignored.
    virtual std::optional<bool> RequireDefaultLoseCheck() const = 0;
    virtual bool IsUsed() const = 0;
    /// False: a landing here is a loss.
    virtual bool InternalSuccessLandConditions() = 0;
    virtual void SuccessLand(bool destroyedOnLanding) = 0;
};

}  // namespace Game::Modes

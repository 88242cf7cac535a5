#pragma once
// Anything that a destruction or a contact concerns.

namespace Game::Fight::Armor {

class IAfterEffect {
public:
    virtual ~IAfterEffect() = default;
    virtual bool IsDestroyed() const = 0;
    /// Whether a contact of the player's airplane with this object counts for the airplane's crash stages.
    virtual bool EffectOnCollisionWithAirplane() const = 0;
    /// Destroys the object's function; a second call does nothing.
    virtual void Destroy() = 0;
};

}  // namespace Game::Fight::Armor

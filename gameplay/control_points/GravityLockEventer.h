#pragma once
// An airdrome's gravity lock: with the launch's `Gravitation` modifier, the second contact of a body tagged
// "airplane" with it nearly removes the player airplane's gravity (scale 0.05) and stops it. Every other contact
// only counts.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/ICollision2DHandler.h"
#include "engine/scene/Reflection.h"

namespace Game::ControlPoints {

class GravityLockEventer : public engine::Behaviour, public engine::ICollision2DHandler {
public:
    static constexpr float kLockedGravityScale = 0.05f;

    /// Contacts with the airplane so far.
    std::uint16_t Count() const { return cnt; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    WL_FIELDS(GravityLockEventer)

private:
    std::uint16_t cnt = 0;
};

}  // namespace Game::ControlPoints

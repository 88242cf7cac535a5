#pragma once
// The player airplane's thrust on its rigid body: the scale, the airplane alive, fuel, propellers, pilot, the air
// density times the throttle and the reactive boost, multiplied along the nose of the object that carries it.
//
// Whether the airplane is alive and the boost come from its controller and booster, which hand them in as sources
// (alive and a boost of 1 without them).
#include <array>
#include <functional>

#include "aircraft/flight/IForcer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {
class Rigidbody2D;
}

namespace Game::Airplane::Flight {

class RigidbodyForcer : public engine::Behaviour, public IForcer {
public:
    float Aspect() const override;
    /// Refilled in place: scale, alive, fuel, propellers, pilot, density x throttle, boost.
    std::span<const float> BaseModifiers() override;
    glm::vec2 Module(std::span<const float> factors) const override;
    void AddForce(glm::vec2 force) override;

    /// True while the airplane's `AliveStatus` is `Ok`.
    void SetAliveSource(std::function<bool()> source) { alive_ = std::move(source); }
    /// The reactive booster's factor (1, or 5 while it works).
    void SetBoostSource(std::function<float()> source) { boost_ = std::move(source); }

    WL_FIELDS(RigidbodyForcer)

protected:
    void Awake() override;

private:
    engine::Ref<engine::Rigidbody2D> _airplaneBody;
    std::array<float, 7> _buffer{};
    std::function<bool()> alive_;
    std::function<float()> boost_;
};

}  // namespace Game::Airplane::Flight

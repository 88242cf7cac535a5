#pragma once
// The hub of an airplane, the player's or a computer-flown one, as its pieces see it: they find it in their parents
// and report to it when they start; the hub wires them once every expected report has arrived.
#include <cstdint>

namespace engine {
class Rigidbody2D;
}

namespace Game::Airplane::Controls::Controllers {

class IFxManager;

class IAirplaneControlHelper {
public:
    /// Kinds of ready report (`SetReady`).
    static constexpr std::uint16_t kReadyArmor = 0;
    static constexpr std::uint16_t kReadyArmorIcon = 1;
    static constexpr std::uint16_t kReadyPart = 2;

    virtual ~IAirplaneControlHelper() = default;

    virtual bool IsBot() const = 0;
    /// The airplane's body, or nullptr before it has one (for use within the caller's call).
    virtual engine::Rigidbody2D* RigidBody() = 0;
    /// The airplane's effects manager, or nullptr when it has none (for use within the caller's call).
    virtual IFxManager* FxManager() = 0;
    /// Counts one ready report of `kind`; kinds above 2 are ignored.
    virtual void SetReady(std::uint16_t kind) = 0;
};

}  // namespace Game::Airplane::Controls::Controllers

#pragma once
// The gun pairing of the player airplane's wiring and the ammunition restore of a refill, whose gun classes fill
// the hooks when they register; both are reset with the flight's static state. Without a hook nothing happens.
#include <functional>

namespace Game::Airplane::Controls::Controllers {

class GunGroups {
public:
    GunGroups() = delete;

    /// Forms the gun pairs of the wired airplane (`GunMachineComponent::CreatePairs`).
    static void CreatePairs();
    static void SetPairing(std::function<void()> pairing);

    /// Restores the ammunition of every gun whose armor still has hit points.
    static void RestoreAmmunition();
    static void SetAmmunitionRestore(std::function<void()> restore);
};

}  // namespace Game::Airplane::Controls::Controllers

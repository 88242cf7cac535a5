#pragma once
// The flaps button of the player's airplane: one press toggles every fixed surface of the airplane together and
// confirms once, whatever the number of surfaces, so the button's marker flips with the surfaces. A press that
// toggles nothing (an airplane without fixed surfaces) is not confirmed.
namespace Game::Airplane::Flight {

class WingController;

class FlapsSwitch {
public:
    FlapsSwitch() = delete;

    /// Listens to the input contract's buttons while at least one surface is added.
    static void Add(WingController& surface);
    static void Remove(const WingController& surface);
};

}  // namespace Game::Airplane::Flight

#pragma once
// The automatic gun of a computer-flown enemy as its airplane sees it: the gun finds its target and fires bursts by
// itself once the airplane has set it up. The weapons' automatic shooter implements it.
namespace Game::Airplane::Controls::Controllers {

class IBotFireController {
public:
    virtual ~IBotFireController() = default;
    /// Called once, when the enemy is placed.
    virtual void Initialize() = 0;
};

}  // namespace Game::Airplane::Controls::Controllers

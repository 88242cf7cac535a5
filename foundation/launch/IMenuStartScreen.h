#pragma once
// What the menu's return point needs of the menu's start screen (`MenuUIStart`): bring it up, and lock its own
// buttons when the menu opens on another panel. The start screen component implements it.
namespace Menu {

class IMenuStartScreen {
public:
    virtual ~IMenuStartScreen() = default;
    /// Brings up the start screen.
    virtual void Initialize() = 0;
    /// Locks the start screen's own buttons.
    virtual void LockUi() = 0;
};

}  // namespace Menu

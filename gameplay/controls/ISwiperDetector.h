#pragma once
// A swipe detector: follows fingers from down to up and reports taps, swipes and named special swipes. A control
// that takes a finger locks it (`LockInput`) so its drag makes no gesture, and unlocks it when it lets go; a
// finger locked twice needs two unlocks. Events are raised from `Detect`, synchronously, on the main thread.
#include <string>

#include "engine/base/Signal.h"
#include "gameplay/controls/InputGrid.h"
#include "gameplay/controls/SwipeData.h"

namespace Game::Controls {

class ISwiperDetector {
public:
    virtual engine::Signal<const sendTouchData&>& onTouch() = 0;
    virtual engine::Signal<const sendSwipeData&>& onSwipe() = 0;
    virtual engine::Signal<const std::string&, const sendSwipeData&>& onSpecialSwipe() = 0;

    virtual bool initilizeComplete() const = 0;
    virtual bool sendTouches() const = 0;
    virtual bool continuingSwipe() const = 0;
    virtual bool calcVectorOnSend() const = 0;
    virtual bool useEightDirections() const = 0;
    virtual float min_swipeLength() const = 0;
    /// The grid cells are counted on (the controller's).
    virtual const InputGrid& TouchGrid() const = 0;

    /// Copies the settings from the controller on the same object.
    virtual void ReadSettings() = 0;
    virtual void LockInput(int id) = 0;
    virtual void UnlockInput(int id) = 0;
    /// One pass over the frame's touches.
    virtual void Detect() = 0;

protected:
    ~ISwiperDetector() = default;
};

}  // namespace Game::Controls

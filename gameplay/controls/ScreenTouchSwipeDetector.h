#pragma once
// The touch swipe detector the scene's `SwipeController` adds to its own object. Each frame, over the frame's
// touches: a finger that goes down (and is not locked) has its start recorded; a finger that lifts or is cancelled
// with a recorded start is a tap when it moved less than `min_swipeLength` (reported only with `sendTouches`),
// else a swipe, followed by each special swipe of the controller whose condition the swipe meets.
//
// Locking a finger forgets its start, so a finger locked while it is down makes nothing even when it is unlocked
// before it lifts. A start whose finger never reports its last phase stays until that finger id goes down again.
//
// The settings are copied from the controller when the detector is created. A grid whose cells would be 0 pixels
// wide or high on `InputGrid::ScreeSize` is an error then (logged with the object's path), and the detector stays
// off; a grid without rows or columns raises "Input Grid is not filled! [rows;cols]" at the first touch-down.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "gameplay/controls/ISwiperDetector.h"

namespace Game::Controls {

class SwipeController;

class ScreenTouchSwipeDetector : public engine::Behaviour, public ISwiperDetector {
public:
    engine::Signal<const sendTouchData&>& onTouch() override { return onTouch_; }
    engine::Signal<const sendSwipeData&>& onSwipe() override { return onSwipe_; }
    engine::Signal<const std::string&, const sendSwipeData&>& onSpecialSwipe() override { return onSpecialSwipe_; }

    bool initilizeComplete() const override { return initilizeComplete_; }
    bool sendTouches() const override { return sendTouches_; }
    bool continuingSwipe() const override { return continuingSwipe_; }
    bool calcVectorOnSend() const override { return calcVectorOnSend_; }
    bool useEightDirections() const override { return useEightDirections_; }
    float min_swipeLength() const override { return min_swipeLength_; }
    /// The controller's grid; an empty grid without a controller.
    const InputGrid& TouchGrid() const override;

    void ReadSettings() override;
    /// Forgets the finger's start and appends it to the lock list.
    void LockInput(int id) override;
    /// Removes one occurrence of the finger from the lock list.
    void UnlockInput(int id) override;
    void Detect() override;

    const std::vector<int>& LockList() const { return input_locklist; }
    bool IsTracking(int fingerId) const { return touchList.contains(fingerId); }

    WL_FIELDS(ScreenTouchSwipeDetector)

protected:
    void Awake() override;

private:
    bool IsLocked(int fingerId) const;
    void Send(const InputInfo& start, glm::vec2 position, bool touchTest);

    engine::Signal<const sendTouchData&> onTouch_;
    engine::Signal<const sendSwipeData&> onSwipe_;
    engine::Signal<const std::string&, const sendSwipeData&> onSpecialSwipe_;
    engine::Ref<SwipeController> parent;
    bool initilizeComplete_ = false;
    bool sendTouches_ = false;
    bool continuingSwipe_ = false;
    bool calcVectorOnSend_ = false;
    bool useEightDirections_ = false;
    float min_swipeLength_ = 0.0f;
    std::vector<int> input_locklist;
    std::map<int, InputInfo> touchList;
};

}  // namespace Game::Controls

/*
 * Sorts finished touches into taps and swipes and raises the matching signals. Settings are read
 * once in Awake, and detection does nothing until that has succeeded. Detect then matches each
 * release with the start stored under its finger id, and Send measures the distance between them.
 * Controls that claim a finger change the same stored starts through the lock calls, which can
 * happen between a press and its release.
 */
#include "gameplay/controls/ScreenTouchSwipeDetector.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "gameplay/controls/SwipeController.h"

namespace Game::Controls {

const InputGrid& ScreenTouchSwipeDetector::TouchGrid() const {
    // The result is a reference, so the fallback grid must outlive the call.
    static const InputGrid empty;
    const auto* controller = parent.Get();
    return controller ? controller->TouchGrid : empty;
}

void ScreenTouchSwipeDetector::Awake() { ReadSettings(); }

void ScreenTouchSwipeDetector::ReadSettings() {
    auto* controller = GetComponent<SwipeController>();
    parent = engine::Ref<SwipeController>(controller);
    if (!controller) {
        engine::Log::Error(Path() + ": a swipe detector needs a SwipeController on its object");
        return;
    }
    const auto& data = controller->data;
    sendTouches_ = data.sendTouches();
    continuingSwipe_ = data.continuingSwipe();
    calcVectorOnSend_ = data.calcVectorOnSend();
    useEightDirections_ = data.useEightDirections();
    min_swipeLength_ = data.min_swipeLength();
    const auto& grid = controller->TouchGrid;
    // Only a grid with rows and columns is tested for cell size; one without them passes and still
    // completes the setup.
    if (grid.rows != 0 && grid.cols != 0 && !grid.HasCells()) {
        const auto screen = InputGrid::ScreeSize();
        engine::Log::Error(Path() + ": the swipe grid of " + std::to_string(grid.rows) + " x " +
                           std::to_string(grid.cols) + " cells has cells of 0 pixels on a screen of " +
                           std::to_string(screen.width) + " x " + std::to_string(screen.height));
        return;
    }
    // Reached only with a controller and an accepted grid; at the first read, either early return
    // leaves the flag false and Detect idle.
    initilizeComplete_ = true;
}

void ScreenTouchSwipeDetector::LockInput(int id) {
    touchList.erase(id);
    // Duplicates are kept on purpose of counting: a finger locked twice stays locked until it has
    // been unlocked twice.
    input_locklist.push_back(id);
}

void ScreenTouchSwipeDetector::UnlockInput(int id) {
    const auto it = std::find(input_locklist.begin(), input_locklist.end(), id);
    // Unlocking a finger that is not in the list does nothing.
    if (it != input_locklist.end()) input_locklist.erase(it);
}

bool ScreenTouchSwipeDetector::IsLocked(int fingerId) const {
    return std::find(input_locklist.begin(), input_locklist.end(), fingerId) != input_locklist.end();
}

void ScreenTouchSwipeDetector::Detect() {
    if (!initilizeComplete_ || engine::Input::touchCount() == 0) return;
    const auto touches = engine::Input::touches();
    for (const auto& touch : touches) {
        if (touch.phase != engine::TouchPhase::Began || IsLocked(touch.fingerId)) continue;
        // Assignment replaces a start left over from an earlier touch with the same finger id.
        touchList[touch.fingerId] = {touch.position, TouchGrid().Cell_ID(touch.position), engine::Time::time()};
    }
    for (const auto& touch : touches) {
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) continue;
        if (IsLocked(touch.fingerId)) continue;
        const auto start = touchList.find(touch.fingerId);
        // There is no start for a finger that was locked while down, or that went down before
        // detection was ready.
        if (start == touchList.end()) continue;
        // The start is copied because a signal receiver may lock this finger during Send, which
        // erases the map entry. Erasing by id afterwards is harmless if the entry is already gone.
        const InputInfo info = start->second;
        Send(info, touch.position, true);
        touchList.erase(touch.fingerId);
    }
}

void ScreenTouchSwipeDetector::Send(const InputInfo& start, glm::vec2 position, bool touchTest) {
    const auto& grid = TouchGrid();
    const float distance = glm::distance(start.position, position);
    // A distance equal to the minimum counts as a swipe, so with a minimum of 0 no release is a
    // tap.
    if (touchTest && sendTouches_ && distance < min_swipeLength_) onTouch_({grid.Size(), start.Cell_ID});
    if (distance < min_swipeLength_) return;
    sendSwipeData swipe;
    swipe.GridSize = grid.Size();
    swipe.startInfo = start;
    swipe.finishInfo = {position, grid.Cell_ID(position), engine::Time::time()};
    // Without this, receivers and conditions get the defaults: zero direction, length and
    // duration, and Up as the swipe direction.
    if (calcVectorOnSend_) swipe.GetOptional(useEightDirections_);
    onSwipe_(swipe);
    const auto* controller = parent.Get();
    if (!controller) return;
    // The loop does not stop at a match, so one swipe can raise several special swipes, in name
    // order.
    for (const auto& [name, condition] : controller->specialSwipes)
        if (condition.Achieved(swipe)) onSpecialSwipe_(name, swipe);
}

}  // namespace Game::Controls

WL_DEFINE_FIELDS(Game::Controls::ScreenTouchSwipeDetector, engine::Behaviour)

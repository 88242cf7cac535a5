/*
 * Holds the touches and keys of the current frame and a queue of events fed since. Feeding calls
 * only append to the queue; BeginFrame removes finished touches, resets the others and the key
 * edges, then applies the queue in order, holding back what would change a finger's or key's phase
 * twice in one frame. The readers see only applied state, so an event fed during a frame shows
 * after the next BeginFrame. Everything lives in one static state without locking.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/base/StaticState.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// One fed event. Touch kinds use finger and key kinds use key. Down and Move always carry a
// position, which BeginFrame dereferences unchecked; an Up may lack one.
struct Pending {
    enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp };
    Kind kind = Kind::Down;
    int finger = 0;
    std::optional<glm::vec2> position;
    KeyCode key = KeyCode::None;
};

// held lasts from press to release, while down and up describe a single frame and are emptied by
// BeginFrame.
struct InputState {
    std::vector<Touch> touches;
    std::deque<Pending> queue;
    std::set<KeyCode> held, down, up;
    bool attached = false;
};

// Built on first use, so it exists whichever static initialiser or feeding call comes first.
InputState& State() {
    static InputState state;
    return state;
}

StaticReset resetInput{[] { Input::Reset(); }};

// With no current runtime the event is queued all the same, and the next feeding call tries to
// attach again.
void Queue(Pending event) {
    auto& s = State();
    if (!s.attached && Runtime::HasCurrent()) Input::Attach(Runtime::Current());
    s.queue.push_back(std::move(event));
}

Touch* FindTouch(std::vector<Touch>& touches, int finger) {
    for (auto& t : touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

}  // namespace

const char* ToString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    return "?";
}

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& t = State().touches;
    if (index < 0 || index >= static_cast<int>(t.size()))
        throw std::out_of_range("Touch index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(static_cast<int>(t.size()) - 1));
    return t[static_cast<std::size_t>(index)];
}

// A reference to the live list, which BeginFrame changes in place; GetTouch returns a copy that
// can be kept across frames.
const std::vector<Touch>& Input::touches() { return State().touches; }

bool Input::GetKey(KeyCode key) { return State().held.contains(key); }
bool Input::GetKeyDown(KeyCode key) { return State().down.contains(key); }
bool Input::GetKeyUp(KeyCode key) { return State().up.contains(key); }
bool Input::anyKey() { return !State().held.empty(); }
bool Input::anyKeyDown() { return !State().down.empty(); }

void Input::TouchDown(int fingerId, const glm::vec2& position) {
    Queue({Pending::Kind::Down, fingerId, position, KeyCode::None});
}
void Input::TouchMove(int fingerId, const glm::vec2& position) {
    Queue({Pending::Kind::Move, fingerId, position, KeyCode::None});
}
void Input::TouchUp(int fingerId, std::optional<glm::vec2> position) {
    Queue({Pending::Kind::Up, fingerId, position, KeyCode::None});
}
void Input::TouchCancel(int fingerId) { Queue({Pending::Kind::Cancel, fingerId, std::nullopt, KeyCode::None}); }
void Input::KeyDown(KeyCode key) { Queue({Pending::Kind::KeyDown, 0, std::nullopt, key}); }
void Input::KeyUp(KeyCode key) { Queue({Pending::Kind::KeyUp, 0, std::nullopt, key}); }
void Input::PressKey(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

// Removing the hooks registered under this owner first keeps a repeated Attach from running
// BeginFrame twice a frame. The address of the static state is the owner tag; it stays the same
// through Reset, which clears attached and so lets the next feeding call attach again.
void Input::Attach(Runtime& runtime) {
    auto& s = State();
    runtime.RemoveHooks(&s);
    runtime.AddFrameStartHook(
        FrameStartPhase::Input, [] { Input::BeginFrame(Runtime::Current().UnscaledDeltaTime()); }, &s);
    s.attached = true;
}

void Input::Reset() { State() = InputState{}; }

void Input::BeginFrame(float unscaledDeltaTime) {
    auto& s = State();
    // These touches have been visible for their one last frame. They must go before the queue is
    // applied, or a new press of the same finger would be refused as already down.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // A finger with no event this frame stays Stationary. The zeroed delta is also the base on
    // which the moves below add up.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
        t.deltaTime = unscaledDeltaTime;
    }
    s.down.clear();
    s.up.clear();

    // Fingers and keys that changed phase this frame take nothing more until the next one; whatever waits keeps
    // its order.
    std::set<int> blockedFingers, movedFingers;
    std::set<KeyCode> blockedKeys;
    std::deque<Pending> later;
    for (auto& e : s.queue) {
        const bool isKey = e.kind == Pending::Kind::KeyDown || e.kind == Pending::Kind::KeyUp;
        // Once a finger or key is blocked, its later events wait too, which keeps their order.
        // Down, Move and Up in one queue take three frames: Began, then Moved, then Ended.
        if (isKey ? blockedKeys.contains(e.key) : blockedFingers.contains(e.finger)) {
            later.push_back(e);
            continue;
        }
        Touch* touch = isKey ? nullptr : FindTouch(s.touches, e.finger);
        switch (e.kind) {
            case Pending::Kind::Down:
                if (touch) {
                    Log::Warning("Input: finger " + std::to_string(e.finger) + " is already down");
                    break;
                }
                // Adding a touch may reallocate the list, so a Touch pointer is good for one event
                // only and is looked up again for the next.
                s.touches.push_back(Touch{e.finger, *e.position, *e.position, glm::vec2(0.0f), unscaledDeltaTime, 1,
                                          TouchPhase::Began});
                blockedFingers.insert(e.finger);
                break;
            case Pending::Kind::Move:
                if (!touch) {
                    Log::Warning("Input: finger " + std::to_string(e.finger) + " moved without being down");
                    break;
                }
                // Moves do not block the finger, so several merge: from x = 10 to 14 and then to
                // 20 gives a delta of 4 + 6 = 10.
                touch->deltaPosition += *e.position - touch->position;
                touch->position = *e.position;
                touch->phase = TouchPhase::Moved;
                movedFingers.insert(e.finger);
                break;
            case Pending::Kind::Up:
            case Pending::Kind::Cancel:
                // The finger already shows Moved this frame, so the lift waits for the next.
                // Blocking the finger keeps a following press behind the lift.
                if (movedFingers.contains(e.finger)) {
                    later.push_back(e);
                    blockedFingers.insert(e.finger);
                    break;
                }
                if (!touch) {
                    Log::Warning("Input: finger " + std::to_string(e.finger) + " lifted without being down");
                    break;
                }
                // A lift at a new position reports the last stretch as the delta of the final
                // frame, without a Moved frame before it.
                if (e.position) {
                    touch->deltaPosition = *e.position - touch->position;
                    touch->position = *e.position;
                }
                touch->phase = e.kind == Pending::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                blockedFingers.insert(e.finger);
                break;
            case Pending::Kind::KeyDown:
                // A press of a key already held changes nothing, so key repeat does not set
                // GetKeyDown again.
                if (s.held.insert(e.key).second) {
                    s.down.insert(e.key);
                    blockedKeys.insert(e.key);
                }
                break;
            case Pending::Kind::KeyUp:
                // A release of a key that is not held is dropped without a warning.
                if (s.held.erase(e.key) > 0) {
                    s.up.insert(e.key);
                    blockedKeys.insert(e.key);
                }
                break;
        }
    }
    s.queue = std::move(later);
}

}  // namespace engine

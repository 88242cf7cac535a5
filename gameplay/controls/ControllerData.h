#pragma once
// The designer settings of the scene's swipe detection. The detector copies them when it is created.
#include "engine/scene/Reflection.h"

namespace Game::Controls {

class ControllerData {
public:
    ControllerData() = default;
    ControllerData(bool enableOnPC, bool sendTouches, bool continuingSwipe, bool calcVectorOnSend,
                   bool useEightDirections, float min_swipeLength)
        : m_enableOnPC(enableOnPC),
          m_sendTouches(sendTouches),
          m_continuingSwipe(continuingSwipe),
          m_calcVectorOnSend(calcVectorOnSend),
          m_useEightDirections(useEightDirections),
          m_min_swipeLength(min_swipeLength) {}

    /// Meant for a pointer-driven detector; the touch detector ignores it.
    bool enableOnPC() const { return m_enableOnPC; }
    /// Report taps (fingers that moved less than `min_swipeLength`).
    bool sendTouches() const { return m_sendTouches; }
    /// Carried for the detectors; no pass reads it.
    bool continuingSwipe() const { return m_continuingSwipe; }
    /// Fill a swipe's direction, length and duration before it is sent.
    bool calcVectorOnSend() const { return m_calcVectorOnSend; }
    /// Eight directions instead of four.
    bool useEightDirections() const { return m_useEightDirections; }
    /// Screen pixels a finger must move to make a swipe.
    float min_swipeLength() const { return m_min_swipeLength; }

    WL_FIELDS(ControllerData)

private:
    bool m_enableOnPC = false;
    bool m_sendTouches = false;
    bool m_continuingSwipe = false;
    bool m_calcVectorOnSend = false;
    bool m_useEightDirections = false;
    float m_min_swipeLength = 0.0f;
};

}  // namespace Game::Controls

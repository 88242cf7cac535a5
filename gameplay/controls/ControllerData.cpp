/*
 * Describes the six private swipe settings to the engine's reflection as one record.
 */
#include "gameplay/controls/ControllerData.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_RECORD(Game::Controls::ControllerData, m_enableOnPC, m_sendTouches, m_continuingSwipe, m_calcVectorOnSend,
                 m_useEightDirections, m_min_swipeLength)

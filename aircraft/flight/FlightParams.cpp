/*
 * Keeps one program-wide ratio behind static accessors and turns it into air density on each read,
 * so a new ratio counts from the next force computed.
 */
#include "aircraft/flight/FlightParams.h"

#include <algorithm>

#include "engine/base/StaticState.h"

namespace Game::Airplane::Params {

namespace {

float& Ratio() {
    static float ratio = 0.0f;
    return ratio;
}

engine::StaticReset reset{[] { Ratio() = 0.0f; }};

}  // namespace

float Air::AttenuateRatio() { return Ratio(); }

void Air::SetAttenuateRatio(float value) { Ratio() = value; }

void Air::ResetAttenuateRatio() { Ratio() = 0.0f; }

float Air::Dencity() { return DencityAt(Ratio()); }

// A ratio of 0.25 gives 0.04 x 0.75 = 0.03; from 1 upward the clamp holds the density at 0 instead
// of letting it turn negative.
float Air::DencityAt(float attenuateRatio) { return baseDencity * (1.0f - std::clamp(attenuateRatio, 0.0f, 1.0f)); }

}  // namespace Game::Airplane::Params

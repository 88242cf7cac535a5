/*
 * Turns each designer size into face areas in `Awake` and serves them by surface state. A `size`
 * changed later has no effect until `ComputeAreas` runs again.
 */
#include "aircraft/flight/WingData.h"

#include <cmath>

#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Flight {

void WingData::Space::ComputeAreas() {
    // A size of (2, 0.1, 5) gives the areas 0.5, 10 and 0.2.
    spaces = {std::abs(size.y * size.z), std::abs(size.x * size.z), std::abs(size.x * size.y)};
}

float WingData::Space::ElementAt(int index) const {
    if (index < 0 || index >= static_cast<int>(spaces.size())) return 0.0f;
    return spaces[static_cast<std::size_t>(index)];
}

const WingData::Space& WingData::Get(Space::SpaceType type) const {
    // Static, so the returned reference stays valid after the call.
    static const Space none{};
    const auto index = static_cast<std::size_t>(type);
    // With two spaces listed, `Flap` (1) gets the second and `Spoiler` (2) gets `none`, whose
    // areas are 0.
    if (b_changableSpace) return index < spaces.size() ? spaces[index] : none;
    return spaces.empty() ? none : spaces.front();
}

void WingData::Awake() {
    for (auto& space : spaces) space.ComputeAreas();
}

}  // namespace Game::Airplane::Flight

WL_DEFINE_RECORD(Game::Airplane::Flight::WingData::Space, size)
WL_DEFINE_FIELDS(Game::Airplane::Flight::WingData, engine::Behaviour, b_rotatable, b_changableSpace, spaces)

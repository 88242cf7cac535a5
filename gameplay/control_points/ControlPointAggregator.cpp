/*
 * Maps numbers to weakly checked point references in a plain vector, which preserves registration
 * order. Points add and remove themselves through the static methods, which find the scene's
 * instance at each call.
 */
#include "gameplay/control_points/ControlPointAggregator.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/scene/FieldCodec.h"

namespace Game::ControlPoints {

bool ControlPointAggregator::Register(ControlPoint& point) {
    auto* self = Instance();
    if (!self) return false;
    const int num = point.PointNum();
    for (const auto& [registered, ref] : self->_controlPoints)
        if (registered == num && ref.Get())
            throw std::invalid_argument("Control point number " + std::to_string(num) + " of " + point.Path() +
                                        " is already registered by " + ref->Path());
    // Drops a dead entry under this number, so its replacement goes to the end of the order.
    std::erase_if(self->_controlPoints, [num](const auto& entry) { return entry.first == num; });
    self->_controlPoints.emplace_back(num, engine::Ref<ControlPoint>(&point));
    return true;
}

bool ControlPointAggregator::UnRegister(ControlPoint& point) {
    auto* self = Instance();
    if (!self) return false;
    const int num = point.PointNum();
    // Matches by number alone, and gives false when no entry had it.
    return std::erase_if(self->_controlPoints, [num](const auto& entry) { return entry.first == num; }) > 0;
}

bool ControlPointAggregator::NewCheckPointAchieved() {
    const auto* self = Instance();
    return self && self->_newCheckPointAchieved;
}

void ControlPointAggregator::SetNewCheckPointAchieved(bool value) {
    // Without an aggregator the value is dropped, and a later read gives false.
    if (auto* self = Instance()) self->_newCheckPointAchieved = value;
}

}  // namespace Game::ControlPoints

WL_DEFINE_FIELDS(Game::ControlPoints::ControlPointAggregator, Core::SingletonBase)

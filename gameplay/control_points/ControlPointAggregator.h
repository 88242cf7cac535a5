#pragma once
// The scene's registry of the enabled control points by number, and the flag that a landing at a company
// checkpoint ahead of the saved progress sets in this flight.
//
// The registry enumerates its points in the order they registered. A second point with a number already
// registered is refused with std::invalid_argument naming both points. Without an aggregator every operation does
// nothing and answers false (or nothing).
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/core/Singleton.h"
#include "gameplay/control_points/ControlPoint.h"

namespace Game::ControlPoints {

class ControlPointAggregator : public Core::Singleton<ControlPointAggregator> {
public:
    static bool Register(ControlPoint& point);
    /// Removes the entry under the point's number.
    static bool UnRegister(ControlPoint& point);

    /// The registered points of kind T, in registration order (for use within the caller's call).
    template <typename T>
    static std::vector<T*> GetControlPoints() {
        std::vector<T*> out;
        if (auto* self = Instance())
            for (const auto& [num, ref] : self->_controlPoints)
                if (auto* point = dynamic_cast<T*>(ref.Get())) out.push_back(point);
        return out;
    }
    /// The point under `index` when it is of kind T.
    template <typename T>
    static bool TryGetPointByIndex(int index, T*& out) {
        out = nullptr;
        if (auto* self = Instance())
            for (const auto& [num, ref] : self->_controlPoints)
                if (num == index) out = dynamic_cast<T*>(ref.Get());
        return out != nullptr;
    }

    static bool NewCheckPointAchieved();
    static void SetNewCheckPointAchieved(bool value);

    WL_FIELDS(ControlPointAggregator)

private:
    std::vector<std::pair<int, engine::Ref<ControlPoint>>> _controlPoints;
    bool _newCheckPointAchieved = false;
};

}  // namespace Game::ControlPoints

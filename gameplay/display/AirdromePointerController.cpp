/*
 * Decides when the pointer to the next airdrome flag is appropriate and finds that flag. The check
 * compares the distance along x with how far the airplane flies in a set time. While enabled, the
 * pointer also registers a function through which other code can make it search for its target
 * again.
 */
#include "gameplay/display/AirdromePointerController.h"

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"
#include "gameplay/control_points/ControlPointSources.h"
#include "gameplay/levels/LevelLoadController.h"

namespace Game::Display {

using Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Airplane::Controls::Controllers::MainAirplaneController;

bool AirdromePointerController::DistanceAppropriate(float distance, float horizontalSpeed,
                                                    float activateBeforeFlagTime, float deactivateBeforeFlagDistance) {
    // The far limit grows with speed: at speed 100 with a time of 10 and a near limit of 200,
    // distances from 200 to 1000 pass. At zero speed no positive distance does.
    return distance <= horizontalSpeed * activateBeforeFlagTime && distance >= deactivateBeforeFlagDistance;
}

bool AirdromePointerController::IsDistanceAppropriate() {
    auto* hub = MainAirplaneControlHelper::Instance();
    auto* airplane = hub ? hub->GetComponent<MainAirplaneController>() : nullptr;
    auto* target = Target();
    if (!airplane || !target) return false;
    // The distance is signed and ignores height, so a flag at a smaller x gives a negative value,
    // which a near limit of zero or more rejects.
    const float distance = target->position().x - transform().position().x;
    return DistanceAppropriate(distance, airplane->Speed().x, activateBeforeFlagTime, deactivateBeforeFlagDistance);
}

engine::Transform* AirdromePointerController::SetUpTarget() {
    auto* levels = Levels::LevelLoadController::Instance();
    return levels ? levels->GetNextAirdromeFlag(transform().position().x) : nullptr;
}

void AirdromePointerController::OnEnable() {
    // The registered function can outlive this object, so it holds a reference it can check
    // instead of a raw pointer, and returns false once the pointer is gone.
    const engine::Ref<AirdromePointerController> self(this);
    ControlPoints::ControlPointSources::SetAirdromePointerFindTarget([self] {
        auto* arrow = self.Get();
        if (!arrow) return false;
        arrow->FindTarget();
        return true;
    });
}

// Clearing the function keeps a disabled pointer from being asked to search.
void AirdromePointerController::OnDisable() { ControlPoints::ControlPointSources::SetAirdromePointerFindTarget(nullptr); }

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::AirdromePointerController, Game::Display::BasePointerController,
                 activateBeforeFlagTime, deactivateBeforeFlagDistance)

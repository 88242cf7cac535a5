#pragma once
// The loss line of the air-defence scene: a trigger that reports each live air-defence airplane (tag
// "additional_airplane", armor not destroyed) whose body enters it. An airplane is reported once, however many of
// its colliders enter before it is removed; destroyed airplanes pass without a report.
#include <vector>

#include "engine/base/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITrigger2DHandler.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/Singleton.h"

namespace Game::Modes {

class AirplaneIntersectTrigger : public Core::Singleton<AirplaneIntersectTrigger>, public engine::ITrigger2DHandler {
public:
    static constexpr const char* kAirplaneTag = "additional_airplane";

    /// The airplane's object (the one holding its body), for use within the call.
    engine::Signal<engine::GameObject*> onIntersect;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    WL_FIELDS(AirplaneIntersectTrigger)

private:
    std::vector<engine::Ref<engine::GameObject>> reported_;
};

}  // namespace Game::Modes

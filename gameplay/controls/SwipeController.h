#pragma once
// The scene's swipe detection: a scene-wide instance that adds its touch detector (`ScreenTouchSwipeDetector`) to
// its own object when it is created and runs the detector's pass every frame. Controls that take a finger lock it
// through `Instance()->swiper()`. Special swipes are registered by name in `specialSwipes` (none by default).
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/Singleton.h"
#include "gameplay/controls/Condition.h"
#include "gameplay/controls/ControllerData.h"
#include "gameplay/controls/ISwiperDetector.h"
#include "gameplay/controls/InputGrid.h"

namespace Game::Controls {

class SwipeController : public Core::Singleton<SwipeController> {
public:
    ControllerData data;
    InputGrid TouchGrid;
    std::map<std::string, Condition> specialSwipes;

    /// The detector (nullptr before the controller was created or once the detector is gone).
    ISwiperDetector* swiper() const;

    WL_FIELDS(SwipeController)

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Component> swiper_;
};

}  // namespace Game::Controls

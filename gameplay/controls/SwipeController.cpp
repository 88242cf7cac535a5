/*
 * Creates the detector once this controller is registered, then drives it from Update.
 */
#include "gameplay/controls/SwipeController.h"

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"
#include "gameplay/controls/ScreenTouchSwipeDetector.h"

namespace Game::Controls {

ISwiperDetector* SwipeController::swiper() const { return dynamic_cast<ISwiperDetector*>(swiper_.Get()); }

void SwipeController::Awake() {
    Singleton::Awake();
    // A duplicate that is not the registered instance adds no detector, so its Update has nothing
    // to run.
    if (!IsRegisteredInstance()) return;
    // It must share this object, because the detector looks up its controller there.
    swiper_ = engine::Ref<engine::Component>(gameObject().AddComponent<ScreenTouchSwipeDetector>());
}

void SwipeController::Update() {
    if (auto* detector = swiper()) detector->Detect();
}

}  // namespace Game::Controls

WL_DEFINE_FIELDS(Game::Controls::SwipeController, Core::Singleton<Game::Controls::SwipeController>, data, TouchGrid)

#pragma once
// Implemented by components that want trigger callbacks (with `engine::Component` or `engine::Behaviour` as the
// other base). Both sides of a trigger pair are told: the trigger's side with the collider that entered, and that
// collider's side with the trigger. Delivered like collisions (see ICollision2DHandler.h).
namespace engine {

class Collider2D;

class ITrigger2DHandler {
public:
    virtual ~ITrigger2DHandler() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
};

}  // namespace engine

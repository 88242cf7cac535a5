#pragma once
// Implemented by components that want collision callbacks (with `engine::Component` or `engine::Behaviour` as the
// other base). Found on the collider's object and on its body's object by dynamic_cast.
//
// Delivery (see PhysicsWorld2D.h for the order): after each physics step, outside Box2D's step, so a handler may
// create, destroy, enable or change bodies and colliders. Handlers of disabled behaviours are called too (a handler
// may enable its behaviour in response); objects that are inactive or being destroyed get nothing.
namespace engine {

class Collision2D;

class ICollision2DHandler {
public:
    virtual ~ICollision2DHandler() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
};

}  // namespace engine

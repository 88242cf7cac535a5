#pragma once
// The base of everything the runtime owns: game objects and components.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

/// Shared between an object and every Ref to it; `object` is cleared when the object is gone.
struct ObjectControl {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique, non-zero, never reused in a run.
    std::int64_t GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<ObjectControl>& Control() const { return control_; }
    /// True once Destroy was called (the object lives on until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }

protected:
    friend class Lifecycle;
    friend class Runtime;
    bool destroyRequested_ = false;

private:
    std::int64_t instanceId_;
    std::shared_ptr<ObjectControl> control_;
};

}  // namespace engine

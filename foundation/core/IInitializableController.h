#pragma once
// A controller that an `Initializer` list starts.
#include <cstdint>

namespace Core {

class IInitializableController {
public:
    virtual ~IInitializableController() = default;
    /// Position in a sorted list, ascending (signed 16-bit). Controllers that only sit in unsorted lists throw.
    virtual std::int16_t SortId() const = 0;
    /// True once the controller was disabled or destroyed (each implementer sets it in its own handler).
    virtual bool WasDestroyed() const = 0;
    /// The controller's start-up work.
    virtual void Initialize() = 0;
};

}  // namespace Core

#pragma once
// The direction source of the flight stick: the wanted flight direction and whether a finger holds the stick.
#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>

namespace Game::Controls {

class IAirplaneDirectionInput {
public:
    using DirectionHandler = std::function<void(glm::vec2)>;
    using HandlerId = std::uint64_t;

    virtual ~IAirplaneDirectionInput() = default;

    /// `onDirectionUpdated`: called with each new direction; the id removes the handler again.
    virtual HandlerId AddDirectionUpdated(DirectionHandler handler) = 0;
    virtual void RemoveDirectionUpdated(HandlerId id) = 0;
    /// True while a finger holds the stick.
    virtual bool IsControlSet() const = 0;
    /// The wanted flight direction as a unit vector; (1, 0), level flight to the right, until the stick moves.
    virtual glm::vec2 Direction() const = 0;
};

}  // namespace Game::Controls

#pragma once
// What the other services need of the online game service (sign-in, achievements): whether the player is signed
// in, and unlocking an achievement by its service id. The game service installs itself here when it starts; while
// nothing is installed, nobody is signed in and unlocks go nowhere. Reset with the static state. Main thread only.
#include <memory>
#include <string>

namespace Services::GameService {

class IOnlineGameService {
public:
    virtual ~IOnlineGameService() = default;
    virtual bool IsLoggedIn() const = 0;
    /// Unlocks the achievement with that service id (answered, if at all, on a later frame).
    virtual void UnlockAchievement(const std::string& serviceId) = 0;
};

class OnlineGameService {
public:
    /// The installed service, or nullptr.
    static std::shared_ptr<IOnlineGameService> Current();
    static void Set(std::shared_ptr<IOnlineGameService> service);
};

}  // namespace Services::GameService

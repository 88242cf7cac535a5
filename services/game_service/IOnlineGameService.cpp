/*
 * Holds the installed service in a function-local static, so it is constructed on first use
 * whichever static initialiser comes first; replacing or resetting it drops only this reference.
 */
#include "services/game_service/IOnlineGameService.h"

#include <utility>

#include "engine/base/StaticState.h"

namespace Services::GameService {
namespace {
std::shared_ptr<IOnlineGameService>& Slot() {
    static std::shared_ptr<IOnlineGameService> service;
    return service;
}
engine::StaticReset reset{[] { Slot().reset(); }};
}  // namespace

std::shared_ptr<IOnlineGameService> OnlineGameService::Current() { return Slot(); }
void OnlineGameService::Set(std::shared_ptr<IOnlineGameService> service) { Slot() = std::move(service); }

}  // namespace Services::GameService

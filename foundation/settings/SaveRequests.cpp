/*
 * Keeps one save handler per record type in a shared map; a call looks up the type and runs its
 * handler, or does nothing when there is none.
 */
#include "foundation/settings/SaveRequests.h"

#include <unordered_map>

#include "engine/base/StaticState.h"

namespace Settings {
namespace {
std::unordered_map<std::type_index, SaveRequests::Handler>& Handlers() {
    // Built on first use, so static initialisers elsewhere can already install handlers.
    static std::unordered_map<std::type_index, SaveRequests::Handler> handlers;
    return handlers;
}
engine::StaticReset reset{[] { SaveRequests::Reset(); }};
}  // namespace

void SaveRequests::SetFor(std::type_index type, Handler handler) {
    if (handler) Handlers()[type] = std::move(handler);
    else Handlers().erase(type);
}

void SaveRequests::CallFor(std::type_index type) {
    const auto found = Handlers().find(type);
    if (found == Handlers().end()) return;
    const Handler handler = found->second;  // the handler may replace itself
    handler();
}

void SaveRequests::Reset() { Handlers().clear(); }

}  // namespace Settings

/*
 * Keeps the handler lists behind the event bus in one map shared by all the static methods.
 * Registration order is call order, and removal matches handlers by identity because the stored
 * callables themselves can't be compared.
 */
#include "foundation/core/EventManager.h"

#include <map>

#include "engine/base/StaticState.h"

namespace Core {
namespace {

// Built on first use, so a call made during static initialisation still finds a constructed map.
std::map<EventType, std::vector<EventHandler>>& Lists() {
    static std::map<EventType, std::vector<EventHandler>> lists;
    return lists;
}

engine::StaticReset reset{[] { Lists().clear(); }};

}  // namespace

EventHandler::EventHandler(Function function) {
    // A null function leaves the handler empty, which AddHandler then rejects.
    if (!function) return;
    key_ = reinterpret_cast<const void*>(function);
    call_ = function;
}

EventHandler EventHandler::Keyed(const void* key, Callable callable, const void* tag) {
    EventHandler handler;
    handler.key_ = key;
    handler.method_ = tag;
    handler.call_ = std::move(callable);
    return handler;
}

void EventManager::AddHandler(EventType type, EventHandler handler) {
    if (!handler) throw std::invalid_argument("EventManager::AddHandler: empty handler");
    Lists()[type].push_back(std::move(handler));
}

void EventManager::RemoveHandler(EventType type, const EventHandler& handler) {
    auto found = Lists().find(type);
    if (found == Lists().end()) return;
    auto& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == handler) {
            // Erasing invalidates `it`, so the loop must end here; a handler added twice stays
            // registered once.
            list.erase(it);
            return;
        }
    }
}

void EventManager::RaiseEvent(EventType type, const EventArgs& args) {
    auto found = Lists().find(type);
    if (found == Lists().end() || found->second.empty()) return;
    // Handlers may change any list while they run; this raise calls the list as it was.
    const std::vector<EventHandler> snapshot = found->second;
    for (const auto& handler : snapshot) handler(args);
}

std::size_t EventManager::HandlerCount(EventType type) {
    // Looks up with find, since operator[] would create a list just by counting.
    auto found = Lists().find(type);
    return found == Lists().end() ? 0 : found->second.size();
}

}  // namespace Core

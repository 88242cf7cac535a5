#include "engine/ui/EventTrigger.h"

#include "engine/scene/FieldCodec.h"

namespace engine {

void EventTrigger::Deliver(EventTriggerType type, BaseEventData& eventData) {
    // Prepared first, so entries added or removed by a callback do not shift the delivery.
    std::vector<UiEvent<BaseEventData&>::Prepared> calls;
    for (const auto& entry : triggers)
        if (entry.eventID == type) calls.push_back(entry.callback.Prepare());
    for (const auto& call : calls) call(eventData);
}

}  // namespace engine

WL_DEFINE_RECORD(engine::EventTrigger::Entry, eventID, callback)
WL_DEFINE_FIELDS(engine::EventTrigger, engine::Behaviour, triggers)

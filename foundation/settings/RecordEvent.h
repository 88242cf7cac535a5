#pragma once
// An event carried by a saved record. It is not part of the record's value: a copy of the record starts
// without handlers, so a copied record (the last cloud copy read, a rewritten local record) never calls the
// handlers that were subscribed to the original.
#include "engine/base/Signal.h"

namespace Settings {

template <typename... Args>
class RecordEvent : public engine::Signal<Args...> {
public:
    RecordEvent() = default;
    RecordEvent(const RecordEvent&) {}
    RecordEvent& operator=(const RecordEvent&) { return *this; }
};

}  // namespace Settings

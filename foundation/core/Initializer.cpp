/*
 * Starts a list of controllers in three steps: collect the usable ones, optionally sort them, then
 * initialize each that is still alive.
 */
#include "foundation/core/Initializer.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/FieldCodec.h"

namespace Core {

void Initializer::Initialize() {
    struct Entry {
        // Kept beside the raw pointer so that the start loop can tell whether the object still
        // lives.
        engine::Ref<engine::Component> component;
        IInitializableController* controller;
        std::int16_t sortId;
    };
    std::vector<Entry> entries;
    entries.reserve(controllers.size());
    for (const auto& ref : controllers) {
        if (!ref.IsAlive()) continue;
        auto* controller = dynamic_cast<IInitializableController*>(ref.Get());
        if (!controller || controller->WasDestroyed()) continue;
        entries.push_back({ref, controller, 0});
    }
    if (entries.empty()) return;
    if (useSortingOrder) {
        // All ids are read before any controller starts, so a throwing `SortId` leaves none
        // started. Ids 5, 1, 5 run as 1, first 5, second 5.
        for (auto& entry : entries) entry.sortId = entry.controller->SortId();
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.sortId < b.sortId; });
    }
    for (const auto& entry : entries) {
        // A controller may destroy another one of this list; the pointer is only used while its object lives.
        auto* live = entry.component.Get();
        if (!live) continue;
        dynamic_cast<IInitializableController*>(live)->Initialize();
    }
}

void Initializer::Start() {
    if (initOnStart) Initialize();
}

}  // namespace Core

WL_DEFINE_FIELDS(Core::Initializer, engine::Behaviour, controllers, useSortingOrder, initOnStart)

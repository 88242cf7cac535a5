#pragma once
// The engine's own way to the runtime's parts: `Component`, `GameObject` and routines report here what game code
// asked of them. Not for game code, which uses the public surface of Runtime.h.
#include "engine/core/Lifecycle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/TimerQueue.h"

namespace engine::detail {

class RuntimeAccess {
public:
    static TimerQueue& TimersOf(Runtime& runtime) { return *runtime.timers_; }
    static RoutineScheduler& RoutinesOf(Runtime& runtime) { return *runtime.routines_; }
    static Lifecycle& LifecycleOf(Runtime& runtime) { return *runtime.lifecycle_; }
    /// Tells the layer listeners (physics refilters the object's shapes).
    static void LayerChanged(Runtime& runtime, GameObject& object) { runtime.NotifyLayerChanged(object); }
};

}  // namespace engine::detail

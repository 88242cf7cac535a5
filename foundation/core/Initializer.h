#pragma once
// The ordered start-up of a scene's controllers.
//
// `Initialize()` runs the list once: entries that are missing or destroyed, that are no
// `IInitializableController`, or whose `WasDestroyed` is true are skipped; with `useSortingOrder` the rest are
// ordered by `SortId` ascending (stable: equal values keep list order), then each one's `Initialize` runs in that
// order. An exception from `SortId` or from a controller stops the list and reaches the caller. The list keeps no
// "done" state: every run starts its controllers again. An entry destroyed by an earlier controller of the same run
// is skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/IInitializableController.h"

namespace Core {

class Initializer : public engine::Behaviour {
public:
    /// The controllers, in list order (designer-set; entries may be missing or of another kind).
    std::vector<engine::Ref<engine::Component>> controllers;
    /// Order by `SortId` before starting (designer-set).
    bool useSortingOrder = false;
    /// Run the list when this component starts (designer-set).
    bool initOnStart = true;

    WL_FIELDS(Initializer)

public:
    /// Runs the list (see above).
    void Initialize();

protected:
    void Start() override;
};

}  // namespace Core

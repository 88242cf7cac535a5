#pragma once
// The common part of a start-up controller: its designer-set place in a sorted list and the flag an `Initializer`
// checks before it starts it. When the flag goes up is each controller's own rule (some on OnDisable, some on
// OnDestroy): the controller calls `MarkDestroyed()` from that handler.
#include <cstdint>

#include "foundation/core/IInitializableController.h"

namespace Core {

class InitializableController : public IInitializableController {
public:
    /// Designer-set position in a sorted start-up list (the scene data's "sortId").
    std::int16_t sortId = 0;

    std::int16_t SortId() const override { return sortId; }
    bool WasDestroyed() const final { return wasDestroyed_; }

protected:
    void MarkDestroyed() { wasDestroyed_ = true; }

private:
    bool wasDestroyed_ = false;
};

}  // namespace Core

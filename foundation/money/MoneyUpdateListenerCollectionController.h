#pragma once
// Subscribes every money text in memory, active or not, so texts on panels that are still hidden follow the
// money before they are first shown.
#include <cstdint>

#include "engine/scene/Reflection.h"
#include "foundation/core/IInitializableController.h"
#include "foundation/core/Singleton.h"

namespace Money {

class MoneyUpdateListenerCollectionController : public Core::Singleton<MoneyUpdateListenerCollectionController>,
                                                public Core::IInitializableController {
public:
    /// Designer-set position in a sorted start-up list.
    std::int16_t sortId = 0;

    WL_FIELDS(MoneyUpdateListenerCollectionController)

public:
    std::int16_t SortId() const override { return sortId; }
    bool WasDestroyed() const override { return wasDestroyed_; }
    /// `Initialize()` on every `MoneyUpdateListener` of the loaded scenes, inactive ones included.
    void Initialize() override;

protected:
    void OnDestroy() override { wasDestroyed_ = true; }

private:
    bool wasDestroyed_ = false;
};

}  // namespace Money

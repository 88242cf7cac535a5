#pragma once
// Subscribes every money text in memory, active or not, so texts on panels that are still hidden follow the
// money before they are first shown.
#include <cstdint>

#include "engine/scene/Reflection.h"
#include "foundation/core/InitializableController.h"
#include "foundation/core/Singleton.h"

namespace Money {

class MoneyUpdateListenerCollectionController : public Core::Singleton<MoneyUpdateListenerCollectionController>,
                                                public Core::InitializableController {
public:
    WL_FIELDS(MoneyUpdateListenerCollectionController)

public:
    /// `Initialize()` on every `MoneyUpdateListener` of the loaded scenes, inactive ones included.
    void Initialize() override;

protected:
    void OnDestroy() override { MarkDestroyed(); }
};

}  // namespace Money

/*
 * Calls each listener's own Initialize, which neither looks for an existing subscription nor
 * draws, so every run with a keeper present adds another registration per text.
 */
#include "foundation/money/MoneyUpdateListenerCollectionController.h"

#include "engine/core/Runtime.h"
#include "foundation/money/MoneyUpdateListener.h"
#include "engine/scene/FieldCodec.h"

namespace Money {

void MoneyUpdateListenerCollectionController::Initialize() {
    for (auto* listener : engine::Runtime::Current().FindObjectsOfType<MoneyUpdateListener>(true))
        listener->Initialize();
}

}  // namespace Money

WL_DEFINE_FIELDS(Money::MoneyUpdateListenerCollectionController, Core::Singleton<MoneyUpdateListenerCollectionController>, sortId)

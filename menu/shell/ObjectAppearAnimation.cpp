/*
 * Fades a canvas group in with a coroutine that `OnEnable` starts; without a group nothing is
 * started.
 */
#include "menu/shell/ObjectAppearAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldCodec.h"

namespace Menu {

void ObjectAppearAnimation::OnEnable() {
    if (!canvasGroup.Get()) canvasGroup = engine::MakeRef(gameObject().GetComponent<engine::CanvasGroup>());
    if (auto* group = canvasGroup.Get()) {
        // Set before the coroutine's first wait, so the panel does not flash at its old alpha.
        group->alpha = 0.0f;
        StartCoroutine(Appear());
    }
}

engine::Routine ObjectAppearAnimation::Appear() {
    const float start = engine::Time::time();
    while (true) {
        co_await engine::NextFrame();
        // Fetched again after every wait, because the group may have gone in the meantime.
        auto* group = canvasGroup.Get();
        if (!group) co_return;
        // A zero duration shows the panel at once instead of dividing by zero.
        const float progress = timeAppear > 0.0f ? (engine::Time::time() - start) / timeAppear : 1.0f;
        // Ends at exactly 1: with `timeAppear` 2, 0.5 seconds give alpha 0.25, and 2.1 seconds
        // give progress 1.05, which is written as 1.
        if (progress >= 1.0f) {
            group->alpha = 1.0f;
            co_return;
        }
        group->alpha = progress;
    }
}

}  // namespace Menu

WL_DEFINE_FIELDS(Menu::ObjectAppearAnimation, engine::Behaviour, canvasGroup, timeAppear)

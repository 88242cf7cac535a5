/*
 * Works out the combined effect of canvas groups on an object by one shared walk up its parents,
 * with a callback that reads one setting and decides whether to go on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
namespace {

/// Visits the enabled groups from `object` up, until one that ignores its parents; stops when `visit` says so.
template <typename F>
void WalkGroups(const GameObject& object, F&& visit) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool last = false;
        for (auto* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // The flag takes effect after the inner loop, so the other groups on the same object
            // still count.
            last = last || group->ignoreParentGroups;
        }
        if (last) return;
    }
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    // The assignment is also the result: the first false ends the walk and stays in `allowed`.
    WalkGroups(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    WalkGroups(object, [&](const CanvasGroup& g) {
        // Two groups of 0.5 give 0.25.
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

}  // namespace engine

WL_DEFINE_FIELDS(engine::CanvasGroup, engine::Behaviour, alpha, interactable, blocksRaycasts, ignoreParentGroups)

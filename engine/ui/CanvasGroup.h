#pragma once
// Settings shared by a UI subtree: its alpha, whether its widgets are interactable, and whether it catches
// pointer hits. Groups multiply down the hierarchy; a group with `ignoreParentGroups` stops the walk at itself.
// A disabled CanvasGroup component has no effect.
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    /// False: pointer hits pass through the subtree's graphics.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Whether the groups on `object` and above let its widgets be used.
    static bool AllowsInteraction(const GameObject& object);
    /// Whether the groups on `object` and above let pointer hits land on its graphics.
    static bool AllowsRaycasts(const GameObject& object);
    /// The product of the groups' alphas on `object` and above.
    static float EffectiveAlpha(const GameObject& object);

    WL_FIELDS(CanvasGroup)
};

}  // namespace engine

#pragma once
// Show and hide presets for a canvas group, with a remembered state to go back to.
//
//     control.SetActive(false, /*cash=*/true);          // remember how the group looks, then hide it
//     control.SetActive(true, /*cash=*/false, /*restore=*/true);  // back to the remembered look
//
// Nothing is remembered until the first cache: restoring before it leaves the group as it is. A control whose
// group is missing (not set, or destroyed) does nothing.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/CanvasGroup.h"

namespace Common {

/// The three values of a canvas group that the presets set.
struct CanvasGroupSettings {
    float Alpha = 1.0f;
    bool Interactable = true;
    /// Whether the group catches pointer hits.
    bool BlockRaycasts = true;

    CanvasGroupSettings() = default;
    CanvasGroupSettings(float alpha, bool interactable, bool blockRaycasts)
        : Alpha(alpha), Interactable(interactable), BlockRaycasts(blockRaycasts) {}
    /// A copy of the group's current state.
    explicit CanvasGroupSettings(const engine::CanvasGroup& group)
        : Alpha(group.alpha), Interactable(group.interactable), BlockRaycasts(group.blocksRaycasts) {}

    friend bool operator==(const CanvasGroupSettings&, const CanvasGroupSettings&) = default;

    WL_FIELDS(CanvasGroupSettings)
};

namespace Extensions {
/// Applies the settings' alpha, interactable flag and pointer blocking to the group.
void Set(engine::CanvasGroup& group, const CanvasGroupSettings& settings);
}  // namespace Extensions

/// A designer record inside the component that owns the panel.
class CanvasGroupControl {
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    CanvasGroupSettings ShowSettings;
    CanvasGroupSettings HideSettings{0.0f, false, false};

    /// With `cash`, first remembers the group's current state. Then applies `HideSettings` for false, otherwise
    /// the remembered state with `restore` (nothing when none was remembered) or `ShowSettings` without it.
    void SetActive(bool value, bool cash = false, bool restore = false);
    /// Remembers the group's current state.
    void Cash();
    /// Applies the remembered state; nothing before the first `Cash`.
    void Restore();

    /// The remembered state, if any.
    const std::optional<CanvasGroupSettings>& CashedSettings() const { return _cashedSettings; }

    WL_FIELDS(CanvasGroupControl)

private:
    void Apply(const CanvasGroupSettings& settings);

    std::optional<CanvasGroupSettings> _cashedSettings;
};

}  // namespace Common

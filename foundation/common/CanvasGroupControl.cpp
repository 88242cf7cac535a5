/*
 * Applies a show, hide or remembered preset to a canvas group; every write goes through Apply,
 * which skips a missing group.
 */
#include "foundation/common/CanvasGroupControl.h"

#include "engine/scene/FieldCodec.h"

namespace Common {

namespace Extensions {
void Set(engine::CanvasGroup& group, const CanvasGroupSettings& settings) {
    group.alpha = settings.Alpha;
    group.interactable = settings.Interactable;
    group.blocksRaycasts = settings.BlockRaycasts;
}
}  // namespace Extensions

void CanvasGroupControl::SetActive(bool value, bool cash, bool restore) {
    // Remembered before anything is applied; afterwards the copy would hold the preset, not the
    // earlier look.
    if (cash) Cash();
    // Hiding ignores restore, which matters only when showing.
    if (!value) Apply(HideSettings);
    else if (restore) Restore();
    else Apply(ShowSettings);
}

void CanvasGroupControl::Cash() {
    // With the group missing, an earlier remembered state is kept.
    if (auto* group = CanvasGroup.Get()) _cashedSettings = CanvasGroupSettings(*group);
}

void CanvasGroupControl::Restore() {
    // Showing "as before" when nothing was remembered keeps the group as it is.
    if (_cashedSettings) Apply(*_cashedSettings);
}

void CanvasGroupControl::Apply(const CanvasGroupSettings& settings) {
    if (auto* group = CanvasGroup.Get()) Extensions::Set(*group, settings);
}

}  // namespace Common

WL_DEFINE_RECORD(Common::CanvasGroupSettings, Alpha, Interactable, BlockRaycasts)
WL_DEFINE_RECORD(Common::CanvasGroupControl, CanvasGroup, ShowSettings, HideSettings)

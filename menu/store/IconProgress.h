#pragma once
// Progress icons of an upgrade screen: how far one slot is upgraded (fitted level / `totalUpdatesCount`), drawn as
// the fill of the child image "fillAmount". An icon follows its slot's fitted level through the screen's
// `onSetComponent` and tells its group when it changes.
#include <cstdint>

#include "engine/base/Signal.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/store/UpgradeAirplaneExtensions.h"

namespace Menu::UI::Upgrades {

class IconProgressContainer;

class IconProgress : public UpgradeAirplaneExtensions {
public:
    /// Set: the icon initialises itself when it starts; otherwise its group does.
    bool initializeOnStart = false;
    /// The number of levels that fills the icon; 0 counts as 1.
    std::int32_t totalUpdatesCount = 1;

    /// Subscribes to the screen, remembers `container` (may be null), finds the fill image and draws the fill.
    virtual void Initialize(IconProgressContainer* container);
    /// Draws `value` (0..1) as the fill.
    virtual void SetProgress(float value);
    /// The screen's slot change: for this icon's slot, the fill again and the group's.
    virtual void OnSetComponent(const AirplaneComponentFullInfo& info);

    /// Fitted level / `totalUpdatesCount`.
    float UpgradeProgress();
    bool IsInitialized() const { return initialized_; }

    WL_FIELDS(IconProgress)

protected:
    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::Image> _image;

private:
    engine::Ref<IconProgressContainer> _iconProgressContainer;
    engine::Signal<const AirplaneComponentFullInfo&>::Id subscription_ = 0;
    bool initialized_ = false;
};

/// The tint of an armor icon: `componentImage` from `minValueColor` (empty) to `maxValueColor` (full).
struct ArmorTaggedVisualProgress {
    engine::Ref<engine::Image> componentImage;
    engine::Color minValueColor = engine::Color::red();
    engine::Color maxValueColor = engine::Color::green();

    WL_FIELDS(ArmorTaggedVisualProgress)
};

/// An armor plate's icon: also the next level's price ("{0}$", "--" at the last level) and a tint by its fill.
class ArmorTaggedIconProgress : public IconProgress {
public:
    engine::Ref<engine::Text> priceText;
    ArmorTaggedVisualProgress componentVisual;

    void Initialize(IconProgressContainer* container) override;
    void SetProgress(float value) override;
    void OnSetComponent(const AirplaneComponentFullInfo& info) override;

    WL_FIELDS(ArmorTaggedIconProgress)

private:
    void DrawPrice();
};

}  // namespace Menu::UI::Upgrades

#pragma once
// How far the armor of an airplane is upgraded as a whole: the fitted levels of its armor slots against
// `totalUpdatesCount` levels each, shown as a fill, as a percentage text, or reported to the armor achievement.
#include <cstdint>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Image.h"
#include "foundation/settings/ComponentsInfo.h"

namespace Menu::UI::Upgrades {

class UpgradeAirplaneControl;

using ::Game::Airplane::Params::AirplaneTagName;
using ::Settings::Game::Models::Airplane::Components::AirplaneComponentFullInfo;

class ArmorComponentTotalProgress : public engine::Behaviour {
public:
    /// The armor slots counted; an empty list is refused when it initialises.
    std::vector<AirplaneTagName> componentValues;
    bool initializeOnStart = true;
    /// Levels per slot; 0 counts as 1.
    std::int32_t totalUpdatesCount = 1;

    /// Subscribes to the screen and shows the progress.
    virtual void Initialize();
    virtual void SetProgress(float value) = 0;
    /// Sum of the slots' fitted levels / (`totalUpdatesCount` x slots).
    float TotalProgress();

    WL_FIELDS(ArmorComponentTotalProgress)

protected:
    void Start() override;
    void OnDestroy() override;

private:
    UpgradeAirplaneControl& Uac();
    void OnSetComponent(const AirplaneComponentFullInfo& info);

    std::vector<AirplaneComponentFullInfo> _componentInfos;
    engine::Ref<UpgradeAirplaneControl> _uac;
    engine::Signal<const AirplaneComponentFullInfo&>::Id subscription_ = 0;
    bool initialized_ = false;
};

/// The fill of the child image "fillAmount".
class ArmorIconTotalProgress : public ArmorComponentTotalProgress {
public:
    void Initialize() override;
    void SetProgress(float value) override;

    WL_FIELDS(ArmorIconTotalProgress)

private:
    engine::Ref<engine::Image> _image;
};

/// The text of its own object: the percentage with at most one decimal, "50%", "33.3%".
class ArmorTextTotalProgress : public ArmorComponentTotalProgress {
public:
    void SetProgress(float value) override;
    /// The text for `value` (0..1).
    static std::string Format(float value);

    WL_FIELDS(ArmorTextTotalProgress)
};

/// Reports the percentage, rounded up, to the armor achievement.
class AchievementArmorTotalProgress : public ArmorComponentTotalProgress {
public:
    void SetProgress(float value) override;

    WL_FIELDS(AchievementArmorTotalProgress)
};

}  // namespace Menu::UI::Upgrades

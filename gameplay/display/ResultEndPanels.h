#pragma once
// The end panels of the modes that only report a result beside its record: the air fight's kills, air defence's
// survival time ("mm:ss", minutes wrapping after an hour) and free flight's distance.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"
#include "gameplay/display/GameEndPanel.h"

namespace Game::Display {

class AirFightEndPanel : public GameEndPanel {
public:
    engine::Ref<engine::Text> currentKilled;
    engine::Ref<engine::Text> recordKilled;
    WL_FIELDS(AirFightEndPanel)

protected:
    void BeforePageOpenedInternal(const PanelArgs& args) override;
};

class AirDefenceEndPanel : public GameEndPanel {
public:
    engine::Ref<engine::Text> currentAlive;
    engine::Ref<engine::Text> recordAlive;

    /// Seconds as "mm:ss": the minutes 0 to 59 and the seconds of the time.
    static std::string TimeText(float seconds);

    WL_FIELDS(AirDefenceEndPanel)

protected:
    void BeforePageOpenedInternal(const PanelArgs& args) override;
};

class FreeModeEndPanel : public GameEndPanel {
public:
    engine::Ref<engine::Text> currentDistance;
    engine::Ref<engine::Text> recordDistance;
    WL_FIELDS(FreeModeEndPanel)

protected:
    void BeforePageOpenedInternal(const PanelArgs& args) override;
};

}  // namespace Game::Display

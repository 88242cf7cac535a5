#pragma once
// The wait for the next free-flight mission: a countdown to 12 hours after the current mission was accepted, shown
// as "HH:mm:ss" (the hours are those of a clock face, so a wait of 24 hours or more wraps). Each enable starts it
// afresh from the free-flight record and the clock (engine::Clock, UTC); it stops at zero, and the panel shows the
// new mission the next time it opens. Disabled, it stops and its text is empty.
#include <cstdint>
#include <string>

#include "engine/base/Signal.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"
#include "foundation/common/Timer.h"

namespace Menu::UI::Modes::Free::Mission {

class MissionAwaitController : public ::Common::Timer {
public:
    engine::Ref<engine::Text> timerText;

    WL_FIELDS(MissionAwaitController)

public:
    /// Whole seconds from now until the next mission is due, rounded to the nearest (halves to even); negative once
    /// it is due.
    static std::int64_t SecondsUntilNextMission();
    /// `remaining` as "HH:mm:ss", hours modulo 24.
    static std::string FormatRemaining(::Common::DateTime remaining);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowValue();
    engine::Signal<>::Id valueUpdate_ = 0;
};

}  // namespace Menu::UI::Modes::Free::Mission

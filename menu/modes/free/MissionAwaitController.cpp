/*
 * Computes the remaining wait at each enable, loads it into the base timer and rewrites the text
 * whenever the timer signals a new value. The signal is connected in Start and stays connected
 * across disables until destruction. A non-zero connection id therefore also tells OnEnable that
 * Start has already run.
 */
#include "menu/modes/free/MissionAwaitController.h"

#include <chrono>
#include <cstdio>

#include "engine/platform/Clock.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"

namespace Menu::UI::Modes::Free::Mission {

namespace {

/// `milliseconds` in whole seconds, to the nearest, halves to even.
std::int64_t RoundToSeconds(std::int64_t milliseconds) {
    std::int64_t whole = milliseconds / 1000;
    std::int64_t rest = milliseconds % 1000;
    // Division truncates toward zero, so a negative remainder is moved into 0 to 999: -1500 gives
    // -1 and -500, which become -2 and 500.
    if (rest < 0) {
        whole -= 1;
        rest += 1000;
    }
    // An exact half goes up only from an odd number: 2500 stays at 2, 3500 becomes 4, and -1500
    // stays at -2.
    if (rest > 500 || (rest == 500 && whole % 2 != 0)) whole += 1;
    return whole;
}

}  // namespace

std::int64_t MissionAwaitController::SecondsUntilNextMission() {
    using Info = ::Settings::Game::Models::FreeModeInfo;
    const auto& progress = ::Settings::CurrentRecords::Progress();
    // No record counts as no wait left.
    if (!progress) return 0;
    const auto due = progress->gameModeInfos.freeModeInfo.AcceptedDayTime() +
                     std::chrono::duration_cast<std::chrono::milliseconds>(Info::MissionDeltaTime);
    const auto now = std::chrono::floor<std::chrono::milliseconds>(engine::Clock::UtcNow());
    return RoundToSeconds((due - now).count());
}

std::string MissionAwaitController::FormatRemaining(::Common::DateTime remaining) {
    // Keeps just the part since midnight: a value of 26 hours shows as 02:00:00. Fractions of a
    // second are dropped, not rounded, by the formatting below.
    const auto sinceMidnight = remaining - std::chrono::floor<std::chrono::days>(remaining);
    const std::chrono::hh_mm_ss<std::chrono::milliseconds> clock(sinceMidnight);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
    return text;
}

void MissionAwaitController::Start() {
    stopOnTimeEnd = true;
    if (!valueUpdate_) valueUpdate_ = onValueUpdate.Connect([this] { ShowValue(); });
    // Values signalled before the connection was made were not shown, so the current one is
    // written at once.
    ShowValue();
}

void MissionAwaitController::OnEnable() {
    Initialize(SecondsUntilNextMission());
    SetIsRunning(true);
    // At the first enable nothing is connected yet and Start shows the value; later enables have
    // no Start to rely on and show it here.
    if (valueUpdate_) ShowValue();
}

void MissionAwaitController::OnDisable() {
    ::Common::Timer::OnDisable();
    if (auto* text = timerText.Get()) text->text.clear();
}

void MissionAwaitController::OnDestroy() {
    // The handler captures a bare this, so it must not outlive the object.
    if (valueUpdate_) onValueUpdate.Disconnect(valueUpdate_);
    valueUpdate_ = 0;
}

void MissionAwaitController::ShowValue() {
    if (auto* text = timerText.Get()) text->text = FormatRemaining(Value());
}

}  // namespace Menu::UI::Modes::Free::Mission

WL_DEFINE_FIELDS(Menu::UI::Modes::Free::Mission::MissionAwaitController, Common::Timer, timerText)

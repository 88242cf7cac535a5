/*
 * Turns a click into a salvo whose size depends on how full the ready bar is. Fire asks GunsReady
 * for the number of guns, takes those that have waited longest and empties the bar, which Restore
 * then refills frame by frame. Start must have accepted the borders before a click has any effect.
 */
#include "gameplay/modes/FireEnableController.h"

#include <algorithm>
#include <string>

#include "aircraft/weapons/AntiaircraftGunController.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Modes {

void FireEnableController::Start() {
    // GunsReady returns at most the number of borders minus one, so three guns allow up to four
    // borders.
    if (progressBoarders.size() > guns.size() + 1) {
        engine::Log::Error(Path() + ": " + std::to_string(progressBoarders.size()) +
                           " fire-bar borders would fire more than its " + std::to_string(guns.size()) + " guns");
        return;
    }
    lastTimeFireInvoked.clear();
    for (std::size_t i = 0; i < guns.size(); ++i)
        lastTimeFireInvoked.push_back({static_cast<std::int32_t>(i), guns[i], 0.0f});
    ready_ = true;
}

// Disabling ends the refill coroutine before it can clear the flag; left set, it would keep later
// shots from starting a new one.
void FireEnableController::OnDisable() { restoreInvoked = false; }

void FireEnableController::OnPointerClick(engine::PointerEventData&) { Fire(); }

std::int32_t FireEnableController::GunsReady() const {
    // Also keeps the unsigned size() - 1 below from wrapping around.
    if (progressBoarders.empty()) return 0;
    const auto* bar = readyProgress.Get();
    const float fill = bar ? bar->fillAmount() : 0.0f;
    // The index of the first border above the fill is the gun count, so the borders have to
    // ascend. With 0.3, 0.6 and 1.0, a fill of 0.5 gives 1 and a full bar gives 2.
    for (std::size_t i = 0; i < progressBoarders.size(); ++i)
        if (fill < progressBoarders[i]) return static_cast<std::int32_t>(i);
    return static_cast<std::int32_t>(progressBoarders.size() - 1);
}

void FireEnableController::Fire() {
    if (!ready_) return;
    const std::int32_t k = GunsReady();
    if (k == 0) return;
    std::sort(lastTimeFireInvoked.begin(), lastTimeFireInvoked.end(),
              [](const AntiaircraftGunTimeFire& a, const AntiaircraftGunTimeFire& b) {
                  // The index breaks ties, as std::sort does not keep equal entries in order. All
                  // times start at 0, so with three guns a first salvo of two fires guns 0 and 1,
                  // and the next begins with gun 2.
                  return a.time != b.time ? a.time < b.time : a.index < b.index;
              });
    const float now = engine::Time::time();
    for (std::int32_t i = 0; i < k && i < static_cast<std::int32_t>(lastTimeFireInvoked.size()); ++i) {
        auto& record = lastTimeFireInvoked[static_cast<std::size_t>(i)];
        if (auto* gun = record.gun.Get()) gun->InvFire();
        // Stamped even when the gun is gone, so its record moves back in the order too.
        record.time = now;
    }
    if (auto* bar = readyProgress.Get()) bar->set_fillAmount(0.0f);
    // One refill runs at a time, since two would fill the bar twice as fast. A shot during a
    // refill just sets the bar to 0 and the running coroutine carries on from there.
    if (!restoreInvoked) {
        restoreInvoked = true;
        StartCoroutine(Restore());
    }
}

engine::Routine FireEnableController::Restore() {
    while (auto* bar = readyProgress.Get()) {
        // Frame time over t_fullRestore fills an empty bar in that many seconds: with 4, a frame
        // of 0.02 seconds adds 0.005.
        const float fill = bar->fillAmount() + engine::Time::deltaTime() / t_fullRestore;
        if (fill >= 1.0f) {
            bar->set_fillAmount(1.0f);
            break;
        }
        bar->set_fillAmount(fill);
        co_await engine::NextFrame();
    }
    restoreInvoked = false;
}

}  // namespace Game::Modes

WL_DEFINE_FIELDS(Game::Modes::FireEnableController, engine::Behaviour, guns, progressBoarders, readyProgress,
                 t_fullRestore)

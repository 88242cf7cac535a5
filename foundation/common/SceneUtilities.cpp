// The small scene components: SafeArea, SetTargetFPS, ClickSound and DisableObjects.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/common/ClickSound.h"
#include "foundation/common/DisableObjects.h"
#include "foundation/common/SafeArea.h"
#include "foundation/common/SetTargetFPS.h"
#include "engine/scene/FieldCodec.h"

namespace Common {

// ------------------------------------------------------------------------------------------ SafeArea

void SafeArea::Apply() {
    auto* rect = engine::RectTransform::Of(gameObject());
    if (!rect) {
        engine::Log::Error("SafeArea needs a RectTransform on " + gameObject().Path());
        return;
    }
    const engine::Rect area = engine::Screen::safeArea();
    const glm::vec2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    // On a 1000 x 2000 screen, a safe area at (0, 100) of size 1000 x 1800 gives the anchors (0,
    // 0.05) and (1, 0.95). Only the anchors are written; the offsets are not set here.
    rect->set_anchorMin(glm::vec2(area.x, area.y) / screen);
    rect->set_anchorMax(glm::vec2(area.x + area.width, area.y + area.height) / screen);
}

// ------------------------------------------------------------------------------------------ SetTargetFPS

void SetTargetFPS::Start() { engine::Application::SetTargetFrameRate(targetFrameRate); }

// ------------------------------------------------------------------------------------------ ClickSound

void ClickSound::Start() {
    _click = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    if (!_click.Get()) engine::Log::Warning("ClickSound has no AudioSource on " + gameObject().Path());
    // The delay in Ready is counted from this moment, not from each enabling.
    _startMicros = engine::Runtime::Current().GameTimeMicros();
    _started = true;
}

bool ClickSound::Ready() const {
    // Before Start there is no start time to measure from, so clicks stay silent.
    if (!_started) return false;
    const auto elapsed = engine::Runtime::Current().GameTimeMicros() - _startMicros;
    // Seconds become microseconds: a readyDelay of 0.5 needs 500000 elapsed. A delay of 0 is ready
    // as soon as Start has run.
    return static_cast<double>(elapsed) >= static_cast<double>(readyDelay) * 1e6;
}

void ClickSound::PlayClick() {
    if (!Ready()) return;
    // Without a source the click is silently dropped; Start has already logged the warning.
    if (auto* click = _click.Get()) click->Play();
}

// ------------------------------------------------------------------------------------------ DisableObjects

void DisableObjects::OnEnable() {
    // Runs at each enabling and skips empty entries. Nothing here switches the objects on again
    // when this component is disabled.
    for (const auto& object : Objects)
        if (auto* target = object.Get()) target->SetActive(false);
}

}  // namespace Common

// The lists name the public settings; run-time state such as `_click` and `_started` is left out.
WL_DEFINE_FIELDS(Common::ClickSound, engine::Behaviour, readyDelay)

WL_DEFINE_FIELDS(Common::DisableObjects, engine::Behaviour, Objects)

WL_DEFINE_FIELDS(Common::SafeArea, engine::Behaviour)

WL_DEFINE_FIELDS(Common::SetTargetFPS, engine::Behaviour, targetFrameRate)

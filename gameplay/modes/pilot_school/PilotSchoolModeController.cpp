/*
 * Samples the airplane's vertical speed on a timer and keeps the sample that belongs to the
 * touch-down. `Start` waits for the airplane, starts the repeating read-out and later opens the
 * capture. Crash sensors and the landing target call in through source callbacks installed in
 * `OnEnable`, and the end panel reads the result the same way. `_isFixed` is the one gate between
 * them: while it is true, captures are ignored.
 */
#include "gameplay/modes/pilot_school/PilotSchoolModeController.h"

#include "aircraft/armor/CrashSources.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/common/NumberFormat.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/control_points/ControlPointSources.h"
#include "gameplay/display/EndPanelSources.h"

namespace Game::Modes::PilotSchool {

namespace {
using Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Airplane::Controls::Controllers::MainAirplaneController;

// The timer finds the method by this name, so it must match the one registered in `WL_METHODS`.
constexpr const char* kUpdateMethod = "UpdateDivingSpeedUi";

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (auto* o = object.Get()) o->SetActive(value);
}
}  // namespace

void PilotSchoolModeController::OnEnable() {
    // A duplicate that is not the registered instance must not replace the callbacks of the real
    // one.
    if (!IsRegisteredInstance()) return;
    // The crash sensors and the landing target sit in modules below this one and reach the lesson through these.
    const engine::Ref<PilotSchoolModeController> self(this);
    Fight::Armor::CrashSources::SetCatchDivingSpeed([self] {
        if (auto* school = self.Get()) school->CatchDivingSpeed();
    });
    // One callback serves both ways of ending the capture: the crash side and the landing control
    // point.
    const auto fix = [self] {
        if (auto* school = self.Get()) school->FixDivingSpeed();
    };
    Fight::Armor::CrashSources::SetFixDivingSpeed(fix);
    ControlPoints::ControlPointSources::SetPilotSchoolFixDivingSpeed(fix);
    Display::EndPanelSources::SetPilotSchoolDivingSpeed([self]() -> std::optional<float> {
        const auto* school = self.Get();
        return school ? school->FixedDivingSpeed() : std::nullopt;
    });
}

void PilotSchoolModeController::OnDisable() {
    // Set before the instance check, so a duplicate also reports itself as destroyed.
    _wasDestroyed = true;
    if (!IsRegisteredInstance()) return;
    Fight::Armor::CrashSources::SetCatchDivingSpeed(nullptr);
    Fight::Armor::CrashSources::SetFixDivingSpeed(nullptr);
    ControlPoints::ControlPointSources::SetPilotSchoolFixDivingSpeed(nullptr);
    Display::EndPanelSources::SetPilotSchoolDivingSpeed(nullptr);
}

void PilotSchoolModeController::Initialize() {
    SetActive(modeInfoObject, true);
    auto& school = Settings::MainSettingsManager::GameSettings().gameModeInfos.pilotSchoolModeInfo;
    // Once the tutorial is completed, the panel is left as it is and the button gets no listener.
    if (school.IsTutorialCompleted()) return;
    SetActive(tutorialPanel, true);
    if (auto* button = closeTutorialButton.Get()) {
        const engine::Ref<PilotSchoolModeController> self(this);
        button->onClick.AddListener([self] {
            if (auto* controller = self.Get()) controller->CloseTutorial();
        });
    }
}

void PilotSchoolModeController::CloseTutorial() {
    if (auto* button = closeTutorialButton.Get()) button->interactable = false;
    // Read at the click: a cloud load may have replaced the progress record since the lesson began.
    Settings::MainSettingsManager::GameSettings().gameModeInfos.pilotSchoolModeInfo.SetIsTutorialCompleted(true);
    SetActive(tutorialPanel, false);
}

void PilotSchoolModeController::Start() { StartCoroutine(WaitForAirplane()); }

engine::Routine PilotSchoolModeController::WaitForAirplane() {
    co_await MainAirplaneControlHelper::LoadAwait();
    // Without a hub `_airplane` stays empty, and each read-out then returns without touching the
    // text.
    if (auto* hub = MainAirplaneControlHelper::Instance())
        _airplane = engine::Ref<MainAirplaneController>(hub->GetComponent<MainAirplaneController>());
    InvokeRepeating(kUpdateMethod, 0.0f, kUpdatePeriod);
    co_await engine::WaitForSeconds(kCaptureLock);
    // The flag starts as true, so contacts during the wait above leave the captured speed empty.
    _isFixed = false;
}

void PilotSchoolModeController::UpdateDivingSpeedUi() {
    const auto* airplane = _airplane.Get();
    if (!airplane) return;
    _divingSpeed = airplane->DivingSpeed() * Airplane::Controls::Controllers::Utils::Params::SPEED_MULTIPLIER;
    if (auto* text = divingSpeedText.Get()) text->text = DivingSpeedText(_divingSpeed);
}

std::string PilotSchoolModeController::DivingSpeedText(float divingSpeed) {
    // The sign is split off after rounding: -12.34 gives "-12.3" and then "- 12.3", while 4 gives
    // " 4.0".
    const std::string digits = Common::Extensions::FormatSingle(divingSpeed, "###0.0");
    return digits.starts_with('-') ? "- " + digits.substr(1) : " " + digits;
}

void PilotSchoolModeController::CatchDivingSpeed() {
    // Takes the stored sample, not a fresh speed, so the end panel shows a value the read-out has
    // computed. Repeated contacts overwrite one another until the gate closes.
    if (!_isFixed) _fixedDivingSpeed = _divingSpeed;
}

void PilotSchoolModeController::FixDivingSpeed() { _isFixed = true; }

}  // namespace Game::Modes::PilotSchool

WL_DEFINE_FIELDS(Game::Modes::PilotSchool::PilotSchoolModeController,
                 Core::Singleton<Game::Modes::PilotSchool::PilotSchoolModeController>, sortId, modeInfoObject,
                 divingSpeedText, tutorialPanel, closeTutorialButton)

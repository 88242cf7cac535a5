/*
 * Drives the flight display: speed and height read-outs, fuel needle, bombs, gun ammunition, kill
 * score, enemy warning and the engine boost gauge. Awake publishes this object to the airplane,
 * upgrade, gun, score and spawner code through callbacks that look it up afresh, and OnDestroy
 * withdraws them. Start prepares the height bands and links overheating to the end of the boost.
 * The boost is a loop of two repeating ticks, one heating and one recovering, that share the gauge
 * value and replace each other.
 */
#include "gameplay/display/UIController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "aircraft/components/EngineComponent.h"
#include "aircraft/components/EngineSoundValue.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/weapons/GunSources.h"
#include "aircraft/weapons/PairGunMachineComponents.h"
#include "engine/animation/Animator.h"
#include "engine/base/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/launch/GameLoadParams.h"
#include "gameplay/modes/EnemyPlaneSpawner.h"
#include "gameplay/scenario/DestroyScoreManager.h"
#include "gameplay/scenario/ITutorialController.h"
#include "gameplay/scenario/SceneController.h"

namespace Game::Display {

namespace {

using Airplane::Components::BoostEngineEventType;
using Airplane::Components::EngineComponent;
using Airplane::Weapons::PairGunMachineComponents;

// Starting and cancelling a tick must use the same name, hence the shared constants.
constexpr const char* kHeatTick = "BoostEngine_Heat";
constexpr const char* kRecoverTick = "BoostEngine_Recover";

struct Statics {
    engine::Ref<UIController> instance;
    std::function<bool()> boostLocked;
};

// A function-local static is built on first use, so callers do not depend on the initialisation
// order of other source files.
Statics& State() {
    static Statics statics;
    return statics;
}

engine::StaticReset reset{[] { State() = Statics{}; }};

// Without launch parameters, or with modifiers not yet initialised, ammunition counts as limited.
bool AmmoInfinityLaunch() {
    if (!Menu::Settings::GameLoadParams::HasInstance()) return false;
    const auto& modifiers = Menu::Settings::GameLoadParams::Settings().Modifiers();
    return modifiers.IsInitialized() && modifiers.Item(::Game::Params::GameModifierTypes::AmmoInfinity);
}

void RotateZ(const engine::Ref<engine::GameObject>& object, float degrees) {
    if (auto* live = object.Get()) live->transform().set_localEulerAngles({0.0f, 0.0f, degrees});
}

}  // namespace

// ---------------------------------------------------------------- boost gauge

void UIController::BoostEngineInfo::SetValue(float value) {
    _value = value;
    if (_value >= 1.0f) {
        // The value is capped before the signal fires, so listeners see exactly 1. The connected
        // handler ends the boost from inside this call, after which the rest of the method still
        // draws the full gauge.
        _value = 1.0f;
        onOverhit();
    }
    if (_value <= 0.0f) _value = 0.0f;
    // Set again on each change; BoostEngine_Recover reads it to learn that the gauge is empty and
    // its tick can stop.
    b_needRecover = _value != 0.0f;
    const float heat = std::clamp(_value, 0.0f, 1.0f);
    if (auto* gauge = img_Value.Get()) {
        gauge->set_fillAmount(_value);
        // Red and alpha fade together as heat rises: 1 when cold, 0.85 at half heat and 0.7 when
        // full.
        const float k = 1.0f - 0.3f * heat;
        gauge->color = engine::Color(k, 0.0f, 0.0f, k);
    }
    if (auto* touch = img_Touch.Get()) touch->color = engine::Color::Lerp(touchImg_startColor, touchImg_endColor, heat);
}

// ---------------------------------------------------------------- statics

UIController* UIController::Instance() { return State().instance.Get(); }

// Gives a whole number with a leading space: 2.5 becomes " 3", -2.5 becomes "- 3" and -0.4 becomes
// " 0".
std::string UIController::FormatReadout(float value) {
    // std::round rounds half away from zero, as the display's number format does.
    const double rounded = std::round(static_cast<double>(value));
    char digits[64];
    // The absolute value keeps snprintf from printing its own minus, including the one of a
    // negative zero. The longest finite float has 39 digits, so 64 characters are enough.
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
    // The sign goes before the format's literal space, and a value that rounds to 0 has none.
    return std::string(rounded < 0.0 ? "- " : " ") + digits;
}

void UIController::SetEngineBoostLock(std::function<bool()> locked) { State().boostLocked = std::move(locked); }

// ---------------------------------------------------------------- lifecycle

void UIController::Awake() {
    // The callbacks below capture this reference instead of a raw pointer, so a call arriving
    // after the display is destroyed finds null and does nothing.
    const engine::Ref<UIController> self(this);
    State().instance = self;
    Airplane::Controls::Controllers::FlightDisplay::SetDisplay(
        [self]() -> Airplane::Controls::Controllers::IFlightDisplay* { return self.Get(); });
    Airplane::Upgrades::UpgradeSources::SetDisplay(
        [self]() -> Airplane::Upgrades::IUpgradeDisplay* { return self.Get(); });
    Airplane::Weapons::GunSources::SetGunsDisplayStart([self] {
        if (auto* display = self.Get()) display->Fire_OnStart();
    });
    Scenario::DestroyScoreManager::SetScoreDisplay([self](int score) {
        if (auto* display = self.Get()) display->Kill_ShowScore(score);
    });
    Modes::EnemyPlaneSpawner::SetSignalDisplay([self](bool shown) {
        auto* display = self.Get();
        if (!display) return;
        if (shown)
            display->SignalAboutEnemy();
        else
            display->CancelSignalAboutEnemy();
    });
    // The scene hub knows the running tutorial (none outside one, and then nothing is locked).
    SetEngineBoostLock([] {
        auto* scene = Scenario::SceneController::Instance();
        const auto* tutorial = scene ? scene->TutorialController() : nullptr;
        return tutorial && tutorial->GetButtonLockerState(Tutorials::ButtonLockerType::EngineBoost);
    });
}

// Equal dial ends are refused here so that SetAirplaneHeightIndicator can divide by their
// difference without a check of its own.
void UIController::Start() {
    predicateArray.clear();
    for (std::size_t i = 0; i < heightIndicatorInfoes.size(); ++i) {
        const glm::vec2 ends = heightIndicatorInfoes[i].cursorZposition;
        if (ends.x == ends.y)
            throw std::invalid_argument("Height band " + std::to_string(i) + " has equal dial ends (" +
                                        std::to_string(ends.x) +
                                        "); the needle's angle divides by their difference: " + Path());
        // The last band gets no predicate: it takes whatever height the earlier ledges did not.
        // The ledge is copied into the lambda, so later edits to the field have no effect until
        // Start runs again.
        if (i + 1 < heightIndicatorInfoes.size()) {
            const float ledge = heightIndicatorInfoes[i].ledge;
            predicateArray.emplace_back([ledge](float h) { return ledge > h; });
        }
    }
    SetAirplaneSpeed(0.0f);
    const engine::Ref<UIController> self(this);
    // The id is kept because OnDestroy needs it to disconnect this handler.
    overhitHandler_ = boostEngineInfo.onOverhit.Connect([self] {
        if (auto* display = self.Get()) display->BoostEngine_Drop();
    });
}

void UIController::OnDestroy() {
    boostEngineInfo.onOverhit.Disconnect(overhitHandler_);
    UnsubscribeGuns();
    // The shared callbacks are cleared only if this display is the registered one or the
    // registered one is gone. A newer display that has already run Awake keeps its own callbacks.
    if (State().instance.Get() == this || !State().instance.Get()) {
        Airplane::Controls::Controllers::FlightDisplay::SetDisplay(nullptr);
        Airplane::Upgrades::UpgradeSources::SetDisplay(nullptr);
        Airplane::Weapons::GunSources::SetGunsDisplayStart(nullptr);
        Scenario::DestroyScoreManager::SetScoreDisplay(nullptr);
        Modes::EnemyPlaneSpawner::SetSignalDisplay(nullptr);
        SetEngineBoostLock(nullptr);
    }
}

// ---------------------------------------------------------------- speed and height

void UIController::SetAirplaneSpeed(float speed) {
    if (auto* text = t_airplaneSpeed.Get()) text->text = FormatReadout(speed);
}

void UIController::SetAirplaneSpeedRound(float v) {
    // At the cap of 36 the arc's fill is 36 * 0.54 * 5.4 / 190 + 0.1, about 0.65; at 0 it is 0.1
    // and the arc is black, turning red with speed.
    v = std::min(v, 36.0f);
    if (auto* arc = img_airplaneSpeedLine.Get()) {
        arc->set_fillAmount(v * 0.54f * 5.4f / 190.0f + 0.1f);
        arc->color = engine::Color(v * 5.4f / 190.0f, 0.0f, 0.0f, 1.0f);
    }
}

void UIController::SetAirplaneHeight(float height) {
    if (auto* text = t_airplaneHeigth.Get()) text->text = FormatReadout(height);
}

// The first ledge strictly above the height wins, so ledges must ascend. With ledges 100 and 500
// and three bands, 99 gives band 0, 100 gives band 1 and 600 gives band 2.
std::size_t UIController::HeightBand(float h) const {
    for (std::size_t i = 0; i < predicateArray.size(); ++i)
        if (predicateArray[i](h)) return i;
    return heightIndicatorInfoes.empty() ? 0 : heightIndicatorInfoes.size() - 1;
}

void UIController::SetAirplaneHeightIndicator(float h) {
    if (heightIndicatorInfoes.empty()) return;
    const std::size_t band = HeightBand(h);
    for (std::size_t i = 0; i < heightIndicatorInfoes.size(); ++i)
        if (auto* dial = heightIndicatorInfoes[i]._var.Get()) dial->SetActive(i == band);
    const HeightIndicatorInfo& info = heightIndicatorInfoes[band];
    const float low = info.cursorZposition.x, high = info.cursorZposition.y;
    // The low end of the band gives -9.3 degrees, the middle 36.9 and the high end 83.1. The
    // height is not clamped, so a value outside the ends turns the needle past these angles.
    RotateZ(info._cursor, (h - low) / (high - low) * 92.4f - 9.3f);
}

// ---------------------------------------------------------------- fuel and bombs

void UIController::Fuel_SetPosition(float fraction) {
    // The fraction is clamped to 0..1 and mapped from clamps.x to clamps.y, which may run
    // downwards: with 90 and -90, a fraction of 0.25 gives 45 degrees.
    RotateZ(fuelInfo._cursor,
            fuelInfo.clamps.x + std::clamp(fraction, 0.0f, 1.0f) * (fuelInfo.clamps.y - fuelInfo.clamps.x));
}

void UIController::Fuel_SetOnStart(float maxCT, std::function<void()> callback, float startCT) {
    StartCoroutine(FuelSweep(maxCT, std::move(callback), startCT));
}

engine::Routine UIController::FuelSweep(float maxCT, std::function<void()> callback, float startCT) {
    const float t0 = engine::Time::time();
    while (true) {
        const float p = (engine::Time::time() - t0) / fuelInfo.t_onStartPositionise + startCT;
        // The negated comparison also stops on NaN, which the first pass yields (0 / 0) when the
        // duration is zero; the needle then goes straight to its end.
        if (!(p < maxCT)) break;
        Fuel_SetPosition(p);
        co_await engine::NextFrame();
    }
    // The last step usually overshoots maxCT between frames, so the exact end is set here before
    // the callback runs.
    Fuel_SetPosition(maxCT);
    if (callback) callback();
}

void UIController::Bombs_SetCount(std::int32_t count) {
    if (auto* text = bombsCount.Get()) text->text = std::to_string(count) + " x";
}

void UIController::Bombs_SetType(Airplane::Weapons::BombTypes type) {
    // A negative type turns into a huge index that matches no icon, so the icons are all switched
    // off.
    const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(type));
    for (std::size_t i = 0; i < bombsTypes.size(); ++i)
        if (auto* icon = bombsTypes[i].Get()) icon->SetActive(i == index);
}

// ---------------------------------------------------------------- guns

void UIController::Fire_OnStart() {
    // Old subscriptions go first, so a repeated call does not leave two handlers writing to the
    // same label.
    UnsubscribeGuns();
    const std::vector<PairGunMachineComponents*> pairs = PairGunMachineComponents::Instances().Items();
    const std::size_t p = pairs.size();
    if (p > fireInfos.size())
        engine::Log::Error("The flight display has " + std::to_string(fireInfos.size()) + " gun read-outs for " +
                           std::to_string(p) + " gun groups; the groups beyond them are not shown: " + Path());
    // Hides the surplus read-outs from the end: with 4 read-outs and 2 gun groups, indices 3 and 2
    // are switched off.
    for (std::size_t i = fireInfos.size(); i > p; --i)
        if (auto* parent = fireInfos[i - 1].parent.Get()) parent->SetActive(false);

    _infinityAmmo = AmmoInfinityLaunch();
    const std::size_t shown = std::min(p, fireInfos.size());
    for (std::size_t i = 0; i < shown; ++i) {
        PairGunMachineComponents* pair = pairs[i];
        const FireInfo& info = fireInfos[i];
        if (auto* type = info.type.Get())
            type->text = std::to_string(pair->Components().size()) + "x" + pair->UpgradeData().Name();
        if (_infinityAmmo) {
            if (auto* count = info.ammount.Get()) count->text = "Inf";
            // No handler is connected in this case, so later ammunition updates cannot overwrite
            // "Inf".
            continue;
        }
        // The handler captures the label itself and not the loop's reference into fireInfos, so it
        // does not depend on that vector staying unchanged.
        const engine::Ref<engine::Text> text = info.ammount;
        const auto id = pair->onAmmunitionCountUpdate.Connect([text](std::int32_t value) {
            if (auto* count = text.Get()) count->text = std::to_string(value);
        });
        gunHandlers_.emplace_back(engine::Ref<PairGunMachineComponents>(pair), id);
        // Called after connecting, so that an update it raises already reaches the label.
        pair->OnAmmunitionCountUpdate(0);
    }
}

// Gun groups destroyed earlier are skipped, and clearing the list makes a repeated call do
// nothing.
void UIController::UnsubscribeGuns() {
    for (auto& [pair, id] : gunHandlers_)
        if (auto* live = pair.Get()) live->onAmmunitionCountUpdate.Disconnect(id);
    gunHandlers_.clear();
}

void UIController::SetWingSpaceStatus(int) {}

// ---------------------------------------------------------------- kill score and enemy warning

void UIController::Kill_ShowScore(int score) {
    auto* popUp = killScore.Get();
    if (!popUp) return;
    // -1 is the request to hide the pop-up; other scores, 0 included, are shown with a plus sign.
    if (score == -1) {
        popUp->SetActive(false);
        return;
    }
    popUp->SetActive(true);
    // The text and the animator are looked up on first use and kept; an empty reference is looked
    // up again on the next score.
    if (!killText_) killText_ = engine::Ref<engine::Text>(popUp->GetComponentInChildren<engine::Text>(true));
    if (!killAnimator_)
        killAnimator_ = engine::Ref<engine::Animator>(popUp->GetComponentInChildren<engine::Animator>(true));
    if (auto* text = killText_.Get()) text->text = "+" + std::to_string(score);
    if (auto* animator = killAnimator_.Get()) animator->SetTrigger("Restart");
}

void UIController::SignalAboutEnemy() {
    if (auto* warning = enemySignalObject.Get()) warning->SetActive(true);
}

void UIController::CancelSignalAboutEnemy() {
    if (auto* warning = enemySignalObject.Get()) warning->SetActive(false);
}

// ---------------------------------------------------------------- boost button

void UIController::SetEnginePitch(float pitch) {
    auto* hub = Airplane::Controls::Controllers::MainAirplaneControlHelper::Instance();
    // Without a control helper or an engine sound the pitch change is dropped.
    if (auto* sound = hub ? hub->EngineSound() : nullptr) sound->SetPitch(pitch);
}

// Starts the boost. The lock is tested before any state changes, so a locked press leaves a
// running recovery alone. An unset lock callback means unlocked.
void UIController::BoostEngine_Set() {
    if (State().boostLocked && State().boostLocked()) return;
    // Cleared so that the next BoostEngine_Drop takes effect, which also covers a press with the
    // gauge already full: its first heat tick overheats and ends the boost again.
    boostEngineInfo.b_dropIsCalled = false;
    EngineComponent::CallBoostEvent(BoostEngineEventType::Enter);
    // Recovery stops before heating begins; otherwise both ticks would push the same value in
    // opposite directions.
    CancelInvoke(kRecoverTick);
    InvokeRepeating(kHeatTick, 0.0f, boostEngineInfo.m_t_invokeUpdate);
    SetEnginePitch(boostEngineInfo.workSoundPitch);
}

void UIController::BoostEngine_Drop() {
    // Overheating calls this too, so a further call for the same boost must not raise Exit or
    // start the recovery tick twice.
    if (boostEngineInfo.b_dropIsCalled) return;
    boostEngineInfo.b_dropIsCalled = true;
    EngineComponent::CallBoostEvent(BoostEngineEventType::Exit);
    CancelInvoke(kHeatTick);
    InvokeRepeating(kRecoverTick, 0.0f, boostEngineInfo.m_t_invokeUpdate);
    SetEnginePitch(boostEngineInfo.baseSoundPitch);
}

void UIController::BoostEngine_Heat() {
    // One tick adds the frame time as a share of m_t_Overhit: 0.02 s with an overheat time of 4
    // adds 0.005, so 200 such ticks fill an empty gauge.
    boostEngineInfo.SetValue(boostEngineInfo.Value() + engine::Time::deltaTime() / boostEngineInfo.m_t_Overhit);
}

void UIController::BoostEngine_Recover() {
    boostEngineInfo.SetValue(boostEngineInfo.Value() - engine::Time::deltaTime() / boostEngineInfo.m_t_Recover);
    // SetValue has just refreshed the flag, so the tick cancels itself in the same call that
    // brings the gauge to 0.
    if (!boostEngineInfo.b_needRecover) CancelInvoke(kRecoverTick);
}

}  // namespace Game::Display

WL_DEFINE_RECORD(Game::Display::UIController::HeightIndicatorInfo, ledge, cursorZposition, _cursor, _var)
WL_DEFINE_RECORD(Game::Display::UIController::FuelIndicatorInfo, t_onStartPositionise, clamps, _cursor)
WL_DEFINE_RECORD(Game::Display::UIController::BoostEngineInfo, m_t_invokeUpdate, m_t_Overhit, m_t_Recover,
                 baseSoundPitch, workSoundPitch, b_needRecover, b_dropIsCalled, img_Value, img_Touch,
                 touchImg_startColor, touchImg_endColor)
WL_DEFINE_RECORD(Game::Display::UIController::FireInfo, parent, ammount, type)
WL_DEFINE_FIELDS(Game::Display::UIController, engine::Behaviour, t_airplaneSpeed, t_airplaneHeigth,
                 img_airplaneSpeedLine, heightIndicatorInfoes, fuelInfo, boostEngineInfo, bombsTypes, bombsCount,
                 fireInfos, _infinityAmmo, killScore, enemySignalObject)

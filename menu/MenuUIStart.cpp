/*
 * Prepares the start screen in one pass: it picks a background, applies the extras tied to that
 * choice, then removes the blocker, starts the animations and gives the hangar panel its chance to
 * show. The index kept in backgroundIndex_ steers the later branches. The first-load flag is read
 * for the choice and cleared at the end.
 */
#include "menu/MenuUIStart.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "foundation/launch/MenuLoadParams.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/camera/CameraShaker.h"
#include "menu/hangar/CorvessaPanel.h"
#include "engine/scene/FieldCodec.h"

namespace Menu {
namespace {

// The hash is computed on the first call and kept for later ones.
int PlayTrigger() {
    static const int id = engine::Animator::StringToHash("Play");
    return id;
}

int TrainMuteTrigger() {
    static const int id = engine::Animator::StringToHash("TrainMute");
    return id;
}

}  // namespace

void MenuUIStart::Initialize() {
    gameObject().SetActive(true);

    auto& firstRun = ::Settings::MainSettingsManager::GameSettings().firstRunInfo;
    const int count = static_cast<int>(backgrounds.size());
    // With an empty list the index stays -1, so neither the train nor the sway branch below
    // applies.
    backgroundIndex_ = -1;
    if (count == 0) {
        engine::Log::Error("MenuUIStart: " + gameObject().Path() + " has no backgrounds; the start screen shows none");
    } else {
        // The first menu load gets background 0; later loads draw one at random.
        backgroundIndex_ = firstRun.IsFirstMenuLoad() ? 0 : engine::Random::Range(0, count);
        if (auto* background = backgrounds[static_cast<std::size_t>(backgroundIndex_)].Get())
            background->SetActive(true);
        else
            engine::Log::Error("MenuUIStart: background " + std::to_string(backgroundIndex_) + " is not set");
    }

    const bool fromGameScene =
        Settings::MenuLoadParams::LoadPoint() != Settings::MenuLoadParams::MenuLoadPoint::StartMenu;
    // The train is muted only for background 3, and only when the load point is something other
    // than StartMenu.
    if (backgroundIndex_ == 3 && fromGameScene) {
        if (auto* animator = trainSound.Get()) animator->SetTrigger(TrainMuteTrigger());
    }
    if (backgroundIndex_ == 0) {
        auto* shaker = shakerVer1.Get();
        if (auto* sway = shaker ? shaker->GetComponent<::Game::Camera::CameraShaker>() : nullptr)
            sway->set_enabled(true);
    }

    if (auto* blocker = block.Get()) blocker->SetActive(false);

    // Empty references and objects without an Animator are skipped.
    for (const auto& object : aimations) {
        auto* target = object.Get();
        if (!target) continue;
        if (auto* animator = target->GetComponent<engine::Animator>()) animator->SetTrigger(PlayTrigger());
    }
    if (auto* panel = UI::Hangar::CorvessaPanel::Instance()) panel->TryShowPanel();

    // Cleared only after the background was chosen; doing it earlier would send the first load
    // down the random path.
    firstRun.SetIsFirstMenuLoad(false);
}

void MenuUIStart::LockUi() {
    if (auto* container = uiContainer.Get()) container->SetActive(false);
}

}  // namespace Menu

WL_DEFINE_FIELDS(Menu::MenuUIStart, engine::Behaviour, sortId, backgrounds, aimations, trainSound, shakerVer1, block, uiContainer)

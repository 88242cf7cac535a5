/*
 * Supplies runtime resources to the weapons and armors, and logs what happens to the targets and
 * the airplane. `Awake` installs the resource loaders, `Start` subscribes to the targets present
 * at that moment, and a routine subscribes to the airplane's armors once it has loaded. Alive
 * status has no signal here, so `Update` polls it and logs the differences. Signal callbacks hold
 * handles to this component and check them before using its state.
 */
#include "gameplay/scenario/CombatRange.h"

#include <algorithm>
#include <cstdio>

#include "aircraft/armor/ArmorSources.h"
#include "aircraft/armor/EnemyArmorController.h"
#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "aircraft/weapons/PairGunMachineComponents.h"
#include "aircraft/weapons/WeaponSources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "foundation/common/RuntimeResource.h"

namespace Game::Scenario {

namespace {
using Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Airplane::Controls::Controllers::MainAirplaneController;
}  // namespace

void CombatRange::Line(const std::string& text) {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f s: ", engine::Time::time());
    engine::Log::Info("[CombatRange]: " + std::string(time) + text);
}

void CombatRange::Awake() {
    // Before any gun or flak gun starts: both ask for their resource when they start.
    const std::string missiles = missileFolder;
    // The folder is captured by value, so the loader does not need this component, and later
    // changes to the field do not reach it. A resource named "Shell" is loaded from the folder
    // plus "/Shell".
    Airplane::Weapons::WeaponSources::SetMissiles([missiles](Common::RuntimeResource& resource) {
        resource.SetUp(engine::Resources::Load(missiles + "/" + resource.ObjectName));
    });
    const std::string spark = hitSparkTemplate;
    // Unlike the missiles, the requested object name plays no part: each request gets the same
    // template.
    Fight::Armor::ArmorSources::SetHitSparks(
        [spark](Common::RuntimeResource& resource) { resource.SetUp(engine::Resources::Load(spark)); });
}

void CombatRange::Start() {
    const engine::Ref<CombatRange> self(this);
    for (auto* target : engine::Runtime::Current().FindObjectsOfType<Fight::Armor::EnemyArmorController>()) {
        // Name and score are copied now, so the callback need not touch a target that is being
        // destroyed.
        const std::string name = target->gameObject().name();
        const int score = target->KillScore();
        target->onDestroy.Connect([self, name, score] {
            // The count needs this component alive, but the log line is written either way.
            if (auto* log = self.Get()) ++log->destroyed_;
            Line(name + " destroyed (kill score " + std::to_string(score) + ")");
        });
    }
    StartCoroutine(WatchAirplane());
}

engine::Routine CombatRange::WatchAirplane() {
    co_await MainAirplaneControlHelper::LoadAwait();
    auto* hub = MainAirplaneControlHelper::Instance();
    // Leaving here keeps `watching_` false, so `Update` logs no status.
    if (!hub) co_return;
    const engine::Ref<CombatRange> self(this);
    for (Fight::Armor::FriendArmorController* armor : hub->ArmorControllers()) {
        const engine::Ref<Fight::Armor::FriendArmorController> ref(armor);
        armor->onChangeHP.Connect([self, ref](std::int32_t hp) {
            auto* log = self.Get();
            auto* live = ref.Get();
            if (!log || !live) return;
            // The armor is remembered as a handle, not a raw pointer, and compared through what
            // the handles resolve to.
            const engine::Ref<engine::Component> key(live);
            // One line per armor: the first hit tells what reached the airplane, the rest is the same story.
            if (std::any_of(log->hitArmors_.begin(), log->hitArmors_.end(),
                            [&](const auto& known) { return known.Get() == key.Get(); }))
                return;
            log->hitArmors_.push_back(key);
            Line("the airplane's " + live->gameObject().name() + " is hit (" + std::to_string(hp) +
                 " hit points left)");
        });
    }
    // Set after the armor subscriptions, this lets `Update` begin comparing the alive status.
    watching_ = true;
    Line("the airplane is loaded with " + std::to_string(Airplane::Weapons::PairGunMachineComponents::Instances().Count()) +
         " fire groups");
}

void CombatRange::Update() {
    if (!watching_) return;
    const auto* controller = MainAirplaneController::Instance();
    if (!controller) return;
    const auto status = static_cast<int>(controller->GetAliveStatus());
    // `aliveStatus_` starts at 0, so a status whose value is 0 gives no line at first; a line
    // appears when the value differs from the last one seen.
    if (status == aliveStatus_) return;
    aliveStatus_ = status;
    Line("the airplane is " + ::Settings::EnumName(controller->GetAliveStatus()));
}

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::CombatRange, engine::Behaviour, missileFolder, hitSparkTemplate)

/*
 * Runs the damage stages of an airplane that has one armor for the whole craft. Initialize must
 * bind the armor first; from then on each hit-point change goes to ProcessHpChange, which picks a
 * stage, queues its handler by name and updates the textures. The handlers reach effects and
 * textures through the hub and report thrust through onEngineForceChange.
 */
#include "aircraft/components/SimpleComponent.h"

#include "aircraft/armor/ISimpleArmor.h"
#include "aircraft/controllers/IBaseTextureController.h"
#include "aircraft/controllers/IFxManager.h"
#include "aircraft/controllers/SimpleAirplaneControlHelper.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Components {

namespace {
using Controls::Controllers::FX_Types;
constexpr const char* kEmptyFunction = "EMPTY_FUNCTION";
}  // namespace

// Searches the parents on first use and again while nothing is found, so callers must accept null.
Controls::Controllers::SimpleAirplaneControlHelper* SimpleComponent::Hub() {
    if (!_airplaneHelpController.Get())
        _airplaneHelpController = GetComponentInParent<Controls::Controllers::SimpleAirplaneControlHelper>();
    return _airplaneHelpController.Get();
}

void SimpleComponent::Start() {
    SetPropellers(PropellerState::Start);
    if (auto* hub = Hub()) hub->SetReady(Controls::Controllers::IAirplaneControlHelper::kReadyPart);
}

void SimpleComponent::OnDestroy() {
    // The reference is kept as a plain component, so it is cast back to reach the signal. If the
    // armor is already gone, there is nothing to disconnect.
    if (auto* armor = dynamic_cast<Fight::Armor::ISimpleArmor*>(armor_.Get()); armor && armorHandler_ != 0)
        armor->onChangeHP.Disconnect(armorHandler_);
    armorHandler_ = 0;
}

void SimpleComponent::Initialize(Fight::Armor::ISimpleArmor& armor) {
    // The hit points at binding count as the full share: bound at 200, a later 150 gives 0.75.
    _maxHp = static_cast<float>(armor.Hp());
    engine::Ref<SimpleComponent> self(this);
    armorHandler_ = armor.onChangeHP.Connect([self](std::int32_t hp) {
        if (auto* model = self.Get()) model->ProcessHpChange(hp);
    });
    armor_ = dynamic_cast<engine::Component*>(&armor);
    onEngineForceChange(1.0f);
}

std::string SimpleComponent::FindDamageAfterEffectFunction(std::int32_t hp) {
    _percent = static_cast<float>(hp) / _maxHp;
    int selected = -1;
    // The last match wins. With thresholds 0.7 and 0.3, a fall straight to 0.2 selects index 1;
    // index 0 stays open, so a further hit at 0.1 selects it.
    for (std::size_t i = 0; i < infos.size(); ++i)
        if (infos[i].critical_value >= _percent && !infos[i].IsAchieved) selected = static_cast<int>(i);
    if (selected < 0) return kEmptyFunction;
    AE_HitOnHP& stage = infos[static_cast<std::size_t>(selected)];
    stage.IsAchieved = true;
    _lastIndex.Set(static_cast<std::int32_t>(selected));
    return stage.procedurename;
}

void SimpleComponent::ProcessHpChange(std::int32_t hp) {
    // The handler runs on the engine's next timer pass, never inside the hit that caused it.
    Invoke(FindDamageAfterEffectFunction(hp), 0.0f);
    // Must follow the selection above, which writes the _percent used here.
    if (auto* hub = Hub())
        if (auto* textures = hub->BaseTextureController()) textures->EnableTexture(_percent);
}

void SimpleComponent::less_30() {
    if (auto* hub = Hub())
        if (auto* fx = hub->FxManager()) fx->Invoke(FX_Types::Fire, {});
    // A roll of 0.75 loses the engine, while exactly 0.7 does not. The direct call leaves the
    // stage list untouched.
    if (EngineLossRoll() > kEngineLossRoll) full_0();
}

float SimpleComponent::EngineLossRoll() const { return engine::Random::Value(); }

void SimpleComponent::full_0() {
    onEngineForceChange(kLostEngineForce);
    SetPropellers(PropellerState::Stop);
    if (auto* hub = Hub())
        if (auto* fx = hub->FxManager()) fx->Invoke(FX_Types::FuelExplosion, {});
}

void SimpleComponent::SetPropellers(PropellerState state) {
    // The triggers are named after the propeller states of the player's airplane.
    const char* set = state == PropellerState::Start ? "Start" : "Stop";
    const char* reset = state == PropellerState::Start ? "Stop" : "Start";
    // Empty animator references are skipped, so the remaining propellers still switch.
    for (const auto& ref : propellerAnimators) {
        if (auto* animator = ref.Get()) {
            animator->ResetTrigger(reset);
            animator->SetTrigger(set);
        }
    }
}

}  // namespace Game::Airplane::Components

WL_DEFINE_FIELDS(Game::Airplane::Components::SimpleComponent, engine::Behaviour, infos, propellerAnimators)

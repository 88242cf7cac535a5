/*
 * Follows an armor's hit points and turns each change into at most one damage stage. Initialize
 * fixes the base of the fraction and subscribes to the armor. ProcessHpChange then selects a
 * stage, records its index as pending and schedules the stage's handler, and BaseCall is what
 * shows a stage once it is given the index. ResetState clears the selection state but keeps the
 * binding.
 */
#include "aircraft/components/BaseComponent.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "aircraft/armor/IArmor.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/controllers/PlayerAirplane.h"
#include "engine/base/StaticState.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Components {

namespace {

// A function-local static, because PartStaticsReset objects in other sources add to it during
// static initialisation, whose order between sources is not fixed.
std::vector<std::function<void()>>& StaticsResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

// The same reset goes into both lists and can run from either, so it must tolerate being run
// repeatedly.
PartStaticsReset::PartStaticsReset(std::function<void()> reset) {
    StaticsResets().push_back(reset);
    engine::StaticState::Register(std::move(reset));
}

void BaseComponent::Clear() {
    for (const auto& reset : StaticsResets()) reset();
}

// The cast of a null pointer is null, so an unbound part and one whose armor is gone give the same
// answer.
Fight::Armor::IArmor* BaseComponent::Armor() const {
    return dynamic_cast<Fight::Armor::IArmor*>(armor_.Get());
}

void BaseComponent::Start() {
    if (auto* hub = Controls::Controllers::PlayerAirplane::Hub())
        hub->SetReady(Controls::Controllers::IAirplaneControlHelper::kReadyPart);
}

void BaseComponent::Initialize(Fight::Armor::ISimpleArmor& armor) {
    auto* asArmor = dynamic_cast<Fight::Armor::IArmor*>(&armor);
    auto* asComponent = dynamic_cast<engine::Component*>(&armor);
    // Checked before anything is changed, so a refused armor leaves the earlier binding intact.
    if (!asArmor || !asComponent)
        throw std::invalid_argument("A part binds an armor with a part tag: " + Path());
    // Without this, a second binding would leave the old armor still driving this part's stages.
    if (Fight::Armor::IArmor* previous = Armor()) previous->onChangeHP.Disconnect(armorHandler_);
    armor_ = engine::Ref<engine::Component>(asComponent);
    _maxHp = static_cast<float>(asArmor->Hp());
    if (_maxHp <= 0.0f) {
        // A fraction of nothing would be 0/0; such a part then takes every hit as the last one.
        engine::Log::Error("A part is bound to an armor without hit points: " + Path());
        _maxHp = 1.0f;
    }
    // The armor may outlive the part, so the handler holds a Ref and does nothing once the part is
    // gone.
    engine::Ref<BaseComponent> self(this);
    armorHandler_ = asArmor->onChangeHP.Connect([self](std::int32_t hp) {
        if (BaseComponent* part = self.Get()) part->ProcessHpChange(hp);
    });
}

void BaseComponent::ProcessHpChange(std::int32_t hp) {
    const std::string handler = FindDamageAfterEffectFunction(hp);
    // The handler runs on the engine's next timer pass, never inside the hit that caused it.
    Invoke(handler, 0.0f);
}

// Example with a maximum of 100 and thresholds 0.75, 0.5, 0.25, without the continuing effect: 30
// points give 0.3, stages 0 and 1 qualify and 1 is selected. At 20 points stage 2 is selected. A
// further change at 20 selects stage 0, which was passed over before and is still unused.
std::string BaseComponent::FindDamageAfterEffectFunction(std::int32_t hp) {
    _percent = static_cast<float>(hp) / _maxHp;
    int selected = -1;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const AE_HitOnHP& stage = infos[i];
        if (stage.critical_value >= _percent && (b_continuingEffect || !stage.IsAchieved))
            selected = static_cast<int>(i);
    }
    if (selected < 0) return kEmptyFunction;
    AE_HitOnHP& stage = infos[static_cast<std::size_t>(selected)];
    // Marked at selection, not when the handler runs, so a second change arriving before the timer
    // pass cannot select the same stage again.
    if (!b_continuingEffect) stage.IsAchieved = true;
    _lastIndex.Set(static_cast<std::int32_t>(selected));
    return stage.procedurename;
}

AE_HitOnHP& BaseComponent::Stage(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= infos.size())
        throw std::out_of_range("Stage " + std::to_string(index) + " is outside the " + std::to_string(infos.size()) +
                                " stages of " + Path());
    return infos[static_cast<std::size_t>(index)];
}

void BaseComponent::BaseCall(std::int32_t index, const std::function<void()>& action) {
    if (index == -1) return;
    // Looked up first, so a bad index throws before anything is shown. The reference is used again
    // after `action`, which therefore must not resize `infos`.
    AE_HitOnHP& stage = Stage(index);
    CallTextInfo(index);
    CallFxEffects(index);
    if (action) action();
    if (!stage.IsPrefabLoaded) {
        // Set before the signal is raised, so a listener that comes back here does not request the
        // template twice.
        stage.IsPrefabLoaded = true;
        PrefabLoadCall(stage.prefubinfo);
    }
}

void BaseComponent::CallTextInfo(std::int32_t index) {
    const AE_HitOnHP& stage = Stage(index);
    if (!stage.damageTextID.empty()) PartSources::ShowDamageText(stage.damageTextID);
}

bool BaseComponent::CallFxEffects(std::int32_t index, const Controls::Controllers::IFxManager::EffectCreated& created) {
    const AE_HitOnHP& stage = Stage(index);
    // The list is copied: an effect's callback may reach back into this part.
    const auto effects = stage.fx_effects;
    for (auto type : effects) {
        // Asked again for each effect, so no hub pointer is held across a callback.
        auto* hub = Controls::Controllers::PlayerAirplane::Hub();
        Controls::Controllers::IFxManager* fx = hub ? hub->FxManager() : nullptr;
        if (fx) fx->Invoke(type, created);
    }
    // Tells whether the stage lists effects, not whether they played: it is true even without a
    // hub.
    return !effects.empty();
}

void BaseComponent::PrefabLoadCall(Common::PrefabInfo& info) { onPrefabLoad(info); }

bool BaseComponent::ResetState() {
    // This hook still sees the old fraction and pending indexes; AfterResetState sees them
    // cleared.
    BeforeResetState();
    _percent = 1.0f;
    for (auto& stage : infos) stage.ResetState();
    _lastIndex.Reset();
    AfterResetState();
    return true;
}

}  // namespace Game::Airplane::Components

WL_DEFINE_FIELDS(Game::Airplane::Components::BaseComponent, engine::Behaviour, _component_tag, b_continuingEffect,
                 infos)

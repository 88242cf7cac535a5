#pragma once
// A part of the player's airplane (engine, propeller, fuel tank, wing, rudder, elevator, pilot, gear, gun) with its
// damage stages.
//
// The hub binds each part once to the armor of the same tag (`Initialize`). Every hit-point change of that armor
// selects a stage from `infos`: with the fraction f = hp / (hit points at binding), the stages whose
// `critical_value` >= f and (unless `b_continuingEffect`) that were not selected since the last repair qualify, and
// the LAST qualifying one in array order is selected (array order, not the thresholds, decides). Its index joins
// the pending set `LastIndex` and its handler runs by name on the engine's next timer pass, never inside the hit.
// Several changes may arrive before their handlers run; each handler takes exactly one pending index (or none, as
// its class says). A name the class lacks does nothing (the engine logs it). A table holds at most 64 stages.
//
// Each part class keeps its live instances and its factors in statics, registered with `PartStaticsReset`: they are
// reset by `Clear()` when the game scene ends and by the static-state reset between tests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "aircraft/components/AE_HitOnHP.h"
#include "aircraft/components/IResetState.h"
#include "aircraft/controllers/IFxManager.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/ArrayIndexes.h"
#include "foundation/common/PrefabInfo.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Fight::Armor {
class IArmor;
class ISimpleArmor;
}  // namespace Game::Fight::Armor

namespace Game::Airplane::Components {

class BaseComponent : public engine::Behaviour, public ::Game::Airplane::IResetState {
public:
    /// The handler name of "no stage".
    static constexpr const char* kEmptyFunction = "EMPTY_FUNCTION";

    /// Raised with a stage's template the first time the stage's effects run; the hub loads and places it.
    engine::Signal<Common::PrefabInfo&> onPrefabLoad;

    ::Game::Airplane::Params::AirplaneTagName ComponentTag() const { return _component_tag; }
    /// The bound armor, or nullptr (before binding, or once it is gone); valid within the caller's call.
    Fight::Armor::IArmor* Armor() const;
    const std::vector<AE_HitOnHP>& Infos() const { return infos; }
    bool ContinuingEffect() const { return b_continuingEffect; }
    /// The pending stage indexes.
    Common::ArrayIndexes& LastIndex() { return _lastIndex; }
    /// The last hit-point fraction (1 before any change and after a repair).
    float Percent() const { return _percent; }

    /// The repair: `BeforeResetState`, fraction 1, every stage selectable again, nothing pending,
    /// `AfterResetState`; true.
    bool ResetState() final;
    /// Whether the hub binds this part (false: the slot is switched off).
    virtual bool UseThisComponent() const { return true; }
    /// Hands this part's upgrade hit points to the armor's start-hit-point setter; most parts hand nothing.
    virtual void RequestHp(const std::function<void(std::int32_t)>& setStartHp) { (void)setStartHp; }
    /// Binds the armor (once, by the hub's wiring): the fraction's base becomes its hit points now and every
    /// hit-point change runs `ProcessHpChange`. The armor must be an IArmor (std::invalid_argument otherwise).
    virtual void Initialize(Fight::Armor::ISimpleArmor& armor);

    /// Selects a stage for `hp` and schedules its handler by name at zero delay.
    void ProcessHpChange(std::int32_t hp);
    /// The stage selection (see above): the selected stage's handler name, or "EMPTY_FUNCTION".
    std::string FindDamageAfterEffectFunction(std::int32_t hp);

    /// Applies stage `index`'s effects: its text, its effects, `action`, and its template the first time since the
    /// last repair. Index -1 (nothing pending) does nothing; another index outside the table is an error.
    void BaseCall(std::int32_t index, const std::function<void()>& action = {});
    /// The stage's pop-up text, when it has one.
    void CallTextInfo(std::int32_t index);
    /// Plays the stage's effects through the airplane's effects manager; `created` receives each effect object.
    /// True when the stage lists effects.
    bool CallFxEffects(std::int32_t index, const Controls::Controllers::IFxManager::EffectCreated& created = {});
    /// Raises `onPrefabLoad` with `info`.
    void PrefabLoadCall(Common::PrefabInfo& info);

    /// The handler of "no stage".
    void EMPTY_FUNCTION() {}

    /// Resets every part class's statics (the end of the game scene).
    static void Clear();

    WL_FIELDS(BaseComponent)
    WL_METHODS(BaseComponent, engine::Behaviour, WL_METHOD(BaseComponent, EMPTY_FUNCTION))

protected:
    /// Reports this part ready to the player hub; a class that sets up more does it first, then calls this.
    void Start() override;
    virtual void BeforeResetState() {}
    virtual void AfterResetState() {}

    /// The stage at `index` (std::out_of_range outside the table).
    AE_HitOnHP& Stage(std::int32_t index);

    // Designer fields.
    ::Game::Airplane::Params::AirplaneTagName _component_tag = ::Game::Airplane::Params::AirplaneTagName::Null;
    bool b_continuingEffect = false;
    std::vector<AE_HitOnHP> infos;

private:
    engine::Ref<engine::Component> armor_;
    engine::Signal<std::int32_t>::Id armorHandler_ = 0;
    Common::ArrayIndexes _lastIndex;
    float _percent = 1.0f;
    float _maxHp = 1.0f;
};

/// Registers the reset of a part class's statics, run by `BaseComponent::Clear()` and by the static-state reset.
/// Declare one at namespace scope in the class's source: `PartStaticsReset reset{[] { ... }};`.
struct PartStaticsReset {
    explicit PartStaticsReset(std::function<void()> reset);
};

}  // namespace Game::Airplane::Components

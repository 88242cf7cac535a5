#pragma once
// The single damage model of a computer-flown airplane: each hit-point change of its armor selects a stage from
// `infos` as the player's parts do (the last qualifying stage in array order that was not selected before) and runs
// its handler by name on the next timer pass; at once it hands the remaining share of hit points to the airplane's
// damage textures.
//
// `less_30` sets the airplane on fire and, with a roll above 0.7 (a 30 % chance), also loses the engine (`full_0`):
// the thrust falls to a tenth, the propellers stop and the fuel explodes.
#include <cstdint>
#include <string>
#include <vector>

#include "aircraft/components/AE_HitOnHP.h"
#include "aircraft/components/ISimpleComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/ArrayIndexes.h"

namespace engine {
class Animator;
}

namespace Game::Airplane::Controls::Controllers {
class SimpleAirplaneControlHelper;
}

namespace Game::Airplane::Components {

class SimpleComponent : public engine::Behaviour, public ISimpleComponent {
public:
    /// The roll above which `less_30` also loses the engine.
    static constexpr float kEngineLossRoll = 0.7f;
    /// The engine factor once the engine is lost.
    static constexpr float kLostEngineForce = 0.1f;

    void Initialize(Fight::Armor::ISimpleArmor& armor) override;

    /// The stage selection for `hp`: the selected stage's handler name, or "EMPTY_FUNCTION".
    std::string FindDamageAfterEffectFunction(std::int32_t hp);
    /// Selects a stage, schedules its handler and shows the damage textures for the new share.
    void ProcessHpChange(std::int32_t hp);

    const std::vector<AE_HitOnHP>& Infos() const { return infos; }
    float Percent() const { return _percent; }
    float MaxHp() const { return _maxHp; }
    const Common::ArrayIndexes& LastIndex() const { return _lastIndex; }

    void less_30();
    void full_0();
    void EMPTY_FUNCTION() {}

    WL_FIELDS(SimpleComponent)
    WL_METHODS(SimpleComponent, engine::Behaviour,
               WL_METHOD(SimpleComponent, less_30),
               WL_METHOD(SimpleComponent, full_0),
               WL_METHOD(SimpleComponent, EMPTY_FUNCTION))

protected:
    void Start() override;
    void OnDestroy() override;
    /// The roll of `less_30`: uniform in [0, 1].
    virtual float EngineLossRoll() const;

private:
    enum class PropellerState { Start, Stop };
    void SetPropellers(PropellerState state);
    Controls::Controllers::SimpleAirplaneControlHelper* Hub();

    // Designer fields.
    std::vector<AE_HitOnHP> infos;
    std::vector<engine::Ref<engine::Animator>> propellerAnimators;

    float _maxHp = 1.0f;
    float _percent = 1.0f;
    Common::ArrayIndexes _lastIndex;
    engine::Ref<Controls::Controllers::SimpleAirplaneControlHelper> _airplaneHelpController;
    engine::Ref<engine::Component> armor_;
    engine::Signal<std::int32_t>::Id armorHandler_ = 0;
};

}  // namespace Game::Airplane::Components

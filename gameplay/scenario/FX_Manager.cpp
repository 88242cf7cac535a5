/*
 * Starts an effect's asynchronous load at most once per type until ResetState clears the flags.
 */
#include "gameplay/scenario/FX_Manager.h"

#include "engine/scene/FieldCodec.h"
#include "foundation/common/AsyncLoader.h"

namespace Game::Scenario {

void FX_Manager::Invoke(FX_Types type, EffectCreated created) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= _calledEffects.size() || _calledEffects[index]) return;
    // Set before the load begins, so a second call while it is pending starts nothing. A type
    // without a template also counts as called.
    _calledEffects[index] = true;
    if (index >= effects.size()) return;
    Common::AsyncLoader::LoadAndInstantiate(
        [created = std::move(created)](engine::GameObject& instance) {
            if (created) created(instance);
        },
        effects[index], engine::Ref<engine::Object>(this));
}

bool FX_Manager::ResetState() {
    // Clears only the flags; loads already under way go on.
    _calledEffects.fill(false);
    return true;
}

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::FX_Manager, engine::Behaviour, effects)

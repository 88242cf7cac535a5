/*
 * Narrows trigger entries down to one onIntersect call per live tagged airplane, tracing each
 * collider to its body's object and remembering the reported ones in reported_.
 */
#include "gameplay/modes/AirplaneIntersectTrigger.h"

#include <algorithm>

#include "aircraft/armor/ISimpleArmor.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Modes {

void AirplaneIntersectTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    auto* body = other.attachedRigidbody();
    if (!body) return;
    engine::GameObject& airplane = body->gameObject();
    if (!airplane.CompareTag(kAirplaneTag)) return;
    auto* armor = airplane.GetComponentInChildren<Fight::Armor::ISimpleArmor>(true);
    // An airplane without armor counts as live and is reported.
    if (armor && armor->IsDestroyed()) return;
    // Entries whose object is gone are dropped first, so the list does not grow with every
    // airplane of the scene.
    std::erase_if(reported_, [](const engine::Ref<engine::GameObject>& seen) { return !seen.Get(); });
    const bool seen =
        std::any_of(reported_.begin(), reported_.end(),
                    [&](const engine::Ref<engine::GameObject>& known) { return known.Get() == &airplane; });
    if (seen) return;
    // Recorded before the signal, so an entry caused by a handler already finds the airplane
    // listed.
    reported_.emplace_back(&airplane);
    onIntersect(&airplane);
}

}  // namespace Game::Modes

WL_DEFINE_FIELDS(Game::Modes::AirplaneIntersectTrigger, Core::Singleton<Game::Modes::AirplaneIntersectTrigger>)

/*
 * Forwards armor requests to callbacks that the game scene installs, so the armor code need not
 * know the scene's classes. Each setter replaces the previous callback, and a request without one
 * does nothing.
 */
#include "aircraft/armor/ArmorSources.h"

#include <utility>

#include "engine/base/StaticState.h"

namespace Game::Fight::Armor {

namespace {

struct Sources {
    std::function<void(Common::RuntimeResource&)> hitSparks;
    std::function<void(::Game::Params::EnemyTags, std::int32_t)> destroyScore;
};

Sources& State() {
    // Created on first use, so it does not depend on the initialization order of other static
    // objects.
    static Sources sources;
    return sources;
}

// Drops both callbacks, so they have to be installed again after a reset.
engine::StaticReset reset{[] { State() = Sources{}; }};

}  // namespace

void ArmorSources::SetUpHitSpark(Common::RuntimeResource& resource) {
    if (State().hitSparks) State().hitSparks(resource);
}

void ArmorSources::SetHitSparks(std::function<void(Common::RuntimeResource&)> setUp) {
    State().hitSparks = std::move(setUp);
}

void ArmorSources::IncreaseDestroyScore(::Game::Params::EnemyTags tag, std::int32_t score) {
    if (State().destroyScore) State().destroyScore(tag, score);
}

void ArmorSources::SetDestroyScore(std::function<void(::Game::Params::EnemyTags, std::int32_t)> increase) {
    State().destroyScore = std::move(increase);
}

}  // namespace Game::Fight::Armor

/*
 * Routes three requests of the airplane's hub to callbacks kept in one shared state. Start
 * position and bomb restore are skipped when unset, while the reload effect falls back to a
 * packaged template.
 */
#include "aircraft/controllers/HubSources.h"

#include <utility>

#include "engine/base/StaticState.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace Game::Airplane::Controls::Controllers {

namespace {

struct Sources {
    std::function<void()> startPosition;
    std::function<void()> bombRestore;
    std::function<void()> reloadEffect;
};

Sources& State() {
    static Sources sources;
    return sources;
}

engine::StaticReset reset{[] { State() = Sources{}; }};

}  // namespace

void HubSources::StartPosition() {
    if (State().startPosition) State().startPosition();
}

void HubSources::SetStartPositionHandler(std::function<void()> handler) {
    State().startPosition = std::move(handler);
}

void HubSources::RestoreBombs() {
    if (State().bombRestore) State().bombRestore();
}

void HubSources::SetBombRestore(std::function<void()> restore) { State().bombRestore = std::move(restore); }

void HubSources::ShowReloadEffect() {
    // A set source replaces the default completely, so the template isn't even loaded.
    if (State().reloadEffect) {
        State().reloadEffect();
        return;
    }
    // A missing template is logged by the load.
    if (auto effect = engine::Resources::Load(kReloadTemplate)) engine::Instantiate(effect);
}

// Passing an empty function brings the default template back, since only a callable source counts
// as set.
void HubSources::SetReloadEffect(std::function<void()> show) { State().reloadEffect = std::move(show); }

}  // namespace Game::Airplane::Controls::Controllers

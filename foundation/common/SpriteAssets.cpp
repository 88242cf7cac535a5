/*
 * Loads sprites through the runtime's queue and counts, per name, the handles that hold them.
 * LoadAsync posts a closure that later reads the catalogue if needed, checks the name, takes the
 * hold and calls back; Release gives the hold back or cancels the waiting load. Copies of a handle
 * share one state, so releasing one releases them all. Posted work carries the catalogue's
 * generation and does nothing after a reset.
 */
#include "foundation/common/SpriteAssets.h"

#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/base/StaticState.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteCatalogue.h"

namespace Common {

// `succeeded` stays true after a release, which is why Succeeded() tests `released` as well.
// `completed` is also set for a load cancelled while it waited.
struct SpriteAssets::Handle::State {
    std::string name;
    Completed done;
    bool completed = false;
    bool succeeded = false;
    bool released = false;
};

namespace {

// A name has an entry in `holders` only while its count is above zero.
struct Catalogue {
    std::map<std::string, int, std::less<>> holders;
    int pending = 0;
    bool initializing = false;
    bool initialized = false;
    // Loads and initialisations posted before a reset complete as nothing.
    std::uint64_t generation = 0;
};

Catalogue& State() {
    static Catalogue catalogue;
    return catalogue;
}

const engine::StaticReset reset{[] {
    auto& catalogue = State();
    // The generation survives the reset, plus one. Restarting from 0 would let work posted in
    // generation 0 pass for current.
    const auto generation = catalogue.generation + 1;
    catalogue = Catalogue{};
    catalogue.generation = generation;
}};

void ReadCatalogue() {
    // Reading the names loads the catalogue file of the assets folder when there is one.
    (void)engine::SpriteCatalogue::Names();
    State().initialized = true;
    State().initializing = false;
}

}  // namespace

const std::string& SpriteAssets::Handle::name() const {
    static const std::string empty;
    return state_ ? state_->name : empty;
}
bool SpriteAssets::Handle::IsDone() const { return state_ && (state_->completed || state_->released); }
bool SpriteAssets::Handle::Succeeded() const { return state_ && state_->succeeded && !state_->released; }
bool SpriteAssets::Handle::IsReleased() const { return state_ && state_->released; }

void SpriteAssets::InitializeAsync() {
    auto& catalogue = State();
    if (catalogue.initialized || catalogue.initializing) return;
    catalogue.initializing = true;
    engine::Runtime::Current().Post([generation = catalogue.generation] {
        // A load that completed earlier in the queue may already have read the catalogue.
        if (generation != State().generation || State().initialized) return;
        ReadCatalogue();
    });
}

bool SpriteAssets::IsInitialized() { return State().initialized; }

SpriteAssets::Handle SpriteAssets::LoadAsync(std::string name, Completed done) {
    auto state = std::make_shared<Handle::State>();
    state->name = std::move(name);
    state->done = std::move(done);
    auto& catalogue = State();
    ++catalogue.pending;
    engine::Runtime::Current().Post([state, generation = catalogue.generation] {
        auto& current = State();
        // The reset has already zeroed `pending`, so counting down here would give -1. Such a
        // handle never calls back and is not done until it is released.
        if (generation != current.generation) return;
        --current.pending;
        state->completed = true;
        if (state->released) return;  // cancelled while loading: nobody holds it
        if (!current.initialized) ReadCatalogue();
        state->succeeded = engine::SpriteCatalogue::Check(state->name, "the sprite asset catalogue");
        // The hold is counted before the callback runs, so the callback may release its handle at
        // once.
        if (state->succeeded) ++current.holders[state->name];
        // Moved out first because a callback that releases its handle clears `state->done`, which
        // would otherwise destroy the function while it runs.
        auto done = std::move(state->done);
        if (done) done(Handle(state));
    });
    return Handle(std::move(state));
}

void SpriteAssets::Release(const Handle& handle) {
    auto* state = handle.state_.get();
    if (!state || state->released) return;
    state->released = true;
    state->done = nullptr;
    // A failed or still waiting load took no hold, so there is nothing to give back.
    if (!state->succeeded) return;
    auto& holders = State().holders;
    auto it = holders.find(state->name);
    if (it == holders.end()) return;  // held before a reset of the catalogue
    // With two holders the first release leaves 1; the second reaches 0 and removes the name.
    if (--it->second <= 0) holders.erase(it);
}

int SpriteAssets::ReferenceCount(std::string_view name) {
    const auto& holders = State().holders;
    auto it = holders.find(name);
    return it == holders.end() ? 0 : it->second;
}

int SpriteAssets::PendingCount() { return State().pending; }

}  // namespace Common

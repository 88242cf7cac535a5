/*
 * Connects short-lived trigger sources with the listeners that hold them, through two shared
 * signals. A source takes its id in Awake, announces itself in Start and signs off in OnDestroy.
 * Whoever handles the signals calls SaveSource and RemoveSource on the listeners, and Activate
 * then answers from the filled slots. Distances are measured along x only.
 */
#include "gameplay/levels/ExternalActivator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/StaticState.h"
#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Load {

namespace {
// A function-local static is built on first use, so connecting does not depend on the order in
// which translation units are initialised.
engine::Signal<int, ExternalActivator_SourceData>& CreateSignal() {
    static engine::Signal<int, ExternalActivator_SourceData> signal;
    return signal;
}
engine::Signal<int>& DestroySignal() {
    static engine::Signal<int> signal;
    return signal;
}
engine::StaticReset reset{[] {
    CreateSignal().DisconnectAll();
    DestroySignal().DisconnectAll();
}};
}  // namespace

engine::Signal<int, ExternalActivator_SourceData>& ExternalActivator_TriggerSource::onCreate() {
    return CreateSignal();
}
engine::Signal<int>& ExternalActivator_TriggerSource::onDestroy() { return DestroySignal(); }

// Set before Start raises the creation signal with it. Listeners treat id 0 as a free slot, so a
// source needs a nonzero id to be held.
void ExternalActivator_TriggerSource::Awake() { id = static_cast<int>(gameObject().GetInstanceID()); }

void ExternalActivator_TriggerSource::Start() {
    onCreate()(id, ExternalActivator_SourceData{engine::Ref<engine::Transform>(&transform()),
                                                engine::Ref<ExternalActivator_TriggerSource>(this)});
}

void ExternalActivator_TriggerSource::OnDestroy() { onDestroy()(id); }

void ExternalActivator_TriggerListener::SaveSource(int id, engine::Transform& transform,
                                                   ExternalActivator_TriggerSource& source, bool& success) {
    success = false;
    // Keeps the scan inside the array whatever was configured: 25 becomes 10, and -1 becomes 0,
    // which accepts nothing.
    const int count = std::clamp<int>(maxTriggerSources, 0, kMaxTriggerSources);
    int freeSlot = -1;
    // Scans on past the first free slot, because removals leave gaps: with ids 7, 0, 9, a second
    // offer of 9 must still be refused, while a new id 4 goes into slot 1.
    for (int i = 0; i < count; ++i) {
        if (sources[i].first == id) return;
        if (sources[i].first == 0 && freeSlot < 0) freeSlot = i;
    }
    if (freeSlot < 0) return;
    const float distance = std::abs(transform.position().x - this->transform().position().x);
    // A source exactly at the critical distance is accepted: with 30, a distance of 30 passes and
    // 45 is refused.
    if (source._critical_start_distance != 0.0f && source._critical_start_distance < distance) return;
    sources[freeSlot] = {id, ExternalActivator_SourceData{engine::Ref<engine::Transform>(&transform),
                                                          engine::Ref<ExternalActivator_TriggerSource>(&source)}};
    success = true;
}

void ExternalActivator_TriggerListener::RemoveSource(int id) {
    for (auto& slot : sources)
        if (slot.first == id) slot = {};
}

// Each source applies its own radius, with a strict limit: a source at x 100 with distance 15
// covers 114 but not 115. Slots whose references have expired are skipped.
bool ExternalActivator_TriggerListener::Activate(float x) const {
    for (const auto& [id, data] : sources) {
        if (id == 0) continue;
        const auto* position = data.position.Get();
        const auto* source = data.source.Get();
        if (position && source && std::abs(position->position().x - x) < source->_distance_activate) return true;
    }
    return false;
}

int ExternalActivator_TriggerListener::TakenSlots() const {
    int taken = 0;
    for (const auto& slot : sources) taken += slot.first != 0;
    return taken;
}

}  // namespace Game::Load

WL_DEFINE_FIELDS(Game::Load::ExternalActivator_TriggerSource, engine::Behaviour, _type, _distance_activate,
                 _critical_start_distance)
WL_DEFINE_FIELDS(Game::Load::ExternalActivator_TriggerListener, engine::Behaviour, maxTriggerSources, _type)

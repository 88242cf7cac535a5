/*
 * Switches the children of configured containers on and off by their x distance to the camera or
 * to a held trigger source. Start caches the children, adds listeners and begins a repeating tick;
 * each tick handles one slice of the containers, spreading the work over several ticks. Source
 * signals arrive separately and only change the listeners' slots, so their effect shows when a
 * container's slice next comes round. `sourceObjToContainer` records which containers accepted a
 * source, so its removal reaches exactly those.
 */
#include "gameplay/levels/RunTimeActivator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/scene/FieldCodec.h"

namespace Game::Load {

// A held source keeps the object on however far the camera is. Otherwise the limit is inclusive:
// with `x_delta` 50 and the camera at 100, an object at 150 is on and one at 151 is off.
bool ActivateData::Activate(const engine::Transform& position, float x) const {
    const float objectX = position.position().x;
    if (Activate::Params::Enable_ActivatorTrigger)
        if (const auto* held = listener.Get(); held && held->Activate(objectX)) return true;
    return std::abs(objectX - x) <= x_delta;
}

// Both settings are checked before anything is connected, so a failed start leaves no handlers
// behind. The step must be at least 1, as Slice would never end with 0.
void RunTimeActivator::Start() {
    if (updatesPerCycle_ <= 0)
        throw std::invalid_argument("updatesPerCicle is " + std::to_string(updatesPerCycle_) +
                                    "; it must be at least 1: " + Path());
    if (!m_camera.Get()) throw std::invalid_argument("The activator has no camera: " + Path());

    const engine::Ref<RunTimeActivator> self(this);
    createHandler_ =
        ExternalActivator_TriggerSource::onCreate().Connect([self](int id, const ExternalActivator_SourceData& data) {
            if (auto* activator = self.Get()) activator->OnSourceCreated(id, data);
        });
    destroyHandler_ = ExternalActivator_TriggerSource::onDestroy().Connect([self](int id) {
        if (auto* activator = self.Get()) activator->OnSourceDestroyed(id);
    });

    listenContainers.clear();
    for (std::size_t i = 0; i < objectContainers.size(); ++i) {
        auto& data = objectContainers[i];
        data.Objects.clear();
        auto* container = data.container.Get();
        if (!container) continue;
        // Only direct children are cached; deeper objects follow their parent, and children added
        // later are not managed.
        for (std::size_t c = 0; c < container->childCount(); ++c) data.Objects.emplace_back(container->child(c));
        if (data.listenerType == ExternalActivator_TriggerType::Null) continue;
        // The listener sits on the container itself, so a source's critical start distance is
        // measured from the container's position.
        auto* listener = container->AddComponent<ExternalActivator_TriggerListener>();
        listener->_type = data.listenerType;
        listener->maxTriggerSources = ExternalActivator_TriggerListener::kMaxTriggerSources;
        data.listener = engine::Ref<ExternalActivator_TriggerListener>(listener);
        listenContainers.push_back(static_cast<int>(i));
    }
    // Caps the number of slices at the number of containers: with 2 containers and a setting of 5,
    // the ticks alternate between 2 slices instead of spending 3 of 5 on nothing.
    maxModIndex = std::min(updatesPerCycle_, static_cast<int>(objectContainers.size()));
    InvokeRepeating("IUpdate", 0.0f, kPeriod);
}

void RunTimeActivator::OnDestroy() {
    ExternalActivator_TriggerSource::onCreate().Disconnect(createHandler_);
    ExternalActivator_TriggerSource::onDestroy().Disconnect(destroyHandler_);
}

void RunTimeActivator::IStopUpdate() { CancelInvoke("IUpdate"); }

// Takes every `updatesPerCycle_`-th container from `slot` on: 7 containers with a setting of 3
// split into 0, 3, 6, then 1, 4, then 2, 5, so no container is in two slices.
std::vector<int> RunTimeActivator::Slice(int slot) const {
    std::vector<int> out;
    for (int i = slot; i < static_cast<int>(objectContainers.size()); i += updatesPerCycle_) out.push_back(i);
    return out;
}

// Tells what the next tick will handle without advancing `index`.
std::vector<int> RunTimeActivator::NextSlice() const {
    if (objectContainers.empty() || maxModIndex <= 0) return {};
    return Slice((index + 1) % maxModIndex);
}

void RunTimeActivator::IUpdate() {
    if (objectContainers.empty() || maxModIndex <= 0) return;
    const auto* camera = m_camera.Get();
    if (!camera) return;
    // Advanced only after the camera check, so ticks without a camera do not skip a slice.
    index = (index + 1) % maxModIndex;
    const float x = camera->position().x;
    for (const int i : Slice(index)) {
        const auto& data = objectContainers[i];
        for (const auto& ref : data.Objects) {
            auto* object = ref.Get();
            if (!object) continue;
            const bool on = data.Activate(object->transform(), x);
            // SetActive is called only on a real change, so objects already in the right state are
            // left alone.
            if (on != object->activeSelf()) object->SetActive(on);
        }
    }
}

void RunTimeActivator::OnSourceCreated(int id, const ExternalActivator_SourceData& data) {
    for (const auto& [source, container] : sourceObjToContainer)
        if (source == id) return;
    auto* position = data.position.Get();
    auto* source = data.source.Get();
    if (!position || !source) return;
    // The source is offered to each container that listens for its type and may be held by
    // several, with one pair recorded per acceptance. Refused offers are not repeated later.
    for (const int i : listenContainers) {
        auto* listener = objectContainers[i].listener.Get();
        if (!listener || listener->_type != source->_type) continue;
        bool success = false;
        listener->SaveSource(id, *position, *source, success);
        if (success) sourceObjToContainer.emplace_back(id, i);
    }
}

void RunTimeActivator::OnSourceDestroyed(int id) {
    for (const auto& [source, container] : sourceObjToContainer)
        if (source == id)
            if (auto* listener = objectContainers[container].listener.Get()) listener->RemoveSource(id);
    // Erased only after the loop has used the pairs to free the slots. An id that no container
    // accepted matches nothing and changes nothing.
    std::erase_if(sourceObjToContainer, [id](const auto& pair) { return pair.first == id; });
}

}  // namespace Game::Load

// `Objects` and `listener` are left out of the record because Start fills them in.
WL_DEFINE_RECORD(Game::Load::ActivateData, Name, container, listenerType, x_delta)
WL_DEFINE_FIELDS(Game::Load::RunTimeActivator, engine::Behaviour, ("updatesPerCicle", updatesPerCycle_),
                 objectContainers, m_camera)

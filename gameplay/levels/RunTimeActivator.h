#pragma once
// Switches the objects of designer-defined containers on and off by their horizontal distance to the camera, a
// slice of the containers per tick: with `updatesPerCicle` u and n containers, tick k handles the containers
// k mod m, k mod m + u, k mod m + 2u, ... (m = min(u, n)), so every container is visited once in m ticks. An object
// must be on while |object x - camera x| <= its container's `x_delta`, or while a trigger source its container's
// listener holds keeps it on.
//
// The tick runs at start and then every 0.04 s of game time. `updatesPerCicle` of 0 or less and a missing camera
// are errors at start (nothing is scheduled).
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Reflection.h"
#include "gameplay/levels/ExternalActivator.h"

namespace Game::Load {

struct ActivateData {
    /// Designer label.
    std::string Name;
    engine::Ref<engine::GameObject> container;
    ExternalActivator_TriggerType listenerType = ExternalActivator_TriggerType::Null;
    /// World units: the activation distance.
    float x_delta = 0.0f;

    /// Whether an object at `position` must be on with the camera at `x`.
    bool Activate(const engine::Transform& position, float x) const;

    WL_FIELDS(ActivateData)

    /// The container's children at start.
    std::vector<engine::Ref<engine::GameObject>> Objects;
    engine::Ref<ExternalActivator_TriggerListener> listener;
};

class RunTimeActivator : public engine::Behaviour {
public:
    static constexpr float kPeriod = 0.04f;

    std::vector<ActivateData> objectContainers;
    engine::Ref<engine::Transform> m_camera;

    int UpdatesPerCycle() const { return updatesPerCycle_; }
    /// Read at start.
    void SetUpdatesPerCycle(int value) { updatesPerCycle_ = value; }
    /// The slot handled by the last tick.
    int Index() const { return index; }
    int MaxModIndex() const { return maxModIndex; }
    /// The containers handled by the next tick (positions in `objectContainers`).
    std::vector<int> NextSlice() const;

    void IUpdate();
    void IStopUpdate();

    WL_FIELDS(RunTimeActivator)
    WL_METHODS(RunTimeActivator, engine::Behaviour, WL_METHOD(RunTimeActivator, IUpdate))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSourceCreated(int id, const ExternalActivator_SourceData& data);
    void OnSourceDestroyed(int id);
    std::vector<int> Slice(int slot) const;

    int index = 0;
    int maxModIndex = 0;
    int updatesPerCycle_ = 10;
    std::vector<int> listenContainers;
    std::vector<std::pair<int, int>> sourceObjToContainer;
    engine::Signal<int, ExternalActivator_SourceData>::Id createHandler_ = 0;
    engine::Signal<int>::Id destroyHandler_ = 0;
};

}  // namespace Game::Load

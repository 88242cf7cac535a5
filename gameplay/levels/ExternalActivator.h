#pragma once
// Objects that keep streamed-in objects switched on around them while they live (a falling bomb): a trigger source
// announces itself when it starts and when it is destroyed; the containers that listen for its kind hold it in a
// fixed array of slots and keep on every object nearer to it than its activation distance.
//
// The source's id is its object's unique instance id. A listener refuses a source it already holds, a source when
// no slot is free, and a source farther from the container than its critical start distance (0: any distance).
#include <array>
#include <cstdint>
#include <utility>

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Reflection.h"

namespace Game::Load {

namespace Activate {
struct Params {
    /// Listeners take part in the activation.
    static constexpr bool Enable_ActivatorTrigger = true;
};
}  // namespace Activate

enum class ExternalActivator_TriggerType : std::int32_t { Null = 0, Bomb = 1 };
WL_ENUM(ExternalActivator_TriggerType, Null, Bomb)

class ExternalActivator_TriggerSource;

struct ExternalActivator_SourceData {
    engine::Ref<engine::Transform> position;
    engine::Ref<ExternalActivator_TriggerSource> source;
};

class ExternalActivator_TriggerSource : public engine::Behaviour {
public:
    /// Raised when a source starts, with its id and data.
    static engine::Signal<int, ExternalActivator_SourceData>& onCreate();
    /// Raised with its id when a source is destroyed.
    static engine::Signal<int>& onDestroy();

    ExternalActivator_TriggerType _type = ExternalActivator_TriggerType::Bomb;
    /// World units: objects nearer than this stay on.
    float _distance_activate = 0.0f;
    /// World units: the greatest distance from a container at which the source may register with it (0: any).
    float _critical_start_distance = 0.0f;

    int Id() const { return id; }

    WL_FIELDS(ExternalActivator_TriggerSource)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int id = 0;
};

class ExternalActivator_TriggerListener : public engine::Behaviour {
public:
    static constexpr std::int16_t kMaxTriggerSources = 10;

    std::int16_t maxTriggerSources = kMaxTriggerSources;
    ExternalActivator_TriggerType _type = ExternalActivator_TriggerType::Null;

    /// Takes the source into the first free slot; `success` tells whether it was accepted.
    void SaveSource(int id, engine::Transform& transform, ExternalActivator_TriggerSource& source, bool& success);
    /// Frees the slot holding `id`.
    void RemoveSource(int id);
    /// True when some held source lies nearer to `x` than its activation distance.
    bool Activate(float x) const;
    /// Slots taken.
    int TakenSlots() const;

    WL_FIELDS(ExternalActivator_TriggerListener)

private:
    /// A slot with id 0 is free.
    std::array<std::pair<int, ExternalActivator_SourceData>, kMaxTriggerSources> sources{};
};

}  // namespace Game::Load

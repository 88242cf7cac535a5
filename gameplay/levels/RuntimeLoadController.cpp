/*
 * Moves each chunk entry through a small cycle: an entry without an instance can begin a load, the
 * load's callback fills in the instance, and a later tick destroys it. Start adopts children
 * already in the scene before it schedules the tick, so the first tick does not load them a second
 * time. An entry is addressed by its index across the asynchronous load, so `levelsToLoad` must
 * not shrink or be reordered while a load is in flight.
 */
#include "gameplay/levels/RuntimeLoadController.h"

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "foundation/common/AsyncLoader.h"
#include "foundation/common/PrefabInfo.h"

namespace Game::Load {

std::string LoadData::LoadPath() const { return "Levels/" + Common::PrefabInfo::TemplateName(level); }

void RuntimeLoadController::Start() {
    if (!airplane.Get()) throw std::invalid_argument("The streaming controller has no tracked object: " + Path());
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject* child = gameObject().child(i);
        for (auto& data : levelsToLoad) {
            if (data.obj_name != child->name()) continue;
            child->set_name(data.obj_name);
            child->set_tag(kChunkTag);
            data.currentInstance = engine::Ref<engine::GameObject>(child);
            break;
        }
    }
    InvokeRepeating("IUpdate", 0.0f, kPeriod);
}

void RuntimeLoadController::IStopUpdate() { CancelInvoke("IUpdate"); }

void RuntimeLoadController::IUpdate() {
    const auto* tracked = airplane.Get();
    if (!tracked) return;
    const float x = tracked->position().x;
    const bool forward = tracked->right().x >= 0.0f;
    for (std::size_t i = 0; i < levelsToLoad.size(); ++i) {
        auto& data = levelsToLoad[i];
        if (auto* instance = data.currentInstance.Get()) {
            // With x_load 100, x_remove 300 and x_delta 20, forward flight loads for x from 80 to
            // 100 and removes above 300 up to 320. Backward flight loads from 300 to 320 and
            // removes from 80 to just under 100.
            const bool remove = forward ? x > data.x_remove && x - data.x_remove <= data.x_delta
                                        : x < data.x_load && data.x_load - x <= data.x_delta;
            if (remove) {
                engine::Runtime::Current().Destroy(instance);
                data.currentInstance = {};
            }
            continue;
        }
        if (data.loading || data.failed) continue;
        const bool load = forward ? x <= data.x_load && data.x_load - x <= data.x_delta
                                  : x >= data.x_remove && x - data.x_remove <= data.x_delta;
        if (load) BeginLoad(i);
    }
}

void RuntimeLoadController::BeginLoad(std::size_t index) {
    // Set before the request, so that a callback arriving before Load returns still leaves the
    // flag cleared.
    levelsToLoad[index].loading = true;
    const engine::Ref<RuntimeLoadController> self(this);
    Common::AsyncLoader(
        [self, index](engine::TemplatePtr loaded) {
            if (auto* controller = self.Get()) controller->OnChunkLoaded(index, loaded);
        },
        engine::Ref<engine::Object>(this))
        .Load(levelsToLoad[index].LoadPath());
}

void RuntimeLoadController::OnChunkLoaded(std::size_t index, const engine::TemplatePtr& loaded) {
    if (gameObject().IsDestroyRequested()) return;
    auto& data = levelsToLoad[index];
    data.loading = false;
    if (!loaded) {
        data.failed = true;
        engine::Log::Error("No level chunk at " + data.LoadPath() + " for " + Path());
        return;
    }
    engine::GameObject* instance =
        engine::Instantiate(loaded, data.loadposition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &gameObject());
    instance->set_name(data.obj_name);
    instance->set_tag(kChunkTag);
    data.currentInstance = engine::Ref<engine::GameObject>(instance);
}

}  // namespace Game::Load

// Holds the designer's fields only; `currentInstance`, `loading` and `failed` are run-time state
// and stay out of the list.
WL_DEFINE_RECORD(Game::Load::LoadData, loadposition, x_load, x_remove, x_delta, level, obj_name)
WL_DEFINE_FIELDS(Game::Load::RuntimeLoadController, engine::Behaviour, airplane, levelsToLoad)

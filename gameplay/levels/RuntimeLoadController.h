#pragma once
// Streams whole level chunks by the tracked object's horizontal position: a chunk's template ("Levels/" + its name)
// is loaded when the tracked object comes within the chunk's band of its load line, and its instance is destroyed
// once the object has passed the removal line by no more than the band. Flying backwards (the object's right axis
// pointing left) swaps the lines. An object that jumps past a whole band neither loads nor removes the chunk, so
// bands are wider than any jump a relaunch makes.
//
// The tick runs at start and then every 0.02 s of game time. A chunk whose load is in flight is not asked for
// again; a load that completes after the chunk was passed still creates the instance (the next tick may remove it);
// one that completes after the controller was destroyed does nothing. A chunk template missing at its path is
// logged once and not asked for again. The tracked object must be set: a missing one is an error at start.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Template.h"

namespace Game::Load {

struct LoadData {
    /// World position of the chunk's instance.
    glm::vec3 loadposition{0.0f};
    /// World x of the load line and the removal line, and the width of the band in which each acts (world units).
    float x_load = 0.0f;
    float x_remove = 0.0f;
    float x_delta = 0.0f;
    /// The chunk template; its name gives the load path "Levels/<name>".
    engine::TemplateRef level;
    /// The instance's name (a child of the controller with this name is adopted at start).
    std::string obj_name;

    /// The live instance, or nullptr.
    engine::GameObject* CurrentInstance() const { return currentInstance.Get(); }
    /// "Levels/" + the template's name.
    std::string LoadPath() const;

    WL_FIELDS(LoadData)

    engine::Ref<engine::GameObject> currentInstance;
    bool loading = false;
    bool failed = false;
};

class RuntimeLoadController : public engine::Behaviour {
public:
    static constexpr const char* kChunkTag = "numLevel";
    static constexpr float kPeriod = 0.02f;

    /// The tracked object (the camera rig).
    engine::Ref<engine::Transform> airplane;
    std::vector<LoadData> levelsToLoad;

    /// One streaming tick.
    void IUpdate();
    /// Cancels the repeating tick.
    void IStopUpdate();

    WL_FIELDS(RuntimeLoadController)
    WL_METHODS(RuntimeLoadController, engine::Behaviour, WL_METHOD(RuntimeLoadController, IUpdate))

protected:
    void Start() override;

private:
    void BeginLoad(std::size_t index);
    void OnChunkLoaded(std::size_t index, const engine::TemplatePtr& loaded);
};

}  // namespace Game::Load

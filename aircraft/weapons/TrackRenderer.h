#pragma once
// A shooter's pool of tracer lines, made once and reused: each shot moves the line that was shot longest ago
// (smallest `timeCreate`, the first one on a tie), so no tracer object is created while firing.
//
// `Create` makes the pool from the packaged template "Objects/" + the name of `prefub` (loaded at once): one switched
// off instance per entry under the shooter, named "fire_renderer_{i}", with both points at zero. A pool already
// made is kept: a shooter set up twice still has one pool. A size of 0 or less is an error naming the shooter, and
// the pool stays empty (its shots draw nothing).
//
// While firing the pool is active; `DeactivateReady` clears the lines older than a tracer's lifetime and, once the
// pool is no longer active, switches them off too, answering true when none is on any more.
#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Weapons {

class TrackRenderer {
public:
    using Points = std::array<glm::vec3, 2>;

    struct TrackInfo {
        engine::Ref<engine::GameObject> go;
        engine::Ref<engine::LineRenderer> renderer;
        engine::Ref<engine::Animation> animaton;
        /// Game time of the line's last shot (s).
        float timeCreate = 0.0f;
    };

    /// The designer's tracer object; the pool loads the template of its name from "Objects/".
    engine::TemplateRef prefub;

    /// See above; `shooterPath` names the shooter in the error of an empty pool.
    void Create(int size, engine::GameObject& parent, const std::string& shooterPath);
    bool IsCreated() const { return created_; }
    /// The oldest line takes `arr` (world points) and `fireTime` (game time, s) and plays its animation.
    void SetPositions(const Points& arr, float fireTime);
    /// Every line on, with `timeCreate` 0; the pool is active.
    void ActivateAll();
    /// The pool is no longer active (its lines stay until `DeactivateReady` clears them).
    void DeactivateAll() { _isActive = false; }
    /// At the current game time t: every line that is on with t - `timeCreate` >= `t_hitAlive` gets both points at
    /// zero. While active: false. Otherwise those lines are switched off as well; true when no line is on any more.
    bool DeactivateReady(float t_hitAlive);

    bool IsActive() const { return _isActive; }
    const std::vector<TrackInfo>& Infos() const { return infos; }

    WL_FIELDS(TrackRenderer)

private:
    std::vector<TrackInfo> infos;
    bool _isActive = false;
    bool created_ = false;
};

}  // namespace Game::Airplane::Weapons

/*
 * Places the airplane each frame from its animator's progress. Update finds the path named after
 * the current state of layer 0, Sample turns the elapsed share into a pose, and the transform
 * takes it. Sample walks the keys in order, so Start reports paths whose keys are out of order.
 */
#include "aircraft/controllers/TutorFlightPath.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Controls::Controllers {

// Finds the first key at or after `time` and blends from the one before it. With keys at 0.2 (x 0)
// and 0.6 (x 10), time 0.3 gives t = 0.1 / 0.4 = 0.25 and x 2.5. No keys give a default Key.
TutorFlightPath::Key TutorFlightPath::Sample(const StatePath& path, float time) {
    if (path.keys.empty()) return {};
    if (time <= path.keys.front().time) return path.keys.front();
    for (std::size_t i = 1; i < path.keys.size(); ++i) {
        const Key& from = path.keys[i - 1];
        const Key& to = path.keys[i];
        if (time > to.time) continue;
        const float span = to.time - from.time;
        const float t = span > 0.0f ? (time - from.time) / span : 1.0f;
        return {time, from.position + (to.position - from.position) * t, engine::Mathf::Lerp(from.euler, to.euler, t)};
    }
    return path.keys.back();
}

void TutorFlightPath::Start() {
    for (const auto& path : paths) {
        // Keys with equal times pass this check and make a jump: that exact time yields the
        // earlier key, any later time starts from the second.
        const bool ordered = std::is_sorted(path.keys.begin(), path.keys.end(),
                                            [](const Key& a, const Key& b) { return a.time < b.time; });
        if (!ordered) engine::Log::Error("The keys of the path of " + path.state + " are not in time order: " + Path());
    }
}

void TutorFlightPath::Update() {
    const auto* anim = animator.Get();
    if (!anim || !anim->isInitialized()) return;
    const engine::AnimatorStateInfo state = anim->GetCurrentAnimatorStateInfo(0);
    const auto path = std::find_if(paths.begin(), paths.end(), [&state](const StatePath& p) { return state.IsName(p.state); });
    if (path == paths.end() || path->keys.empty()) return;
    // The clamp holds the last pose when the state's time runs past 1, for example 1.7 in a
    // looping state.
    const Key pose = Sample(*path, std::clamp(state.normalizedTime, 0.0f, 1.0f));
    transform().set_position({pose.position.x, pose.position.y, 0.0f});
    transform().set_eulerAngles({0.0f, 0.0f, pose.euler});
}

}  // namespace Game::Airplane::Controls::Controllers

WL_DEFINE_RECORD(Game::Airplane::Controls::Controllers::TutorFlightPath::Key, time, position, euler)
WL_DEFINE_RECORD(Game::Airplane::Controls::Controllers::TutorFlightPath::StatePath, state, keys)
WL_DEFINE_FIELDS(Game::Airplane::Controls::Controllers::TutorFlightPath, engine::Behaviour, animator, paths)

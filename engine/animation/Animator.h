#pragma once
// Runs the state machine of an AnimatorController on game time: one current state per layer, its time, the
// parameters, and the state behaviours' callbacks. Nothing is animated headless; the states are what a front end
// would show, and what game code waits on (`GetCurrentAnimatorStateInfo(0).length`).
//
// Evaluation: once per frame in the animator's Update (scaled time; unscaled with `updateMode` UnscaledTime), or on
// request with `Update(deltaTime)`. Per layer: a state entered by the previous evaluation (or the default state after
// enabling or `Rebind`) gets OnStateEnter first; then its time advances by deltaTime x `speed` x the state's speed;
// then at most one transition is taken (any-state transitions first, then the state's own, in list order), giving
// OnStateExit to the old state's behaviours and OnStateEnter to the new one's; otherwise OnStateUpdate. Transitions
// are tested even at speed 0 (a trigger still switches a paused animator; exit times do not pass).
//
// Parameter changes (`SetTrigger`, ...) take effect at the next evaluation, so the state info read right after
// `SetTrigger` is still the old state's. A trigger stays set until a transition consumes it or ResetTrigger.
// An unknown parameter name logs a warning. Disabling keeps the state unless `keepAnimatorStateOnDisable` is off
// (the default), in which case enabling starts again from the default states with default parameters.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"

namespace engine {

/// The state a layer is in.
struct AnimatorStateInfo {
    /// StringToHash("<layer name>.<state name>").
    int fullPathHash = 0;
    /// StringToHash("<state name>").
    int shortNameHash = 0;
    int tagHash = 0;
    /// Cycles since the state was entered (1 = one length).
    float normalizedTime = 0.0f;
    /// Seconds of one cycle at the state's speed.
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    /// True for the state's name or "<layer>.<state>".
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

class Animator : public Behaviour {
public:
    enum class UpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
    WL_NESTED_ENUM(UpdateMode, Normal, AnimatePhysics, UnscaledTime)

    AssetRef<AnimatorController> controller;
    float speed = 1.0f;
    UpdateMode updateMode = UpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    /// The id of a name (CRC-32 of its UTF-8 bytes), as used by the *Hash overloads.
    static int StringToHash(std::string_view name);

    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    bool HasParameter(std::string_view name) const;

    /// Switches the layer (all layers for -1: the first layer having the state) to the state at the next
    /// evaluation, at `normalizedTime`. An unknown state logs a warning.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);

    /// The current state of a layer; an error log and an empty info for a layer that does not exist.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The current state's name ("" for a layer that does not exist).
    std::string currentStateName(int layer) const;
    int layerCount() const;
    bool isInitialized() const { return bound_ != nullptr; }

    /// Back to the default states and parameters (behaviour instances are kept).
    void Rebind();
    /// Evaluates now by `deltaTime` seconds (0: take due transitions and enter callbacks only).
    void Update(float deltaTime);

    /// This animator's behaviour instances of type T, by layer and state order.
    template <typename T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& layer : layers_)
            for (const auto& state : layer.behaviours)
                for (const auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetBehaviour() const {
        auto all = GetBehaviours<T>();
        return all.empty() ? nullptr : all.front();
    }

    WL_FIELDS(Animator)

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct LayerState {
        int state = -1;
        float time = 0.0f;  // seconds at speed 1 x state speed
        bool pendingEnter = true;
        int pendingPlay = -1;
        float pendingPlayTime = 0.0f;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
    };
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    bool Bind();
    void ResetStates();
    int ParameterIndex(std::string_view name, AnimatorControllerParameterType type, bool warn) const;
    int ParameterIndex(int id, AnimatorControllerParameterType type, bool warn) const;
    void SetParameter(int index, float f, int i, bool b);
    bool Holds(const AnimatorCondition& condition) const;
    bool Takes(const AnimatorStateTransition& t, const AnimatorState& state, float before, float after) const;
    void Consume(const AnimatorStateTransition& t);
    AnimatorStateInfo Info(int layer) const;
    void Enter(int layer);
    void Exit(int layer);
    void Step(int layer, float deltaTime);

    std::shared_ptr<AnimatorController> bound_;
    std::vector<LayerState> layers_;
    std::vector<ParameterValue> values_;
    bool evaluating_ = false;
};

}  // namespace engine

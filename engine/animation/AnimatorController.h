#pragma once
// The designer data of an animator: parameters and layers of states with transitions. A data asset
// (`assets/data/<Name>.json`, referenced as {"asset": "<Name>"}), shared by every animator that uses it.
//
//   {"parameters": [{"name": "Play", "type": "Trigger"}, {"name": "Speed", "type": "Float", "defaultFloat": 1}],
//    "layers": [{"name": "Base Layer", "defaultState": "Idle",
//                "states": [{"name": "Idle", "length": 1, "loop": true,
//                            "transitions": [{"destinationState": "Show",
//                                             "conditions": [{"mode": "If", "parameter": "Play"}]}]},
//                           {"name": "Show", "length": 0.5,
//                            "behaviours": [{"type": "Game::TutorStateHandler", "currentStateIndex": 2}],
//                            "transitions": [{"destinationState": "Idle", "hasExitTime": true, "exitTime": 1}]}],
//                "anyStateTransitions": []}]}
//
// A state without a clip still has a length (default 1 s). Transitions are instant (nothing is blended headless);
// `duration` is kept for a front end.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Reflection.h"

namespace engine {

class StateMachineBehaviour;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
WL_ENUM(AnimatorControllerParameterType, Float, Int, Bool, Trigger)

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    WL_FIELDS(AnimatorControllerParameter)
};

/// If / IfNot: a bool or trigger is set / not set. Greater / Less: a float or int against `threshold`.
/// Equals / NotEqual: an int against `threshold`.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
WL_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    WL_FIELDS(AnimatorCondition)
};

/// Taken when every condition holds and, with `hasExitTime`, the state's normalized time reached `exitTime`
/// (for a looping state: crossed it in any cycle). The triggers it tests are consumed.
struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    /// For transitions from any state: whether it may restart the state it leaves.
    bool canTransitionToSelf = true;
    WL_FIELDS(AnimatorStateTransition)
};

/// A state behaviour of the data: its registered type and its fields, read into a prototype at load.
struct StateBehaviourSpec {
    std::string type;
    std::shared_ptr<const StateMachineBehaviour> prototype;
};

template <>
struct ValueCodec<StateBehaviourSpec> {
    static void Read(StateBehaviourSpec& value, const Json& json, ReadContext& context);
    static void Write(const StateBehaviourSpec& value, Json& json, WriteContext& context);
};

struct AnimatorState {
    std::string name;
    /// Seconds of one cycle at speed 1.
    float length = 1.0f;
    float speed = 1.0f;
    bool loop = false;
    std::string tag;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<StateBehaviourSpec> behaviours;
    WL_FIELDS(AnimatorState)
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    /// Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    WL_FIELDS(AnimatorControllerLayer)
};

struct AnimatorController {
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    /// Problems of the data (unknown states or parameters, a state list that is empty, a transition that can
    /// never be taken), one text each; empty when the controller is sound.
    std::vector<std::string> Validate() const;
    int FindState(int layer, std::string_view name) const;
    int FindParameter(std::string_view name) const;

    WL_FIELDS(AnimatorController)
};

}  // namespace engine

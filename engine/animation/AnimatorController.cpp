/*
 * Looks up states and parameters by name for the animator and checks the controller data for names
 * that lead nowhere. Both lookups return a list index or -1, and Validate uses these same lookups,
 * so what it reports as unknown is what the animator will fail to find. Nothing here changes the
 * data, which several animators may share.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/scene/FieldCodec.h"

namespace engine {
namespace {

// Builds the start of a problem text, such as: layer "Base Layer", state "Idle". A null state
// names the layer alone.
std::string Where(const AnimatorControllerLayer& layer, const AnimatorState* state) {
    return "layer \"" + layer.name + "\"" + (state ? ", state \"" + state->name + "\"" : std::string());
}

}  // namespace

// Names must match exactly, and of two states with the same name the first is found.
int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> problems;
    // Destinations are looked up in the transition's own layer, so a state that exists only in
    // another layer is reported as unknown.
    auto checkTransition = [&](int layer, const AnimatorStateTransition& t, const std::string& where) {
        if (FindState(layer, t.destinationState) < 0)
            problems.push_back(where + ": transition to unknown state \"" + t.destinationState + "\"");
        // The same test as in Animator::Takes, which refuses such a transition; change both
        // together.
        if (t.conditions.empty() && !t.hasExitTime)
            problems.push_back(where + ": transition to \"" + t.destinationState +
                               "\" has neither conditions nor an exit time and is never taken");
        for (const auto& c : t.conditions)
            if (FindParameter(c.parameter) < 0)
                problems.push_back(where + ": condition on unknown parameter \"" + c.parameter + "\"");
    };
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const auto& layer = layers[l];
        const int li = static_cast<int>(l);
        // Such a layer can still be bound: the animator gives it state -1 and skips it.
        if (layer.states.empty()) problems.push_back(Where(layer, nullptr) + " has no states");
        // An empty default is valid and means the first state; an unknown one is reported, and the
        // animator then falls back to the first state too.
        if (!layer.defaultState.empty() && FindState(li, layer.defaultState) < 0)
            problems.push_back(Where(layer, nullptr) + ": unknown default state \"" + layer.defaultState + "\"");
        for (const auto& t : layer.anyStateTransitions) checkTransition(li, t, Where(layer, nullptr) + ", any state");
        for (const auto& state : layer.states)
            for (const auto& t : state.transitions) checkTransition(li, t, Where(layer, &state));
    }
    return problems;
}

}  // namespace engine

// The names listed in these records are the struct members. StateBehaviourSpec has no record
// because its fields depend on the type named in the data; its ValueCodec handles them.
WL_DEFINE_RECORD(engine::AnimatorControllerParameter, name, type, defaultFloat, defaultInt, defaultBool)
WL_DEFINE_RECORD(engine::AnimatorCondition, mode, parameter, threshold)
WL_DEFINE_RECORD(engine::AnimatorStateTransition, destinationState, conditions, hasExitTime, exitTime, duration, canTransitionToSelf)
WL_DEFINE_RECORD(engine::AnimatorState, name, length, speed, loop, tag, transitions, behaviours)
WL_DEFINE_RECORD(engine::AnimatorControllerLayer, name, defaultState, states, anyStateTransitions)
WL_DEFINE_RECORD(engine::AnimatorController, parameters, layers)

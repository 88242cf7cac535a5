/*
 * Plays the states of a shared AnimatorController for one game object, keeping what changes at run
 * time in its own layers_ and values_. Bind ties these to the controller and runs ahead of each
 * setter, Play and evaluation, so they work before the first frame and follow a swapped
 * controller. Setters and Play only store requests; Update(float) walks the layers, and Step turns
 * the requests and elapsed time into state changes and callbacks. Both vectors run parallel to the
 * controller's lists, so an index from FindState or FindParameter fits them only while bound_ is
 * the controller it came from.
 */
#include "engine/animation/Animator.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
namespace {

using ParamType = AnimatorControllerParameterType;

// Builds the byte-wise lookup table of the reflected CRC-32 (polynomial 0xEDB88320): each entry is
// its index after eight single-bit steps, so StringToHash needs one lookup per byte.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kCrcTable = MakeCrcTable();

// Turns seconds into cycles: 0.25 s of a 0.5 s state is 0.5. The result is not capped at 1. A
// length of zero counts as one finished cycle, which avoids dividing by zero.
float Normalized(const AnimatorState& state, float time) { return state.length > 0.0f ? time / state.length : 1.0f; }

/// Clears the flag when the evaluation ends, also by an exception.
struct Evaluating {
    // The destructor sets false instead of restoring the earlier value, so scopes must not nest;
    // Update(float) ensures this by returning early while the flag is set.
    explicit Evaluating(bool& flag) : flag_(flag) { flag_ = true; }
    ~Evaluating() { flag_ = false; }
    bool& flag_;
};

}  // namespace

// The unsigned CRC is returned as int, so about half of the ids are negative: "123456789" gives
// 0xCBF43926, which is -873187034. Test ids for equality only, and do not use a negative value to
// mean "no id".
int Animator::StringToHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : name) crc = kCrcTable[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

// ---------------------------------------------------------------- binding

bool Animator::Bind() {
    // Compares pointers, so a call costs little when the controller has not changed.
    const std::shared_ptr<AnimatorController>& wanted = controller.shared();
    if (wanted == bound_) return bound_ != nullptr;
    // Step, Enter and Exit hold references into layers_ and bound_ while callbacks run; rebuilding
    // here would leave these dangling.
    if (evaluating_) return bound_ != nullptr;  // a behaviour swapped the controller: next evaluation
    bound_ = wanted;
    layers_.clear();
    values_.clear();
    if (!bound_) return false;
    // Problems are logged but do not stop the binding, so the evaluation has to cope with unknown
    // names: FindState and FindParameter give -1 and the callers skip them.
    for (const auto& problem : bound_->Validate())
        Log::Error("Animator controller \"" + controller.name() + "\" on " + gameObject().Path() + ": " + problem);
    layers_.resize(bound_->layers.size());
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const auto& states = bound_->layers[l].states;
        layers_[l].behaviours.resize(states.size());
        // The controller is shared between animators, so each animator gets its own copies and can
        // keep state in them. Entries without a prototype, or of a type Clone cannot copy, are
        // left out.
        for (std::size_t s = 0; s < states.size(); ++s)
            for (const auto& entry : states[s].behaviours)
                if (entry.prototype)
                    if (auto copy = StateMachineBehaviourRegistry::Clone(*entry.prototype))
                        layers_[l].behaviours[s].push_back(std::move(copy));
    }
    // Has to come last: Rebind needs bound_ set, and ResetStates walks the layers_ sized above.
    Rebind();
    return true;
}

void Animator::ResetStates() {
    if (!bound_) return;
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const auto& layer = bound_->layers[l];
        auto& state = layers_[l];
        // An empty or unknown default name ends at state 0; a layer without states gets -1, which
        // Step skips.
        const int index = layer.defaultState.empty() ? 0 : bound_->FindState(static_cast<int>(l), layer.defaultState);
        state.state = layer.states.empty() ? -1 : (index < 0 ? 0 : index);
        state.time = 0.0f;
        // OnStateEnter is left to the next evaluation, and the state being dropped gets no
        // OnStateExit. A Play still waiting is discarded with it.
        state.pendingEnter = true;
        state.pendingPlay = -1;
    }
}

void Animator::Rebind() {
    // Bind calls Rebind again once a controller is bound, and returns false before that without
    // one, so the mutual call ends.
    if (!bound_) {
        Bind();
        return;
    }
    values_.assign(bound_->parameters.size(), {});
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const auto& p = bound_->parameters[i];
        // All three slots are filled, but only the one matching the parameter's type is read. A
        // trigger uses the bool slot, so defaultBool can make it start set.
        values_[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    ResetStates();
}

void Animator::OnEnable() {
    // Must be read before Bind, which updates bound_. A fresh binding has already reset
    // everything, so only a controller that was bound before needs the extra Rebind.
    const bool wasBound = bound_ != nullptr && bound_ == controller.shared();
    if (Bind() && wasBound && !keepAnimatorStateOnDisable) Rebind();
}

// ---------------------------------------------------------------- parameters

int Animator::ParameterIndex(std::string_view name, ParamType type, bool warn) const {
    if (!bound_) {
        if (warn) Log::Warning("Animator on " + gameObject().Path() + " has no controller");
        return -1;
    }
    const int index = bound_->FindParameter(name);
    // A wrong type is refused like a missing name, so SetBool on a Trigger parameter changes
    // nothing and logs a warning.
    if (index < 0 || bound_->parameters[static_cast<std::size_t>(index)].type != type) {
        if (warn)
            Log::Warning("Animator on " + gameObject().Path() + ": parameter \"" + std::string(name) +
                         (index < 0 ? "\" does not exist" : "\" is of another type"));
        return -1;
    }
    return index;
}

// Hashes the parameter names in turn until one matches, then goes through the name overload for
// the type check. An id is therefore no faster than a name here.
int Animator::ParameterIndex(int id, ParamType type, bool warn) const {
    if (bound_)
        for (const auto& p : bound_->parameters)
            if (StringToHash(p.name) == id) return ParameterIndex(p.name, type, warn);
    if (warn)
        Log::Warning("Animator on " + gameObject().Path() + ": parameter id " + std::to_string(id) +
                     " does not exist");
    return -1;
}

void Animator::SetParameter(int index, float f, int i, bool b) {
    // A failed lookup arrives as -1, which makes the setters do nothing after their warning.
    if (index < 0) return;
    values_[static_cast<std::size_t>(index)] = {f, i, b};
}

// Bind has to run before the lookup, since it may replace values_ and the index must belong to the
// new list. The other setters follow the same order.
void Animator::SetTrigger(std::string_view name) {
    Bind();
    SetParameter(ParameterIndex(name, ParamType::Trigger, true), 0.0f, 0, true);
}
void Animator::SetTrigger(int id) {
    Bind();
    SetParameter(ParameterIndex(id, ParamType::Trigger, true), 0.0f, 0, true);
}
void Animator::ResetTrigger(std::string_view name) {
    Bind();
    SetParameter(ParameterIndex(name, ParamType::Trigger, true), 0.0f, 0, false);
}
void Animator::ResetTrigger(int id) {
    Bind();
    SetParameter(ParameterIndex(id, ParamType::Trigger, true), 0.0f, 0, false);
}
void Animator::SetBool(std::string_view name, bool value) {
    Bind();
    SetParameter(ParameterIndex(name, ParamType::Bool, true), 0.0f, 0, value);
}
void Animator::SetBool(int id, bool value) {
    Bind();
    SetParameter(ParameterIndex(id, ParamType::Bool, true), 0.0f, 0, value);
}
// The getters are const and do not bind: before the first binding they warn and return false or
// zero, and after a controller swap they read the old values until a setter, Play or Update
// rebinds.
bool Animator::GetBool(std::string_view name) const {
    const int i = ParameterIndex(name, ParamType::Bool, true);
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}
bool Animator::GetBool(int id) const {
    const int i = ParameterIndex(id, ParamType::Bool, true);
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}
void Animator::SetFloat(std::string_view name, float value) {
    Bind();
    SetParameter(ParameterIndex(name, ParamType::Float, true), value, 0, false);
}
void Animator::SetFloat(int id, float value) {
    Bind();
    SetParameter(ParameterIndex(id, ParamType::Float, true), value, 0, false);
}
float Animator::GetFloat(std::string_view name) const {
    const int i = ParameterIndex(name, ParamType::Float, true);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}
float Animator::GetFloat(int id) const {
    const int i = ParameterIndex(id, ParamType::Float, true);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    Bind();
    SetParameter(ParameterIndex(name, ParamType::Int, true), 0.0f, value, false);
}
void Animator::SetInteger(int id, int value) {
    Bind();
    SetParameter(ParameterIndex(id, ParamType::Int, true), 0.0f, value, false);
}
int Animator::GetInteger(std::string_view name) const {
    const int i = ParameterIndex(name, ParamType::Int, true);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}
int Animator::GetInteger(int id) const {
    const int i = ParameterIndex(id, ParamType::Int, true);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}
// Accepts a parameter of any type and logs nothing, so it can be used to probe before a setter.
bool Animator::HasParameter(std::string_view name) const { return bound_ && bound_->FindParameter(name) >= 0; }

// ---------------------------------------------------------------- states

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Bind();
    bool found = false;
    for (int l = 0; l < layerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const int index = bound_->FindState(l, stateName);
        if (index < 0) continue;
        // Only queued: a second Play on the same layer before the next evaluation replaces the
        // first.
        layers_[static_cast<std::size_t>(l)].pendingPlay = index;
        layers_[static_cast<std::size_t>(l)].pendingPlayTime = normalizedTime;
        found = true;
        if (layer < 0) break;
    }
    if (!found) Log::Warning("Animator on " + gameObject().Path() + ": no state \"" + std::string(stateName) + "\"");
}

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

AnimatorStateInfo Animator::Info(int layer) const {
    AnimatorStateInfo info;
    // The layer is not checked here; callers must pass an index within layers_.
    const auto& l = layers_[static_cast<std::size_t>(layer)];
    if (l.state < 0) return info;
    const auto& layerData = bound_->layers[static_cast<std::size_t>(layer)];
    const auto& state = layerData.states[static_cast<std::size_t>(l.state)];
    info.shortNameHash = StringToHash(state.name);
    info.fullPathHash = StringToHash(layerData.name + "." + state.name);
    info.tagHash = StringToHash(state.tag);
    info.normalizedTime = Normalized(state, l.time);
    // With length 2 and speed -0.5 a cycle takes 4 s. At speed 0 the plain length is given to
    // avoid dividing by zero. The animator's own speed is not included.
    info.length = state.speed != 0.0f ? state.length / std::fabs(state.speed) : state.length;
    info.speed = state.speed;
    info.loop = state.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        Log::Error("Animator on " + gameObject().Path() + " has no layer " + std::to_string(layer));
        return {};
    }
    return Info(layer);
}

std::string Animator::currentStateName(int layer) const {
    // Unlike GetCurrentAnimatorStateInfo, a bad layer is not logged.
    if (layer < 0 || layer >= layerCount()) return {};
    const int state = layers_[static_cast<std::size_t>(layer)].state;
    return state < 0 ? std::string() : bound_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].name;
}

// ---------------------------------------------------------------- evaluation

bool Animator::Holds(const AnimatorCondition& c) const {
    const int index = bound_->FindParameter(c.parameter);
    if (index < 0) return false;
    const auto& p = bound_->parameters[static_cast<std::size_t>(index)];
    const auto& v = values_[static_cast<std::size_t>(index)];
    // A mode that does not fit the parameter's type is false, so its transition is not taken.
    // Triggers are only read here; Consume clears them once a transition has been chosen.
    switch (p.type) {
        case ParamType::Bool:
        case ParamType::Trigger:
            if (c.mode == AnimatorConditionMode::If) return v.b;
            if (c.mode == AnimatorConditionMode::IfNot) return !v.b;
            return false;
        case ParamType::Float:
            if (c.mode == AnimatorConditionMode::Greater) return v.f > c.threshold;
            if (c.mode == AnimatorConditionMode::Less) return v.f < c.threshold;
            return false;
        case ParamType::Int: {
            // Thresholds are floats, so an int can never equal 2.5.
            const float i = static_cast<float>(v.i);
            switch (c.mode) {
                case AnimatorConditionMode::Greater: return i > c.threshold;
                case AnimatorConditionMode::Less: return i < c.threshold;
                case AnimatorConditionMode::Equals: return i == c.threshold;
                case AnimatorConditionMode::NotEqual: return i != c.threshold;
                default: return false;
            }
        }
    }
    return false;
}

bool Animator::Takes(const AnimatorStateTransition& t, const AnimatorState& state, float before, float after) const {
    // Without this test an empty condition list would pass the loop below and the transition would
    // fire at once.
    if (t.conditions.empty() && !t.hasExitTime) return false;
    for (const auto& c : t.conditions)
        if (!Holds(c)) return false;
    if (!t.hasExitTime) return true;
    if (after < t.exitTime) return false;
    // A state that does not loop stays past its exit time, so conditions may become true later. A
    // looping one needs them in the very evaluation that crosses it: with exitTime 0.75, going
    // from 1.7 to 1.8 gives floors 0 and 1 and passes, while 1.8 to 1.9 gives 1 and 1 and does
    // not.
    if (!state.loop) return true;
    // A looping state passes its exit time once per cycle.
    return std::floor(after - t.exitTime) > std::floor(before - t.exitTime);
}

// Parameters are shared by the layers, so a trigger used up by one layer is already off when later
// layers are stepped.
void Animator::Consume(const AnimatorStateTransition& t) {
    for (const auto& c : t.conditions) {
        const int index = bound_->FindParameter(c.parameter);
        if (index >= 0 && bound_->parameters[static_cast<std::size_t>(index)].type == ParamType::Trigger)
            values_[static_cast<std::size_t>(index)].b = false;
    }
}

void Animator::Enter(int layer) {
    // Taken once before the loop, so each behaviour gets the same snapshot whatever an earlier
    // callback changed.
    const AnimatorStateInfo info = Info(layer);
    const auto& l = layers_[static_cast<std::size_t>(layer)];
    for (const auto& b : l.behaviours[static_cast<std::size_t>(l.state)]) {
        StateMachineBehaviour* behaviour = b.get();
        Runtime::Current().Guard(this, "OnStateEnter", [&] { behaviour->OnStateEnter(*this, info, layer); });
    }
}

// Must run while l.state is still the state being left, because both the info and the behaviour
// list are looked up through it.
void Animator::Exit(int layer) {
    const AnimatorStateInfo info = Info(layer);
    const auto& l = layers_[static_cast<std::size_t>(layer)];
    for (const auto& b : l.behaviours[static_cast<std::size_t>(l.state)]) {
        StateMachineBehaviour* behaviour = b.get();
        Runtime::Current().Guard(this, "OnStateExit", [&] { behaviour->OnStateExit(*this, info, layer); });
    }
}

void Animator::Step(int layer, float deltaTime) {
    auto& l = layers_[static_cast<std::size_t>(layer)];
    if (l.state < 0) return;
    const auto& layerData = bound_->layers[static_cast<std::size_t>(layer)];
    if (l.pendingPlay >= 0) {
        // A state still waiting for its OnStateEnter gets no OnStateExit either, which keeps the
        // calls paired.
        if (!l.pendingEnter) Exit(layer);
        l.state = l.pendingPlay;
        // Play's time is in cycles and l.time in seconds: 0.5 in a state of length 2 starts at 1
        // s.
        l.time = l.pendingPlayTime * layerData.states[static_cast<std::size_t>(l.state)].length;
        l.pendingPlay = -1;
        l.pendingEnter = true;
    }
    if (l.pendingEnter) {
        // Cleared before the callbacks, so that a Rebind made in one of them can set it again.
        l.pendingEnter = false;
        Enter(layer);
    }
    const AnimatorState& state = layerData.states[static_cast<std::size_t>(l.state)];
    const float before = Normalized(state, l.time);
    // Time is not wrapped for looping states; Takes needs the growing value to tell cycles apart.
    // With deltaTime 0.1, speed 2 and state speed 0.5 it grows by 0.1 s.
    l.time += deltaTime * speed * state.speed;
    const float after = Normalized(state, l.time);

    int destination = -1;
    const AnimatorStateTransition* taken = nullptr;
    for (const auto& t : layerData.anyStateTransitions) {
        const int d = bound_->FindState(layer, t.destinationState);
        // With canTransitionToSelf on, a bool condition that stays true restarts the state at each
        // evaluation.
        if (d < 0 || (d == l.state && !t.canTransitionToSelf)) continue;
        if (Takes(t, state, before, after)) {
            destination = d;
            taken = &t;
            break;
        }
    }
    if (!taken) {
        // canTransitionToSelf is not consulted for the state's own transitions.
        for (const auto& t : state.transitions) {
            const int d = bound_->FindState(layer, t.destinationState);
            if (d >= 0 && Takes(t, state, before, after)) {
                destination = d;
                taken = &t;
                break;
            }
        }
    }
    if (taken) {
        // Triggers are cleared before the callbacks, so one set again in OnStateExit or
        // OnStateEnter survives for a later transition.
        Consume(*taken);
        Exit(layer);
        l.state = destination;
        // Time beyond the exit point is dropped: leaving a 1 s state at 1.05 s starts the next one
        // at 0, not 0.05.
        l.time = 0.0f;
        Enter(layer);
        return;
    }
    const AnimatorStateInfo info = Info(layer);
    for (const auto& b : l.behaviours[static_cast<std::size_t>(l.state)]) {
        StateMachineBehaviour* behaviour = b.get();
        Runtime::Current().Guard(this, "OnStateUpdate", [&] { behaviour->OnStateUpdate(*this, info, layer); });
    }
}

void Animator::Update(float deltaTime) {
    // An Update called from a state behaviour's callback returns here without effect.
    if (evaluating_ || !Bind()) return;
    Evaluating scope(evaluating_);
    // Layers run in order on the same values_, so a parameter set in a callback of layer 0 is
    // already seen by layer 1 in this evaluation.
    for (int l = 0; l < layerCount(); ++l) Step(l, deltaTime);
}

void Animator::Update() {
    // AnimatePhysics uses scaled time, just like Normal.
    Update(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine

// The run-time members are not listed, as Bind rebuilds them from the controller.
WL_DEFINE_FIELDS(engine::Animator, engine::Behaviour, controller, speed, updateMode, keepAnimatorStateOnDisable)

/*
 * Turns a JSON list into checked, time-ordered events and replays them on the runtime's unscaled
 * clock. `Parse` validates the events against a table of types, and `Play` moves them into one
 * shared state and hooks `Tick` to the start of the frame. `Tick` passes due events to `Give`,
 * which calls the input system or the UI driver. The address of the shared state is also the key
 * under which the hook is added and removed, so one script plays at a time.
 */
#include "engine/driver/InputScript.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/base/StaticState.h"
#include "engine/input/Input.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"
#include "engine/driver/UiDriver.h"

namespace engine {
namespace {

using Kind = InputScriptEvent::Kind;

// Says which members a type takes, so a new type without special handling needs a row in `kTypes`,
// its `Kind`, and cases in `Describe` and `Give`.
struct TypeInfo {
    const char* name;
    Kind kind;
    bool finger;      // takes "finger"
    int position;     // 0: no, 1: required, 2: optional
    bool key;
    bool path;
    bool value;
};

constexpr TypeInfo kTypes[] = {
    {"touch_down", Kind::TouchDown, true, 1, false, false, false},
    {"touch_move", Kind::TouchMove, true, 1, false, false, false},
    {"touch_up", Kind::TouchUp, true, 2, false, false, false},
    {"touch_cancel", Kind::TouchCancel, true, 0, false, false, false},
    {"tap", Kind::Tap, true, 1, false, false, false},
    {"back", Kind::Key, false, 0, false, false, false},
    {"key", Kind::Key, false, 0, true, false, false},
    {"key_down", Kind::KeyDown, false, 0, true, false, false},
    {"key_up", Kind::KeyUp, false, 0, true, false, false},
    {"click", Kind::Click, false, 0, false, true, false},
    {"set", Kind::Set, false, 0, false, true, true},
};

// Each accepted member is added to `allowed` as it is handled, so the closing loop can refuse the
// rest. Errors are thrown with `where` in front.
InputScriptEvent ParseEvent(const nlohmann::json& e, const std::string& where) {
    auto fail = [&](const std::string& why) -> InputScriptEvent { throw std::runtime_error(where + ": " + why); };
    if (!e.is_object()) return fail("expected an object, got " + e.dump());
    auto type = e.find("type");
    if (type == e.end() || !type->is_string()) return fail("needs a \"type\" text");
    const TypeInfo* info = nullptr;
    for (const auto& t : kTypes)
        if (*type == t.name) info = &t;
    if (!info) return fail("unknown type " + type->dump());

    InputScriptEvent event;
    event.kind = info->kind;
    std::set<std::string> allowed{"type", "time"};
    if (auto t = e.find("time"); t != e.end()) {
        if (!t->is_number() || t->get<double>() < 0.0) return fail("\"time\" must be a number >= 0");
        event.time = t->get<double>();
    }
    if (info->finger) {
        allowed.insert("finger");
        if (auto f = e.find("finger"); f != e.end()) {
            // The range is checked before narrowing to int; otherwise 4294967296 could slip
            // through as finger 0.
            if (!f->is_number_integer() || f->get<long long>() < 0 || f->get<long long>() > 1000)
                return fail("\"finger\" must be a whole number 0..1000");
            event.finger = f->get<int>();
        }
    }
    if (info->position > 0) {
        allowed.insert({"x", "y"});
        const bool hasX = e.contains("x"), hasY = e.contains("y");
        // One coordinate alone is refused for each type that takes a position. A touch_up may
        // leave out both, and `position` then stays empty.
        if (hasX != hasY || (info->position == 1 && !hasX)) return fail("needs both \"x\" and \"y\"");
        if (hasX) {
            if (!e["x"].is_number() || !e["y"].is_number()) return fail("\"x\" and \"y\" must be numbers");
            event.position = glm::vec2(e["x"].get<float>(), e["y"].get<float>());
        }
    }
    // "back" shares `Kind::Key` with "key" but has no key member, so its key is filled in here.
    if (*type == "back") event.key = KeyCode::Escape;
    if (info->key) {
        allowed.insert("key");
        auto k = e.find("key");
        if (k == e.end() || !k->is_string()) return fail("needs a \"key\" name");
        const auto key = KeyCodeFromName(k->get<std::string>());
        if (!key) return fail("unknown key " + k->dump());
        event.key = *key;
    }
    if (info->path) {
        allowed.insert("path");
        auto p = e.find("path");
        if (p == e.end() || !p->is_string() || p->get_ref<const std::string&>().empty())
            return fail("needs an object \"path\"");
        event.path = p->get<std::string>();
    }
    if (info->value) {
        allowed.insert("value");
        auto v = e.find("value");
        if (v == e.end()) return fail("needs a \"value\"");
        event.value = *v;
    }
    // Without this check a misspelt "fingr" would pass unnoticed and the event would use finger 0.
    for (auto it = e.begin(); it != e.end(); ++it)
        if (!allowed.contains(it.key())) return fail("unknown member \"" + it.key() + "\" for " + type->dump());
    return event;
}

// `events` is in time order and `next` is the first one not yet given, at most `events.size()`.
struct PlayerState {
    std::vector<InputScriptEvent> events;
    std::size_t next = 0;
    std::int64_t startMicros = 0;
};

PlayerState& State() {
    static PlayerState state;
    return state;
}

// Assigning a fresh value empties the state in place, so the address used as hook key does not
// change.
StaticReset resetPlayer{[] { State() = PlayerState{}; }};

std::string Describe(const InputScriptEvent& e) {
    switch (e.kind) {
        case Kind::TouchDown: return "touch down " + std::to_string(e.finger);
        case Kind::TouchMove: return "touch move " + std::to_string(e.finger);
        case Kind::TouchUp: return "touch up " + std::to_string(e.finger);
        case Kind::TouchCancel: return "touch cancel " + std::to_string(e.finger);
        case Kind::Tap: return "tap " + std::to_string(e.finger);
        case Kind::Key: return "key " + ToString(e.key);
        case Kind::KeyDown: return "key down " + ToString(e.key);
        case Kind::KeyUp: return "key up " + ToString(e.key);
        case Kind::Click: return "click " + e.path;
        case Kind::Set: return "set " + e.path;
    }
    return "?";
}

// Down, move and tap read `position` without a check. `ParseEvent` guarantees it for parsed
// scripts; a script built in code must set it itself.
void Give(const InputScriptEvent& e) {
    switch (e.kind) {
        case Kind::TouchDown: Input::TouchDown(e.finger, *e.position); break;
        case Kind::TouchMove: Input::TouchMove(e.finger, *e.position); break;
        case Kind::TouchUp: Input::TouchUp(e.finger, e.position); break;
        case Kind::TouchCancel: Input::TouchCancel(e.finger); break;
        case Kind::Tap:
            Input::TouchDown(e.finger, *e.position);
            Input::TouchUp(e.finger);
            break;
        case Kind::Key: Input::PressKey(e.key); break;
        case Kind::KeyDown: Input::KeyDown(e.key); break;
        case Kind::KeyUp: Input::KeyUp(e.key); break;
        case Kind::Click: ClickUiObject(e.path); break;
        case Kind::Set: SetUiValue(e.path, e.value); break;
    }
}

// The early return keeps "finished" from being logged again in later frames; an empty script never
// logs it.
void Tick() {
    auto& s = State();
    if (s.next >= s.events.size()) return;
    const double now = static_cast<double>(Runtime::Current().UnscaledTimeMicros() - s.startMicros) * 1e-6;
    // A slow frame catches up: with events at 1.00, 1.02 and 1.05 and a frame at 1.03, the first
    // two are given together and the third waits. The small tolerance absorbs rounding when
    // microseconds become seconds, so an event due exactly now is not put off a frame.
    while (s.next < s.events.size() && s.events[s.next].time <= now + 1e-9) {
        // Copied, and `next` advanced, before the event is given: should a click or set lead to
        // `Play` or `Stop`, the list is replaced and a reference into it would dangle.
        const InputScriptEvent event = s.events[s.next++];
        if (event.kind != Kind::Click && event.kind != Kind::Set) Log::Info("Input script: " + Describe(event));
        Give(event);
    }
    if (s.next == s.events.size()) Log::Info("Input script: finished");
}

}  // namespace

InputScript InputScript::Parse(const nlohmann::json& json, const std::string& source) {
    const nlohmann::json* list = &json;
    if (json.is_object()) {
        // "events" must be the only member, so a stray setting beside it is an error, not silently
        // ignored.
        if (!json.contains("events") || json.size() != 1)
            throw std::runtime_error(source + ": expected a list of events or {\"events\": [...]}");
        list = &json["events"];
    }
    if (!list->is_array()) throw std::runtime_error(source + ": expected a list of events");
    InputScript script;
    // The number in an error counts from 0 in file order, as sorting comes later.
    for (std::size_t i = 0; i < list->size(); ++i)
        script.events.push_back(ParseEvent((*list)[i], source + ": event " + std::to_string(i)));
    // `Tick` stops at the first event not yet due, so it needs ascending times. The stable sort
    // keeps a down ahead of a move listed after it with the same time.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const InputScriptEvent& a, const InputScriptEvent& b) { return a.time < b.time; });
    return script;
}

InputScript InputScript::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // Streaming an empty file inserts no characters and sets the fail bit, so it too is reported
    // as unreadable.
    if (!in || !(text << in.rdbuf())) throw std::runtime_error("Input script " + file.string() + " cannot be read");
    nlohmann::json json;
    try {
        ParseJsonText(text.str(), json);
    } catch (const JsonFileError& e) {
        throw std::runtime_error("Input script " + file.string() + ": " + e.what());
    }
    return Parse(json, "Input script " + file.string());
}

// Event times count from this call. The old hook is removed first, or a second `Play` would leave
// two ticks per frame.
void InputScriptPlayer::Play(InputScript script) {
    auto& rt = Runtime::Current();
    auto& s = State();
    s.events = std::move(script.events);
    s.next = 0;
    s.startMicros = rt.UnscaledTimeMicros();
    rt.RemoveHooks(&s);
    rt.AddFrameStartHook(FrameStartPhase::InputScript, [] { Tick(); }, &s);
    Input::Attach(rt);
}

bool InputScriptPlayer::PlayFile(const std::filesystem::path& file) {
    try {
        // Loading finishes before `Play` touches the state, so a bad file leaves a running script
        // playing.
        Play(InputScript::LoadFile(file));
        return true;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return false;
    }
}

// Drops the events still to come without lifting fingers or keys the script holds down. Also works
// when no runtime exists.
void InputScriptPlayer::Stop() {
    auto& s = State();
    if (Runtime::HasCurrent()) Runtime::Current().RemoveHooks(&s);
    s = PlayerState{};
}

std::size_t InputScriptPlayer::remaining() {
    const auto& s = State();
    return s.events.size() - s.next;
}

}  // namespace engine

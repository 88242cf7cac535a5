/*
 * Turns an Escape press into a click on the widget of the back button enabled last. Enabling a
 * component puts it on a shared stack and disabling takes it out, while each `Update` acts only if
 * its own component is on top. The quit button adds a click listener to the same widget, so a tap
 * and a back press take the same path.
 */
#include "menu/shell/AndroidBackButton.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/StaticState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/FieldCodec.h"

namespace Menu {
namespace {

struct Statics {
    std::vector<engine::Ref<AndroidBackButton>> stack;
    // Starts at -1, so a press in frame 0 does not count as handled already.
    std::int64_t handledFrame = -1;
};

Statics& State() {
    static Statics state;
    return state;
}

engine::StaticReset reset{[] { State() = Statics{}; }};

}  // namespace

const std::vector<engine::Ref<AndroidBackButton>>& AndroidBackButton::InstanceStack() { return State().stack; }

void AndroidBackButton::Start() {
    if (!BackButton.Get()) BackButton = engine::MakeRef(gameObject().GetComponent<engine::Button>());
}

void AndroidBackButton::OnEnable() { State().stack.emplace_back(this); }

void AndroidBackButton::OnDisable() {
    auto& stack = State().stack;
    // Buttons may be disabled in any order, so the whole stack is searched: with A, B and C
    // enabled, disabling B leaves C on top and A next. Dead entries go too, since one left on top
    // would match no button and block the key.
    stack.erase(std::remove_if(stack.begin(), stack.end(),
                               [this](const engine::Ref<AndroidBackButton>& entry) {
                                   return entry.Get() == this || !entry.Get();
                               }),
                stack.end());
}

void AndroidBackButton::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    auto& state = State();
    if (state.stack.empty() || state.stack.back().Get() != this) return;
    const auto frame = engine::Time::frameCount();
    if (state.handledFrame == frame) return;
    // Recorded before the click, because a listener may disable this button and bring another to
    // the top, whose `Update` could still see the same press in this frame.
    state.handledFrame = frame;
    if (auto* button = BackButton.Get()) button->onClick.Invoke();
}

void AndroidQuitGameButton::Start() {
    AndroidBackButton::Start();
    auto* button = BackButton.Get();
    if (!button) return;
    const engine::Ref<AndroidQuitGameButton> self(this);
    button->onClick.AddListener([self] {
        auto* live = self.Get();
        if (!live || live->_called) return;
        // Set before quitting, so a repeated click returns early.
        live->_called = true;
        engine::Application::Quit();
    });
}

}  // namespace Menu

WL_DEFINE_FIELDS(Menu::AndroidBackButton, engine::Behaviour, BackButton)
WL_DEFINE_FIELDS(Menu::AndroidQuitGameButton, Menu::AndroidBackButton)

/*
 * Keeps one screen state for the whole program, which the static getters read and the setters
 * change. It is built from the default settings on first use, and Reset() puts given settings in
 * its place. Changes of size or safe area also raise a version number that never goes back.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/base/StaticState.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 0;
    int height = 0;
    float dpi = 0.0f;
    Rect safeArea;
    // While false, safeArea() is computed from the current size.
    bool safeAreaSet = false;
    std::uint64_t version = 1;
};

ScreenState& State() {
    static ScreenState state = [] {
        ScreenState s;
        const ScreenSettings defaults;
        s.width = defaults.width;
        s.height = defaults.height;
        s.dpi = defaults.dpi;
        return s;
    }();
    return state;
}

StaticReset resetScreen{[] { Screen::Reset(); }};

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
Rect Screen::safeArea() {
    const auto& s = State();
    return s.safeAreaSet ? s.safeArea : Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetResolution(int width, int height) {
    auto& s = State();
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    // An area set for the old size no longer fits: after a change to 800 x 600, safeArea() gives
    // 0, 0, 800, 600.
    s.safeAreaSet = false;
    ++s.version;
}

void Screen::set_safeArea(const Rect& area) {
    auto& s = State();
    s.safeArea = area;
    s.safeAreaSet = true;
    ++s.version;
}

void Screen::set_dpi(float dpi) { State().dpi = dpi; }

void Screen::Reset(const ScreenSettings& settings) {
    auto& s = State();
    // Carried over the wipe, since restarting at 1 could match a number a layout already holds and
    // hide the change.
    const std::uint64_t version = s.version;
    s = ScreenState{};
    s.width = std::max(1, settings.width);
    s.height = std::max(1, settings.height);
    s.dpi = settings.dpi;
    s.version = version + 1;
}

std::uint64_t Screen::version() { return State().version; }

}  // namespace engine

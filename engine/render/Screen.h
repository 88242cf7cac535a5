#pragma once
// The device screen: size in pixels and the safe area (the area not covered by notches and rounded corners).
// Headless the values are whatever was set; a front end sets them from the window. Origin at the bottom left.
#include <cstdint>

#include "engine/render/Rect.h"

namespace engine {

/// The screen a run starts with.
struct ScreenSettings {
    /// Pixels.
    int width = 1920;
    int height = 1080;
    /// Dots per inch; 0 when unknown.
    float dpi = 0.0f;
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    /// Pixels; the whole screen unless set.
    static Rect safeArea();

    /// Sets the size; the safe area becomes the whole screen. Sizes below 1 are raised to 1.
    static void SetResolution(int width, int height);
    static void set_safeArea(const Rect& area);
    static void set_dpi(float dpi);
    static void Reset(const ScreenSettings& settings = {});

    /// Counts changes of size or safe area, so layouts can tell when to recompute.
    static std::uint64_t version();
};

}  // namespace engine

/*
 * Does colour arithmetic on four floats and converts to and from an 8-bit form. The float
 * operators let channels leave 0..1, as in sums or bright tints, and the conversion to Color32
 * brings them back into range. That conversion also rounds, so a colour taken to 8 bits and back
 * can differ slightly from the original.
 */
#pragma once
// A colour of four float channels (r, g, b, a), each nominally 0..1 (linear arithmetic, no clamping unless said).
// `Color32` is the 8-bit form a front end would upload.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    /// All channels 0 (transparent black), as a default-constructed colour.
    constexpr Color() = default;
    // Three channels give an opaque colour, unlike the default constructor, whose alpha is 0.
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not pure red plus green: the channels are 255, 235 and 4 out of 255.
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Channel by index 0..3 (r, g, b, a).
    constexpr float operator[](int i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is left out.
    constexpr float maxColorComponent() const { return std::max(std::max(r, g), b); }

    /// Interpolates per channel; `t` is clamped to 0..1.
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
    }
    // A t outside 0..1 extrapolates: from 0 to 1 at t = 1.5 gives 1.5.
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    /// Hue, saturation and value, each 0..1, to an opaque colour.
    static Color HSVToRGB(float h, float s, float v) {
        // Without saturation the hue has no effect and the result is a grey of brightness v.
        if (s <= 0.0f) return {v, v, v, 1.0f};
        // The hue wraps round: 1.25 becomes 0.25 and -0.25 becomes 0.75.
        h = h - std::floor(h);
        const float sector = h * 6.0f;
        // A tiny negative hue can round to exactly 1 after wrapping, which makes sector 6; the
        // remainder sends it back to 0, red.
        const int i = static_cast<int>(std::floor(sector)) % 6;
        const float f = sector - std::floor(sector);
        // p is the lowest channel, q falls across the sector and t rises. For h = 0.25, s = 1, v =
        // 1 the sector is 1.5, so i = 1, f = 0.5, p = 0 and q = 0.5, giving (0.5, 1, 0).
        const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
        switch (i) {
            case 0: return {v, t, p, 1.0f};
            case 1: return {q, v, p, 1.0f};
            case 2: return {p, v, t, 1.0f};
            case 3: return {p, q, v, 1.0f};
            case 4: return {t, p, v, 1.0f};
            default: return {v, p, q, 1.0f};
        }
    }

    // Alpha takes part as well: the sum of two opaque colours has alpha 2.
    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    /// Per-channel product (tinting).
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scales alpha too, so white times 0.5 is half transparent; WithAlpha can restore the alpha
    // afterwards.
    friend constexpr Color operator*(const Color& x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr Color operator*(float k, const Color& x) { return x * k; }
    friend constexpr Color operator/(const Color& x, float k) { return {x.r / k, x.g / k, x.b / k, x.a / k}; }
    // Compares the floats exactly, without a tolerance.
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// 8 bits per channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    /// Each channel clamped to 0..1 and rounded to the nearest step.
    static Color32 From(const Color& c) {
        // Clamping comes first because the result must fit in 8 bits. A channel of 0.5 gives
        // 127.5, which lround takes up to 128.
        auto channel = [](float v) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
    // Dividing by a float avoids integer division. 128 becomes about 0.502, and From turns that
    // back into 128.
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine

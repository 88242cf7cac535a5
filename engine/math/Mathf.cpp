/*
 * Scalar and angle arithmetic on plain values, followed by 2D gradient noise; no call leaves state
 * behind for the next. Clamp01 bounds Lerp, InverseLerp and SmoothStep, while Repeat does the
 * wrapping for PingPong and DeltaAngle. DeltaAngle finds the short way round, and MoveTowardsAngle
 * walks it with MoveTowards.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace engine::Mathf {

// nearbyint follows the current floating-point rounding mode, so ties go to even only under the
// default mode.
float Round(float value) { return std::nearbyint(value); }
double Round(double value) { return std::nearbyint(value); }
int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
// The floor must come before the cast, which alone truncates towards zero: -1.5 gives -2 here, not
// -1.
int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

bool Approximately(float a, float b) {
    // The relative part takes over once the larger magnitude passes about 0.95; at 1000 the
    // tolerance is about 0.001.
    const float scale = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                 std::numeric_limits<float>::epsilon() * 8.0f);
    return std::fabs(b - a) < scale;
}

float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    // A reversed range works too: a = 10, b = 0, value = 2.5 gives -7.5 / -10 = 0.75.
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// floor makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches
// rounding that lands just outside the range.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float PingPong(float t, float length) {
    // A full cycle is there and back, hence the doubled length: t = 5 with length 3 stays 5, then
    // 3 - |5 - 3| = 1.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The result is not wrapped: from 350 towards 10 by at most 15 gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Angle(glm::vec2 from, glm::vec2 to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient of parallel vectors past 1, where acos would return NaN.
    const float dot = Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Rad2Deg;
}

float SignedAngle(glm::vec2 from, glm::vec2 to) {
    const float unsignedAngle = Angle(from, to);
    // The sign is that of the 2D cross product; for exactly opposite vectors it is zero, which
    // gives +180.
    const float sign = from.x * to.y - from.y * to.x >= 0.0f ? 1.0f : -1.0f;
    return unsignedAngle * sign;
}

namespace {
// Ken Perlin's reference permutation.
constexpr unsigned char kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask also wraps negative and oversized indices (-1 becomes 255), so the noise repeats every
// 256 units along each axis.
int P(int i) { return kPermutation[i & 255]; }
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
float Grad(int hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}
}  // namespace

float PerlinNoise(float x, float y) {
    const int xi = static_cast<int>(std::floor(x));
    const int yi = static_cast<int>(std::floor(y));
    const float xf = x - static_cast<float>(xi);
    const float yf = y - static_cast<float>(yi);
    const float u = Fade(xf);
    const float v = Fade(yf);
    const int aa = P(P(xi) + yi), ab = P(P(xi) + yi + 1);
    const int ba = P(P(xi + 1) + yi), bb = P(P(xi + 1) + yi + 1);
    // Each corner's gradient takes the offset from that corner. At a lattice point the near offset
    // and both fades are zero, so n is 0 and the result 0.5.
    const float x1 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1.0f, yf), u);
    const float x2 = LerpUnclamped(Grad(ab, xf, yf - 1.0f), Grad(bb, xf - 1.0f, yf - 1.0f), u);
    const float n = LerpUnclamped(x1, x2, v);  // about [-1, 1]
    return Clamp01((n + 1.0f) * 0.5f);
}

}  // namespace engine::Mathf

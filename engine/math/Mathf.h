#pragma once
// Small numeric helpers the game code uses everywhere. Angles in degrees.
#include <glm/vec2.hpp>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;

/// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
float Round(float value);
int RoundToInt(float value);
double Round(double value);
int FloorToInt(float value);
int CeilToInt(float value);

/// True when the two differ by less than a tolerance scaled to their magnitude (at least 8 * float epsilon).
bool Approximately(float a, float b);

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
/// Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
/// Moves `current` towards `target` by at most `maxDelta`, never past it.
float MoveTowards(float current, float target, float maxDelta);
/// `t` wrapped into [0, length).
float Repeat(float t, float length);
float PingPong(float t, float length);
/// Shortest difference from `current` to `target` in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float MoveTowardsAngle(float current, float target, float maxDelta);
float Sign(float value);  // 1 for value >= 0, else -1
float SmoothStep(float from, float to, float t);

/// Unsigned angle in degrees between two vectors, in [0, 180].
float Angle(glm::vec2 from, glm::vec2 to);
/// Signed angle in degrees from `from` to `to`, counter-clockwise positive, in [-180, 180].
float SignedAngle(glm::vec2 from, glm::vec2 to);

/// 2D Perlin noise in about [0, 1] (0.5 at integer lattice points).
float PerlinNoise(float x, float y);

}  // namespace engine::Mathf

#pragma once
// Small vector, interval and colour chores. Angles in radians unless the name says degrees.
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"

namespace Common::Extensions {

/// (cos angle, sin angle).
glm::vec2 RadianToVector(float radians);
/// (cos, sin) of degrees x 0.017453292.
glm::vec2 DegreeToVector(float degrees);

/// A vector from the first three elements; missing ones are 0, further ones are ignored.
glm::vec3 CreateVector(std::span<const float> values);
/// The same as CreateVector.
glm::vec3 Cast(std::span<const float> values);
/// {x, y, z}.
std::vector<float> CreateFromVector(const glm::vec3& vector);
/// The component-wise product.
glm::vec3 Scaler(const glm::vec3& a, const glm::vec3& b);
/// The product of all elements; 0 for none.
float Multi(std::span<const float> values);

/// From left_border (ratio 0) to right_border (ratio 1); ratio clamped to [0, 1].
float Lerp(float left_border, float right_border, float ratio);
/// include: min_v <= value <= max_v; otherwise min_v < value < max_v.
bool Between(float value, float min_v, float max_v, bool include = true);

/// The colour with alpha `a`.
engine::Color ChangeAlpha(const engine::Color& colour, float a);
/// Hue 0.5 - 0.5 x min(value, 1) at full saturation and value: cyan at 0, red at 1 and above (and for NaN); cyan
/// for any value below 0.
engine::Color32 RainbowColor(float value);

}  // namespace Common::Extensions

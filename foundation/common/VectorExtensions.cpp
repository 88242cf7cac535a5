/*
 * Stateless helpers for vectors, intervals and colours; each result depends on the arguments
 * alone.
 */
#include "foundation/common/VectorExtensions.h"

#include <cmath>

namespace Common::Extensions {

glm::vec2 RadianToVector(float radians) { return {std::cos(radians), std::sin(radians)}; }

glm::vec2 DegreeToVector(float degrees) { return RadianToVector(degrees * 0.017453292f); }

glm::vec3 CreateVector(std::span<const float> values) {
    glm::vec3 vector{0.0f};
    // Both bounds matter: the first stops reads past a short list, the second stops writes past z.
    for (std::size_t i = 0; i < values.size() && i < 3; ++i) vector[static_cast<glm::length_t>(i)] = values[i];
    return vector;
}

glm::vec3 Cast(std::span<const float> values) { return CreateVector(values); }

std::vector<float> CreateFromVector(const glm::vec3& vector) { return {vector.x, vector.y, vector.z}; }

glm::vec3 Scaler(const glm::vec3& a, const glm::vec3& b) { return a * b; }

float Multi(std::span<const float> values) {
    // Without this check an empty list would give 1, the starting product.
    if (values.empty()) return 0.0f;
    float product = 1.0f;
    for (const float v : values) product *= v;
    return product;
}

float Lerp(float left_border, float right_border, float ratio) {
    // The borders are returned directly, so a ratio outside the range gives them without rounding.
    // Lerp(10, 20, 0.25) is 12.5; a NaN ratio passes both checks and gives NaN.
    if (ratio < 0.0f) return left_border;
    if (ratio > 1.0f) return right_border;
    return left_border + (right_border - left_border) * ratio;
}

// A NaN in any of the three numbers gives false.
bool Between(float value, float min_v, float max_v, bool include) {
    return include ? (min_v <= value && value <= max_v) : (min_v < value && value < max_v);
}

engine::Color ChangeAlpha(const engine::Color& colour, float a) { return colour.WithAlpha(a); }

// The hue falls as the value rises: 0.5 gives 0.5 - 0.25 = 0.25.
engine::Color32 RainbowColor(float value) {
    // min written as a comparison so that NaN takes the bound (red), as the engine's Min does.
    const float hue = value < 0.0f ? 0.5f : 0.5f - 0.5f * (value < 1.0f ? value : 1.0f);
    return engine::Color32::From(engine::Color::HSVToRGB(hue, 1.0f, 1.0f));
}

}  // namespace Common::Extensions

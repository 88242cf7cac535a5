#pragma once
// A keyed curve: cubic Hermite segments between keys with in and out tangents; constant beyond the ends.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    /// Slope arriving at the key (value per time unit); an infinite tangent makes the segment a step.
    float inTangent = 0.0f;
    /// Slope leaving the key.
    float outTangent = 0.0f;
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line through two points (tangents set to its slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// The curve's value at `time`; 0 with no keys; the first or last key's value outside the keyed range.
    float Evaluate(float time) const;

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    std::size_t length() const { return keys_.size(); }
    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine

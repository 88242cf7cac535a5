#pragma once
// A moving average over a ring of samples, sized by designer data.
//
//   AverageData speed;           // designer data sets `size`
//   speed.Create();              // before the first Push
//   speed.Push(v); speed.average;
#include <cstdint>
#include <vector>

#include "engine/scene/Reflection.h"

namespace Common {

class AverageData {
public:
    /// Ring length, at least 1 (designer data).
    std::uint32_t size = 0;
    /// Position of the last written sample.
    std::uint32_t pushtick = 0;
    /// The ring (Create makes it `size` long).
    std::vector<float> array;
    /// Sum of the ring.
    float summ = 0.0f;
    /// summ / size.
    float average = 0.0f;

    /// `size` zeros, summ and average 0; `pushtick` keeps its value. Throws std::invalid_argument when size is 0.
    void Create();
    /// Writes `value` at the next position (pushtick + 1, wrapping), replacing that sample in the sum: the first
    /// push after Create writes position 1. Throws std::logic_error when the ring does not match `size` (Create was
    /// not called after `size` changed).
    void Push(float value);
    /// Every sample becomes `value`: summ = sample count x value, average = value, pushtick 0.
    void FillToAverage(float value);

    WL_FIELDS(AverageData)
};

}  // namespace Common

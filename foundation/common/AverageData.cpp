/*
 * Keeps a running sum so that a push costs the same whatever the ring length; Create must size the
 * ring first.
 */
#include "foundation/common/AverageData.h"

#include <stdexcept>
#include <string>

#include "engine/scene/FieldCodec.h"

namespace Common {

void AverageData::Create() {
    if (size == 0) throw std::invalid_argument("AverageData: size must be at least 1");
    array.assign(size, 0.0f);
    summ = 0.0f;
    average = 0.0f;
}

void AverageData::Push(float value) {
    // Testing size here also keeps the modulo below from dividing by zero.
    if (size == 0 || array.size() != size)
        throw std::logic_error("AverageData: the ring holds " + std::to_string(array.size()) +
                               " samples for size " + std::to_string(size) + "; call Create first");
    pushtick = (pushtick + 1) % size;
    float& sample = array[pushtick];
    // The replaced sample leaves the sum before it is overwritten: with size 3 and all zeros,
    // pushing 6 gives summ 6 and average 2.
    summ = summ + value - sample;
    sample = value;
    average = summ / static_cast<float>(size);
}

void AverageData::FillToAverage(float value) {
    for (float& sample : array) sample = value;
    summ = static_cast<float>(array.size()) * value;
    average = value;
    pushtick = 0;
}

}  // namespace Common

WL_DEFINE_RECORD(Common::AverageData, size, pushtick, array, summ, average)

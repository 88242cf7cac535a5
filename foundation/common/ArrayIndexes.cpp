/*
 * Stores a small set of indexes as bits of one word, so adding, testing and taking an end are bit
 * operations. Repeating Get or GetMax with `reset` until -1 walks the set upwards or downwards and
 * empties it.
 */
#include "foundation/common/ArrayIndexes.h"

#include <bit>
#include <stdexcept>

namespace Common {
namespace {

constexpr int kCapacity = 64;

[[noreturn]] void ThrowOutOfRange() { throw std::out_of_range("This struct supports only values till 64 bits"); }

}  // namespace

void ArrayIndexes::Set(std::int16_t index) {
    // A negative index would otherwise be a shift by a negative amount, which selects no defined bit.
    if (index < 0 || index >= kCapacity) ThrowOutOfRange();
    // The one must be 64 bits wide, because shifting a plain int could not reach the upper
    // indexes.
    number |= std::uint64_t{1} << index;
}

// The cast comes before the range check: 65537 sets index 1, while 40000 becomes -25536 and
// throws.
void ArrayIndexes::Set(std::int32_t index) { Set(static_cast<std::int16_t>(index)); }

std::int16_t ArrayIndexes::Get(bool reset) {
    if (number == 0) return -1;
    const int index = std::countr_zero(number);
    if (reset) number &= ~(std::uint64_t{1} << index);
    return static_cast<std::int16_t>(index);
}

std::int16_t ArrayIndexes::GetMax(bool reset) {
    if (number == 0) return -1;
    // For 20 (binary 10100) the width is 5, giving index 4, where Get would give 2.
    const int index = std::bit_width(number) - 1;
    if (reset) number &= ~(std::uint64_t{1} << index);
    return static_cast<std::int16_t>(index);
}

bool ArrayIndexes::Contains(std::int32_t index) const {
    if (index < 0) ThrowOutOfRange();
    if (index >= kCapacity) return false;
    return (number >> index) & 1u;
}

}  // namespace Common

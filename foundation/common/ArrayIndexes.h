#pragma once
// A set of indexes 0 to 63 in one 64-bit word: bit i set means index i is in the set. A new set is empty.
#include <cstdint>

namespace Common {

class ArrayIndexes {
public:
    /// The raw word (read and write).
    std::uint64_t number = 0;

    /// Adds the index. An index outside 0 to 63 throws std::out_of_range "This struct supports only values till 64
    /// bits".
    void Set(std::int16_t index);
    /// The same with the low 16 bits of `index` (65536 is index 0, as a 16-bit caller would pass it).
    void Set(std::int32_t index);

    /// The lowest index, removed from the set when `reset`; -1 when the set is empty.
    std::int16_t Get(bool reset = true);
    /// The highest index, removed from the set when `reset`; -1 when the set is empty.
    std::int16_t GetMax(bool reset = true);

    /// Whether the index is in the set; false for 64 or more. A negative index throws like Set.
    bool Contains(std::int32_t index) const;

    /// Whether the set is not empty.
    bool Any() const { return number != 0; }
    void Reset() { number = 0; }
};

}  // namespace Common

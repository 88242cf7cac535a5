#pragma once
// A designer-set key and value. Concrete pairs derive with fixed type arguments; the base's field declaration
// serves them (a pair that adds fields declares WL_FIELDS(Pair, Base, ...) through an alias of the base):
//
//   struct SectionHighlight : Common::SerializableKeyValuePair<ShopSection, bool> {};
//
// JSON form: {"key": ..., "value": ...}.
#include <utility>

#include "engine/scene/Reflection.h"

namespace Common {

/// The base of concrete pairs (it is not meant to be used on its own).
template <typename TKey, typename TValue>
class SerializableKeyValuePair {
public:
    SerializableKeyValuePair() = default;
    SerializableKeyValuePair(TKey key, TValue value) : key(std::move(key)), value(std::move(value)) {}

    const TKey& Key() const { return key; }
    const TValue& Value() const { return value; }

    WL_FIELDS(SerializableKeyValuePair, void, key, value)

protected:
    TKey key{};
    TValue value{};
};

}  // namespace Common

#pragma once
// A designer-set key and value. Concrete pairs derive with fixed type arguments; the base's field list serves
// them. Being a template, its field list stands in this header, so only sources that read pairs include it:
//
//   struct SectionHighlight : Common::SerializableKeyValuePair<ShopSection, bool> {};
//
// JSON form: {"key": ..., "value": ...}.
#include <utility>

#include "engine/scene/FieldCodec.h"

namespace Common {

/// The base of concrete pairs (it is not meant to be used on its own).
template <typename TKey, typename TValue>
class SerializableKeyValuePair {
public:
    SerializableKeyValuePair() = default;
    SerializableKeyValuePair(TKey key, TValue value) : key(std::move(key)), value(std::move(value)) {}

    const TKey& Key() const { return key; }
    const TValue& Value() const { return value; }

    WL_FIELDS(SerializableKeyValuePair)

protected:
    TKey key{};
    TValue value{};
};

template <typename TKey, typename TValue>
const engine::RecordInfo& SerializableKeyValuePair<TKey, TValue>::WlRecord() {
    using Pair = SerializableKeyValuePair<TKey, TValue>;
    static const engine::RecordInfo info = engine::MakeRecordInfo<Pair, void>(
        {engine::FieldOf<Pair, &Pair::key>("key"), engine::FieldOf<Pair, &Pair::value>("value")});
    return info;
}

}  // namespace Common

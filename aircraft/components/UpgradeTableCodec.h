#pragma once
// The JSON form of an upgrade table (UpgradeTable.h): an array of records, or null (or no member at all) for a
// missing table. Include it in every source whose field list holds such a table, after FieldCodec.h.
#include <optional>
#include <vector>

#include "engine/scene/FieldCodec.h"

template <typename T>
struct engine::ValueCodec<std::optional<std::vector<T>>> {
    static void Read(std::optional<std::vector<T>>& value, const Json& json, ReadContext& context) {
        if (detail::IsNull(json)) {
            value.reset();
            return;
        }
        std::vector<T> entries;
        engine::Read(entries, json, context);
        value = std::move(entries);
    }
    static void Write(const std::optional<std::vector<T>>& value, Json& json, WriteContext& context) {
        if (!value)
            detail::WriteNull(json);
        else
            engine::Write(*value, json, context);
    }
    static void Copy(std::optional<std::vector<T>>& target, const std::optional<std::vector<T>>& source,
                     CopyContext& context) {
        if (!source) {
            target.reset();
            return;
        }
        target.emplace();
        engine::Copy(*target, *source, context);
    }
};

#pragma once
// How the saved records map to JSON text.
//
// Each record type declares its stored members once, in stored order:
//
//     static constexpr std::string_view kJsonType = "Settings.Game.Models.PlayerInfo";
//     template <typename Self, typename V> static void Fields(Self& self, V& v) {
//         v("_isDeveloper", self.isDeveloper_);
//     }
//
// The same list writes and reads. Writing puts the type tag first, then every member. Reading goes through the
// members in text order (so of two members that set one value the later one wins), ignores unknown members,
// checks every type tag it meets against the expected type, and leaves members that the text lacks as they are:
// records are read into freshly constructed (empty) objects, so a missing member reads as zero, false, an
// empty list or an empty record, never as a missing object. A null record, list or dictionary reads as empty;
// a null number or flag is an error. Polymorphic entries (`std::shared_ptr<Base>`, for achievement entries and
// booster models) are built only from the whitelisted tags of their base.
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "foundation/settings/GameEnums.h"
#include "foundation/settings/JsonText.h"
#include "foundation/settings/OrderedMap.h"

namespace Settings::Json {

template <typename T>
concept TaggedRecord = requires {
    { T::kJsonType } -> std::convertible_to<std::string_view>;
};

/// A base whose entries are built by tag: `virtual void WriteJson(JsonWriter&) const` and
/// `static std::shared_ptr<T> ReadJson(JsonReader&)` (null text gives nullptr).
template <typename T>
concept PolymorphicRecord = requires(const T& record, JsonWriter& writer, JsonReader& reader) {
    record.WriteJson(writer);
    { T::ReadJson(reader) } -> std::same_as<std::shared_ptr<T>>;
};

/// The base-class part of `self`, with the same constness (for a derived record's member list).
template <typename Base, typename Self>
auto& AsBase(Self& self) {
    if constexpr (std::is_const_v<Self>) return static_cast<const Base&>(self);
    else return static_cast<Base&>(self);
}

// ------------------------------------------------------------------------------------------- type names

template <typename T>
struct TypeName;
template <> struct TypeName<std::string> { static constexpr std::string_view value = "String"; };
template <> struct TypeName<bool> { static constexpr std::string_view value = "Boolean"; };
template <> struct TypeName<std::int32_t> { static constexpr std::string_view value = "Int32"; };
template <> struct TypeName<::Game::Params::EnemyTags> { static constexpr std::string_view value = "Game.Params.EnemyTags"; };
template <> struct TypeName<::Game::Boosters::Utils::BoosterTypes> {
    static constexpr std::string_view value = "Game.Boosters.Utils.BoosterTypes";
};
template <typename T>
struct TypeName<std::shared_ptr<T>> {
    static constexpr std::string_view value = T::kJsonType;
};

/// The type tag of a dictionary: "Dictionary<Key,Value>" with the two type names.
template <typename K, typename V>
const std::string& MapTag() {
    static const std::string tag =
        "Dictionary<" + std::string(TypeName<K>::value) + "," + std::string(TypeName<V>::value) + ">";
    return tag;
}

// ------------------------------------------------------------------------------------------- dictionary keys

template <typename K>
struct KeyCodec;

template <>
struct KeyCodec<std::string> {
    static std::string ToText(const std::string& key) { return key; }
    static std::string FromText(JsonReader&, std::string_view text) { return std::string(text); }
};

template <>
struct KeyCodec<std::int32_t> {
    static std::string ToText(std::int32_t key) { return std::to_string(key); }
    static std::int32_t FromText(JsonReader& reader, std::string_view text);
};

template <typename E>
    requires std::is_enum_v<E>
struct KeyCodec<E> {
    static std::string ToText(E key) { return EnumName(key); }
    static E FromText(JsonReader& reader, std::string_view text) {
        if (auto value = EnumFromName<E>(text)) return *value;
        reader.FailShape("unknown " + std::string(TypeName<E>::value) + " key \"" + std::string(text.substr(0, 40)) +
                         "\"");
    }
};

// ------------------------------------------------------------------------------------------- values

template <typename T>
struct Codec;

template <TaggedRecord T>
void ReadMembers(JsonReader& reader, T& record, std::string_view expectedTag);

template <>
struct Codec<bool> {
    static void Write(JsonWriter& w, bool value) { w.Bool(value); }
    static void Read(JsonReader& r, bool& value) { value = r.ReadBool(); }
};

template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Codec<T> {
    static void Write(JsonWriter& w, T value) { w.Int(static_cast<std::int64_t>(value)); }
    static void Read(JsonReader& r, T& value) {
        const std::int64_t read = r.ReadInteger();
        if (!std::in_range<T>(read)) r.FailShape("integer " + std::to_string(read) + " out of range");
        value = static_cast<T>(read);
    }
};

template <>
struct Codec<float> {
    static void Write(JsonWriter& w, float value) { w.Float(value); }
    static void Read(JsonReader& r, float& value) { value = r.ReadFloat(); }
};

template <typename E>
    requires std::is_enum_v<E>
struct Codec<E> {
    using U = std::underlying_type_t<E>;
    static void Write(JsonWriter& w, E value) { w.Int(static_cast<std::int64_t>(static_cast<U>(value))); }
    static void Read(JsonReader& r, E& value) {
        U raw{};
        Codec<U>::Read(r, raw);
        value = static_cast<E>(raw);
    }
};

/// A member whose value the record's class fixes: written as `kValue`; a stored value is read (it must be of the
/// member's kind) and dropped, so no text can change it.
template <typename E, E kValue>
struct Fixed {};

template <typename E, E kValue>
struct Codec<Fixed<E, kValue>> {
    static void Write(JsonWriter& w, const Fixed<E, kValue>&) { Codec<E>::Write(w, kValue); }
    static void Read(JsonReader& r, Fixed<E, kValue>&) {
        E ignored{};
        Codec<E>::Read(r, ignored);
    }
};

template <>
struct Codec<std::optional<std::string>> {
    static void Write(JsonWriter& w, const std::optional<std::string>& value) {
        if (value) w.String(*value);
        else w.Null();
    }
    static void Read(JsonReader& r, std::optional<std::string>& value) {
        if (r.Peek() == JsonReader::Token::Null) {
            r.ReadNull();
            value.reset();
            return;
        }
        std::string scratch;
        value = std::string(r.ReadString(scratch));
    }
};

/// A two-component offset, stored as [x, y].
template <>
struct Codec<glm::vec2> {
    static void Write(JsonWriter& w, const glm::vec2& value) {
        w.BeginArray();
        w.Float(value.x);
        w.Float(value.y);
        w.EndArray();
    }
    static void Read(JsonReader& r, glm::vec2& value) {
        if (r.Peek() == JsonReader::Token::Null) {
            r.ReadNull();
            return;
        }
        r.BeginArray();
        float parts[2] = {0.0f, 0.0f};
        int count = 0;
        while (r.NextElement()) {
            if (count == 2) r.FailShape("an offset has two numbers");
            parts[count++] = r.ReadFloat();
        }
        if (count != 2) r.FailShape("an offset has two numbers");
        value = {parts[0], parts[1]};
    }
};

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <typename T>
struct Codec<std::vector<T>> {
    static void Write(JsonWriter& w, const std::vector<T>& list) {
        w.BeginArray();
        for (const auto& element : list) Codec<T>::Write(w, element);
        w.EndArray();
    }
    static void Read(JsonReader& r, std::vector<T>& list) {
        list.clear();
        if (r.Peek() == JsonReader::Token::Null) {
            r.ReadNull();
            return;
        }
        r.BeginArray();
        std::size_t index = 0;
        while (r.NextElement()) {
            T& element = list.emplace_back();
            try {
                Codec<T>::Read(r, element);
            } catch (const JsonReadError& e) {
                throw e.Within("[" + std::to_string(index) + "]");
            }
            // a null entry of a list of records carries nothing: it is dropped rather than kept as a hole
            if constexpr (IsSharedPtr<T>::value)
                if (!element) list.pop_back();
            ++index;
        }
    }
};

template <typename K, typename V>
struct Codec<OrderedMap<K, V>> {
    static void Write(JsonWriter& w, const OrderedMap<K, V>& map) {
        w.BeginObject(MapTag<K, V>());
        for (const auto& [key, value] : map) {
            w.Key(KeyCodec<K>::ToText(key));
            Codec<V>::Write(w, value);
        }
        w.EndObject();
    }
    static void Read(JsonReader& r, OrderedMap<K, V>& map) {
        map = {};
        if (r.Peek() == JsonReader::Token::Null) {
            r.ReadNull();
            return;
        }
        r.BeginObject();
        std::string_view keyText;
        while (r.NextMember(keyText)) {
            if (keyText == kTypeTagMember) {
                if (r.ConsumeString(MapTag<K, V>())) continue;
                std::string scratch;
                const auto tag = r.ReadString(scratch);
                if (tag != MapTag<K, V>()) r.FailShape("type tag \"" + std::string(tag.substr(0, 80)) + "\" is not " + MapTag<K, V>());
                continue;
            }
            const std::string name(keyText);
            const K key = KeyCodec<K>::FromText(r, name);
            V value{};
            try {
                Codec<V>::Read(r, value);
            } catch (const JsonReadError& e) {
                throw e.Within(name);
            }
            if constexpr (IsSharedPtr<V>::value)
                if (!value) continue;
            map.Set(key, std::move(value));
        }
    }
};

template <typename T>
    requires PolymorphicRecord<T>
struct Codec<std::shared_ptr<T>> {
    static void Write(JsonWriter& w, const std::shared_ptr<T>& entry) {
        if (entry) entry->WriteJson(w);
        else w.Null();
    }
    static void Read(JsonReader& r, std::shared_ptr<T>& entry) { entry = T::ReadJson(r); }
};

// ------------------------------------------------------------------------------------------- member lists

struct FieldWriter {
    JsonWriter& writer;
    template <typename T>
    void operator()(std::string_view name, const T& value) {
        writer.PlainKey(name);
        Codec<T>::Write(writer, value);
    }
    template <typename T>
    void Required(std::string_view name, const T& value) {
        (*this)(name, value);
    }
};

struct FieldReader {
    JsonReader& reader;
    std::string_view key;
    std::uint32_t& requiredSeen;
    bool matched = false;
    std::uint32_t requiredIndex = 0;

    template <typename T>
    void operator()(std::string_view name, T& value) {
        if (matched || name != key) return;
        matched = true;
        ReadField(name, value);
    }
    template <typename T>
    void Required(std::string_view name, T& value) {
        const std::uint32_t bit = std::uint32_t{1} << requiredIndex++;
        if (matched || name != key) return;
        requiredSeen |= bit;
        matched = true;
        ReadField(name, value);
    }

private:
    template <typename T>
    void ReadField(std::string_view name, T& value) {
        try {
            Codec<T>::Read(reader, value);
        } catch (const JsonReadError& e) {
            throw e.Within(name);
        }
    }
};

/// Names the first required member that a read did not meet.
struct RequiredCheck {
    std::uint32_t seen = 0;
    std::uint32_t index = 0;
    std::string_view missing = {};
    template <typename T>
    void operator()(std::string_view, T&) {}
    template <typename T>
    void Required(std::string_view name, T&) {
        if (!(seen & (std::uint32_t{1} << index++)) && missing.empty()) missing = name;
    }
};

template <TaggedRecord T>
struct Codec<T> {
    static void Write(JsonWriter& w, const T& record) {
        w.BeginObject(T::kJsonType);
        FieldWriter fields{w};
        T::Fields(record, fields);
        w.EndObject();
    }
    static void Read(JsonReader& r, T& record) {
        if (r.Peek() == JsonReader::Token::Null) {
            r.ReadNull();
            return;
        }
        r.BeginObject();
        ReadMembers(r, record, T::kJsonType);
    }
};

/// Reads the remaining members of an object that `BeginObject` (and maybe a type tag) already opened.
template <TaggedRecord T>
void ReadMembers(JsonReader& reader, T& record, std::string_view expectedTag) {
    std::string_view key;
    std::uint32_t seen = 0;
    while (reader.NextMember(key)) {
        if (key == kTypeTagMember) {
            if (reader.ConsumeString(expectedTag)) continue;
            std::string scratch;
            const auto tag = reader.ReadString(scratch);
            if (tag != expectedTag)
                reader.FailShape("type tag \"" + std::string(tag.substr(0, 80)) + "\" is not " + std::string(expectedTag));
            continue;
        }
        FieldReader fields{reader, key, seen};
        T::Fields(record, fields);
        if (!fields.matched) reader.SkipValue();
    }
    RequiredCheck check;
    check.seen = seen;
    T::Fields(record, check);
    if (!check.missing.empty()) reader.FailShape("required member \"" + std::string(check.missing) + "\" is missing");
}

/// Reads a polymorphic entry: null gives nullptr; otherwise the tag must be the first member and must name one
/// of `Subtypes` (each a `TaggedRecord` derived from `Base`).
template <typename Base, typename... Subtypes>
std::shared_ptr<Base> ReadTagged(JsonReader& reader) {
    if (reader.Peek() == JsonReader::Token::Null) {
        reader.ReadNull();
        return nullptr;
    }
    reader.BeginObject();
    std::string_view key;
    if (!reader.NextMember(key) || key != kTypeTagMember)
        reader.FailShape("an entry of " + std::string(Base::kJsonType) + " needs its type tag first");
    std::string_view tag;
    auto consume = [&]<typename S>(S*) {
        if (tag.empty() && reader.ConsumeString(S::kJsonType)) tag = S::kJsonType;
    };
    (consume(static_cast<Subtypes*>(nullptr)), ...);
    std::string scratch;
    if (tag.empty()) tag = reader.ReadString(scratch);
    std::shared_ptr<Base> entry;
    auto build = [&]<typename S>(S*) {
        if (entry || tag != S::kJsonType) return;
        auto made = std::make_shared<S>();
        ReadMembers(reader, *made, S::kJsonType);
        entry = std::move(made);
    };
    (build(static_cast<Subtypes*>(nullptr)), ...);
    if (!entry)
        reader.FailShape("type tag \"" + std::string(tag.substr(0, 80)) + "\" is not allowed for " +
                         std::string(Base::kJsonType));
    return entry;
}

// ------------------------------------------------------------------------------------------- whole texts

template <TaggedRecord T>
std::string ToText(const T& record) {
    // texts of one type keep their size from save to save: reserving the last size spares the regrowth
    thread_local std::size_t lastSize = 256;
    std::string text;
    text.reserve(lastSize + lastSize / 8);
    JsonWriter writer(text);
    Codec<T>::Write(writer, record);
    lastSize = text.size();
    return text;
}

/// Reads a whole text (one object, nothing after it) into `record`, which should be freshly constructed.
template <TaggedRecord T>
void FromText(std::string_view text, T& record) {
    JsonReader reader(text);
    // a text that is JSON but not an object counts with the texts that are not JSON at all
    if (reader.Peek() != JsonReader::Token::Object) reader.FailSyntax("the text is not a JSON object");
    reader.BeginObject();
    ReadMembers(reader, record, T::kJsonType);
    reader.Finish();
}

}  // namespace Settings::Json

#pragma once
// Persistence of the saved records in the preferences store: JSON text per key, the typed and untyped loads, the
// merge of an older stored text onto fresh defaults, and the keeping of unreadable texts.
//
// Texts are written and read by the record mapping of RecordJson.h. Documents (nlohmann::ordered_json, member
// order kept) are used where a text must be handled without knowing its record: the merge, tag removal and the
// cloud copy's version lookup. Documents nest at most `JsonReader::kMaxDepth` levels.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/PreferencesStore.h"
#include "foundation/settings/RecordJson.h"

namespace Settings {

enum class JsonOperation { Serialize = 0, Deserialize = 1 };
WL_ENUM(JsonOperation, Serialize, Deserialize)

/// "Serialize" or "Deserialize".
std::string_view ToString(JsonOperation operation);

/// An error of the JSON layer; its message is "[" + operation name + "Exception]: " + text.
class JsonExtendedException : public std::runtime_error {
public:
    JsonExtendedException(JsonOperation operation, std::string_view text)
        : std::runtime_error(FormatMessage(operation, text)), operation_(operation) {}
    JsonOperation Operation() const { return operation_; }
    /// The message form, also used for logged errors.
    static std::string FormatMessage(JsonOperation operation, std::string_view text);

private:
    JsonOperation operation_;
};

/// An error whose message is "[VersionException]: " + text (nothing raises it).
class VersionException : public std::runtime_error {
public:
    explicit VersionException(std::string_view text) : std::runtime_error("[VersionException]: " + std::string(text)) {}
};

/// The result of a versioned reading.
template <typename T>
struct VersionedRead {
    T record;
    /// The stored text was merged onto the defaults (the upgrade steps apply).
    bool merged = false;
};

class DataManager {
public:
    using Document = nlohmann::ordered_json;

    /// The record's JSON text; an empty result raises "Отсутствуют данные типа {0}" with the type's name.
    template <Json::TaggedRecord T>
    static std::string ConvertToJson(const T& record) {
        std::string text = Json::ToText(record);
        if (text.empty()) ThrowNoData(SimpleName(T::kJsonType));
        return text;
    }

    /// Writes the record's text under `key`, replacing what was there (the store is not told to flush).
    template <Json::TaggedRecord T>
    static void Save(const T& record, const std::string& key) {
        engine::PlayerPrefs::SetString(key, ConvertToJson(record));
    }

    /// The stored text, or nullopt when the key is absent.
    static std::optional<std::string> GetJsonStringSettings(const std::string& key);

    /// The stored text as a JSON object; nullopt when the key is absent, the text is empty, or it is not a JSON
    /// object (then it is logged and kept under the unreadable key).
    static std::optional<Document> Load(const std::string& key);

    /// The stored text read as a record of type T; nullopt when the key is absent or the text is empty. A text
    /// that does not read as T raises JsonExtendedException (Deserialize, "With [T] type error: {reason}").
    template <Json::TaggedRecord T>
    static std::optional<T> Load(const std::string& key) {
        const auto text = GetJsonStringSettings(key);
        if (!text || text->empty()) return std::nullopt;
        T record;
        try {
            Json::FromText(*text, record);
        } catch (const JsonReadError& e) {
            throw JsonExtendedException(JsonOperation::Deserialize,
                                        "With [" + std::string(SimpleName(T::kJsonType)) + "] type error: " + e.what());
        }
        return record;
    }

    /// Deletes one key.
    static void Clear(const std::string& key);

    /// The versioned reading shared by the root records. Nothing stored gives `makeDefaults()`. `direct` reads
    /// the stored text as it is (members that it lacks stay empty); otherwise the text is merged onto the
    /// document of `makeDefaults()` first. A text that is not JSON, or does not read as T, is kept under the
    /// unreadable key, logged, and treated as nothing stored.
    template <Json::TaggedRecord T, typename MakeDefaults>
    static VersionedRead<T> ReadVersioned(const std::string& key, bool direct, MakeDefaults makeDefaults);

    // ------------------------------------------------------------------------------------------ documents

    /// The record as a document.
    template <Json::TaggedRecord T>
    static Document ToDocument(const T& record) {
        return Document::parse(ConvertToJson(record));
    }

    /// Reads a document as a record of type T (raises JsonReadError).
    template <Json::TaggedRecord T>
    static T FromDocument(const Document& document) {
        T record;
        Json::FromText(document.dump(), record);
        return record;
    }

    /// Parses a JSON object; nullopt (with the reason in `error`) when the text is not JSON, not an object, or
    /// nests deeper than `JsonReader::kMaxDepth`.
    static std::optional<Document> ParseObject(std::string_view text, std::string* error = nullptr);

    /// Merges `stored` onto `defaults`: members the defaults lack are added; a null stored value keeps the
    /// default; two objects or two arrays merge recursively; anything else replaces the default. Arrays merge by
    /// index: an element merges into a default record or list of its own kind (another kind leaves the default),
    /// replaces a plain default element unless it is null, and is appended beyond the default's length; default
    /// elements beyond the stored length stay. Dictionaries merge by key. JSON merge patch is not this rule: it
    /// deletes on null and replaces arrays whole.
    static void Merge(Document& defaults, const Document& stored);

    // ------------------------------------------------------------------------------------------ unreadable texts

    /// The key under which an unreadable text of `key` is kept: `key` + ".unreadable".
    static std::string UnreadableKey(const std::string& key);
    /// The largest unreadable text kept inside the store (1 MiB).
    static constexpr std::size_t kMaxUnreadableTextInStore = std::size_t{1} << 20;
    /// Keeps `text` under the unreadable key of `key` (replacing an older kept text) and logs an error. A text
    /// above kMaxUnreadableTextInStore goes to a new file of its own next to the store instead,
    /// `<key>.unreadable-<UTC time>`, named in the log (in the store after all when no such file can be written).
    static void KeepUnreadable(const std::string& key, const std::string& text, std::string_view reason);

    /// The record's name without its namespaces ("Settings.Game.GameSettings" -> "GameSettings").
    static std::string_view SimpleName(std::string_view typeTag);

private:
    [[noreturn]] static void ThrowNoData(std::string_view typeName);
    static std::string ReadErrorMessage(const JsonReadError& error, std::string_view typeName);
};

template <Json::TaggedRecord T, typename MakeDefaults>
VersionedRead<T> DataManager::ReadVersioned(const std::string& key, bool direct, MakeDefaults makeDefaults) {
    const auto text = GetJsonStringSettings(key);
    if (!text || text->empty()) return {makeDefaults(), false};
    if (direct) {
        T record;
        try {
            Json::FromText(*text, record);
            return {std::move(record), false};
        } catch (const JsonReadError& e) {
            KeepUnreadable(key, *text, ReadErrorMessage(e, SimpleName(T::kJsonType)));
            return {makeDefaults(), false};
        }
    }
    auto stored = Load(key);
    if (!stored) return {makeDefaults(), false};
    T defaults = makeDefaults();
    Document merged = ToDocument(defaults);
    Merge(merged, *stored);
    try {
        return {FromDocument<T>(merged), true};
    } catch (const JsonReadError& e) {
        KeepUnreadable(key, *text, ReadErrorMessage(e, SimpleName(T::kJsonType)));
        return {std::move(defaults), false};
    }
}

}  // namespace Settings

namespace JsonExtensions {

class Extensions {
public:
    /// Removes the type-tag member from `token` (an object) and from every object inside it at any depth, also
    /// inside arrays; for an array, from each element. Nothing else changes. Returns `token`.
    static nlohmann::ordered_json& RemoveTypeProperties(nlohmann::ordered_json& token);
};

}  // namespace JsonExtensions

/*
 * Reads stored JSON texts into documents, lays older documents over fresh defaults and puts aside
 * texts that cannot be read. Loading goes from the store through the depth check and the parser; a
 * failure there is logged and the raw text kept before the caller falls back to its defaults.
 * Merging and tag removal edit the document they are given in place, so a caller that still needs
 * the old content must copy it first.
 */
#include "foundation/settings/DataManager.h"

#include <charconv>
#include <vector>

#include "engine/platform/JsonFile.h"

namespace Settings {

std::string_view ToString(JsonOperation operation) {
    return operation == JsonOperation::Serialize ? "Serialize" : "Deserialize";
}

std::string JsonExtendedException::FormatMessage(JsonOperation operation, std::string_view text) {
    std::string message = "[";
    message += ToString(operation);
    message += "Exception]: ";
    message += text;
    return message;
}

std::optional<std::string> DataManager::GetJsonStringSettings(const std::string& key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return engine::PlayerPrefs::GetString(key);
}

std::optional<DataManager::Document> DataManager::ParseObject(std::string_view text, std::string* error) {
    auto fail = [&](std::string reason) -> std::optional<Document> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    // The depth is measured on the raw text before parsing, so a stored document that reaches
    // Merge, which recurses per level, has bounded nesting.
    if (engine::JsonNestsDeeperThan(text, JsonReader::kMaxDepth)) return fail("nested deeper than " + std::to_string(JsonReader::kMaxDepth));
    try {
        Document document = Document::parse(text);
        // Valid JSON such as [1] or 5 is refused too, because the records are merged by member
        // name.
        if (!document.is_object()) return fail("the text is not a JSON object");
        return document;
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
}

std::optional<DataManager::Document> DataManager::Load(const std::string& key) {
    const auto text = GetJsonStringSettings(key);
    // An empty text counts as nothing stored, so it leaves no kept copy and no log entry.
    if (!text || text->empty()) return std::nullopt;
    std::string reason;
    auto document = ParseObject(*text, &reason);
    if (!document)
        KeepUnreadable(key, *text, JsonExtendedException::FormatMessage(JsonOperation::Deserialize, "Row load exception: " + reason));
    return document;
}

void DataManager::Clear(const std::string& key) { engine::PlayerPrefs::DeleteKey(key); }

// For example, defaults {"a":1,"b":[1,2,3]} with stored {"a":null,"b":[9],"c":4} become
// {"a":1,"b":[9,2,3],"c":4}: the null is skipped, index 0 of the list is replaced, and the unknown
// member is added.
void DataManager::Merge(Document& defaults, const Document& stored) {
    if (defaults.is_object() && stored.is_object()) {
        for (const auto& [name, value] : stored.items()) {
            const auto found = defaults.find(name);
            // This test comes before the null test, so a stored null under a name the defaults
            // lack is added as null.
            if (found == defaults.end()) {
                defaults[name] = value;
            } else if (value.is_null()) {
                continue;
            } else if ((found->is_object() && value.is_object()) || (found->is_array() && value.is_array())) {
                Merge(*found, value);
            } else {
                *found = value;
            }
        }
        return;
    }
    if (defaults.is_array() && stored.is_array()) {
        for (std::size_t i = 0; i < stored.size(); ++i) {
            const auto& value = stored[i];
            // The size is read again on each pass, so an appended element lands at its own index:
            // default [1] with stored [7,8,9] appends 8 when the size is 1 and 9 when it is 2. A
            // null beyond the end is appended as well.
            if (i >= defaults.size()) {
                defaults.push_back(value);
                continue;
            }
            auto& target = defaults[i];
            // Lists are stricter than objects here: a stored 5 replaces an object held as a
            // member, but not one held as a list element.
            if (target.is_structured()) {
                // an element of another kind cannot merge into a record or list: the default stays
                if ((target.is_object() && value.is_object()) || (target.is_array() && value.is_array())) Merge(target, value);
            } else if (!value.is_null()) {
                target = value;
            }
        }
        return;
    }
    // The recursive calls pass two objects or two arrays, so this is reached just when the
    // outermost pair differs in kind or is plain.
    if (!stored.is_null()) defaults = stored;
}

std::string DataManager::UnreadableKey(const std::string& key) { return key + ".unreadable"; }

void DataManager::KeepUnreadable(const std::string& key, const std::string& text, std::string_view reason) {
    const std::string backup = UnreadableKey(key);
    // A text of exactly 1048576 bytes still goes into the store. A failed file write falls through
    // to the store below, so the text is kept either way; the entry under the original key is not
    // touched here.
    if (text.size() > kMaxUnreadableTextInStore) {
        // Inside the store a text this large would be read and written again by every later start and save.
        try {
            const auto file = engine::PlayerPrefs::Store().KeepInOwnFile(backup, text);
            engine::Log::Error(std::string(reason) + " The unreadable text of \"" + key + "\" (" +
                               std::to_string(text.size()) + " bytes) is kept in the file " + file.string() +
                               "; the record starts from its defaults.");
            return;
        } catch (const std::exception& e) {
            engine::Log::Error("The unreadable text of \"" + key + "\" cannot be kept in a file of its own (" +
                               e.what() + "); it is kept in the store.");
        }
    }
    engine::PlayerPrefs::SetString(backup, text);
    engine::Log::Error(std::string(reason) + " The unreadable text of \"" + key + "\" is kept under \"" + backup +
                       "\"; the record starts from its defaults.");
}

// The result is a view into the argument, so the tag's characters must outlive it. A tag without a
// dot comes back whole.
std::string_view DataManager::SimpleName(std::string_view typeTag) {
    const auto dot = typeTag.rfind('.');
    return dot == std::string_view::npos ? typeTag : typeTag.substr(dot + 1);
}

void DataManager::ThrowNoData(std::string_view typeName) {
    throw std::runtime_error("Отсутствуют данные типа " + std::string(typeName));
}

std::string DataManager::ReadErrorMessage(const JsonReadError& error, std::string_view typeName) {
    // A syntax error concerns the text itself, so its message leaves out the type and has the same
    // form as the one Load logs.
    if (error.kind() == JsonReadError::Kind::Syntax)
        return JsonExtendedException::FormatMessage(JsonOperation::Deserialize, std::string("Row load exception: ") + error.what());
    return JsonExtendedException::FormatMessage(JsonOperation::Deserialize,
                                                "With [" + std::string(typeName) + "] type error: " + error.what());
}

}  // namespace Settings

namespace JsonExtensions {

// Walks the tree with a list of pointers instead of recursion. The tag is erased before pointers
// to the members are taken, because erasing from an ordered object shifts the later members and
// would leave such pointers aimed at the wrong values.
nlohmann::ordered_json& Extensions::RemoveTypeProperties(nlohmann::ordered_json& token) {
    std::vector<nlohmann::ordered_json*> pending{&token};
    while (!pending.empty()) {
        nlohmann::ordered_json* current = pending.back();
        pending.pop_back();
        if (current->is_object()) {
            current->erase(std::string(Settings::kTypeTagMember));
            for (auto& [name, value] : current->items())
                if (value.is_structured()) pending.push_back(&value);
        } else if (current->is_array()) {
            for (auto& value : *current)
                if (value.is_structured()) pending.push_back(&value);
        }
    }
    return token;
}

}  // namespace JsonExtensions

/*
 * Exercises the path a settings record takes between memory, the preferences store and JSON text.
 * Saving, loading, reading as a typed record and merging over defaults are checked against literal
 * texts. The untyped load answers a broken text with no value and a copy under a second key, while
 * the typed load raises an exception. All cases share the store behind PlayerPrefs, and one of
 * them swaps that store for a file-backed one and later for one without a path, so the order of
 * its steps matters.
 */
#include "foundation/settings/DataManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "foundation/settings/VersionSettings.h"
#include "tests/foundation/settings/RecordsFixture.h"
#include "tests/support/LogCapture.h"

namespace {
using namespace records_test;
using Settings::DataManager;
using Settings::JsonExtendedException;
using Settings::JsonOperation;
using Settings::VersionSettings;
using Json = nlohmann::ordered_json;

class DataManagerTest : public RecordsTest {};

TEST_F(DataManagerTest, SavesAndLoadsTextsAndDocuments) {
    EXPECT_EQ(DataManager::GetJsonStringSettings("VersionSettings"), std::nullopt);
    EXPECT_EQ(DataManager::Load("VersionSettings"), std::nullopt);
    EXPECT_EQ(DataManager::Load<VersionSettings>("VersionSettings"), std::nullopt);

    // A new record carries Id 114. The stored text is compared as a whole, so the tag must come
    // first and no spaces may appear.
    DataManager::Save(VersionSettings::New(), "VersionSettings");
    EXPECT_EQ(DataManager::GetJsonStringSettings("VersionSettings"), R"({"$type":"Settings.VersionSettings","Id":114})");
    EXPECT_EQ(DataManager::Load<VersionSettings>("VersionSettings")->Id, 114);
    EXPECT_EQ((*DataManager::Load("VersionSettings"))["Id"], 114);

    engine::PlayerPrefs::SetString("VersionSettings", "");
    EXPECT_EQ(DataManager::Load<VersionSettings>("VersionSettings"), std::nullopt);
    EXPECT_EQ(DataManager::Load("VersionSettings"), std::nullopt);

    DataManager::Clear("VersionSettings");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("VersionSettings"));
}

TEST_F(DataManagerTest, AnUnparseableTextIsKeptAndLogged) {
    testing_support::LogCapture log;
    // The second and third texts are valid JSON but not objects, so they are refused too: the root
    // of a stored text has to be an object.
    for (const char* text : {"{\"Id\": 11", "42", "[1, 2]", "not json"}) {
        engine::PlayerPrefs::SetString("GameSettings", text);
        EXPECT_EQ(DataManager::Load("GameSettings"), std::nullopt) << text;
        // The same backup key is checked on every pass, so the newest unreadable text replaces the
        // copy left by the one before.
        EXPECT_EQ(engine::PlayerPrefs::GetString("GameSettings.unreadable"), text);
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[DeserializeException]: Row load exception: "));
    EXPECT_EQ(engine::PlayerPrefs::GetString("GameSettings"), "not json") << "the text itself stays until the next write";
}

TEST_F(DataManagerTest, AnUnreadableTextAbove1MiBIsKeptInAFileOfItsOwn) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("wingline-unreadable-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    auto store = std::make_shared<engine::PreferencesStore>(folder / "preferences.json");
    engine::PlayerPrefs::Use(store);
    testing_support::LogCapture log;

    // Exactly the limit still goes into the store, so the bound is inclusive.
    const std::string small(DataManager::kMaxUnreadableTextInStore, '{');
    DataManager::KeepUnreadable("GameSettings", small, "Broken.");
    EXPECT_EQ(engine::PlayerPrefs::GetString("GameSettings.unreadable"), small);

    // One brace plus the limit in x characters makes the text one byte too long for the store.
    const std::string large = "{" + std::string(DataManager::kMaxUnreadableTextInStore, 'x');
    // The small copy has to go first; otherwise the key would still exist and the next check could
    // not show that the large text stayed out of the store.
    engine::PlayerPrefs::DeleteKey("GameSettings.unreadable");
    DataManager::KeepUnreadable("GameSettings", large, "Broken.");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GameSettings.unreadable"));
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(folder)) kept.push_back(entry.path());
    // The single entry must be the kept text, so the preferences file itself has not been written
    // to the folder by this point.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].filename().string().starts_with("GameSettings.unreadable-")) << kept[0];
    // Binary mode makes the comparison byte for byte.
    std::ifstream in(kept[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), large);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "is kept in the file " + kept[0].string()));

    // Without a folder to write to, the text stays in the store rather than being lost.
    engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>());
    DataManager::KeepUnreadable("GameSettings", large, "Broken.");
    EXPECT_EQ(engine::PlayerPrefs::GetString("GameSettings.unreadable"), large);
    // PlayerPrefs already uses another store here, so this gives up the test's own reference
    // before the folder is removed.
    store.reset();
    fs::remove_all(folder);
}

TEST_F(DataManagerTest, AVersionTextOfTheWrongShapeRaises) {
    engine::PlayerPrefs::SetString("VersionSettings", R"({"$type":"Settings.VersionSettings","Id":"114"})");
    try {
        DataManager::Load<VersionSettings>("VersionSettings");
        // Reached only when the load returns normally, which would mean that a quoted 114 was
        // accepted as a number.
        FAIL() << "read a text Id";
    } catch (const JsonExtendedException& e) {
        EXPECT_EQ(e.Operation(), JsonOperation::Deserialize);
        // A search limited to position 0 is a prefix test; the wording after the member name is
        // left open.
        EXPECT_EQ(std::string(e.what()).rfind("[DeserializeException]: With [VersionSettings] type error: Id: ", 0), 0u)
            << e.what();
    }
    // The Id is valid this time, so the refusal comes from the tag, which names another record
    // type.
    engine::PlayerPrefs::SetString("VersionSettings", R"({"$type":"Settings.AudioSettings","Id":114})");
    EXPECT_THROW(DataManager::Load<VersionSettings>("VersionSettings"), JsonExtendedException);
    // The untyped load would return no value for a broken text; the typed one raises.
    engine::PlayerPrefs::SetString("VersionSettings", "{broken");
    EXPECT_THROW(DataManager::Load<VersionSettings>("VersionSettings"), JsonExtendedException);
}

TEST_F(DataManagerTest, MessagesHaveTheirFixedForms) {
    EXPECT_EQ(JsonExtendedException::FormatMessage(JsonOperation::Serialize, "x"), "[SerializeException]: x");
    EXPECT_STREQ(JsonExtendedException(JsonOperation::Deserialize, "y").what(), "[DeserializeException]: y");
    EXPECT_STREQ(Settings::VersionException("z").what(), "[VersionException]: z");
}

// Stored values are laid over the defaults, members by name and array elements by index: [9] over
// [1,2,3] gives [9,2,3]. A null never displaces an existing default. Kind changes differ by place:
// a stored 7 replaces an object held as a member, but a stored 3 leaves an object held as an array
// element alone.
TEST_F(DataManagerTest, MergeKeepsDefaultsWhereTheStoredTextIsSilent) {
    const struct {
        const char* name;
        const char* defaults;
        const char* stored;
        const char* merged;
    } cases[] = {
        {"member the defaults lack is added", R"({"a":1})", R"({"b":2})", R"({"a":1,"b":2})"},
        {"null member keeps the default", R"({"a":1,"b":{"c":2}})", R"({"a":null,"b":null})", R"({"a":1,"b":{"c":2}})"},
        {"new null member is added", R"({"a":1})", R"({"z":null})", R"({"a":1,"z":null})"},
        {"scalar replaces", R"({"a":1,"s":"x"})", R"({"a":5,"s":"y"})", R"({"a":5,"s":"y"})"},
        {"kind change replaces", R"({"a":{"b":1}})", R"({"a":7})", R"({"a":7})"},
        {"objects merge recursively", R"({"o":{"x":1,"y":2}})", R"({"o":{"y":3}})", R"({"o":{"x":1,"y":3}})"},
        {"longer array appends", R"({"l":[1,2]})", R"({"l":[5,6,7]})", R"({"l":[5,6,7]})"},
        {"shorter array keeps the rest", R"({"l":[1,2,3]})", R"({"l":[9]})", R"({"l":[9,2,3]})"},
        {"null element keeps a plain default", R"({"l":[1,2]})", R"({"l":[null,4]})", R"({"l":[1,4]})"},
        {"record elements merge by index", R"({"l":[{"t":"A","n":1},{"t":"B","n":2}]})", R"({"l":[{"n":5}]})",
         R"({"l":[{"t":"A","n":5},{"t":"B","n":2}]})"},
        {"an element of another kind leaves a record", R"({"l":[{"n":1}]})", R"({"l":[3]})", R"({"l":[{"n":1}]})"},
        {"dictionary gains missing keys", R"({"d":{"$type":"D","run":false,"freeMode":false}})",
         R"({"d":{"$type":"D","run":true}})", R"({"d":{"$type":"D","run":true,"freeMode":false}})"},
    };
    for (const auto& c : cases) {
        Json merged = Json::parse(c.defaults);
        // Merge changes its first argument in place. Equality of ordered_json objects depends on
        // member order, so the expected texts also fix that added members go to the end.
        DataManager::Merge(merged, Json::parse(c.stored));
        EXPECT_EQ(merged, Json::parse(c.merged)) << c.name << ": " << merged.dump();
    }
}

TEST_F(DataManagerTest, RemoveTypePropertiesLeavesNoTagAtAnyDepth) {
    Json document = DataManager::ToDocument(GameSettings::New());
    const std::string before = document.dump();
    JsonExtensions::Extensions::RemoveTypeProperties(document);
    const std::string after = document.dump();
    EXPECT_EQ(after.find("$type"), std::string::npos);

    // nothing else changes: removing the tags from the text by hand gives the same document
    std::string expected = before;
    // The pattern is 9 characters long, so the tag's text starts at offset 10 and the search from
    // there finds its closing quote. For {"$type":"D","run":true} the quote is at 11 and a comma
    // follows, so 12 characters from offset 1 are erased, leaving {"run":true}. This relies on
    // compact output with the tag as first member.
    for (auto at = expected.find("{\"$type\":"); at != std::string::npos; at = expected.find("{\"$type\":", at + 1)) {
        const auto end = expected.find('"', at + 10);
        // A tag that is the only member has no comma after it, and erasing one more character
        // would take the closing brace.
        const bool more = expected[end + 1] == ',';
        expected.erase(at + 1, end - at + (more ? 1 : 0));
    }
    EXPECT_EQ(Json::parse(expected), document);

    // Covers an array as root and a tag inside nested arrays. The last element is a plain string,
    // not a member name, so it stays.
    Json array = Json::parse(R"([{"$type":"a","x":[[{"$type":"b"}]]},1,"$type"])");
    JsonExtensions::Extensions::RemoveTypeProperties(array);
    EXPECT_EQ(array, Json::parse(R"([{"x":[[{}]]},1,"$type"])"));
}

TEST_F(DataManagerTest, DeepDocumentsAreRefused) {
    // The brackets are balanced, so the text is well formed and only its depth can be the reason
    // for refusing it.
    const std::string deep = "{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}";
    std::string reason;
    EXPECT_EQ(DataManager::ParseObject(deep, &reason), std::nullopt);
    EXPECT_NE(reason.find("nested deeper"), std::string::npos) << reason;
    EXPECT_NE(DataManager::ParseObject("{\"a\":\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"}"),
              std::nullopt)
        << "brackets inside strings do not count";
}

}  // namespace

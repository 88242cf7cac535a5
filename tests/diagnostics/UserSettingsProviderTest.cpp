/*
 * Feeds stored texts to the settings provider through a callback and checks what Get returns: a
 * status text, or the compact record without its $type entries. Results are limited to 32768
 * UTF-16 units, and records of chosen sizes probe that limit. Tags are removed before the length
 * is judged, so a record that is too long just because of its tags comes back whole.
 */
#include <gtest/gtest.h>

#include <string>

#include "diagnostics/log_file/UserSettingsProvider.h"

namespace {
using namespace Diagnostics;

// The lambda holds its own copy of the text, so the provider stays usable after this function
// returns; nullopt means that nothing is stored.
UserSettingsProvider From(std::optional<std::string> text) {
    return UserSettingsProvider([text] { return text; });
}

// A compact record of exactly `length` characters: {"Name":"xxxx..."}.
std::string RecordOfLength(std::size_t length, const std::string& filler = "x") {
    // Head and tail take 9 + 2 characters, so a length of 40000 leaves 39989 fillers. The length
    // is exact only with a filler of one byte; a longer one can overshoot.
    const std::string head = R"({"Name":")", tail = R"("})";
    std::string text = head;
    while (text.size() + tail.size() < length) text += filler;
    return text + tail;
}

TEST(UserSettingsProviderTest, StatusTexts) {
    EXPECT_EQ(From(std::nullopt).Get(), "No settings recorded in PPrefs");
    EXPECT_EQ(From("{ not json").Get(), "Settings are invalid");
    EXPECT_EQ(From("").Get(), "Settings are invalid");
    EXPECT_EQ(From("[1,2]").Get(), "Settings are invalid");  // not an object
    // An exception from the reader does not leave Get; it becomes a status text of its own.
    UserSettingsProvider failing([]() -> std::optional<std::string> { throw std::runtime_error("unreadable"); });
    EXPECT_EQ(failing.Get(), "Invalid status");
}

TEST(UserSettingsProviderTest, TypeTagsAreRemovedAtEveryDepthAndTheTextIsCompact) {
    // Tagged objects sit in an object, in an array and in an array within an array, so removal has
    // to descend through both kinds. Null and plain numbers must survive it.
    const std::string stored = R"({"$type": "Settings.Game.Models.GameSettings", "Money": 10,
        "Player": {"$type": "Settings.Game.Models.PlayerInfo", "Name": "Ace", "Nick": null},
        "Planes": [{"$type": "Settings.Game.Models.PlaneInfo", "Id": 3}, 7, [{"$type": "T", "a": 1}]]})";
    EXPECT_EQ(From(stored).Get(),
              R"({"Money":10,"Player":{"Name":"Ace","Nick":null},"Planes":[{"Id":3},7,[{"a":1}]]})");
}

TEST(UserSettingsProviderTest, LongRecordIsCutToItsFirst32768Characters) {
    const auto record = RecordOfLength(40000);
    ASSERT_EQ(record.size(), 40000u);
    std::string settings;
    auto provider = From(record);
    EXPECT_EQ(provider.TryLoadTrimmedSettings(settings), UserSettingsProvider::ReadSettingsState::SettingsFound);
    // The cut text has lost its closing quote and brace, so it is no longer valid JSON, yet the
    // state is still SettingsFound.
    EXPECT_EQ(settings, record.substr(0, 32768));

    // With type tags the text is first stripped, and cut only when still longer.
    const std::string tagged = R"({"$type":"Settings.Game.Models.GameSettings",)" + record.substr(1);
    EXPECT_EQ(From(tagged).Get(), record.substr(0, 32768));
    const auto shortRecord = RecordOfLength(32750);
    // The prefix brings its own opening brace, so substr(1) drops the one of the record. Its 45
    // characters make 45 + 32749 = 32794, over the limit, while the stripped 32750 fit.
    const std::string shortTagged = R"({"$type":"Settings.Game.Models.GameSettings",)" + shortRecord.substr(1);
    ASSERT_GT(shortTagged.size(), 32768u);
    EXPECT_EQ(From(shortTagged).Get(), shortRecord);
}

TEST(UserSettingsProviderTest, CutCountsCharactersAndNeverSplitsOne) {
    std::string planes;
    // 20000 characters give 40000 units, enough to pass the limit with either head.
    for (int i = 0; i < 20000; ++i) planes += "🛩";  // two UTF-16 units each
    std::string expected;
    for (int i = 0; i < 16379; ++i) expected += "🛩";
    // Head of 9 characters: 9 + 2 * 16379 = 32767; one more character would make 32769.
    EXPECT_EQ(From(R"({"Name":")" + planes + R"("})").Get(), R"({"Name":")" + expected);
    // Head of 10 characters: the cut lands exactly on 32768.
    EXPECT_EQ(From(R"({"Name":"a)" + planes + R"("})").Get(), R"({"Name":"a)" + expected);
}

}  // namespace

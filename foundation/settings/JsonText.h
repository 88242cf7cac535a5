#pragma once
// The JSON text of the saved records: a writer that appends straight to a string and a strict pull reader.
//
// The progress record is large (about 800 tagged objects) and is written and read whole on every save and start,
// so records go to and from text without an intermediate document. Generic document work (the merge of older
// versions, tag removal, the cloud copy's version lookup) uses nlohmann::ordered_json instead.
//
// The reader accepts exactly RFC 8259 JSON (UTF-8, an optional leading byte-order mark, no comments, no trailing
// commas, no lone surrogates), nests at most `JsonReader::kMaxDepth` arrays and objects, and reports every
// problem as a `JsonReadError`: `Syntax` when the text is not JSON, `Shape` when it is JSON of the wrong kind.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Settings {

/// A reading problem. `what()` is "member.path: detail", or the detail alone at the top level.
class JsonReadError : public std::runtime_error {
public:
    enum class Kind { Syntax, Shape };
    JsonReadError(Kind kind, std::string detail, std::string path = {})
        : std::runtime_error(path.empty() ? detail : path + ": " + detail),
          kind_(kind), detail_(std::move(detail)), path_(std::move(path)) {}
    Kind kind() const { return kind_; }
    const std::string& detail() const { return detail_; }
    const std::string& path() const { return path_; }
    /// The same error seen from the enclosing member `segment`.
    JsonReadError Within(std::string_view segment) const {
        std::string path(segment);
        if (!path_.empty()) path += (path_.front() == '[' ? "" : ".") + path_;
        return JsonReadError(kind_, detail_, std::move(path));
    }

private:
    Kind kind_;
    std::string detail_;
    std::string path_;
};

/// The member name of every object's type tag; it is always the first member written.
inline constexpr std::string_view kTypeTagMember = "$type";

/// Appends compact JSON to a string. Call order is the caller's duty: `Key` before each member value,
/// values directly inside arrays.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    /// Opens an object whose first member is the type tag (a type name: plain ASCII, written as it is).
    void BeginObject(std::string_view typeTag);
    void EndObject();
    void BeginArray();
    void EndArray();
    /// A member name from data (escaped like any text).
    void Key(std::string_view name);
    /// A member name declared in code (plain ASCII without quotes or backslashes, written as it is).
    void PlainKey(std::string_view name);

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    /// Shortest text that reads back to the same float, always with a fraction or exponent ("0.0", "8.71").
    /// JSON has no NaN or infinity: those are written as 0.0.
    void Float(float value);
    /// Escapes quotes, backslashes and control characters; invalid UTF-8 bytes become U+FFFD.
    void String(std::string_view value);

private:
    void BeforeValue();
    void AppendString(std::string_view value);

    std::string& out_;
    bool comma_ = false;
};

class JsonReader {
public:
    static constexpr int kMaxDepth = 64;

    enum class Token { Null, Bool, Number, String, Array, Object };

    explicit JsonReader(std::string_view text);

    /// The kind of the next value (whitespace skipped); a syntax error when no value starts there.
    Token Peek();

    void ReadNull();
    bool ReadBool();
    /// An integer literal (no fraction or exponent) within the 64-bit range.
    std::int64_t ReadInteger();
    /// Any number within the float range.
    float ReadFloat();
    /// The string's text: a view into the input when it holds no escapes, else into `scratch`.
    std::string_view ReadString(std::string& scratch);
    /// Consumes the next value when it is exactly the string `plain` written without escapes (`plain` holds no
    /// quote, backslash or control character); otherwise leaves the position and returns false.
    bool ConsumeString(std::string_view plain);

    void BeginObject();
    /// Moves to the next member and gives its name (valid until the next call that reads a string);
    /// false once the object is closed. The member's value must be read or skipped before the next call.
    bool NextMember(std::string_view& key);
    void BeginArray();
    /// True when another element follows; false once the array is closed.
    bool NextElement();

    /// Skips one value of any kind, checking its syntax.
    void SkipValue();
    /// Requires that only whitespace is left.
    void Finish();

    std::size_t Offset() const { return pos_; }
    [[noreturn]] void FailShape(const std::string& message) const;
    [[noreturn]] void FailSyntax(const std::string& message) const;

private:
    void SkipWhitespace() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c > ' ' || (c != ' ' && c != '\n' && c != '\r' && c != '\t')) return;
            ++pos_;
        }
    }
    char Current() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool AtEnd() const { return pos_ >= text_.size(); }
    void Expect(char c, const char* what);
    void ExpectLiteral(std::string_view literal);
    void Enter();
    /// Scans a number and tells whether it had a fraction or an exponent.
    std::string_view ScanNumber(bool& integral);
    std::string_view ScanString(std::string& scratch);
    void AppendEscape(std::string& out);
    void ValidateUtf8Sequence();

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::uint64_t first_ = 0;  // bit d: the container at depth d+1 has not produced a member or element yet
    std::string keyScratch_;
};

}  // namespace Settings

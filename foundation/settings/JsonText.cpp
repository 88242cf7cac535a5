/*
 * Writes records as compact JSON text and reads such text back piece by piece, without building a
 * document tree. The writer appends to one string, and its `comma_` flag tells whether the next
 * item needs a separator. The reader moves `pos_` forward over the text and keeps one bit per open
 * level in `first_`, so `NextMember` and `NextElement` know when to demand a comma. After
 * `BeginObject` or `BeginArray` a caller repeats the matching Next call until it returns false,
 * reading or skipping each value in between. Failures throw `JsonReadError`, as Syntax for
 * malformed text and as Shape for a value of another kind or range.
 */
#include "foundation/settings/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace Settings {
namespace {

/// Length of the valid UTF-8 sequence (RFC 3629: no overlong forms, no surrogates, at most U+10FFFF) starting
/// at `p`, or 0 when the bytes there are not one.
std::size_t Utf8Length(const unsigned char* p, std::size_t available) {
    // Reads the first byte without looking at `available`, so callers must have at least one byte
    // left.
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    // Tests the bound before the byte, so a sequence cut off by the end of the text fails without
    // a read past it.
    auto cont = [&](std::size_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return i < available && p[i] >= lo && p[i] <= hi;
    };
    // C0 and C1 are left out because they could only encode values below 0x80, which have a
    // one-byte form.
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    // A second byte below A0 would encode a value under 0x800, which fits in two bytes.
    if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(1) && cont(2) ? 3 : 0;
    // ED A0 would begin U+D800, the first surrogate, so the second byte stops at 9F.
    if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    // F4 8F BF BF is U+10FFFF, the highest code point, so a second byte of 90 or more is refused.
    if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

// Puts the top bits in the lead byte and six bits in each following one: 0x20AC gives E2, 82, AC.
// It does not check for surrogates; `AppendEscape` has excluded them before the call.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// ---------------------------------------------------------------------------------------------------- writer

void JsonWriter::BeforeValue() {
    // `comma_` is true once something stands before the next item at this level. `Key` clears it,
    // so the value after a colon gets no comma.
    if (comma_) out_ += ',';
    comma_ = true;
}

void JsonWriter::BeginObject(std::string_view typeTag) {
    BeforeValue();
    out_ += "{\"";
    out_ += kTypeTagMember;
    out_ += "\":\"";
    out_ += typeTag;
    out_ += '"';
    // The type tag is already the first member, so the first real key must be preceded by a comma.
    comma_ = true;
}

void JsonWriter::EndObject() {
    out_ += '}';
    comma_ = true;
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    comma_ = false;
}

void JsonWriter::EndArray() {
    out_ += ']';
    // An empty array leaves the flag false from `BeginArray`; without this line the next sibling
    // would follow with no comma.
    comma_ = true;
}

void JsonWriter::Key(std::string_view name) {
    if (comma_) out_ += ',';
    AppendString(name);
    out_ += ':';
    comma_ = false;
}

// Copies the name without escaping, so it must hold no quote, backslash, control character or
// invalid UTF-8; `Key` takes other names.
void JsonWriter::PlainKey(std::string_view name) {
    if (comma_) out_ += ',';
    out_ += '"';
    out_ += name;
    out_ += "\":";
    comma_ = false;
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    // The longest 64-bit value, -9223372036854775808, takes 20 characters. `to_chars` writes no
    // terminator, so the length comes from `result.ptr`.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
}

void JsonWriter::Float(float value) {
    BeforeValue();
    // JSON has no form for NaN or infinity, so both are written as zero.
    if (!std::isfinite(value)) {
        out_ += "0.0";
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // `to_chars` gives the shortest text that reads back as the same float, so 3 comes out as "3"
    // and becomes "3.0"; "1e+20" already shows that it is no integer.
    if (text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendString(value);
}

void JsonWriter::AppendString(std::string_view value) {
    out_ += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(value.data());
    const std::size_t n = value.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            // Copies a whole run of plain characters in one append; the slower cases below see
            // only the byte that ended the run.
            std::size_t j = i + 1;
            while (j < n && p[j] >= 0x20 && p[j] < 0x80 && p[j] != '"' && p[j] != '\\') ++j;
            out_.append(value.data() + i, j - i);
            i = j;
            continue;
        }
        switch (c) {
            case '"': out_ += "\\\""; ++i; continue;
            case '\\': out_ += "\\\\"; ++i; continue;
            case '\b': out_ += "\\b"; ++i; continue;
            case '\f': out_ += "\\f"; ++i; continue;
            case '\n': out_ += "\\n"; ++i; continue;
            case '\r': out_ += "\\r"; ++i; continue;
            case '\t': out_ += "\\t"; ++i; continue;
            default: break;
        }
        if (c < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out_ += "\\u00";
            out_ += kHex[c >> 4];
            out_ += kHex[c & 0xF];
            ++i;
            continue;
        }
        const std::size_t length = Utf8Length(p + i, n - i);
        if (length == 0) {
            // Writes U+FFFD for a byte that starts no valid sequence and advances by that one
            // byte, so the bytes after it are examined afresh and a following quote is still
            // escaped.
            out_ += "\xEF\xBF\xBD";
            ++i;
        } else {
            out_.append(value.data() + i, length);
            i += length;
        }
    }
    out_ += '"';
}

// ---------------------------------------------------------------------------------------------------- reader

JsonReader::JsonReader(std::string_view text) : text_(text) {
    // Skips a UTF-8 byte order mark; offsets in error messages still count from the start of the
    // text.
    if (text_.size() >= 3 && std::memcmp(text_.data(), "\xEF\xBB\xBF", 3) == 0) pos_ = 3;
}

void JsonReader::FailShape(const std::string& message) const {
    throw JsonReadError(JsonReadError::Kind::Shape, message + " (at offset " + std::to_string(pos_) + ")");
}

void JsonReader::FailSyntax(const std::string& message) const {
    throw JsonReadError(JsonReadError::Kind::Syntax, message + " (at offset " + std::to_string(pos_) + ")");
}

void JsonReader::Expect(char c, const char* what) {
    SkipWhitespace();
    // The end test keeps the end of the text from counting as a match, whatever `Current` yields
    // there.
    if (Current() != c || AtEnd()) FailSyntax(std::string("expected ") + what);
    ++pos_;
}

void JsonReader::ExpectLiteral(std::string_view literal) {
    // `substr` shortens at the end of the text, so a cut-off "tru" compares unequal and fails
    // here.
    if (text_.substr(pos_, literal.size()) != literal) FailSyntax("invalid literal");
    pos_ += literal.size();
}

// Consumes whitespace but not the token, and judges by the first character alone: "txt" counts as
// Bool until `ExpectLiteral` refuses it.
JsonReader::Token JsonReader::Peek() {
    SkipWhitespace();
    if (AtEnd()) FailSyntax("unexpected end of text");
    switch (text_[pos_]) {
        case 'n': return Token::Null;
        case 't':
        case 'f': return Token::Bool;
        case '"': return Token::String;
        case '[': return Token::Array;
        case '{': return Token::Object;
        default: break;
    }
    if (text_[pos_] == '-' || IsDigit(text_[pos_])) return Token::Number;
    FailSyntax("unexpected character");
}

void JsonReader::ReadNull() {
    if (Peek() != Token::Null) FailShape("expected null");
    ExpectLiteral("null");
}

bool JsonReader::ReadBool() {
    if (Peek() != Token::Bool) FailShape("expected true or false");
    if (text_[pos_] == 't') {
        ExpectLiteral("true");
        return true;
    }
    ExpectLiteral("false");
    return false;
}

// Follows the JSON grammar and reports in `integral` how the number is spelled, not its value:
// "2.0" and "1e3" are not integral. After a leading 0 it stops, so "07" leaves the 7 for the next
// step to refuse.
std::string_view JsonReader::ScanNumber(bool& integral) {
    const std::size_t start = pos_;
    integral = true;
    if (Current() == '-') ++pos_;
    if (Current() == '0') {
        ++pos_;
    } else if (IsDigit(Current()) && !AtEnd()) {
        while (!AtEnd() && IsDigit(text_[pos_])) ++pos_;
    } else {
        FailSyntax("invalid number");
    }
    if (!AtEnd() && text_[pos_] == '.') {
        integral = false;
        ++pos_;
        if (AtEnd() || !IsDigit(text_[pos_])) FailSyntax("invalid number");
        while (!AtEnd() && IsDigit(text_[pos_])) ++pos_;
    }
    if (!AtEnd() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        integral = false;
        ++pos_;
        if (!AtEnd() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        if (AtEnd() || !IsDigit(text_[pos_])) FailSyntax("invalid number");
        while (!AtEnd() && IsDigit(text_[pos_])) ++pos_;
    }
    return text_.substr(start, pos_ - start);
}

std::int64_t JsonReader::ReadInteger() {
    if (Peek() != Token::Number) FailShape("expected an integer");
    bool integral = false;
    const std::size_t start = pos_;
    const auto text = ScanNumber(integral);
    if (!integral) {
        // Goes back to the start of the number so that the reported offset points at it.
        pos_ = start;
        FailShape("expected an integer, not " + std::string(text.substr(0, 40)));
    }
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The scan sets no limit on digits, so 9223372036854775808, one above the largest value, is
    // caught here.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        pos_ = start;
        FailShape("integer out of range: " + std::string(text.substr(0, 40)));
    }
    return value;
}

// Accepts integer spellings too, so 5 reads as 5.0; a number too large for a float, such as 1e39,
// fails as Shape.
float JsonReader::ReadFloat() {
    if (Peek() != Token::Number) FailShape("expected a number");
    bool integral = false;
    const std::size_t start = pos_;
    const auto text = ScanNumber(integral);
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
        pos_ = start;
        FailShape("number out of the float range: " + std::string(text.substr(0, 40)));
    }
    return value;
}

void JsonReader::ValidateUtf8Sequence() {
    const auto* p = reinterpret_cast<const unsigned char*>(text_.data() + pos_);
    const std::size_t length = Utf8Length(p, text_.size() - pos_);
    if (length == 0) FailSyntax("invalid UTF-8 in a string");
    pos_ += length;
}

void JsonReader::AppendEscape(std::string& out) {
    // pos_ is on the character after the backslash
    if (AtEnd()) FailSyntax("unterminated string");
    const char c = text_[pos_++];
    switch (c) {
        case '"': out += '"'; return;
        case '\\': out += '\\'; return;
        case '/': out += '/'; return;
        case 'b': out += '\b'; return;
        case 'f': out += '\f'; return;
        case 'n': out += '\n'; return;
        case 'r': out += '\r'; return;
        case 't': out += '\t'; return;
        case 'u': break;
        // Steps back so that the offset names the unknown escape character.
        default: --pos_; FailSyntax("invalid escape in a string");
    }
    auto hex4 = [this]() -> std::uint32_t {
        // Checks for four remaining characters first, which lets the loop index without a test of
        // its own.
        if (text_.size() - pos_ < 4) FailSyntax("invalid \\u escape");
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text_[pos_++];
            value <<= 4;
            if (h >= '0' && h <= '9') value |= static_cast<std::uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f') value |= static_cast<std::uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') value |= static_cast<std::uint32_t>(h - 'A' + 10);
            else FailSyntax("invalid \\u escape");
        }
        return value;
    };
    std::uint32_t code = hex4();
    // A low surrogate is valid only as the second half of a pair, which the branch below consumes.
    if (code >= 0xDC00 && code <= 0xDFFF) FailSyntax("lone low surrogate in a string");
    if (code >= 0xD800 && code <= 0xDBFF) {
        if (text_.substr(pos_, 2) != "\\u") FailSyntax("lone high surrogate in a string");
        pos_ += 2;
        const std::uint32_t low = hex4();
        if (low < 0xDC00 || low > 0xDFFF) FailSyntax("invalid surrogate pair in a string");
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, code);
}

// Returns a view into the text when the string has no escapes, and otherwise a view of `scratch`,
// which is valid only until that buffer changes. Callers must copy what they keep.
std::string_view JsonReader::ScanString(std::string& scratch) {
    // pos_ is on the opening quote
    ++pos_;
    const std::size_t start = pos_;
    // plain ASCII without escapes, the common case, in one tight pass
    for (const char* p = text_.data() + pos_, *end = text_.data() + text_.size(); p < end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') {
            pos_ = static_cast<std::size_t>(p - text_.data()) + 1;
            return text_.substr(start, pos_ - 1 - start);
        }
        if (c == '\\' || c < 0x20 || c >= 0x80) {
            // Leaves `pos_` on the first character that needs care, so the next loop resumes there
            // without rescanning the plain part.
            pos_ = static_cast<std::size_t>(p - text_.data());
            break;
        }
    }
    while (true) {
        if (AtEnd()) FailSyntax("unterminated string");
        const auto c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"') {
            const auto view = text_.substr(start, pos_ - start);
            ++pos_;
            return view;
        }
        if (c == '\\') break;
        if (c < 0x20) FailSyntax("control character in a string");
        if (c < 0x80) ++pos_;
        else ValidateUtf8Sequence();
    }
    // From the first backslash on, the decoded text differs from the source, so the part scanned
    // so far is copied and the rest is appended piece by piece.
    scratch.assign(text_.data() + start, pos_ - start);
    while (true) {
        if (AtEnd()) FailSyntax("unterminated string");
        const auto c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"') {
            ++pos_;
            return scratch;
        }
        if (c == '\\') {
            ++pos_;
            AppendEscape(scratch);
            continue;
        }
        if (c < 0x20) FailSyntax("control character in a string");
        const std::size_t from = pos_;
        if (c < 0x80) ++pos_;
        else ValidateUtf8Sequence();
        scratch.append(text_.data() + from, pos_ - from);
    }
}

// Tries one expected string without decoding. On false only whitespace has been consumed, so the
// caller can still read the string normally. An escaped spelling of the same text does not match,
// and `plain` itself must need no escaping.
bool JsonReader::ConsumeString(std::string_view plain) {
    SkipWhitespace();
    const std::size_t n = plain.size();
    // The length test comes first so that both quote lookups stay inside the text; for a
    // four-letter name the closing quote is at `pos_` + 5.
    if (text_.size() - pos_ < n + 2 || text_[pos_] != '"' || text_[pos_ + 1 + n] != '"') return false;
    if (text_.compare(pos_ + 1, n, plain) != 0) return false;
    pos_ += n + 2;
    return true;
}

std::string_view JsonReader::ReadString(std::string& scratch) {
    if (Peek() != Token::String) FailShape("expected a string");
    return ScanString(scratch);
}

void JsonReader::Enter() {
    if (depth_ >= kMaxDepth) FailSyntax("nested too deeply");
    // Marks the new level as having no item yet. There is one bit per level, so `kMaxDepth` must
    // not exceed 64.
    first_ |= std::uint64_t{1} << depth_;
    ++depth_;
}

void JsonReader::BeginObject() {
    if (Peek() != Token::Object) FailShape("expected an object");
    ++pos_;
    Enter();
}

// Needs an open object and the previous value fully consumed. `key` may point into `keyScratch_`,
// which nested objects share, so it must be used or copied before the member's value is read.
bool JsonReader::NextMember(std::string_view& key) {
    SkipWhitespace();
    const std::uint64_t bit = std::uint64_t{1} << (depth_ - 1);
    if (AtEnd()) FailSyntax("unterminated object");
    if (text_[pos_] == '}') {
        ++pos_;
        first_ &= ~bit;
        --depth_;
        return false;
    }
    if (first_ & bit) {
        first_ &= ~bit;
    } else {
        if (text_[pos_] != ',') FailSyntax("expected ',' or '}' in an object");
        ++pos_;
        SkipWhitespace();
    }
    // After a comma a name is required, so a trailing comma as in {"a":1,} fails here.
    if (Current() != '"' || AtEnd()) FailSyntax("expected a member name");
    key = ScanString(keyScratch_);
    Expect(':', "':' after a member name");
    return true;
}

void JsonReader::BeginArray() {
    if (Peek() != Token::Array) FailShape("expected an array");
    ++pos_;
    Enter();
}

bool JsonReader::NextElement() {
    SkipWhitespace();
    const std::uint64_t bit = std::uint64_t{1} << (depth_ - 1);
    if (AtEnd()) FailSyntax("unterminated array");
    if (text_[pos_] == ']') {
        ++pos_;
        first_ &= ~bit;
        --depth_;
        return false;
    }
    if (first_ & bit) {
        first_ &= ~bit;
        return true;
    }
    // Returns after the comma without looking at what follows; for "[1,]" the error comes from the
    // `Peek` of the next value read.
    if (text_[pos_] != ',') FailSyntax("expected ',' or ']' in an array");
    ++pos_;
    return true;
}

// Checks the skipped text as strictly as text that is read, down to string escapes. The recursion
// is bounded by the depth limit in `Enter`.
void JsonReader::SkipValue() {
    switch (Peek()) {
        case Token::Null: ExpectLiteral("null"); return;
        case Token::Bool: ReadBool(); return;
        case Token::Number: {
            bool integral = false;
            const std::size_t start = pos_;
            const auto number = ScanNumber(integral);
            // beyond the double range a number is refused, as the document parser refuses it
            if (!integral || number.size() > 18) {
                // An integer of up to 18 characters cannot exceed the double range and skips this
                // test. `strtod` needs a terminated string, which a view into the text is not;
                // 1e400 turns infinite and is refused.
                const std::string copy(number);
                if (!std::isfinite(std::strtod(copy.c_str(), nullptr))) {
                    pos_ = start;
                    FailSyntax("number out of range");
                }
            }
            return;
        }
        case Token::String: {
            std::string scratch;
            ScanString(scratch);
            return;
        }
        case Token::Array:
            BeginArray();
            while (NextElement()) SkipValue();
            return;
        case Token::Object: {
            BeginObject();
            std::string_view key;
            while (NextMember(key)) SkipValue();
            return;
        }
    }
}

// Call it after the top-level value has been read; nothing else notices trailing text, such as the
// x in "{} x".
void JsonReader::Finish() {
    SkipWhitespace();
    if (!AtEnd()) FailSyntax("unexpected text after the end of the value");
}

}  // namespace Settings

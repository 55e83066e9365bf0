// The JSON value: writing and reading.
#include "core/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

const Json NullJson;
const std::string EmptyString;
const Json::Array EmptyArray;
const Json::Object EmptyObject;

// Whether a character of a string is written as it is. With `escapeMarkup`
// '<', '>' and '&' are written as \u escapes: the page keeps the report
// inside a <script> element, which a typed "</script>" (or "<!--") would
// otherwise end, and what follows it would run in a saved copy of the page.
bool Plain(char c, bool escapeMarkup) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\')
        return false;
    return !escapeMarkup || (c != '<' && c != '>' && c != '&');
}

void WriteEscaped(std::string& out, char c) {
    switch (c) {
    case '"':
        out += "\\\"";
        break;
    case '\\':
        out += "\\\\";
        break;
    case '\n':
        out += "\\n";
        break;
    case '\r':
        out += "\\r";
        break;
    case '\t':
        out += "\\t";
        break;
    case '\b':
        out += "\\b";
        break;
    case '\f':
        out += "\\f";
        break;
    default: {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
        out += escaped;
    }
    }
}

// The length of the UTF-8 character at `at`, or 0 when the bytes there are
// none: a broken sequence, an overlong form, a surrogate or a point beyond
// Unicode.
std::size_t Utf8CharacterAt(std::string_view text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80)
        return 1;
    std::size_t more = 0;
    unsigned int point = 0;
    if ((c & 0xE0) == 0xC0) {
        more = 1;
        point = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        more = 2;
        point = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        more = 3;
        point = c & 0x07;
    } else {
        return 0;
    }
    if (at + more >= text.size())
        return 0;
    for (std::size_t k = 1; k <= more; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (next & 0x3F);
    }
    const unsigned int smallest[] = {0, 0x80, 0x800, 0x10000};
    if (point < smallest[more] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return more + 1;
}

// The text with each byte that is no part of a UTF-8 character as U+FFFD,
// the replacement character: a file is never written that its reader, which
// takes UTF-8 only, would refuse.
std::string AsUtf8(const std::string& text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8CharacterAt(text, at);
        if (length)
            out.append(text, at, length);
        else
            out += "\xEF\xBF\xBD";
        at += length ? length : 1;
    }
    return out;
}

void WriteString(std::string& out, const std::string& text, bool escapeMarkup = true) {
    out += '"';
    // Runs of plain characters (nearly all of them) in one append each.
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t to = from;
        while (to < text.size() && Plain(text[to], escapeMarkup))
            ++to;
        out.append(text, from, to - from);
        if (to < text.size())
            WriteEscaped(out, text[to++]);
        from = to;
    }
    out += '"';
}

void Indent(std::string& out, int depth) {
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 4, ' ');
}

// A recursive-descent reader of the JSON grammar.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    JsonReading Document() {
        std::optional<Json> value = Value();
        Space();
        if (!value || at_ != text_.size())
            return {std::nullopt, loneSurrogate_};
        return {std::move(value), std::nullopt};
    }

private:
    void Space() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }

    bool Take(char c) {
        Space();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    std::optional<Json> Value() {
        Space();
        if (at_ >= text_.size() || ++depth_ > 200)
            return std::nullopt;
        std::optional<Json> value;
        const char c = text_[at_];
        if (c == '{')
            value = ObjectValue();
        else if (c == '[')
            value = ArrayValue();
        else if (c == '"') {
            if (std::optional<std::string> s = String())
                value = Json(std::move(*s));
        } else if (Word("true"))
            value = Json(true);
        else if (Word("false"))
            value = Json(false);
        else if (Word("null"))
            value = Json(nullptr);
        else
            value = Number();
        --depth_;
        return value;
    }

    std::optional<Json> ObjectValue() {
        ++at_;
        Json::Object object;
        if (Take('}'))
            return Json(std::move(object));
        do {
            Space();
            std::optional<std::string> key = String();
            if (!key || !Take(':'))
                return std::nullopt;
            std::optional<Json> value = Value();
            if (!value)
                return std::nullopt;
            object[*key] = std::move(*value);
        } while (Take(','));
        if (!Take('}'))
            return std::nullopt;
        return Json(std::move(object));
    }

    std::optional<Json> ArrayValue() {
        ++at_;
        Json::Array array;
        if (Take(']'))
            return Json(std::move(array));
        do {
            std::optional<Json> value = Value();
            if (!value)
                return std::nullopt;
            array.push_back(std::move(*value));
        } while (Take(','));
        if (!Take(']'))
            return std::nullopt;
        return Json(std::move(array));
    }

    static void AppendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | code >> 6);
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | code >> 12);
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | code >> 18);
            out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::optional<unsigned> Hex4() {
        if (at_ + 4 > text_.size())
            return std::nullopt;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, value, 16);
        if (error != std::errc() || end != text_.data() + at_ + 4)
            return std::nullopt;
        at_ += 4;
        return value;
    }

    static bool High(unsigned code) { return code >= 0xD800 && code < 0xDC00; }
    static bool Low(unsigned code) { return code >= 0xDC00 && code < 0xE000; }

    // The character of a \u escape (with the one after it when the two are
    // a surrogate pair: one character beyond 16 bits). Half a pair alone (a
    // tool that cut an emoji in two) is no character and UTF-8 has no bytes
    // for it: the text is refused, and the half is told.
    std::optional<unsigned> Code() {
        const std::size_t escapeAt = at_ - 2;
        const std::optional<unsigned> code = Hex4();
        if (!code)
            return std::nullopt;
        if (!High(*code) && !Low(*code))
            return code;
        if (High(*code) && Word("\\u")) {
            const std::optional<unsigned> low = Hex4();
            if (!low)
                return std::nullopt;
            if (Low(*low))
                return 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
        }
        loneSurrogate_ = JsonLoneSurrogate{LineOf(escapeAt), *code};
        return std::nullopt;
    }

    std::size_t LineOf(std::size_t at) const {
        const auto lineBreaks = std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        return 1 + static_cast<std::size_t>(lineBreaks);
    }

    std::optional<std::string> String() {
        if (at_ >= text_.size() || text_[at_] != '"')
            return std::nullopt;
        ++at_;
        std::string out;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"')
                return out;
            // A control character stands in a string only as an escape.
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size())
                return std::nullopt;
            const char e = text_[at_++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                std::optional<unsigned> code = Code();
                if (!code)
                    return std::nullopt;
                AppendUtf8(out, *code);
                break;
            }
            default:
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    bool Digit() const { return at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; }

    // One or more digits.
    bool Digits() {
        if (!Digit())
            return false;
        while (Digit())
            ++at_;
        return true;
    }

    // A number of JSON's own form, nothing more: a minus but no plus, no
    // leading zeros, digits on both sides of a point. from_chars reads it
    // whatever the C library's locale (a decimal comma in Russian or German).
    std::optional<Json> Number() {
        const std::size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-')
            ++at_;
        if (at_ < text_.size() && text_[at_] == '0')
            ++at_;
        else if (!Digits())
            return std::nullopt;
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (!Digits())
                return std::nullopt;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
                ++at_;
            if (!Digits())
                return std::nullopt;
        }
        const std::string_view number = text_.substr(start, at_ - start);
        double value = 0.0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error == std::errc::result_out_of_range)
            value = BeyondRange(number);
        else if (error != std::errc() || end != number.data() + number.size())
            return std::nullopt;
        return Json(value);
    }

    // A number too large for a double is infinite (its reader refuses it,
    // naming the field), one too small is zero, as a double can hold it.
    static double BeyondRange(std::string_view number) {
        const bool negative = number.front() == '-';
        const std::size_t e = number.find_first_of("eE");
        const std::string_view mantissa = number.substr(0, e);
        long long exponent = 0;
        if (e != std::string_view::npos) {
            bool below = false;
            for (const char c : number.substr(e + 1)) {
                if (c == '-')
                    below = true;
                else if (c >= '0' && c <= '9')
                    exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
            }
            exponent = below ? -exponent : exponent;
        }
        // The power of ten of the first digit that is not zero.
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t first = mantissa.find_first_of("123456789");
        const long long lead = first == std::string_view::npos ? 0
                               : first < point ? static_cast<long long>(point - first) - 1
                                               : -static_cast<long long>(first - point);
        const double magnitude = lead + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -magnitude : magnitude;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int depth_ = 0;
    std::optional<JsonLoneSurrogate> loneSurrogate_;
};

} // namespace

std::string JsonString(const std::string& text) {
    std::string out;
    WriteString(out, text);
    return out;
}

void AppendFileJsonString(std::string& out, const std::string& text) {
    WriteString(out, IsUtf8(text) ? text : AsUtf8(text), false);
}

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8CharacterAt(text, at);
        if (!length)
            return false;
        at += length;
    }
    return true;
}

std::string JsonNumber(double value) {
    if (!std::isfinite(value))
        return "null";
    char digits[32];
    // Whole numbers (a drawing's coordinates, counts) as integers: the same
    // text as 17 significant digits give, written without the float printer.
    if (value == std::trunc(value) && std::fabs(value) < 1e15 && !(value == 0.0 && std::signbit(value))) {
        const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value));
        return std::string(digits, result.ptr);
    }
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 17);
    return std::string(digits, result.ptr);
}

bool Json::AsBool() const {
    return IsBool() && std::get<bool>(value_);
}

double Json::AsNumber() const {
    return IsNumber() ? std::get<double>(value_) : 0.0;
}

const std::string& Json::AsString() const {
    return IsString() ? std::get<std::string>(value_) : EmptyString;
}

const Json::Array& Json::AsArray() const {
    return IsArray() ? std::get<Array>(value_) : EmptyArray;
}

const Json::Object& Json::AsObject() const {
    return IsObject() ? std::get<Object>(value_) : EmptyObject;
}

const Json& Json::operator[](const std::string& key) const {
    const Object& object = AsObject();
    const auto found = object.find(key);
    return found == object.end() ? NullJson : found->second;
}

std::string Json::Dump(bool indented) const {
    std::string out;
    Write(out, 0, indented);
    if (indented)
        out += '\n';
    return out;
}

void Json::Write(std::string& out, int depth, bool indented) const {
    if (IsNull()) {
        out += "null";
    } else if (IsBool()) {
        out += AsBool() ? "true" : "false";
    } else if (IsNumber()) {
        out += JsonNumber(AsNumber());
    } else if (IsString()) {
        WriteString(out, AsString());
    } else if (IsArray()) {
        const Array& array = AsArray();
        // Rows of plain values (a vector, a memo's lines) stay on one line.
        const bool flat = std::none_of(array.begin(), array.end(),
                                       [](const Json& item) { return item.IsArray() || item.IsObject(); });
        out += '[';
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (i)
                out += indented && flat ? ", " : ",";
            if (indented && !flat)
                Indent(out, depth + 1);
            array[i].Write(out, depth + 1, indented);
        }
        if (indented && !flat && !array.empty())
            Indent(out, depth);
        out += ']';
    } else {
        const Object& object = AsObject();
        out += '{';
        bool first = true;
        for (const auto& [key, value] : object) {
            if (!first)
                out += ',';
            first = false;
            if (indented)
                Indent(out, depth + 1);
            WriteString(out, key);
            out += indented ? ": " : ":";
            value.Write(out, depth + 1, indented);
        }
        if (indented && !object.empty())
            Indent(out, depth);
        out += '}';
    }
}

std::optional<Json> Json::Parse(std::string_view text) {
    return Reader(text).Document().value;
}

JsonReading Json::Read(std::string_view text) {
    return Reader(text).Document();
}

// The JSON value: writing and reading.
#include "core/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

    std::optional<Json> Document() {
        std::optional<Json> value = Value();
        Space();
        if (!value || at_ != text_.size())
            return std::nullopt;
        return value;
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

    std::optional<std::string> String() {
        if (at_ >= text_.size() || text_[at_] != '"')
            return std::nullopt;
        ++at_;
        std::string out;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"')
                return out;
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
                std::optional<unsigned> code = Hex4();
                if (!code)
                    return std::nullopt;
                // A surrogate pair stands for one character beyond 16 bits.
                if (*code >= 0xD800 && *code < 0xDC00 && Word("\\u")) {
                    std::optional<unsigned> low = Hex4();
                    if (!low || *low < 0xDC00 || *low >= 0xE000)
                        return std::nullopt;
                    *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                }
                AppendUtf8(out, *code);
                break;
            }
            default:
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::optional<Json> Number() {
        const std::size_t start = at_;
        while (at_ < text_.size() && std::string_view("+-0123456789.eE").find(text_[at_]) != std::string_view::npos)
            ++at_;
        if (start == at_)
            return std::nullopt;
        // strtod reads the C locale's form here: the program never changes
        // the C library's locale.
        const std::string number(text_.substr(start, at_ - start));
        char* end = nullptr;
        const double value = std::strtod(number.c_str(), &end);
        if (end != number.c_str() + number.size())
            return std::nullopt;
        return Json(value);
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

} // namespace

std::string JsonString(const std::string& text) {
    std::string out;
    WriteString(out, text);
    return out;
}

void AppendFileJsonString(std::string& out, const std::string& text) {
    WriteString(out, text, false);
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
    return Reader(text).Document();
}

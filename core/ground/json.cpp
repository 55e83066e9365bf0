// The JSON value: read and written through nlohmann/json. Its parser builds
// the value here (through its SAX interface); its serializer writes each
// string and its Grisu2 each number; the layout around them (indentation, a
// row of plain values on one line) is the reports' and the files' own.
#include "core/ground/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

using Nlohmann = nlohmann::json;

const Json NullJson;
const std::string EmptyString;
const Json::Array EmptyArray;
const Json::Object EmptyObject;

// Containers nested deeper than this are refused: the value is freed and
// written by recursion, which a file of a million '[' would overflow.
constexpr std::size_t DeepestNesting = 200;
// Numbers beyond a double's range read as infinite, each at the cost of
// reading the text once more: a text with more of them than this is refused
// as no JSON (a setup holding even one is refused for it).
constexpr std::size_t MostNumbersBeyondRange = 8;

// The text of a number as the reports write it, at `first` (room for 32
// characters): a whole one below 10^15 as an integer, any other in the
// shortest form that reads back as the same double (nlohmann/json's Grisu2,
// from its detail namespace: what its serializer writes every double with,
// and it knows no locale).
char* NumberText(double value, char* first) {
    if (!std::isfinite(value))
        return std::copy_n("null", 4, first);
    if (value == std::trunc(value) && std::fabs(value) < 1e15 && !(value == 0.0 && std::signbit(value)))
        return std::to_chars(first, first + 32, static_cast<long long>(value)).ptr;
    return nlohmann::detail::to_chars(first, first + 32, value);
}

// What a byte of a text is to its JSON string: written as it is (0), one of
// '<', '>' and '&', or one the serializer has to see (a control character, a
// quote, a backslash, a byte of a character beyond ASCII).
constexpr unsigned MarkupByte = 1;
constexpr unsigned EscapedByte = 2;
constexpr std::array<unsigned char, 256> ByteKinds = [] {
    std::array<unsigned char, 256> kinds{};
    for (std::size_t c = 0; c < kinds.size(); ++c) {
        if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\')
            kinds[c] = EscapedByte;
        else if (c == '<' || c == '>' || c == '&')
            kinds[c] = MarkupByte;
    }
    return kinds;
}();

// The layout of a text: how far each level is indented (0: all on one
// line), whether '<', '>' and '&' are escaped, whether zero has a sign.
struct Layout {
    std::size_t indent = 0;
    bool escapeMarkup = true;
    bool unsignedZero = false;
};

// Writes a value's text: the layout here, each string through nlohmann/json's
// serializer (one for the whole text, writing straight into it).
class Writer {
public:
    Writer(std::string& out, const Layout& layout)
        : out_(out), layout_(layout),
          serializer_(nlohmann::detail::output_adapter<char>(out), ' ', Nlohmann::error_handler_t::replace) {}

    void Value(const Json& value, std::size_t depth) {
        if (value.IsNull()) {
            out_ += "null";
        } else if (value.IsBool()) {
            out_ += value.AsBool() ? "true" : "false";
        } else if (value.IsNumber()) {
            char text[32];
            const double number = layout_.unsignedZero && value.AsNumber() == 0.0 ? 0.0 : value.AsNumber();
            out_.append(text, NumberText(number, text));
        } else if (value.IsString()) {
            String(value.AsString());
        } else if (value.IsArray()) {
            Array(value.AsArray(), depth);
        } else {
            Object(value.AsObject(), depth);
        }
    }

    // A text as a JSON string. Bytes that are no UTF-8 (a name from a face
    // that had half a character) are written as U+FFFD, so that every text
    // written reads back. Escaping markup, '<', '>' and '&' are written as
    // \u escapes: the page keeps the report inside a <script> element, which a
    // typed "</script>" (or "<!--") would otherwise end, and what follows it
    // would run in a saved copy of the page.
    void String(const std::string& text) {
        // Most texts (a drawing's paths, keys, numbers' names) are printable
        // ASCII with nothing to escape: they go as they are, at the speed of
        // a copy.
        unsigned kinds = 0;
        for (const char c : text)
            kinds |= ByteKinds[static_cast<unsigned char>(c)];
        const bool markup = (kinds & MarkupByte) && layout_.escapeMarkup;
        if (!(kinds & EscapedByte) && !markup) {
            out_ += '"';
            out_ += text;
            out_ += '"';
            return;
        }
        const std::size_t start = out_.size();
        leaf_.get_ref<std::string&>().assign(text);
        serializer_.dump(leaf_, false, false, 0);
        if (!markup)
            return;
        const std::string written = out_.substr(start);
        out_.resize(start);
        for (const char c : written) {
            if (c == '<')
                out_ += "\\u003c";
            else if (c == '>')
                out_ += "\\u003e";
            else if (c == '&')
                out_ += "\\u0026";
            else
                out_ += c;
        }
    }

private:
    void Array(const Json::Array& array, std::size_t depth) {
        // Rows of plain values (a vector, a memo's lines) stay on one line.
        const bool flat = std::none_of(array.begin(), array.end(),
                                       [](const Json& item) { return item.IsArray() || item.IsObject(); });
        const bool lines = layout_.indent && !flat;
        out_ += '[';
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (i)
                out_ += layout_.indent && flat ? ", " : ",";
            if (lines)
                Indent(depth + 1);
            Value(array[i], depth + 1);
        }
        if (lines && !array.empty())
            Indent(depth);
        out_ += ']';
    }

    void Object(const Json::Object& object, std::size_t depth) {
        out_ += '{';
        bool first = true;
        for (const auto& [key, value] : object) {
            if (!first)
                out_ += ',';
            first = false;
            if (layout_.indent)
                Indent(depth + 1);
            String(key);
            out_ += layout_.indent ? ": " : ":";
            Value(value, depth + 1);
        }
        if (layout_.indent && !object.empty())
            Indent(depth);
        out_ += '}';
    }

    void Indent(std::size_t depth) {
        out_ += '\n';
        out_.append(layout_.indent * depth, ' ');
    }

    std::string& out_;
    const Layout layout_;
    nlohmann::detail::serializer<Nlohmann> serializer_;
    Nlohmann leaf_ = std::string(); // each string in turn
};

// Builds the value from the parser's events, each container on a stack of
// its own until it closes.
class Builder {
public:
    // `beyondRange`: the numbers (by their place among the text's numbers)
    // that stand beyond a double's range, and whether each is negative.
    explicit Builder(const std::vector<std::pair<std::size_t, bool>>& beyondRange) : beyondRange_(beyondRange) {}

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(Nlohmann::number_integer_t value) { return Number(static_cast<double>(value)); }
    bool number_unsigned(Nlohmann::number_unsigned_t value) { return Number(static_cast<double>(value)); }
    bool number_float(Nlohmann::number_float_t value, const std::string&) { return Number(value); }
    bool string(std::string& value) { return Put(Json(std::move(value))); }
    bool binary(Nlohmann::binary_t&) { return false; } // JSON text has none
    bool start_object(std::size_t) { return Open(true); }
    bool key(std::string& key) {
        open_.back().key = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
        // 406: a number beyond a double's range, which ends where the parser
        // stopped; 101 names a lone surrogate in its message.
        if (error.id == 406 && token.size() <= position)
            overflow_ = {position - token.size(), token};
        lone_surrogate_ = std::string_view(error.what()).find("surrogate U+") != std::string_view::npos;
        return false;
    }

    Json Take() { return std::move(root_); }
    // Where the number beyond a double's range stands, and its text, when
    // that is why the text was refused.
    const std::optional<std::pair<std::size_t, std::string>>& Overflow() const { return overflow_; }
    std::size_t Numbers() const { return numbers_; }
    bool LoneSurrogate() const { return lone_surrogate_; }

private:
    struct Container {
        bool object = false;
        Json::Object members;
        Json::Array items;
        std::string key;
    };

    bool Number(double value) {
        const std::size_t place = numbers_++;
        for (const auto& [beyond, negative] : beyondRange_) {
            if (beyond == place)
                value = negative ? -INFINITY : INFINITY;
        }
        return Put(Json(value));
    }

    bool Put(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (Container& in = open_.back(); in.object) {
            in.members.insert_or_assign(std::move(in.key), std::move(value)); // a repeated key: the last
        } else {
            in.items.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool object) {
        if (open_.size() >= DeepestNesting)
            return false;
        open_.emplace_back().object = object;
        return true;
    }

    bool Close() {
        Container closed = std::move(open_.back());
        open_.pop_back();
        return Put(closed.object ? Json(std::move(closed.members)) : Json(std::move(closed.items)));
    }

    const std::vector<std::pair<std::size_t, bool>>& beyondRange_;
    std::vector<Container> open_;
    Json root_;
    std::size_t numbers_ = 0;
    std::optional<std::pair<std::size_t, std::string>> overflow_;
    bool lone_surrogate_ = false;
};

std::optional<unsigned> Hex4(std::string_view text, std::size_t at) {
    if (at + 4 > text.size())
        return std::nullopt;
    unsigned value = 0;
    for (const char c : text.substr(at, 4)) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
}

// The first half of a UTF-16 surrogate pair escaped alone, in a text the
// parser refused for one. All before it was read as JSON, where a backslash
// stands only in a string, so every backslash up to it begins an escape.
std::optional<JsonLoneSurrogate> FirstLoneSurrogate(std::string_view text) {
    auto high = [](unsigned code) { return code >= 0xD800 && code < 0xDC00; };
    auto low = [](unsigned code) { return code >= 0xDC00 && code < 0xE000; };
    for (std::size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at)) {
        const std::optional<unsigned> code = text.substr(at + 1, 1) == "u" ? Hex4(text, at + 2) : std::nullopt;
        if (!code || (!high(*code) && !low(*code))) {
            at += 2;
            continue;
        }
        const std::optional<unsigned> next =
            high(*code) && text.substr(at + 6, 2) == "\\u" ? Hex4(text, at + 8) : std::nullopt;
        if (!next || !low(*next)) {
            const auto lineBreaks = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
            return JsonLoneSurrogate{1 + static_cast<std::size_t>(lineBreaks), *code};
        }
        at += 12;
    }
    return std::nullopt;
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

} // namespace

std::string JsonString(const std::string& text) {
    std::string out;
    Writer(out, Layout{}).String(text);
    return out;
}

void AppendFileJsonString(std::string& out, const std::string& text) {
    Writer(out, Layout{0, false, false}).String(text);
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
    char text[32];
    return std::string(text, NumberText(value, text));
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
    Writer(out, Layout{indented ? 4u : 0u, true, false}).Value(*this, 0);
    if (indented)
        out += '\n';
    return out;
}

std::string Json::FileText() const {
    std::string out;
    Writer(out, Layout{2, false, true}).Value(*this, 0);
    out += '\n';
    return out;
}

std::optional<Json> Json::Parse(std::string_view text) {
    return Read(text).value;
}

JsonReading Json::Read(std::string_view text) {
    // A number beyond a double's range is infinite (its reader refuses it,
    // naming the field): the parser stops at it, so it is written as 0 in a
    // copy of the text, read again, and taken as infinite by its place.
    std::string patched;
    std::vector<std::pair<std::size_t, bool>> beyondRange;
    while (true) {
        const std::string_view source = beyondRange.empty() ? text : std::string_view(patched);
        Builder builder(beyondRange);
        if (Nlohmann::sax_parse(source.data(), source.data() + source.size(), &builder))
            return {builder.Take(), std::nullopt};
        if (builder.LoneSurrogate())
            return {std::nullopt, FirstLoneSurrogate(text)};
        const auto& overflow = builder.Overflow();
        if (!overflow || beyondRange.size() >= MostNumbersBeyondRange)
            return {};
        if (beyondRange.empty())
            patched = text;
        const auto& [at, number] = *overflow;
        if (std::string_view(patched).substr(at, number.size()) != number)
            return {};
        patched.replace(at, number.size(), std::string(number.size(), ' ').replace(0, 1, "0"));
        beyondRange.emplace_back(builder.Numbers(), number.front() == '-');
    }
}

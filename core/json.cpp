// The JSON value: read and written through nlohmann/json. Its parser builds
// the value here (through its SAX interface), and its serializer writes each
// string and number; the layout around them (indentation, a row of plain
// values on one line) is the reports' and the files' own.
#include "core/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

using Nlohmann = nlohmann::json;

// Writes and reads JSON values. Dump walks the tree through Write, which hands strings to
// WriteString and numbers to JsonNumber. Parse runs a Reader over the text: Value looks at the
// first character and recurses through ObjectValue and ArrayValue. The Reader's methods share one
// position, at_, which each moves past what it has accepted; an empty optional passes up through
// them and ends the whole parse. The constants here are what the accessors refer to when a value
// has another type or a key is missing.
const Json NullJson;
const std::string EmptyString;
const Json::Array EmptyArray;
const Json::Object EmptyObject;

// Containers nested deeper than this are refused: the value is freed and
// written by recursion, which a file of a million '[' would overflow.
constexpr std::size_t DeepestNesting = 200;
// Numbers beyond a double's range read as infinite, each at the cost of
// reading the text once more: a file with more of them than this is refused
// as it stands (no setup holds even one).
constexpr std::size_t MostNumbersBeyondRange = 8;

// A text as a JSON string. Bytes that are no UTF-8 (a name from a face that
// had half a character) are written as U+FFFD, so that every text written
// reads back. With `escapeMarkup` '<', '>' and '&' are written as \u escapes:
// the page keeps the report inside a <script> element, which a typed
// "</script>" (or "<!--") would otherwise end, and what follows it would run
// in a saved copy of the page. (Outside a string, JSON has none of the three.)
void AppendString(std::string& out, const std::string& text, bool escapeMarkup) {
    const std::string written = Nlohmann(text).dump(-1, ' ', false, Nlohmann::error_handler_t::replace);
    if (!escapeMarkup) {
        out += written;
        return;
    }
    std::size_t from = 0;
    for (std::size_t at = written.find_first_of("<>&"); at != std::string::npos;
         at = written.find_first_of("<>&", from)) {
        out.append(written, from, at - from);
        out += written[at] == '<' ? "\\u003c" : written[at] == '>' ? "\\u003e" : "\\u0026";
        from = at + 1;
    }
    out.append(written, from, std::string::npos);
}

void Indent(std::string& out, std::size_t width, std::size_t depth) {
    out += '\n';
    out.append(width * depth, ' ');
}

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

struct Json::Layout {
    std::size_t indent = 0; // spaces per level; 0: all on one line
    bool escapeMarkup = true;
    bool unsignedZero = false; // zero written as 0, never -0
};

std::string JsonString(const std::string& text) {
    std::string out;
    AppendString(out, text, true);
    return out;
}

void AppendFileJsonString(std::string& out, const std::string& text) {
    AppendString(out, text, false);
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
    // Whole numbers (a drawing's coordinates, counts) as integers; the rest
    // in the shortest form that reads back as the same double.
    if (value == std::trunc(value) && std::fabs(value) < 1e15 && !(value == 0.0 && std::signbit(value)))
        return Nlohmann(static_cast<std::int64_t>(value)).dump();
    return Nlohmann(value).dump();
}

bool Json::AsBool() const {
    return IsBool() && std::get<bool>(value_);
}

double Json::AsNumber() const {
    return IsNumber() ? std::get<double>(value_) : 0.0;
}

const std::string& Json::AsString() const {
    // Both branches are lvalues of one type, so this returns a reference and copies nothing. It
    // refers into this value and must not outlive it.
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
    // A missing key, or a value that isn't an object, gives the shared null. Lookups can therefore
    // be chained, as in json["a"]["b"], without testing each step.
    return found == object.end() ? NullJson : found->second;
}

std::string Json::Dump(bool indented) const {
    std::string out;
    Write(out, 0, Layout{indented ? 4u : 0u, true, false});
    if (indented)
        out += '\n';
    return out;
}

std::string Json::FileText() const {
    std::string out;
    Write(out, 0, Layout{2, false, true});
    out += '\n';
    return out;
}

void Json::Write(std::string& out, std::size_t depth, const Layout& layout) const {
    if (IsNull()) {
        out += "null";
    } else if (IsBool()) {
        out += AsBool() ? "true" : "false";
    } else if (IsNumber()) {
        out += JsonNumber(layout.unsignedZero && AsNumber() == 0.0 ? 0.0 : AsNumber());
    } else if (IsString()) {
        AppendString(out, AsString(), layout.escapeMarkup);
    } else if (IsArray()) {
        const Array& array = AsArray();
        // Rows of plain values (a vector, a memo's lines) stay on one line.
        const bool flat = std::none_of(array.begin(), array.end(),
                                       [](const Json& item) { return item.IsArray() || item.IsObject(); });
        const bool lines = layout.indent && !flat;
        out += '[';
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (i)
                out += layout.indent && flat ? ", " : ",";
            if (lines)
                Indent(out, layout.indent, depth + 1);
            array[i].Write(out, depth + 1, layout);
        }
        if (lines && !array.empty())
            Indent(out, layout.indent, depth);
        out += ']';
    } else {
        const Object& object = AsObject();
        out += '{';
        bool first = true;
        for (const auto& [key, value] : object) {
            if (!first)
                out += ',';
            first = false;
            if (layout.indent)
                Indent(out, layout.indent, depth + 1);
            AppendString(out, key, layout.escapeMarkup);
            out += layout.indent ? ": " : ":";
            value.Write(out, depth + 1, layout);
        }
        if (layout.indent && !object.empty())
            Indent(out, layout.indent, depth);
        out += '}';
    }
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

// A small JSON value for the reports, the setup files and what faces hand the
// core (the form descriptions, the translation catalogue): null, true/false,
// numbers, UTF-8 strings, arrays and objects (keys in sorted order, as the
// desktop's reports write them). Read and written through nlohmann/json.
// Numbers are written in the shortest form that reads back as the same double
// (whole ones as integers), with a point whatever the locale, so a script
// comparing against a double gets that double back.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct JsonReading;

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json>;

    Json() = default; // null
    Json(std::nullptr_t) {}
    Json(bool value) : value_(value) {}
    Json(double value) : value_(value) {}
    Json(int value) : value_(static_cast<double>(value)) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(Array value) : value_(std::move(value)) {}
    Json(Object value) : value_(std::move(value)) {}

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsNumber() const { return std::holds_alternative<double>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsArray() const { return std::holds_alternative<Array>(value_); }
    bool IsObject() const { return std::holds_alternative<Object>(value_); }

    // The value as the type asked for, or the type's empty value.
    bool AsBool() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;
    // A member of an object, or null.
    const Json& operator[](const std::string& key) const;

    // The text: indented by four (an array of plain values on one line), or
    // all on one line; '<', '>' and '&' escaped as in JsonString.
    std::string Dump(bool indented = true) const;
    // The text of a file of its own (a setup, the program's lists): indented
    // by two, an array of plain values on one line, '<', '>' and '&' as
    // typed, zero without a sign, a line break at the end.
    std::string FileText() const;

    // Parses a JSON text (RFC 8259, nothing looser but a UTF-8 byte-order
    // mark first, which the RFC lets a reader skip); nothing when it is not
    // one, or when it nests containers more than 200 deep. A number too large for a double is read as infinite: a reader
    // that keeps numbers refuses it by its field.
    static std::optional<Json> Parse(std::string_view text);
    // The same, with why a text was refused when that is more than "not JSON".
    static JsonReading Read(std::string_view text);

private:
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value_{nullptr};
};

// Half of a UTF-16 surrogate pair escaped alone ("\ud83d"): the line (from
// 1) where its escape stands and its code.
struct JsonLoneSurrogate {
    std::size_t line = 0;
    unsigned code = 0;
};

struct JsonReading {
    std::optional<Json> value;
    // Set when the text was refused for a lone surrogate.
    std::optional<JsonLoneSurrogate> loneSurrogate;
};

// A number as the reports write it: a whole one below 10^15 as an integer,
// any other in the shortest form that reads back as the same double, with a
// point whatever the locale; null when it is not finite, as JSON has no such
// number.
std::string JsonNumber(double value);
// A text as a JSON string, quotes and escapes included; '<', '>' and '&' are
// escaped too (\u003c, \u003e, \u0026), so that the text can stand inside an
// HTML <script> element. Bytes that are no UTF-8 are written as U+FFFD.
std::string JsonString(const std::string& text);
// The same for a file of its own (not inside a page): '<', '>' and '&' stay
// as they are, so the file reads as typed. Bytes that are no UTF-8 are
// written as U+FFFD, so that the file reads back.
void AppendFileJsonString(std::string& out, const std::string& text);
// Whether the bytes are UTF-8 (no overlong form, surrogate or point beyond
// Unicode).
bool IsUtf8(std::string_view text);

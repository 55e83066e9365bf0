// The JSON writer: what a typed text becomes in the report, which the page
// keeps inside an HTML <script> element.
#include "core/ground/json.h"
#include "tests/support/comma_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Written {
    std::string text;
    std::string json;
};

// '<', '>' and '&' never appear as they are, so no text closes the <script>
// element or opens a comment or a character reference in it; the rest of
// the text is written as before.
const Written Strings[] = {
    {"</script><script>alert(1)</script>",
     R"("\u003c/script\u003e\u003cscript\u003ealert(1)\u003c/script\u003e")"},
    {"<!-- a & b -->", R"("\u003c!-- a \u0026 b --\u003e")"},
    {"&lt;", R"("\u0026lt;")"},
    {"52°06' \"x\" \\ /", R"("52°06' \"x\" \\ /")"},
    {"a\nb\tc\x01", R"("a\nb\tc\u0001")"},
};

TEST(JsonWriter, WritesAngleBracketsAndAmpersandsAsEscapes) {
    for (const Written& w : Strings) {
        EXPECT_EQ(JsonString(w.text), w.json) << w.text;
        EXPECT_EQ(Json(w.text).Dump(false), w.json) << w.text;
    }
}

TEST(JsonWriter, TheEscapedTextReadsBackWordForWord) {
    for (const Written& w : Strings) {
        const std::string dumped = Json(Json::Object{{"text", w.text}}).Dump();
        EXPECT_EQ(dumped.find('<'), std::string::npos) << dumped;
        const std::optional<Json> read = Json::Parse(dumped);
        ASSERT_TRUE(read.has_value()) << dumped;
        EXPECT_EQ((*read)["text"].AsString(), w.text);
    }
}

// JSON as RFC 8259 writes it, and nothing looser: each text read, in the
// one-line form it gives back.
TEST(JsonReader, TakesJsonAsItIsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"-0", "0"}, // an integer, without a sign
        {"-0.0", "-0.0"},
        {"13", "13"},
        {"-13.25", "-13.25"},
        {"1e5", "100000"},
        {"1E+5", "100000"},
        {"2.5e-1", "0.25"},
        {"0.5", "0.5"},
        {"1e-400", "0"},
        {" [1, true, false, null]\n", "[1,true,false,null]"},
        {"{\"a\" : {\"b\": []}, \"c\": \"\"}", "{\"a\":{\"b\":[]},\"c\":\"\"}"},
        {R"("\" \\ \/ \b \f \n \r \t")", R"("\" \\ / \b \f \n \r \t")"},
        {R"("\u00e9\u0416")", "\"éЖ\""},
        {R"("\ud83d\ude00")", "\"\xF0\x9F\x98\x80\""},
        {"\"\xF0\x9F\x98\x80\"", "\"\xF0\x9F\x98\x80\""},
        {"\xEF\xBB\xBF[1]", "[1]"}, // a byte-order mark first, as some editors write it
    };
    for (const auto& [text, dumped] : cases) {
        const std::optional<Json> read = Json::Parse(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->Dump(false), dumped) << text;
    }
}

TEST(JsonReader, RefusesWhatIsNotJson) {
    const char* const cases[] = {
        "+13", "013", "-013", "13.", ".5e1", "1.e5", "1e", "1e+", "-", "--1", "0x10", "1,5",
        "NaN", "Infinity", "-Infinity", "1 2", "", " ", "tru", "nul", "[1,]", "[,1]", "{\"a\":1,}",
        "{a:1}", "{'a':1}", "'a'", "\"a", "[1", "\"a\x01" "b\"", "\"tab\there\"", "\"line\nbreak\"",
        "\"\\x41\"", "\"\\u12\"", "\"\\u12g4\"", "\"\\U0041\"", "\"\\ud800\"", "\"\\ud800\\ufeff\"",
        "\"\\udc00\"", "\"\\ude00\\ud83d\"", "\"\\ud800\\u12\"",
    };
    for (const char* text : cases)
        EXPECT_FALSE(Json::Parse(text)) << text;
}

// Half a surrogate pair is told apart from a text that is not JSON, one rule
// for a lone half and a half followed by another character.
TEST(JsonReader, TellsALoneSurrogateWithItsLine) {
    const std::pair<const char*, unsigned> halves[] = {
        {"{\n\"name\": \"Roof \\ud83d\"}", 0xD83D},
        {"{\n\"name\": \"\\ud800\\ufeff\"}", 0xD800},
        {"{\n\"name\": \"\\udc00\"}", 0xDC00},
    };
    for (const auto& [text, code] : halves) {
        const JsonReading reading = Json::Read(text);
        EXPECT_FALSE(reading.value) << text;
        ASSERT_TRUE(reading.loneSurrogate) << text;
        EXPECT_EQ(reading.loneSurrogate->line, 2u) << text;
        EXPECT_EQ(reading.loneSurrogate->code, code) << text;
    }
    EXPECT_FALSE(Json::Read("[1,]").loneSurrogate);
}

TEST(JsonReader, ANumberBeyondADoubleIsInfinite) {
    for (const auto& [text, sign] : {std::pair{"1e400", 1.0}, std::pair{"-1e400", -1.0},
                                     std::pair{"123456789e305", 1.0}, std::pair{"0.001e312", 1.0}}) {
        const std::optional<Json> read = Json::Parse(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->AsNumber(), sign * INFINITY) << text;
    }
}

// Several of them, each infinite in its own place, the rest as written.
TEST(JsonReader, EachNumberBeyondADoubleIsInfiniteInItsPlace) {
    const std::optional<Json> read = Json::Parse("{\"a\": [1, 1e400, 2.5, -1e999], \"b\": {\"c\": 1e309}, \"d\": 4}");
    ASSERT_TRUE(read);
    const Json::Array& a = (*read)["a"].AsArray();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].AsNumber(), 1.0);
    EXPECT_EQ(a[1].AsNumber(), INFINITY);
    EXPECT_EQ(a[2].AsNumber(), 2.5);
    EXPECT_EQ(a[3].AsNumber(), -INFINITY);
    EXPECT_EQ((*read)["b"]["c"].AsNumber(), INFINITY);
    EXPECT_EQ((*read)["d"].AsNumber(), 4.0);
    // A text that is no JSON stays refused, whatever numbers it has; so is
    // one with more than eight such numbers, each of which costs a reading.
    EXPECT_FALSE(Json::Parse("[1e400, 2"));
    EXPECT_TRUE(Json::Parse("[1e400, 1e400, 1e400, 1e400, 1e400, 1e400, 1e400, 1e400]"));
    EXPECT_FALSE(Json::Parse("[1e400, 1e400, 1e400, 1e400, 1e400, 1e400, 1e400, 1e400, 1e400]"));
}

// Containers nested deeper than any file of the program's are refused, not
// followed until the stack runs out.
TEST(JsonReader, RefusesNestingDeeperThanTwoHundred) {
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::Parse(nested(200)));
    EXPECT_FALSE(Json::Parse(nested(201)));
    EXPECT_FALSE(Json::Parse(nested(1000000)));
}

// A report's text is JSON even where a text handed to it is not UTF-8.
TEST(JsonWriter, BytesThatAreNoUtf8BecomeTheReplacementCharacter) {
    EXPECT_EQ(JsonString("Roof \xC3 <"), "\"Roof \xEF\xBF\xBD \\u003c\"");
    const std::string dumped = Json(Json::Object{{"name\xFF", "a\xED\xA0\xBD"}}).Dump(false);
    EXPECT_TRUE(IsUtf8(dumped)) << dumped;
    EXPECT_TRUE(Json::Parse(dumped)) << dumped;
}

// A file is never written that the reader refuses: bytes that are no UTF-8
// (a name from a face that had half a character) become U+FFFD.
TEST(JsonWriter, AFilesStringIsAlwaysUtf8) {
    std::string out;
    AppendFileJsonString(out, "Roof \xED\xA0\xBD end \xC3");
    EXPECT_EQ(out, "\"Roof \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD end \xEF\xBF\xBD\"");
    EXPECT_TRUE(IsUtf8(out));
    EXPECT_TRUE(Json::Parse(out));
}

// Numbers read and written with a point whatever the C library's locale.
TEST(JsonReader, ReadsAndWritesNumbersWithAPointUnderADecimalCommaLocale) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser's C library has no locale with a decimal comma";
#endif
    for (const char* name : CommaLocaleNames) {
        CommaLocale locale(name);
        ASSERT_TRUE(locale.Set()) << name << " is not installed (tools/install-deps test installs it)";
        const std::optional<Json> read = Json::Parse("[19.25, -0.5e1, 1e-7]");
        ASSERT_TRUE(read) << name;
        EXPECT_EQ(read->AsArray()[0].AsNumber(), 19.25) << name;
        EXPECT_EQ(read->Dump(false), "[19.25,-5,1e-07]") << name;
    }
}

} // namespace

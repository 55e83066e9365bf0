// The JSON writer: what a typed text becomes in the report, which the page
// keeps inside an HTML <script> element.
#include "core/json.h"

#include <gtest/gtest.h>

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

} // namespace

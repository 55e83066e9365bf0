// The page's link read as the program's arguments: a link longer than any
// state is left out as a whole with one note, and a note names a long value
// by its start only.
#include "core/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Query = std::vector<std::pair<std::string, std::string>>;

// "s1=13&x=<filler>": `length` characters in all.
Query LinkOfLength(std::size_t length) {
    return {{"s1", "13"}, {"x", std::string(length - std::string("s1=13&x=").size(), 'y')}};
}

TEST(Link, ALinkLongerThanAnyStateIsLeftOutWithOneNote) {
    struct Case {
        Query query;
        std::string length;
    } cases[] = {
        {LinkOfLength(4097), "4097"},
        {{{"s1", std::string(100000, '1')}}, "100003"},
        {{{"lang", "en"}, {"s1", "13"}, {"errors", std::string(5000, ',')}}, "5021"},
        // Characters, not bytes: 2100 two-byte letters are 2100 characters.
        {{{"b", "52"}, {"я", [] {
              std::string text;
              for (int i = 0; i < 2100; ++i)
                  text += "я";
              return text;
          }() + std::string(2000, 'z')}}, "4107"},
    };
    for (const Case& c : cases) {
        const LinkArguments link = ArgumentsOfLink(c.query);
        EXPECT_TRUE(link.arguments.empty()) << c.length;
        EXPECT_FALSE(link.language.has_value()) << c.length;
        ASSERT_EQ(link.notes.size(), 1u) << c.length;
        EXPECT_EQ(link.notes[0], "ссылка длиннее любого состояния программы (" + c.length +
                                     " знаков, не более 4096): она пропущена целиком");
    }
}

TEST(Link, ALinkOfTheLongestLengthIsRead) {
    const LinkArguments link = ArgumentsOfLink(LinkOfLength(4096));
    EXPECT_EQ(link.arguments, std::vector<std::string>{"s1=13"});
    ASSERT_EQ(link.notes.size(), 1u);
    EXPECT_EQ(link.notes[0].find("'x=" + std::string(38, 'y') + "…' пропущен: ссылка знает"), 0u) << link.notes[0];
}

// A value's first 40 characters and "…"; a value of 40 characters is named whole.
TEST(Link, TheLinkNotesNameALongValueByItsStart) {
    struct Case {
        Query query;
        std::string note;
    } cases[] = {
        {{{"lang", std::string(40 - 5, 'd')}}, "'lang=" + std::string(35, 'd') + "': язык — ru или en"},
        {{{"lang", std::string(36, 'd')}}, "'lang=" + std::string(35, 'd') + "…': язык — ru или en"},
        {{{"lang", "дд" + std::string(500, 'd')}}, "'lang=дд" + std::string(33, 'd') + "…': язык — ru или en"},
    };
    for (const Case& c : cases) {
        const LinkArguments link = ArgumentsOfLink(c.query);
        EXPECT_EQ(link.notes, std::vector<std::string>{c.note});
    }
}

// The program's own notes and refusal on what it was given name a long value
// by its first 40 characters, as the link's do.
TEST(Link, TheProgramsNotesNameALongValueByItsStart) {
    const std::string digits(3000, '7');
    const std::string shown = std::string(38, '7') + "…";
    struct Case {
        std::vector<std::string> arguments;
        bool refused;
    } cases[] = {
        {{"s1=" + digits + "x"}, false},
        {{"--errors=1," + digits}, true},
    };
    for (const Case& c : cases) {
        Program program(Json(), HELVARIN_MAGNETIC_DATA_DIR, CalendarDate{2026, 12, 16});
        const StartOutcome outcome = program.Start(c.arguments);
        std::vector<std::string> said = outcome.notes;
        if (outcome.refusal)
            said.push_back(*outcome.refusal);
        EXPECT_EQ(outcome.refusal.has_value(), c.refused) << c.arguments.back().substr(0, 20);
        ASSERT_EQ(said.size(), 1u) << c.arguments.back().substr(0, 20);
        EXPECT_EQ(said[0].find(digits.substr(0, 41)), std::string::npos) << said[0].substr(0, 200);
        EXPECT_NE(said[0].find(shown), std::string::npos) << said[0].substr(0, 200);
        EXPECT_LT(said[0].size(), 400u) << said[0].substr(0, 200);
    }
}

} // namespace

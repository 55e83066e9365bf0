// The monkey test: several sessions of seeded random actions on both windows,
// each from a random command line. A failure names the seed and the last
// actions; HELVARIN_MONKEY_SEED=<seed> replays that session alone.
#include "monkey.h"

#include "platform/command_line.h"
#include "base/number_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Sessions and actions of the default run: a few thousand actions in all,
// about a minute under the sanitizers.
const std::vector<std::uint64_t> DefaultSeeds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int DefaultActions = 600;

std::string Describe(std::uint64_t seed, const MonkeyReport& report) {
    std::string text = "seed " + std::to_string(seed) + ", action " + std::to_string(report.actions) +
                       "; replay with HELVARIN_MONKEY_SEED=" + std::to_string(seed) + "\nlast actions:\n";
    for (const std::string& action : report.lastActions)
        text += "  " + action + "\n";
    text += "broken:\n";
    for (const std::string& violation : report.violations)
        text += "  " + violation + "\n";
    return text;
}

TEST(Monkey, RandomActionsKeepBothWindowsSound) {
    const MonkeyPlan plan = PlanFromEnvironment(DefaultSeeds, DefaultActions);
    int total = 0;
    std::map<std::string, int> messages;
    for (std::uint64_t seed : plan.seeds) {
        const MonkeyReport report = Monkey(seed).Run(plan.actions);
        total += report.actions;
        for (const auto& [text, count] : report.messages)
            messages[text] += count;
        EXPECT_TRUE(report.violations.empty()) << Describe(seed, report);
    }
    std::cout << total << " actions in " << plan.seeds.size() << " sessions; message boxes shown:\n";
    for (const auto& [text, count] : messages)
        std::cout << "  " << count << " x " << text << "\n";
}

// What the monkey found, kept as a plain case: a pink threshold beyond a half
// turn once wrapped round through its cosine (305 deg acting as 55 deg) and
// fell below the green one.
TEST(MonkeyFindings, PinkThresholdStopsAtAHalfTurn) {
    SetDecimalSeparator(',');
    SetCommandLine(std::vector<std::string>{"helvarin"});
    MonkeyWindows windows;
    QTest::mouseClick(ControlOf<QPushButton>(windows.form1, "Button2"), Qt::LeftButton);
    for (const auto& [name, text] : {std::pair{"Edit6", "305"}, std::pair{"Edit5", "78"}}) {
        auto* edit = ControlOf<QLineEdit>(windows.form2, name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    EXPECT_EQ(ControlOf<QLineEdit>(windows.form2, "Edit6")->text(), QStringLiteral("180"));
    EXPECT_EQ(ControlOf<QLabel>(windows.form2, "Label8")->text(), QStringLiteral("Более 180,00°"));
    EXPECT_NEAR(windows.form2.Session().PinkZoneCos, -1.0, 1e-15);
    EXPECT_GE(windows.form2.Session().GreenZoneCos, windows.form2.Session().PinkZoneCos);
}

} // namespace

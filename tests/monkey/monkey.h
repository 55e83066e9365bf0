// The monkey: a seeded stream of random user actions on the program's two
// windows, offscreen, with every designed relation checked after each one.
//
// A session starts the windows with a random command line, then acts: clicks
// on every up-down arrow, arrow keys, text typed or pasted into every edit,
// rows picked and text typed in the lists and the step box, the thresholds,
// the check boxes, opening, re-activating and closing the error window. The
// same seed gives the same session, action for action.
#pragma once

#include "monkey_checks.h"
#include "monkey_windows.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

struct MonkeyReport {
    int actions = 0;                     // actions taken, the failing one included
    std::vector<std::string> violations; // empty when every check held
    std::deque<std::string> lastActions; // the latest actions, oldest first
    std::string commandLine;             // the presets the session started with
    std::map<std::string, int> messages; // message boxes shown, by their first line
};

class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    // Starts the windows and takes up to `count` actions; stops at the first
    // action after which a check fails.
    MonkeyReport Run(int count);

private:
    struct Action {
        std::string what;
        MessageSource source;
    };

    // --- random choices --------------------------------------------------------
    int Below(int n);
    bool Chance(double p);
    std::string NumberText();
    std::string JunkText();
    std::string AnyText();
    std::vector<std::string> RandomCommandLine();

    // --- actions ---------------------------------------------------------------
    Action Act();
    Action ActOnMainWindow();
    Action ActOnErrorWindow();
    Action ClickArrow(QWidget& window, const char* upDown);
    Action KeyArrow(QWidget& window, const char* upDown, const char* edit);
    Action TypeInto(QWidget& window, const char* edit, const std::string& text, bool clear);
    Action PasteInto(QLineEdit* edit, const std::string& text, const std::string& what);
    Action PickRow(QComboBox* list, int row, const std::string& what);
    Action KeyInList(QComboBox* list, const std::string& what);
    Action TypeInList(int group);
    Action ActOnStepBox();
    Action OpenErrorWindow();

    // --- checks ----------------------------------------------------------------
    Violations CheckAll(const std::vector<RecordedMessage>& messages, MessageSource source) const;

    std::uint64_t seed_;
    std::mt19937_64 random_;
    char separator_ = ',';
    std::unique_ptr<MonkeyWindows> windows_;
    bool typedInList_[3] = {false, false, false};
};

// The seed the monkey test runs with, and the number of sessions and actions:
// fixed defaults, or HELVARIN_MONKEY_SEED (one session with that seed),
// HELVARIN_MONKEY_SESSIONS and HELVARIN_MONKEY_ACTIONS from the environment.
struct MonkeyPlan {
    std::vector<std::uint64_t> seeds;
    int actions = 0;
};
MonkeyPlan PlanFromEnvironment(const std::vector<std::uint64_t>& defaultSeeds, int defaultActions);

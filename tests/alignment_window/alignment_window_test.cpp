// The alignment assistant's window as the installer uses it: opened from the
// main window (its button, Ctrl+J, and Ctrl+J from the error window), the
// settings typed (refused in the user's words with nothing changed, or taken),
// the mast's lean handed to the error window, rounds measured from the error
// window's deviations, and the advice, table and chart it then shows, until
// following the advice ends in "Done"; in both languages.
#include "alignment_window/loss_chart_view.h"
#include "app/program_windows.h"
#include "base/number_text.h"
#include "core/engines/sun_sheet.h"
#include "error_window/headless.h"
#include "platform/command_line.h"
#include "platform/input_mark.h"
#include "platform/language.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr double RadToDeg = 57.29577951308232;

class AlignmentWindowTest : public ::testing::Test {
protected:
    void Start(Language language, char separator, std::vector<std::string> presets = {}) {
        ASSERT_TRUE(UseLanguage(language));
        SetDecimalSeparator(separator);
        presets.insert(presets.begin(), "helvarin");
        SetCommandLine(presets);
        windows_ = std::make_unique<ProgramWindows>();
        windows_->Form1().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows_->Form1()));
    }
    void TearDown() override {
        windows_.reset();
        UseLanguage(Language::Russian);
        SetDecimalSeparator(',');
    }

    AlignmentWindow& Window() { return windows_->Assistant(); }
    template <class W> W* Find(const char* name) {
        auto* widget = Window().findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    std::string Shown(const char* label) { return Find<QLabel>(label)->text().toStdString(); }
    std::vector<std::string> Lines(const char* label) {
        std::vector<std::string> lines;
        const QString text = Find<QLabel>(label)->text();
        for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
            lines.push_back(line.toStdString());
        return lines;
    }

    void OpenAssistant() {
        QTest::mouseClick(windows_->Form1().findChild<QPushButton*>("ButtonAlignment"), Qt::LeftButton);
        ASSERT_TRUE(Window().isVisible());
    }
    // A field typed into and left with Enter, as the installer does.
    void Type(const char* field, const QString& text) {
        QLineEdit* edit = Find<QLineEdit>(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void TypeBand(const QString& text) {
        QLineEdit* edit = Find<QComboBox>("AlignmentBand")->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void MeasuredAgain() {
        QPushButton* button = Find<QPushButton>("AlignmentMeasuredAgain");
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    std::vector<std::string> RoundRow(int row) {
        std::vector<std::string> cells;
        QTableWidget* table = Find<QTableWidget>("AlignmentRounds");
        for (int c = 0; c < table->columnCount(); ++c)
            cells.push_back(table->item(row, c)->text().toStdString());
        return cells;
    }

    std::unique_ptr<ProgramWindows> windows_;
};

TEST_F(AlignmentWindowTest, OpensFromItsButtonFromCtrlJAndFromTheErrorWindow) {
    Start(Language::Russian, ',');
    auto* button = windows_->Form1().findChild<QPushButton*>("ButtonAlignment");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), "Юстировка");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(Window().isVisible());
    OpenAssistant();
    EXPECT_EQ(Window().windowTitle().toStdString(), "Юстировка");
    EXPECT_EQ(Shown("AlignmentHeadline"),
              "Измерьте отклонения на трёх реперных спутниках и уровнем наклон мачты, "
              "затем нажмите «Измерено снова».");
    EXPECT_EQ(Find<QPushButton>("AlignmentMeasuredAgain")->text().toStdString(), "Измерено снова");
    EXPECT_EQ(Find<QTableWidget>("AlignmentRounds")->rowCount(), 0);
    EXPECT_TRUE(Window().isWindow());
    Window().close();

    QTest::keyClick(&windows_->Form1(), Qt::Key_J, Qt::ControlModifier);
    EXPECT_TRUE(Window().isVisible());
    Window().close();
    // The error window disables the main window; its own Ctrl+J opens the assistant.
    OpenErrorWindow(windows_->Form2());
    ASSERT_FALSE(windows_->Form1().isEnabled());
    windows_->Form2().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows_->Form2()));
    QTest::keyClick(&windows_->Form2(), Qt::Key_J, Qt::ControlModifier);
    EXPECT_TRUE(Window().isVisible());
}

// Satellites close together (13° E, 19.2° E, 0.8° W at 52° N): the advice
// is not the raw fit, and the window says how far it can be trusted.
TEST_F(AlignmentWindowTest, FirstRoundFromTheErrorWindowsDeviations) {
    Start(Language::Russian, ',', {"s1=13", "s2=19.2", "s3=-0.8", "b=52"});
    OpenAssistant();
    OpenErrorWindow(windows_->Form2());
    ApplyReferenceDeviations(windows_->Form2(), 0.3, -0.2, 0.5);
    MeasuredAgain();

    EXPECT_EQ(
        Shown("AlignmentDishLine"),
        "Зеркало 0,9 м, 11,7 ГГц: ширина луча 1,99°. Допустимые потери 0,5 дБ: ошибка наведения до 0,41°.");
    EXPECT_EQ(Shown("AlignmentHeadline"),
              "Худшее отклонение 0,56° (потери 0,93 дБ при допустимых 0,5 дБ). Сделайте по порядку:");
    EXPECT_EQ(Lines("AlignmentActions"),
              (std::vector<std::string>{"1. Опустите ось на 0,95°",
                                        "2. Поверните крепление на мачте на запад на 2,34°",
                                        "3. Наклоните зеркало к оси на 0,62°"}));
    EXPECT_EQ(Shown("AlignmentNotes"),
              "Крепление поворачивают вокруг мачты: «на восток» и «на запад» - туда идёт "
              "верхний конец оси.");
    const std::vector<std::string> warnings = Lines("AlignmentWarnings");
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "Спутники стоят близко: подгонка надёжна только для дуги между ними (0,1° ошибки "
                           "измерения сдвигает найденную ошибку на 5,1°).");
    EXPECT_EQ(warnings[1].rfind("Чтобы выставить всю дугу, измерьте отклонения по спутникам ", 0), 0u)
        << warnings[1];
    EXPECT_EQ(warnings[2].rfind("Эти спутники не различают ошибки в сочетании", 0), 0u) << warnings[2];

    QTableWidget* table = Find<QTableWidget>("AlignmentRounds");
    ASSERT_EQ(table->rowCount(), 1);
    std::vector<std::string> row = RoundRow(0);
    EXPECT_EQ(row[1].size(), 5u) << row[1]; // HH:MM
    row[1].clear();
    EXPECT_EQ(row, (std::vector<std::string>{
                       "1", "", "0,30 / -0,20 / 0,50", "15,69 / -9,95 / -16,59", "0,56", "0,93",
                       "Опустите ось на 0,95°\nПоверните крепление на мачте на запад на "
                       "2,34°\nНаклоните зеркало к оси на 0,62°"}));
    // The error window's plot shows the errors fitted to these deviations.
    const ErrorSession& errors = windows_->Form2().Session();
    EXPECT_FALSE(errors.PlotFromErrors);
    EXPECT_NEAR(errors.AxisElevationError * RadToDeg, 15.69, 0.005);
    EXPECT_NEAR(errors.AxisAzimuthError * RadToDeg, -9.95, 0.005);
    EXPECT_NEAR(errors.DeclinationError * RadToDeg, -16.59, 0.005);

    const LossChart& chart = Find<LossChartView>("AlignmentChart")->Chart();
    EXPECT_EQ(chart.title, "Худшие потери по кругам, дБ");
    ASSERT_EQ(chart.bars.size(), 1u);
    EXPECT_TRUE(chart.bars[0].known);
    EXPECT_FALSE(chart.bars[0].within);
}

// Following the advice: the installation errors simulated in the error
// window, corrected as advised, measured again: "Done", two rounds, the
// second within the tolerance.
TEST_F(AlignmentWindowTest, FollowingTheAdviceEndsInDone) {
    Start(Language::Russian, ',');
    OpenAssistant();
    TForm2& errors = windows_->Form2();
    OpenErrorWindow(errors);
    ApplySliderStep(errors, 0.01);
    std::array<double, 4> installed{0.0, 0.5, -0.3, 0.2};
    ApplyInstallationErrors(errors, installed[0], installed[1], installed[2], installed[3]);
    MeasuredAgain();
    const Json report = windows_->Alignment().ReportJson();
    ASSERT_FALSE(report["Done"].AsBool());
    const std::vector<std::string> actions = Lines("AlignmentActions");
    ASSERT_EQ(actions.size(), report["Actions"].AsArray().size());
    for (const Json& action : report["Actions"].AsArray()) {
        const std::string adjust = action["Adjust"].AsString();
        const int k = adjust == "MastTilt"        ? 0
                      : adjust == "AxisElevation" ? 1
                      : adjust == "AxisAzimuth"   ? 2
                                                  : 3;
        installed[static_cast<std::size_t>(k)] += action["Degrees"].AsNumber();
    }
    ApplyInstallationErrors(errors, installed[0], installed[1], installed[2], installed[3]);
    MeasuredAgain();

    EXPECT_EQ(Shown("AlignmentHeadline").rfind("Готово: дуга в пределах допуска (худшие потери ", 0), 0u)
        << Shown("AlignmentHeadline");
    EXPECT_FALSE(Find<QLabel>("AlignmentActions")->isVisibleTo(&Window()));
    EXPECT_EQ(Find<QTableWidget>("AlignmentRounds")->rowCount(), 2);
    EXPECT_EQ(RoundRow(1).back(), "Готово");
    const LossChart& chart = Find<LossChartView>("AlignmentChart")->Chart();
    ASSERT_EQ(chart.bars.size(), 2u);
    EXPECT_FALSE(chart.bars[0].within);
    EXPECT_TRUE(chart.bars[1].within);

    // The first round's fitted errors, simulated on the error window's plot:
    // the installation as it was before the advice.
    QPushButton* showOnPlot = Find<QPushButton>("AlignmentShowOnPlot");
    EXPECT_FALSE(showOnPlot->isEnabled()) << "no round selected";
    QTableWidget* table = Find<QTableWidget>("AlignmentRounds");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(0, 2)).center());
    ASSERT_TRUE(showOnPlot->isEnabled());
    QTest::mouseClick(showOnPlot, Qt::LeftButton);
    EXPECT_TRUE(errors.Session().PlotFromErrors);
    EXPECT_NEAR(errors.Session().AxisElevationError * RadToDeg, 0.5, 1e-6);
    EXPECT_NEAR(errors.Session().AxisAzimuthError * RadToDeg, -0.3, 1e-6);
    EXPECT_NEAR(errors.Session().DeclinationError * RadToDeg, 0.2, 1e-6);
    EXPECT_EQ(errors.Session().Edit2.Text(), "0,5");

    // A new installation forgets the rounds.
    QTest::mouseClick(Find<QPushButton>("AlignmentNewInstallation"), Qt::LeftButton);
    EXPECT_EQ(Find<QTableWidget>("AlignmentRounds")->rowCount(), 0);
    EXPECT_FALSE(showOnPlot->isEnabled());
    EXPECT_TRUE(Find<LossChartView>("AlignmentChart")->Chart().bars.empty());
}

struct SettingCase {
    const char* field;
    const char* refused;
    const char* refusal;
    const char* taken;
    const char* dishLine; // after the good text
};

// A refused text is marked with the reason and changes nothing; a good one
// is taken and the dish's line follows it.
TEST_F(AlignmentWindowTest, SettingsAreRefusedInWordsOrTaken) {
    Start(Language::Russian, ',');
    OpenAssistant();
    const std::string before = Shown("AlignmentDishLine");
    const SettingCase cases[] = {
        {"AlignmentDish", "0", "Диаметр зеркала должен быть числом метров от 0,2 до 20.", "1,2",
         "Зеркало 1,2 м, 11,7 ГГц: ширина луча 1,49°. Допустимые потери 0,5 дБ: ошибка наведения до 0,31°."},
        {"AlignmentLoss", "5", "Допустимые потери должны быть числом от 0,1 до 3 дБ.", "1",
         "Зеркало 1,2 м, 11,7 ГГц: ширина луча 1,49°. Допустимые потери 1 дБ: ошибка наведения до 0,43°."},
        {"AlignmentRateAzimuth", "-1",
         "Градусы на оборот должны быть числом не меньше 0 (0 или пусто: не известно).", "0,5", nullptr},
    };
    std::string expectedLine = before;
    for (const SettingCase& c : cases) {
        Type(c.field, QString::fromUtf8(c.refused));
        EXPECT_TRUE(IsMarkedInvalid(*Find<QLineEdit>(c.field))) << c.field;
        EXPECT_EQ(Shown("AlignmentRefusal"), c.refusal);
        EXPECT_EQ(Shown("AlignmentDishLine"), expectedLine) << c.field;
        Type(c.field, QString::fromUtf8(c.taken));
        EXPECT_FALSE(IsMarkedInvalid(*Find<QLineEdit>(c.field))) << c.field;
        EXPECT_FALSE(Find<QLabel>("AlignmentRefusal")->isVisibleTo(&Window()));
        if (c.dishLine)
            expectedLine = c.dishLine;
        EXPECT_EQ(Shown("AlignmentDishLine"), expectedLine) << c.field;
    }
    EXPECT_EQ(windows_->Alignment().Settings().ratesDegPerTurn[1], 0.5);

    TypeBand(QStringLiteral("X"));
    EXPECT_EQ(Shown("AlignmentRefusal"), "Диапазон должен быть C, Ku, Ka или частотой в ГГц.");
    TypeBand(QStringLiteral("Ka"));
    EXPECT_EQ(Find<QComboBox>("AlignmentBand")->count(), 3) << "a typed band adds no row";
    EXPECT_EQ(Shown("AlignmentDishLine"),
              "Зеркало 1,2 м, 20 ГГц: ширина луча 0,87°. Допустимые потери 1 дБ: ошибка наведения до 0,25°.");
}

// The mast's lean read with a level is the error window's first error; the
// measured deviations stay and are fitted again with it.
TEST_F(AlignmentWindowTest, TheMastTiltGoesToTheErrorWindow) {
    Start(Language::Russian, ',');
    OpenAssistant();
    TForm2& errors = windows_->Form2();
    OpenErrorWindow(errors);
    ApplyReferenceDeviations(errors, 0.3, -0.2, 0.5);
    Type("AlignmentMastTilt", QStringLiteral("0,5"));
    EXPECT_FALSE(IsMarkedInvalid(*Find<QLineEdit>("AlignmentMastTilt")));
    EXPECT_NEAR(errors.Session().MastTilt * RadToDeg, 0.5, 1e-12);
    EXPECT_EQ(errors.Session().Edit1.Text(), "0,5");
    EXPECT_NEAR(errors.Session().ReferenceDeviation[0] * RadToDeg, 0.3, 1e-6);
    EXPECT_NEAR(errors.Session().ReferenceDeviation[2] * RadToDeg, 0.5, 1e-6);
    EXPECT_FALSE(errors.Session().PlotFromErrors);

    Type("AlignmentMastTilt", QStringLiteral("abc"));
    EXPECT_TRUE(IsMarkedInvalid(*Find<QLineEdit>("AlignmentMastTilt")));
    EXPECT_NEAR(errors.Session().MastTilt * RadToDeg, 0.5, 1e-12);
    // Beyond the up-downs' reach: said of the window's field, as it reads
    // numbers, not of a command-line option nobody typed.
    Type("AlignmentMastTilt", QStringLiteral("31"));
    EXPECT_TRUE(IsMarkedInvalid(*Find<QLineEdit>("AlignmentMastTilt")));
    EXPECT_EQ(Find<QLineEdit>("AlignmentMastTilt")->toolTip().toStdString(),
              "Наклон стакана: 31 - за пределами хода движков. Можно от -30 до 30 градусов (при шаге движков 0,1).");
    EXPECT_NEAR(errors.Session().MastTilt * RadToDeg, 0.5, 1e-12);

    // The window is live: a tilt set in the error window shows here, and not
    // another of its errors.
    Type("AlignmentMastTilt", QStringLiteral("0,5"));
    ApplyInstallationErrors(errors, -0.2, 0.3, -0.4, 0.1);
    EXPECT_EQ(Find<QLineEdit>("AlignmentMastTilt")->text().toStdString(), "-0,2");
}

// The deviations' sign in the same words in both windows, the error window's
// beside a picture of it, and the mast tilt's sign beside the level's field
// as in the error window.
TEST_F(AlignmentWindowTest, BothWindowsStateTheSignsInTheSameWords) {
    for (const Language language : {Language::Russian, Language::English}) {
        Start(language, language == Language::Russian ? ',' : '.');
        OpenAssistant();
        TForm2& errors = windows_->Form2();
        OpenErrorWindow(errors);
        const QLabel* caption = errors.findChild<QLabel*>("Label11");
        const QLabel* picture = errors.findChild<QLabel*>("ImageDeviationSign");
        ASSERT_TRUE(caption && picture);
        const std::string rule = caption->text().toStdString();
        EXPECT_EQ(rule, language == Language::Russian
                            ? "+: сигнал сильнее всего, когда зеркало наклонено к оси; −: от оси"
                            : "+: the signal is strongest with the dish tilted toward the axis; −: away from it");
        EXPECT_NE(Shown("AlignmentHowToMeasure").find(rule), std::string::npos) << Shown("AlignmentHowToMeasure");
        // The picture just left of the rule, both inside the window.
        EXPECT_FALSE(picture->pixmap().isNull());
        EXPECT_TRUE(picture->isVisibleTo(&errors));
        EXPECT_LE(picture->geometry().right(), caption->x());
        EXPECT_TRUE(errors.rect().contains(picture->geometry()));
        EXPECT_TRUE(errors.rect().contains(caption->geometry()));

        const QLabel* mast = errors.findChild<QLabel*>("LabelMastTiltSign");
        ASSERT_NE(mast, nullptr);
        EXPECT_EQ(mast->text().toStdString(), language == Language::Russian
                                                  ? "Наклон мачты +: верх мачты к востоку; −: к западу"
                                                  : "Mast tilt +: the mast's top leans east; −: west");
        EXPECT_TRUE(errors.rect().contains(mast->geometry()));
        EXPECT_FALSE(mast->geometry().intersects(caption->geometry()));
        EXPECT_EQ(Shown("AlignmentMastTiltSign"), mast->text().toStdString());
        windows_.reset();
    }
}

// The field sheet prints the rounds: it follows every round and setting
// while it is open.
TEST_F(AlignmentWindowTest, TheOpenFieldSheetFollowsTheRounds) {
    Start(Language::Russian, ',');
    windows_->Sheet().Open();
    OpenAssistant();
    EXPECT_TRUE(windows_->Sheet().Texts().alignmentRounds.rows.empty());
    MeasuredAgain();
    EXPECT_EQ(windows_->Sheet().Texts().alignmentRounds.rows.size(), 1u);
    MeasuredAgain();
    EXPECT_EQ(windows_->Sheet().Texts().alignmentRounds.rows.size(), 2u);
    const std::vector<std::string> before = windows_->Sheet().Texts().alignmentLines;
    Type("AlignmentDish", QStringLiteral("1,2"));
    EXPECT_NE(windows_->Sheet().Texts().alignmentLines, before);
    QTest::mouseClick(Find<QPushButton>("AlignmentNewInstallation"), Qt::LeftButton);
    EXPECT_TRUE(windows_->Sheet().Texts().alignmentRounds.rows.empty());
}

// The sun's passages on the open sheet are for the assistant's dish, named
// beside them: typed in the assistant, the sheet follows.
TEST_F(AlignmentWindowTest, TheOpenFieldSheetsSunIsForTheAssistantsDish) {
    Start(Language::Russian, ',');
    windows_->Sheet().SetDate({2026, 12, 16});
    windows_->Sheet().Open();
    OpenAssistant();
    const auto transitsTitle = [this] {
        return windows_->Sheet().findChild<QLabel*>("SheetSunTransitsTitle")->text().toStdString();
    };
    EXPECT_EQ(transitsTitle().substr(0, transitsTitle().find(')') + 1),
              "Солнце в луче антенны (зеркало 0,9 м, 11,7 ГГц: ширина луча 1,99°)");
    const std::size_t designed = windows_->Sheet().Sheet().sun->satellites[1].transits.size();
    Type("AlignmentDish", QStringLiteral("2,4"));
    TypeBand(QStringLiteral("Ka"));
    EXPECT_EQ(transitsTitle().substr(0, transitsTitle().find(')') + 1),
              "Солнце в луче антенны (зеркало 2,4 м, 20 ГГц: ширина луча 0,44°)");
    EXPECT_EQ(windows_->Sheet().Sheet().sun->satellites[1].transits.size(), 2u);
    EXPECT_GT(designed, 6u);
}

// The advice follows the deviations as they are typed in the error window;
// "measured again" keeps them as a round.
TEST_F(AlignmentWindowTest, TheAdviceFollowsTheErrorWindowLive) {
    Start(Language::English, '.', {"s1=13", "s2=19.2", "s3=-0.8", "b=52"});
    OpenAssistant();
    OpenErrorWindow(windows_->Form2());
    ApplyReferenceDeviations(windows_->Form2(), 0.3, -0.2, 0.5);
    EXPECT_EQ(Shown("AlignmentHeadline"),
              "Worst deviation 0.56° (loss 0.93 dB, 0.5 dB acceptable). In this order:");
    EXPECT_EQ(Find<QTableWidget>("AlignmentRounds")->rowCount(), 0);
    MeasuredAgain();
    EXPECT_EQ(Find<QTableWidget>("AlignmentRounds")->rowCount(), 1);
    EXPECT_EQ(Shown("AlignmentHeadline"),
              "Worst deviation 0.56° (loss 0.93 dB, 0.5 dB acceptable). In this order:");
}

TEST_F(AlignmentWindowTest, WithoutAnAxisNoRoundIsMeasured) {
    Start(Language::Russian, ',');
    OpenAssistant();
    auto* centre = windows_->Form1().findChild<QComboBox*>("ComboBox2");
    centre->setCurrentIndex(45); // the left satellite's longitude
    emit centre->activated(45);
    EXPECT_FALSE(Find<QPushButton>("AlignmentMeasuredAgain")->isEnabled());
    centre->setCurrentIndex(80);
    emit centre->activated(80);
    EXPECT_TRUE(Find<QPushButton>("AlignmentMeasuredAgain")->isEnabled());
}

TEST_F(AlignmentWindowTest, SpeaksEnglish) {
    Start(Language::English, '.', {"s1=13", "s2=19.2", "s3=-0.8", "b=52"});
    EXPECT_EQ(windows_->Form1().findChild<QPushButton*>("ButtonAlignment")->text().toStdString(),
              "Alignment");
    OpenAssistant();
    EXPECT_EQ(Window().windowTitle().toStdString(), "Alignment");
    OpenErrorWindow(windows_->Form2());
    ApplyReferenceDeviations(windows_->Form2(), 0.3, -0.2, 0.5);
    MeasuredAgain();
    EXPECT_EQ(Find<QPushButton>("AlignmentMeasuredAgain")->text().toStdString(), "Measured again");
    EXPECT_EQ(Shown("AlignmentHeadline"),
              "Worst deviation 0.56° (loss 0.93 dB, 0.5 dB acceptable). In this order:");
    EXPECT_EQ(Lines("AlignmentActions"),
              (std::vector<std::string>{"1. Lower the axis by 0.95°", "2. Turn the mount west by 2.34°",
                                        "3. Tilt the dish toward the axis by 0.62°"}));
    EXPECT_EQ(Find<LossChartView>("AlignmentChart")->Chart().targetText, "tolerance 0.5 dB");
}

} // namespace

// The pictures of docs/: the window after two rounds, in each language, saved
// only when HELVARIN_SHOT_DIR names a folder (run under xvfb-run with
// QT_QPA_PLATFORM=xcb to see it as on a desktop).
TEST_F(AlignmentWindowTest, DocsScreenshots) {
    const QString folder = qEnvironmentVariable("HELVARIN_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "HELVARIN_SHOT_DIR not set";
    for (const auto& [language, separator, name] :
         {std::tuple{Language::Russian, ',', "alignment-window.png"},
          std::tuple{Language::English, '.', "alignment-window-en.png"}}) {
        Start(language, separator);
        OpenAssistant();
        Type("AlignmentRateElevation", separator == ',' ? QStringLiteral("0,5") : QStringLiteral("0.5"));
        Type("AlignmentRateAzimuth", QStringLiteral("1"));
        Type("AlignmentRateDeclination", separator == ',' ? QStringLiteral("0,8") : QStringLiteral("0.8"));
        TForm2& errors = windows_->Form2();
        OpenErrorWindow(errors);
        ApplySliderStep(errors, 0.01);
        ApplyInstallationErrors(errors, 0.3, 0.5, -0.4, 0.2);
        MeasuredAgain();
        // The mast plumbed as advised, the rest not yet.
        ApplyInstallationErrors(errors, 0.0, 0.5, -0.4, 0.2);
        MeasuredAgain();
        Window().raise();
        QTest::qWait(200);
        ASSERT_TRUE(Window().grab().save(folder + "/" + QString::fromLatin1(name)));
        windows_.reset();
    }
}

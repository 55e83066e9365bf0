// The field sheet as the installer reads it: the start-up inputs' values in
// both languages, kept up to date with the main window, the reasons it gives
// when there is no axis or the model is old, Copy, and the one-page PDF read
// back with poppler's tools.
#include "app/program_windows.h"
#include "base/number_text.h"
#include "platform/command_line.h"
#include "platform/language.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The program's three windows at start-up, the sheet dated 2026-12-16.
class FieldSheetTest : public ::testing::Test {
protected:
    // Builds the windows anew for a test or for one case of it. The language, the separator and
    // the command line must be in place before ProgramWindows is constructed, because the start-up
    // inputs are taken from them. The presets are parameters as a user would type them, such as
    // "b=30".
    void Start(Language language, char separator, std::vector<std::string> presets = {}) {
        ASSERT_TRUE(UseLanguage(language));
        SetDecimalSeparator(separator);
        // The program's name comes first, as in a real argument list; the presets follow it.
        presets.insert(presets.begin(), "helvarin");
        SetCommandLine(presets);
        windows_ = std::make_unique<ProgramWindows>();
        sheet_ = &windows_->Sheet();
        sheet_->SetDate({2026, 12, 16});
        sheet_->Open();
    }

    // Tests that loop over cases also call this by hand between them. The framework then runs it
    // once more, when both pointers are already null and only the settings are written again.
    void TearDown() override {
        sheet_ = nullptr;
        windows_.reset();
        UseLanguage(Language::Russian);
        SetDecimalSeparator(',');
    }

    void PickCentre(int row) {
        auto* list = windows_->Form1().findChild<QComboBox*>("ComboBox2");
        list->setCurrentIndex(row);
        // Qt emits activated only for a user's own choice, not for setCurrentIndex, so it is
        // emitted by hand to reach the handlers a click would reach.
        emit list->activated(row);
    }

    // The satellite table's values, without the row names.
    Rows SatelliteValues() const {
        Rows values;
        for (const auto& row : sheet_->Texts().satellites.rows)
            values.push_back({row.begin() + 1, row.end()});
        return values;
    }

    std::unique_ptr<ProgramWindows> windows_;
    FieldSheetWindow* sheet_ = nullptr;
};

TEST_F(FieldSheetTest, StartUpValuesInRussian) {
    Start(Language::Russian, ',');
    const FieldSheetText& text = sheet_->Texts();
    EXPECT_EQ(text.title, "Лист установщика");
    EXPECT_EQ(sheet_->windowTitle().toStdString(), "Лист установщика");
    ASSERT_GE(text.lines.size(), 2u);
    EXPECT_EQ(text.lines[0], "Место: 52°06′ с.ш. (52,10°), 29°21′ в.д. (29,35°)");
    // The declination ties this line to the bearings below: an east one is subtracted from the
    // true bearing, so the mount's 180.00° reads 180 - 8.86 = 171.14° by compass.
    EXPECT_EQ(text.lines[1], "Дата: 2026-12-16. Магнитное склонение (WMM2025): 8,86° В (8°52′)");
    // The rows check each other. Cone angle and declination add up to 90° (83.18 + 6.82), and the
    // axis elevation is the latitude plus the angle to the polar axis (52.10 + 0.67 = 52.77). The
    // last column is the classic polar mount, whose axis stands at the latitude itself. Minutes
    // are rounded: 0.18 * 60 = 10.8 gives 11′.
    EXPECT_EQ(text.mount.rows, (Rows{{"Угол конуса", "83,18° (83°11′)", "—"},
                                     {"Склонение (наклон антенны к оси)", "6,82° (6°49′)", "7,49° (7°30′)"},
                                     {"Угол оси с землей (угломер на оси)", "52,77° (52°46′)", "52,10° (52°06′)"},
                                     {"Угол оси с полярной осью", "0,67° (0°40′)", "0,00° (0°00′)"},
                                     {"Азимут подвеса истинный (от севера)", "180,00°", "180,00°"},
                                     {"Азимут подвеса по компасу", "171,14°", "171,14°"}}));
    EXPECT_EQ(text.satellites.columns,
              (std::vector<std::string>{"Спутник", "Левый: Express AM2,MD1  80,0° В",
                                        "Центральный: Eutelsat 28A,Astra 1N,2A,2B,2D  28,2° В",
                                        "Правый: Hispasat 1C,1D,1E  30,0° З"}));
    // The fifth row is the fourth less the declination, for example 122.90 - 8.86 = 114.04. The
    // last row fits the eighth less the second with east positive, within rounding: 55.01 - 54.95
    // is 0.06 from the printed values, against 0.07 shown.
    EXPECT_EQ(SatelliteValues(), (Rows{{"80,0° В", "28,2° В", "30,0° З"},
                                       {"54,95° В", "1,27° З", "64,07° З"},
                                       {"14,50°", "30,40°", "9,68°"},
                                       {"122,90°", "181,46°", "244,94°"},
                                       {"114,04°", "172,60°", "236,08°"},
                                       {"-31,32°", "+0,90°", "+34,11°"},
                                       {"+0,57°", "0,00°", "-0,60°"},
                                       {"55,01° В", "1,27° З", "64,15° З"},
                                       {"+0,07°", "0,00°", "-0,07°"}}));
    EXPECT_TRUE(text.warnings.empty());
}

TEST_F(FieldSheetTest, StartUpValuesInEnglish) {
    Start(Language::English, '.');
    const FieldSheetText& text = sheet_->Texts();
    EXPECT_EQ(text.title, "Field sheet");
    EXPECT_EQ(text.lines[0], "Site: 52°06′ N (52.10°), 29°21′ E (29.35°)");
    EXPECT_EQ(text.lines[1], "Date: 2026-12-16. Magnetic declination (WMM2025): 8.86° E (8°52′)");
    EXPECT_EQ(text.mount.rows[2],
              (std::vector<std::string>{"Axis elevation (inclinometer on the axis)", "52.77° (52°46′)",
                                        "52.10° (52°06′)"}));
    const Rows values = SatelliteValues();
    EXPECT_EQ(values[1], (std::vector<std::string>{"54.95° E", "1.27° W", "64.07° W"}));
    EXPECT_EQ(values[4], (std::vector<std::string>{"114.04°", "172.60°", "236.08°"}));
    EXPECT_EQ(text.satellites.rows[5][0], "LNB skew, fixed dish");
    for (const auto& row : text.satellites.rows)
        for (const std::string& cell : row)
            EXPECT_EQ(cell.find("\xD0"), std::string::npos) << cell; // no Cyrillic letter
}

// South of the equator the classic mount's declination is the same tilt of
// the dish towards the equator as this mount's, and reads as such.
TEST_F(FieldSheetTest, BothDeclinationsAreTheTiltTowardsTheEquator) {
    const struct {
        Language language;
        char separator;
        std::vector<std::string> declinations;
    } cases[] = {
        {Language::Russian, ',', {"Склонение (наклон антенны к оси)", "4,84° (4°51′)", "5,51° (5°31′)"}},
        {Language::English, '.', {"Declination (dish tilt to the axis)", "4.84° (4°51′)", "5.51° (5°31′)"}}};
    for (const auto& c : cases) {
        // The digits after the comma are minutes, not a decimal fraction: b=-33,55 is 33°55′ south
        // and l=18,25 is 18°25′ east.
        Start(c.language, c.separator, {"b=-33,55", "l=18,25"});
        EXPECT_EQ(sheet_->Texts().mount.rows[1], c.declinations);
        // The sheet's own value keeps the sign of the latitude.
        EXPECT_NEAR(sheet_->Sheet().geometry.mount.classicDeclination * 180 / 3.14159265358979323846, -5.51,
                    0.005);
        // Each case needs its own windows, since presets are read only when they are built.
        TearDown();
    }
}

// Where the mount faces, true and by the compass, beside the classic polar
// mount's meridian: towards the equator, a bearing just short of north
// reading 0°, not 360°.
TEST_F(FieldSheetTest, SaysWhereTheMountFaces) {
    const struct {
        std::vector<std::string> presets;
        std::vector<std::string> trueBearing, compassBearing;
    } cases[] = {
        {{"b=30", "l=0", "s1=60", "s2=70", "s3=80"},
         {"Mount azimuth, true (from north)", "179.92°", "180.00°"},
         {"Mount azimuth by compass", "178.74°", "178.82°"}},
        {{"b=-33,55", "l=18,25"},
         {"Mount azimuth, true (from north)", "0.00°", "0.00°"},
         {"Mount azimuth by compass", "26.83°", "26.84°"}},
    };
    for (const auto& c : cases) {
        Start(Language::English, '.', c.presets);
        const FieldSheetText& text = sheet_->Texts();
        // Rows 4 and 5 are indexed next, so a shorter table must stop the test here.
        ASSERT_EQ(text.mount.rows.size(), 6u);
        EXPECT_EQ(text.mount.rows[4], c.trueBearing);
        EXPECT_EQ(text.mount.rows[5], c.compassBearing);
        TearDown();
    }
}

TEST_F(FieldSheetTest, FollowsTheMainWindowWhileOpen) {
    Start(Language::Russian, ',');
    // No Refresh follows: the sheet has to pick up the change from the main window by itself.
    PickCentre(86); // Astra 19.2°E
    EXPECT_EQ(SatelliteValues()[0][1], "19,2° В");
    EXPECT_EQ(sheet_->Texts().satellites.columns[2], "Центральный: Astra 1H,1KR,1L,1M,2C  19,2° В");
    // An exact comparison: the longitude must arrive as the very double 19.2, which 192 tenths
    // divided by 10.0 gives.
    EXPECT_EQ(sheet_->Sheet().input.satLongitudeDeg[1], 19.2);
}

TEST_F(FieldSheetTest, SaysWhyWhereItHasNoValue) {
    Start(Language::Russian, ',');
    // With the centre on the left one's 80.0° E, two of the three directions coincide and fix no
    // cone, so the angles that depend on the axis become dashes.
    PickCentre(45); // the left satellite's longitude: no axis
    const FieldSheetText& text = sheet_->Texts();
    EXPECT_EQ(text.mount.rows[0][1], "—");
    EXPECT_EQ(SatelliteValues()[1], (std::vector<std::string>{"—", "—", "—"}));
    ASSERT_FALSE(text.warnings.empty());
    EXPECT_EQ(text.warnings[0],
              "Спутники не дают оси подвеса (два из них на одной долготе): углы подвеса не определены.");

    // A centre at a longitude of its own brings the axis back, so the comparison of the whole list
    // below also proves that the first warning has gone.
    PickCentre(80);
    sheet_->SetDate({2031, 3, 1});
    EXPECT_EQ(sheet_->Texts().warnings,
              (std::vector<std::string>{"Модель WMM2025 действует с 2025 по 2029 год и для этой даты устарела: "
                                        "склонение продолжено за ее срок."}));
}

// The date box offers only the years the magnetic model and the sun's
// position are used for; a date beyond them comes to the nearest end.
TEST_F(FieldSheetTest, TheDateStaysWithinTheYearsOfTheModelAndTheSun) {
    Start(Language::English, '.');
    auto* date = sheet_->findChild<QDateEdit*>("SheetDate");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->minimumDate(), QDate(1900, 1, 1));
    EXPECT_EQ(date->maximumDate(), QDate(2100, 12, 31));
    sheet_->SetDate({2026, 12, 16});
    date->setDate(QDate(1800, 1, 1));
    EXPECT_EQ(date->date(), QDate(1900, 1, 1));
    date->setDate(QDate(2300, 6, 1));
    EXPECT_EQ(date->date(), QDate(2100, 12, 31));
}

TEST_F(FieldSheetTest, CopyPutsTheSheetOnTheClipboard) {
    Start(Language::Russian, ',');
    sheet_->Copy();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied.toStdString(), FieldSheetPlainText(sheet_->Texts()) + "\n" + SunSheetPlainText(sheet_->SunTexts()));
    // The run of spaces is part of the check: it pins the width of the name column, so a change in
    // the padding fails here.
    EXPECT_TRUE(copied.contains("\nАзимут по компасу                        114,04°")) << copied.toStdString();
}

// The page read back: one A4 page whose text holds the key values.
TEST_F(FieldSheetTest, ThePdfIsOneA4PageWithTheValues) {
    Start(Language::Russian, ',');
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("sheet.pdf");
    QString error;
    // Without a file the two tools below would only report confusing errors, hence ASSERT.
    ASSERT_TRUE(sheet_->SavePdfTo(file, &error)) << error.toStdString();

    QProcess info;
    info.start("pdfinfo", {file});
    ASSERT_TRUE(info.waitForFinished(30000)) << "pdfinfo (poppler-utils) is needed";
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(facts.contains(QRegularExpression("Pages:\\s+1\\n"))) << facts.toStdString();
    EXPECT_TRUE(facts.contains("(A4)")) << facts.toStdString();

    QProcess text;
    text.start("pdftotext", {"-layout", file, "-"});
    // Output is read only once the process has ended; a tool that cannot start or takes over 30
    // seconds makes this false.
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* value : {"Лист установщика", "52°06′ с.ш.", "8,86° В", "83,18°", "54,95° В", "122,90°",
                              "114,04°", "-31,32°", "+0,57°", "55,01° В"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(value))) << value << "\n" << page.toStdString();

    // The folder does not exist, so no file can be written: the call must return false and leave a
    // reason for the user.
    EXPECT_FALSE(sheet_->SavePdfTo("/nonexistent-folder/sheet.pdf", &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace

// The sun's part shows the core's texts, in English too, told in the offset
// given, and follows the date.
TEST_F(FieldSheetTest, ShowsTheSunsPartAsTheCoreWordsIt) {
    Start(Language::English, '.');
    // The offset is in minutes: 180 is three hours, which makes 10:04:19 UTC read 13:04:19.
    sheet_->SetUtcOffset(180);
    const SunSheetText& sun = sheet_->SunTexts();
    EXPECT_EQ(sheet_->findChild<QLabel*>("SheetSunTitle")->text().toStdString(), "The sun as a compass");
    EXPECT_EQ(sun.moments.rows[2][0], "Sun over the satellite's azimuth");
    EXPECT_EQ(sun.moments.rows[2][2], "13:04:19 (10:04:19 UTC)");
    auto* moments = sheet_->findChild<QTableWidget*>("SheetSunMoments");
    // QTableWidget::item gives null outside the table, so the row count is settled before cells
    // are read.
    ASSERT_EQ(moments->rowCount(), 4);
    // The same indexes serve both sides, so the widget keeps the row names in its column 0 just as
    // the text does.
    EXPECT_EQ(moments->item(2, 2)->text().toStdString(), sun.moments.rows[2][2]);
    EXPECT_EQ(moments->item(0, 1)->text().toStdString(), "sun below the horizon");
    auto* transits = sheet_->findChild<QTableWidget*>("SheetSunTransits");
    ASSERT_EQ(transits->rowCount(), static_cast<int>(sun.transits.rows.size()));
    EXPECT_EQ(transits->item(0, 1)->text().toStdString(), sun.transits.rows[0][1]);
    EXPECT_EQ(sheet_->findChild<QLabel*>("SheetSunArc")->text().toStdString(),
              sun.arcLines[0] + "\n" + sun.arcLines[1]);
    EXPECT_NE(sun.arcLines[0].find("2027-03-01, 2027-10-12"), std::string::npos) << sun.arcLines[0];
    sheet_->SetDate({2027, 6, 21});
    // In December the table had "sun below the horizon" in this cell; a time in June shows that
    // the sun's part was worked out again for the new date.
    EXPECT_EQ(sheet_->SunTexts().moments.rows[0][1], "20:41:19 (17:41:19 UTC)");
}

// The whole sheet is larger than a small screen (the offscreen one): the window fits the screen's free area, its buttons in view below the
// sheet, which scrolls to its last line.
TEST_F(FieldSheetTest, FitsTheScreenWithItsButtonsInView) {
    Start(Language::Russian, ',');
    const QRect free = sheet_->screen()->availableGeometry();
    auto* scroll = sheet_->findChild<QScrollArea*>("SheetScroll");
    auto* last = sheet_->findChild<QLabel*>("SheetSunArc");
    ASSERT_TRUE(scroll && last);
    // A precondition, not a result: on a screen tall enough for the whole sheet the checks below
    // would prove nothing.
    ASSERT_LT(free.height(), scroll->widget()->sizeHint().height());
    // frameGeometry counts the title bar and borders too, which must also fit the free area.
    EXPECT_TRUE(free.contains(sheet_->frameGeometry())) << sheet_->frameGeometry().width() << "x"
                                                        << sheet_->frameGeometry().height();
    for (const char* name : {"SheetPrint", "SheetSavePdf", "SheetCopy", "SheetClose"}) {
        auto* button = sheet_->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisible()) << name;
        // isVisible stays true for a button lying beyond the window's edge, so its rectangle is
        // mapped to the window's coordinates and must lie wholly inside.
        EXPECT_TRUE(sheet_->rect().contains(QRect(button->mapTo(sheet_, QPoint()), button->size()))) << name;
    }
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    // In the viewport's coordinates 0 is the top edge of what is shown, so the two checks below
    // require the whole label in view, not just a part of it.
    const QRect lastShown(last->mapTo(scroll->viewport(), QPoint()), last->size());
    EXPECT_GE(lastShown.top(), 0);
    EXPECT_LE(lastShown.bottom(), scroll->viewport()->rect().bottom());

    // A size the user gave the window stays while the sheet keeps its size.
    sheet_->resize(500, 400);
    // Nothing on the sheet has changed since the resize, so this refresh must not fit the window
    // to its contents again.
    sheet_->Refresh();
    EXPECT_EQ(sheet_->size(), QSize(500, 400));
}

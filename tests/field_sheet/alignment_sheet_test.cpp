// The alignment assistant's rounds on the field sheet: the dish, the
// tolerance and the rounds' table in the window, the copied text and the
// printed page, which stays one A4 page however many rounds there were.
#include "app/program_windows.h"
#include "base/number_text.h"
#include "core/sessions/alignment_session.h"
#include "platform/command_line.h"
#include "platform/language.h"

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the program's real windows and checks how alignment rounds reach the field sheet: its
// texts, its widgets, the plain text and the PDF. The tests call Start first, which builds the
// windows and opens the sheet, then Measure where rounds are wanted, which feeds the alignment
// window and refreshes the sheet. PrintedPage saves the sheet as it then stands and reads it back
// with poppler's tools. Language and decimal separator outlive a window, so Start sets them before
// building one and TearDown puts them back.
class AlignmentSheetTest : public ::testing::Test {
protected:
    void Start(Language language, char separator) {
        ASSERT_TRUE(UseLanguage(language));
        SetDecimalSeparator(separator);
        SetCommandLine(std::vector<std::string>{"helvarin"});
        windows_ = std::make_unique<ProgramWindows>();
        sheet_ = &windows_->Sheet();
        // A fixed date keeps the sheet's contents independent of the day the test runs.
        sheet_->SetDate({2026, 12, 16});
        sheet_->Open();
    }

    // `count` rounds, each a tenth of a degree closer to the arc.
    void Measure(int count) {
        const AlignmentGeometry geometry = GeometryOf(windows_->Form1().Session());
        for (int i = 0; i < count; ++i) {
            // With count 2, d is 0.2 and then 0.1, so the last round ends at 0.1 / -0.05 / 0.1
            // whatever the count, and only the first depends on it.
            const double d = 0.1 * (count - i);
            char time[32];
            std::snprintf(time, sizeof time, "2026-12-16T10:%02d:00Z", i);
            windows_->Alignment().Measure(geometry, {d, -d / 2, d}, 0.0, time);
        }
        // The rounds came in after Open, so the sheet's texts are rebuilt here before a test reads
        // them.
        sheet_->Refresh();
    }

    // The page as pdftotext reads it, after checking it is one A4 page.
    std::string PrintedPage() {
        // The folder and the PDF in it are deleted on return, so both tools must have finished by
        // then.
        QTemporaryDir folder;
        const QString file = folder.filePath("sheet.pdf");
        QString error;
        EXPECT_TRUE(sheet_->SavePdfTo(file, &error)) << error.toStdString();
        QProcess info;
        info.start("pdfinfo", {file});
        EXPECT_TRUE(info.waitForFinished(30000)) << "pdfinfo (poppler-utils) is needed";
        const QString facts = QString::fromUtf8(info.readAllStandardOutput());
        // The newline right after the 1 keeps a count such as 12 from matching.
        EXPECT_TRUE(facts.contains(QRegularExpression("Pages:\\s+1\\n"))) << facts.toStdString();
        EXPECT_TRUE(facts.contains("(A4)")) << facts.toStdString();
        QProcess text;
        text.start("pdftotext", {"-layout", file, "-"});
        EXPECT_TRUE(text.waitForFinished(30000));
        return QString::fromUtf8(text.readAllStandardOutput()).toStdString();
    }

    void TearDown() override {
        // Points into windows_, so it is cleared before the windows are destroyed.
        sheet_ = nullptr;
        windows_.reset();
        UseLanguage(Language::Russian);
        SetDecimalSeparator(',');
    }

    std::unique_ptr<ProgramWindows> windows_;
    FieldSheetWindow* sheet_ = nullptr;
};

TEST_F(AlignmentSheetTest, WithoutARoundTheSheetHasNoAlignment) {
    Start(Language::Russian, ',');
    EXPECT_TRUE(sheet_->Texts().alignmentLines.empty());
    EXPECT_TRUE(sheet_->Texts().alignmentRounds.rows.empty());
    EXPECT_FALSE(sheet_->findChild<QTableWidget*>("SheetAlignmentRounds")->isVisible());
    EXPECT_EQ(PrintedPage().find("Юстировка"), std::string::npos);
}

TEST_F(AlignmentSheetTest, TheDishTheToleranceAndTheRoundsInRussian) {
    Start(Language::Russian, ',');
    Measure(2);
    const FieldSheetText& text = sheet_->Texts();
    ASSERT_EQ(text.alignmentLines.size(), 2u);
    // The numbers agree with the usual dish rules: 70 * wavelength / diameter gives 70 * 0.0256 /
    // 0.9 = 1.99°, and a loss of 12 * (error / width)² dB gives 1.99 * sqrt(0.5 / 12) = 0.41°.
    EXPECT_EQ(text.alignmentLines[0],
              "Юстировка. Зеркало 0,9 м, 11,7 ГГц: ширина луча 1,99°. Допустимые потери "
              "0,5 дБ: ошибка наведения до 0,41°.");
    // rfind from position 0 tests the start of the line only. The last round is at most 0.1° off,
    // well within 0.41°.
    EXPECT_EQ(text.alignmentLines[1].rfind("Готово: дуга в пределах допуска", 0), 0u)
        << text.alignmentLines[1];
    ASSERT_EQ(text.alignmentRounds.rows.size(), 2u);
    EXPECT_EQ(text.alignmentRounds.columns[0], "Круг");
    EXPECT_EQ(text.alignmentRounds.rows[0][0], "1");
    EXPECT_EQ(text.alignmentRounds.rows[0][1], "10:00");
    EXPECT_EQ(text.alignmentRounds.rows[0][2], "0,20 / -0,10 / 0,20");
    EXPECT_EQ(text.alignmentRounds.rows[1][6], "Готово");
    auto* table = sheet_->findChild<QTableWidget*>("SheetAlignmentRounds");
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_TRUE(sheet_->findChild<QLabel*>("SheetAlignment")->text().startsWith("Юстировка. Зеркало 0,9 м"));
    const std::string plain = FieldSheetPlainText(text);
    EXPECT_NE(plain.find("\nЮстировка. Зеркало 0,9 м"), std::string::npos) << plain;
    const std::string page = PrintedPage();
    for (const char* value : {"Юстировка. Зеркало 0,9 м", "Круг", "10:01", "0,10 / -0,05 / 0,10"})
        EXPECT_NE(page.find(value), std::string::npos) << value << "\n" << page;
}

// Many rounds: the page holds the latest ones and says which are left out.
TEST_F(AlignmentSheetTest, ManyRoundsStayOnOnePageInEnglish) {
    Start(Language::English, '.');
    Measure(9);
    const FieldSheetText& text = sheet_->Texts();
    ASSERT_EQ(text.alignmentRounds.rows.size(), SheetRounds);
    // Rounds 4 to 9 are six rows, so these numbers hold only while SheetRounds is 6; a new limit
    // also changes the "Rounds 1-3" line below.
    EXPECT_EQ(text.alignmentRounds.rows.front()[0], "4");
    EXPECT_EQ(text.alignmentRounds.rows.back()[0], "9");
    ASSERT_EQ(text.alignmentLines.size(), 3u);
    EXPECT_EQ(text.alignmentLines[2], "Rounds 1-3 not shown.");
    EXPECT_EQ(text.alignmentRounds.columns[6], "Actions");
    const std::string page = PrintedPage();
    for (const char* value : {"Alignment. Dish 0.9 m", "Rounds 1-3 not shown.", "10:08", "Deviations, °"})
        EXPECT_NE(page.find(value), std::string::npos) << value << "\n" << page;
}

} // namespace

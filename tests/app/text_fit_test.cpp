// Every text of both windows fits its control with the fonts the program uses:
// no label, edit, list field, check box, button or heading memo shows its
// text cut off, no text runs past its window's edge (or its scrolled page's),
// and no text lies under another control.
// Checked in the states that show the longest texts, in a comma locale and
// in a point locale.
#include "app/program_windows.h"
#include "error_window/headless.h"
#include "main_window/satellite_list.h"
#include "platform/command_line.h"
#include "platform/language.h"
#include "base/message_recorder.h"
#include "base/number_text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool IsDesigned(const QWidget* widget) {
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

QRect InWindow(const QWidget* widget, const QRect& rect, const QWidget* window) {
    return rect.translated(widget->mapTo(window, QPoint(0, 0)));
}

// Where a label's text lies in the label, as the label draws it.
QRect LabelTextRect(const QLabel* label) {
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(label->font()).boundingRect(room, flags, label->text());
}

// The room an edit has for its text: inside its frame and Qt's 2-pixel margins.
int EditRoom(const QLineEdit* edit) {
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins margins = edit->textMargins();
    return edit->width() - 2 * frame - 4 - margins.left() - margins.right();
}

// What a list field shows: a satellite field its own short form of the row.
QString ShownText(const QComboBox* combo) {
    if (const auto* field = qobject_cast<const SatelliteListField*>(combo->lineEdit()))
        return field->ShownText();
    return combo->currentText();
}

class FitCheck {
public:
    explicit FitCheck(const QWidget& window) : window_(window) {}

    std::vector<std::string> Problems() {
        for (const QWidget* widget : window_.findChildren<QWidget*>()) {
            if (!IsDesigned(widget) || !widget->isVisibleTo(&window_))
                continue;
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                CheckLabel(label);
            else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
                CheckEdit(edit);
            else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
                CheckCombo(combo);
            else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                CheckButton(button);
            else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget); memo && IsHeading(memo))
                CheckMemo(memo);
        }
        return problems_;
    }

private:
    void Problem(const QWidget* widget, const QString& what) {
        problems_.push_back(widget->objectName().toStdString() + " (\"" + TextOf(widget).toStdString() +
                            "\"): " + what.toStdString());
    }

    static QString TextOf(const QWidget* widget) {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return label->text();
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            return edit->text();
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            return combo->currentText();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            return button->text();
        return {};
    }

    void CheckLabel(const QLabel* label) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return;
        const QRect text = LabelTextRect(label);
        if (!label->contentsRect().contains(text))
            Problem(label, QStringLiteral("needs %1x%2 pixels, has %3x%4")
                               .arg(text.width())
                               .arg(text.height())
                               .arg(label->contentsRect().width())
                               .arg(label->contentsRect().height()));
        const QRect placed = InWindow(label, text, &window_);
        if (const QWidget* page = ScrolledPage(label))
            CheckInsidePage(label, InWindow(label, text, page), *page);
        else
            CheckInsideWindow(label, placed);
        CheckUncovered(label, placed);
    }

    // The page a scroll area scrolls that holds the widget, if any: its texts
    // are seen as it scrolls, within the page's edges, never beside what
    // lies outside the area.
    static const QWidget* ScrolledPage(const QWidget* widget) {
        for (const QWidget* above = widget->parentWidget(); above; above = above->parentWidget()) {
            if (const auto* area = qobject_cast<const QScrollArea*>(above))
                return area->widget();
        }
        return nullptr;
    }

    void CheckInsidePage(const QWidget* widget, const QRect& placed, const QWidget& page) {
        if (!page.rect().contains(placed))
            Problem(widget, QStringLiteral("runs past the scrolled page's edge (%1,%2 %3x%4)")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height()));
    }

    // At least one pixel of the window's ground between a text and its edge.
    void CheckInsideWindow(const QWidget* widget, const QRect& placed) {
        if (placed.left() < 1 || placed.top() < 0 || placed.right() > window_.width() - 2 ||
            placed.bottom() > window_.height() - 1)
            Problem(widget, QStringLiteral("runs to the window's edge (%1,%2 %3x%4)")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height()));
    }

    // No other control (or another label's text) lies over the text.
    void CheckUncovered(const QLabel* label, const QRect& placed) {
        for (const QWidget* other : window_.findChildren<QWidget*>()) {
            if (other == label || !IsDesigned(other) || !other->isVisibleTo(&window_) ||
                other->isAncestorOf(label) || label->isAncestorOf(other) ||
                ScrolledPage(other) != ScrolledPage(label))
                continue;
            QRect area;
            if (const auto* otherLabel = qobject_cast<const QLabel*>(other)) {
                // An opaque picture (the plot) covers what lies under it; a
                // picture with a transparent ground (the window's picture)
                // is the ground texts are designed to stand on.
                if (!otherLabel->pixmap().isNull() && !otherLabel->pixmap().hasAlphaChannel())
                    area = InWindow(otherLabel, otherLabel->rect(), &window_);
                else if (otherLabel->text().isEmpty() || !otherLabel->pixmap().isNull())
                    continue;
                else
                    area = InWindow(otherLabel, LabelTextRect(otherLabel), &window_);
            } else if (qobject_cast<const QLineEdit*>(other) || qobject_cast<const QComboBox*>(other) ||
                       qobject_cast<const QAbstractButton*>(other) ||
                       qobject_cast<const QPlainTextEdit*>(other) || other->inherits("TUpDown")) {
                area = InWindow(other, other->rect(), &window_);
            } else {
                continue;
            }
            if (area.intersects(placed))
                Problem(label, "lies under or over " + other->objectName());
        }
    }

    // An edit shows its whole text, or at least its start.
    void CheckEdit(const QLineEdit* edit) {
        const int needed = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
        if (needed > EditRoom(edit) && edit->cursorPosition() != 0)
            Problem(edit, QStringLiteral("shows the end of a text %1 pixels wide in %2").arg(needed).arg(EditRoom(edit)));
    }

    void CheckCombo(const QComboBox* combo) {
        const QLineEdit* field = combo->lineEdit();
        const QString shown = ShownText(combo);
        const int needed = QFontMetrics(combo->font()).horizontalAdvance(shown);
        const int room = field ? EditRoom(field) : combo->width() - 24;
        if (needed > room)
            Problem(combo, QStringLiteral("shows \"%1\", %2 pixels wide, in %3").arg(shown).arg(needed).arg(room));
    }

    // The memos that head the satellites' angles, whose texts follow the
    // hemisphere.
    static bool IsHeading(const QPlainTextEdit* memo) {
        return memo->objectName() == QLatin1String("MemoTekst") ||
               memo->objectName() == QLatin1String("MemoTekstTop");
    }

    // Every line of a heading memo fits its width, as the memo lays it out
    // (the memos do not wrap).
    void CheckMemo(const QPlainTextEdit* memo) {
        const double room = memo->viewport()->width() - 2 * memo->document()->documentMargin();
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            if (!layout || layout->lineCount() == 0)
                continue;
            // A blank at a line's end shows nothing.
            const QString text = block.text();
            qsizetype shown = text.size();
            while (shown > 0 && text.at(shown - 1) == QLatin1Char(' '))
                --shown;
            const QTextLine line = layout->lineAt(0);
            const double needed = line.cursorToX(static_cast<int>(shown)) - line.cursorToX(0);
            if (needed > room)
                problems_.push_back(memo->objectName().toStdString() + " (\"" + text.toStdString() +
                                    "\"): needs " + std::to_string(needed) + " pixels, has " +
                                    std::to_string(room));
        }
    }

    // A button's or check box's text fits the room its style leaves for it.
    void CheckButton(const QAbstractButton* button) {
        if (button->text().isEmpty())
            return;
        const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text());
        int room = button->width() - 4;
        if (qobject_cast<const QCheckBox*>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
        }
        if (needed > room)
            Problem(button, QStringLiteral("needs %1 pixels, has %2").arg(needed).arg(room));
    }

    const QWidget& window_;
    std::vector<std::string> problems_;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += "  " + line + "\n";
    return out;
}

struct FitCase {
    char separator;
    Language language;
};

class TextFitTest : public ::testing::TestWithParam<FitCase> {
protected:
    void SetUp() override {
        SetDecimalSeparator(GetParam().separator);
        ASSERT_TRUE(UseLanguage(GetParam().language));
        Start({"helvarin"});
    }

    void Start(const std::vector<std::string>& commandLine) {
        windows_.reset();
        SetCommandLine(commandLine);
        windows_ = std::make_unique<ProgramWindows>();
        windows_->Form1().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows_->Form1()));
    }
    void TearDown() override {
        windows_.reset();
        SetDecimalSeparator(',');
        UseLanguage(Language::Russian);
    }

    void ExpectFits(const char* state) {
        for (QWidget* window : {static_cast<QWidget*>(&windows_->Form1()), static_cast<QWidget*>(&windows_->Form2()),
                                static_cast<QWidget*>(&windows_->Sheet()),
                                static_cast<QWidget*>(&windows_->Assistant())}) {
            if (!window->isVisible())
                continue;
            const std::vector<std::string> problems = FitCheck(*window).Problems();
            EXPECT_TRUE(problems.empty()) << state << ", " << window->objectName().toStdString() << ":\n"
                                          << Joined(problems);
        }
    }

    void PickCentre(int row) {
        auto* list = windows_->Form1().findChild<QComboBox*>("ComboBox2");
        list->setCurrentIndex(row);
        emit list->activated(row);
    }

    std::unique_ptr<ProgramWindows> windows_;
};

TEST_P(TextFitTest, EveryTextFitsItsControl) {
    ExpectFits("start-up");

    // Every row of the catalogue in a closed list field, its longitude whole.
    auto* list = windows_->Form1().findChild<QComboBox*>("ComboBox1");
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentIndex(row);
        const QString shown = ShownText(list);
        const int needed = QFontMetrics(list->font()).horizontalAdvance(shown);
        EXPECT_LE(needed, EditRoom(list->lineEdit())) << "row " << row << ": " << shown.toStdString();
        const QString longitude = list->currentText().split(' ', Qt::SkipEmptyParts).last();
        EXPECT_TRUE(shown.endsWith(" " + longitude)) << "row " << row << ": " << shown.toStdString();
    }
    list->setCurrentIndex(45);

    // The field sheet beside it, then two satellites at one longitude.
    windows_->Sheet().Open();
    ExpectFits("field sheet");
    PickCentre(45); // the left satellite's longitude
    ExpectFits("no axis");
    windows_->Sheet().close();
    PickCentre(80);

    // The error window with the longest numbers its edits and labels get.
    TForm2& errors = windows_->Form2();
    OpenErrorWindow(errors);
    ExpectFits("error window opened");
    {
        RecordingMessageHook messages;
        ApplyThresholds(errors, 2, 1); // corrected to 0.999 x 1 = 0,9989999999999
        ApplySliderStep(errors, 0);
        ApplyInstallationErrors(errors, 0.0032767, -0.0032767, 0.0032767, -0.0032767);
    }
    ExpectFits("tiny step, corrected threshold");
    {
        RecordingMessageHook messages;
        ApplySliderStep(errors, 0.01);
        ApplyReferenceDeviations(errors, -29.99, 29.99, -0.07);
    }
    ExpectFits("errors recovered from large deviations");

    // The alignment assistant beside them: before any round, then with the
    // advice, its warnings and a round of the longest numbers.
    windows_->Assistant().Open();
    ExpectFits("alignment assistant, no round");
    QTest::mouseClick(windows_->Assistant().findChild<QPushButton*>("AlignmentMeasuredAgain"), Qt::LeftButton);
    ExpectFits("alignment assistant, a round of large deviations");
    windows_->Assistant().close();

    // South of the equator: the headings that count from the north.
    Start({"helvarin", "b=-33,55", "l=18,25"});
    ExpectFits("southern site");

    // Satellites far west and east, all below the horizon: the warnings, and
    // the longest reference labels.
    Start({"helvarin", "s1=177.5", "s2=-179.9", "s3=-172.5"});
    ExpectFits("satellites below the horizon");
    OpenErrorWindow(windows_->Form2());
    ExpectFits("error window, longitudes of four digits");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSeparators, TextFitTest,
                         ::testing::Values(FitCase{',', Language::Russian}, FitCase{'.', Language::Russian},
                                           FitCase{'.', Language::English}, FitCase{',', Language::English}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             return std::string(info.param.language == Language::Russian ? "Russian" : "English") +
                                    (info.param.separator == ',' ? "Comma" : "Point");
                         });

} // namespace

// Every text of the program's windows stands out from its ground by a
// contrast of at least 4.5:1, in a light and in a dark palette, as measured on
// the rendered windows: in each text's place, its ground is the commonest
// colour there and its ink the colour that differs from the ground the most.
#include "app/program_windows.h"
#include "base/message_recorder.h"
#include "error_window/headless.h"
#include "platform/command_line.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives the relative luminance of an sRGB colour, from 0 for black to 1 for white: each channel is
// scaled to 0..1, made linear and weighted, and the three weights add up to 1. The alpha byte
// plays no part.
double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // Near black the sRGB curve is a straight line, so a channel value up to 10 (10 / 255 =
        // 0.039) is divided and one from 11 on goes through the power.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text drawn in `area` of `image`.
double MeasuredContrast(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside it, hence <=. The area must
    // lie within the image; Faint cuts it to the image before the call.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    QRgb ground = 0;
    int most = 0;
    // The map runs in ascending colour order and the comparison is strict, so of two equally
    // common colours the lower value becomes the ground.
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            ground = colour;
        }
    }
    // An area of a single colour keeps this 1.0 and so counts as faint: text drawn in its ground's
    // own colour is reported, not passed over.
    double best = 1.0;
    for (const auto& [colour, count] : counts)
        best = std::max(best, Contrast(colour, ground));
    return best;
}

// The text colour 0xee has a luminance of about 0.855 and the window colour 0x35 about 0.036,
// which makes 0.905 / 0.086, or roughly 10.6:1.
QPalette DarkPalette() {
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), text(0xee, 0xee, 0xee);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    dark.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
    dark.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Shadow, Qt::black);
    // setColor without a group sets the role for all groups, so these greys for disabled controls
    // must come after the calls above or be overwritten by them.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(0x90, 0x90, 0x90));
    return dark;
}

// The name goes into both the test's name and the failure messages, so it must be unique and made
// of characters that GoogleTest allows in a test name.
struct PaletteCase {
    const char* name;
    bool dark;
};

class ContrastTest : public ::testing::TestWithParam<PaletteCase> {
protected:
    void SetUp() override {
        previous_ = QApplication::palette();
        // The style is set first because the light case takes its palette from the style then in
        // force. QApplication takes ownership of the created style.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(GetParam().dark ? DarkPalette() : QApplication::style()->standardPalette());
    }
    void TearDown() override {
        // The windows go before the command line and the palette are put back, so they never live
        // through either change.
        windows_.reset();
        SetCommandLine(std::vector<std::string>{"helvarin"});
        QApplication::setPalette(previous_);
    }

    // The four windows open on this command line.
    void OpenAll(std::vector<std::string> commandLine) {
        // The previous set of windows is destroyed before the command line changes, so two sets
        // never exist together. Pointers to widgets found before this call are dangling after it.
        windows_.reset();
        commandLine.insert(commandLine.begin(), "helvarin");
        SetCommandLine(commandLine);
        windows_ = std::make_unique<ProgramWindows>();
        windows_->Form1().show();
        // Without an axis the error window stays hidden, and ExpectAllLegible then leaves it out.
        if (windows_->Form1().Session().AxisForInputs())
            OpenErrorWindow(windows_->Form2());
        windows_->Sheet().Open();
        windows_->Assistant().Open();
    }
    void ExpectAllLegible(const char* state) {
        SCOPED_TRACE(state);
        for (QWidget* window : {static_cast<QWidget*>(&windows_->Form1()), static_cast<QWidget*>(&windows_->Form2()),
                                static_cast<QWidget*>(&windows_->Sheet()),
                                static_cast<QWidget*>(&windows_->Assistant())}) {
            if (window->isVisible())
                ExpectLegible(*window);
        }
    }

    // Every text shown in `window` measured as drawn; the texts below 4.5:1.
    static std::vector<std::string> Faint(QWidget& window) {
        // The window is drawn once with all its children, and each text is then looked up in this
        // one image by its place in the window.
        const QImage image = window.grab().toImage();
        std::vector<std::string> faint;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            // A disabled control's faint text is its state, not its reading.
            if (!widget->isVisible() || !widget->isEnabled() || widget->objectName().isEmpty() ||
                widget->objectName().startsWith("qt_"))
                continue;
            QString text;
            QRect area;
            // The text's own place: no frame or bevel counts as its ink.
            const QFontMetrics metrics(widget->font());
            // A label that shows a pixmap matches none of the branches, so its text stays empty
            // and it is skipped below, as is any other kind of widget.
            if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull()) {
                text = label->text();
                const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
                area = metrics.boundingRect(label->contentsRect(), flags, text);
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                text = button->text();
                area = button->rect().adjusted(4, 4, -4, -4);
                if (qobject_cast<QCheckBox*>(widget))
                    area.setLeft(area.left() + 18); // past the box itself
            } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                text = edit->text();
                const QRect inside = edit->rect().adjusted(4, 4, -4, -4);
                // The area is no wider than the text, so that the empty rest of the field is not
                // measured; an empty field gets width 0 and is skipped.
                area = QRect(inside.left(), inside.top(), std::min(inside.width(), metrics.horizontalAdvance(text)),
                             inside.height());
            }
            if (text.trimmed().isEmpty() || area.width() <= 0 || area.height() <= 0)
                continue;
            // What of it is on view (a scrolled page shows a part).
            area = area.intersected(widget->visibleRegion().boundingRect());
            // From the widget's own coordinates to the window's, which are the image's, and cut to
            // the image so that no pixel outside it is read.
            const QRect placed = area.translated(widget->mapTo(&window, QPoint(0, 0))).intersected(image.rect());
            if (placed.isEmpty())
                continue;
            const double contrast = MeasuredContrast(image, placed);
            if (contrast < 4.5)
                faint.push_back(widget->objectName().toStdString() + " (\"" + text.left(40).toStdString() +
                                "\"): " + std::to_string(contrast));
        }
        return faint;
    }

    void ExpectLegible(QWidget& window) {
        // Pending layout and paint events are handled first, so that the grab shows the state the
        // test has just set up.
        QCoreApplication::processEvents();
        for (const std::string& text : Faint(window))
            ADD_FAILURE() << GetParam().name << ", " << window.objectName().toStdString() << ": " << text;
    }

    QPalette previous_;
    std::unique_ptr<ProgramWindows> windows_;
};

// At start-up; with a round of the assistant and an entry marked as not
// taken; with a satellite under the horizon; and with no axis at all.
TEST_P(ContrastTest, EveryTextIsLegible) {
    RecordingMessageHook messages;
    OpenAll({});
    ExpectAllLegible("start-up");

    OpenAll({"s1=13", "s2=19,2", "s3=-0,8", "b=52"});
    ApplyReferenceDeviations(windows_->Form2(), 0.3, -0.2, 0.5);
    // The round is recorded from the session after the deviations are applied to it, and the
    // assistant is refreshed last so that its open window shows the round.
    windows_->Alignment().MeasuredAgain(windows_->Form2().Session(), "");
    windows_->Assistant().RefreshIfOpen();
    auto* edit = windows_->Form1().findChild<QLineEdit*>("Edit1");
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("200"));
    ExpectAllLegible("a round of the assistant, an entry marked");

    OpenAll({"s1=10", "s2=13", "s3=-90", "b=60", "l=10"});
    ExpectAllLegible("a satellite under the horizon");

    // The first two satellites share the longitude 13, so there is no axis and OpenAll leaves the
    // error window closed.
    OpenAll({"s1=13", "s2=13", "s3=19,2"});
    ExpectAllLegible("no axis");
}

// The lambda ends each test's name with the palette's, as in EveryTextIsLegible/dark, in place of
// an index.
INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest,
                         ::testing::Values(PaletteCase{"light", false}, PaletteCase{"dark", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The window's designed look that a form description cannot carry on its own:
// the window's buttons, the fonts at their pixel size, the memos' display
// colours and the labels that size themselves to their text. (The up-downs'
// ranges and edits are the session's: see ReadDesignedControls.)
#include "main_window/control_text.h"
#include "main_window/helvarin.h"
#include "main_window/satellite_list.h"
#include "platform/legible_text.h"
#include "ui_helvarin.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleOptionComplex>

#include <algorithm>

namespace {

// The satellite lists pad their rows to end 162 pixels in; the designed list
// field is that wide. The usual style gives the drop-down arrow a few pixels
// more than the designed one and would scroll the field's text; this style
// hands those pixels back to the field.
class ListField : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_ComboBox && part == SC_ComboBoxEditField)
            rect.setRight(rect.right() + ArrowSpare);
        else if (control == CC_ComboBox && part == SC_ComboBoxArrow)
            rect.setLeft(rect.left() + ArrowSpare);
        return rect;
    }

private:
    static constexpr int ArrowSpare = 5;
};

// The designed font is an 8-point sans of 11 pixels. DejaVu Sans Condensed
// sets the designed texts at very nearly their designed widths; plain DejaVu
// Sans (wider) is there wherever our setup ran; the style hint finds a sans
// anywhere else. The lists use a fixed-pitch face at the same size.
void UseDesignedFonts(QWidget& form) {
    QFont sans = form.font();
    sans.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    sans.setStyleHint(QFont::SansSerif);
    sans.setPixelSize(11);
    form.setFont(sans);
    auto* listStyle = new ListField;
    listStyle->setParent(&form);
    for (QComboBox* combo : form.findChildren<QComboBox*>()) {
        QFont fixed = combo->font();
        fixed.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                           QStringLiteral("Courier New")});
        fixed.setStyleHint(QFont::TypeWriter);
        fixed.setFixedPitch(true);
        // Whole-pixel advances, as the lists' layout measures in whole pixels.
        fixed.setHintingPreference(QFont::PreferFullHinting);
        fixed.setPixelSize(11);
        combo->setFont(fixed);
        combo->setStyle(listStyle);
        // A row wider than the field shows its start, as a list field does.
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] {
            if (QLineEdit* field = combo->lineEdit())
                field->setCursorPosition(0);
        });
    }
}

// Display-only memos in the window colour, their text as legible as enabled.
void UseMemoLook(QWidget& form) {
    for (QPlainTextEdit* memo : form.findChildren<QPlainTextEdit*>()) {
        QPalette palette = memo->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Base, palette.color(QPalette::Active, QPalette::Window));
            palette.setColor(group, QPalette::Text, palette.color(QPalette::Active, QPalette::WindowText));
        }
        memo->setPalette(palette);
        memo->document()->setDocumentMargin(1);
    }
}

// Labels and frames only show; clicks go through them to what lies beneath.
void LetClicksThrough(QWidget& form) {
    for (QLabel* label : form.findChildren<QLabel*>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QFrame* frame : form.findChildren<QFrame*>()) {
        if (frame->metaObject() == &QFrame::staticMetaObject)
            frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

} // namespace

void TForm1::ApplyDesignedLook() {
    // A fixed single border with the system menu and minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(688, 453);
    UseDesignedFonts(*this);
    for (QComboBox* list : {ui_->ComboBox1, ui_->ComboBox2, ui_->ComboBox3})
        UseSatelliteListField(*list);
    UseMemoLook(*this);
    LetClicksThrough(*this);
    KeepColouredTextsLegible(*this);
    // Tab runs down the column of buttons as they stand, top to bottom, then
    // to the contact button at the top right.
    QWidget* buttons[] = {ui_->ComboBox3, ui_->ButtonAlignment, ui_->ButtonFieldSheet, ui_->Button2, ui_->Button1};
    for (std::size_t i = 1; i < std::size(buttons); ++i)
        setTabOrder(buttons[i - 1], buttons[i]);
    // Labels fit their designed texts: one line grows in width, a wrapped
    // label in height.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label == ui_->Image1 || label == ui_->testlabel)
            continue;
        if (label->wordWrap())
            label->resize(label->width(), std::max(label->height(), label->heightForWidth(label->width())));
        else
            FitLabelToText(*label);
    }
}

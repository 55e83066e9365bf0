// The window's designed look and settings that a form description cannot
// carry on its own: the window's buttons, the fonts at their pixel size, the
// up-down ranges and their edits, the memos' display colours and the labels
// that size themselves to their text.
#include "main_window/control_text.h"
#include "main_window/helvarin.h"
#include "platform/up_down.h"
#include "ui_helvarin.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The designed font is an 8-point sans of 11 pixels; the faces named first
// exist wherever our setup ran, the style hint finds one elsewhere.
void UseDesignedFonts(QWidget& form) {
    QFont sans = form.font();
    sans.setFamilies(
        {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    sans.setStyleHint(QFont::SansSerif);
    sans.setPixelSize(11);
    form.setFont(sans);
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
    }
}

// The up-downs' ranges, positions and edits are dynamic properties of the
// form description ("Min", "Max", "Position", "Associate").
void ApplyUpDownSettings(QWidget& form) {
    for (TUpDown* upDown : form.findChildren<TUpDown*>()) {
        upDown->SetMin(upDown->property("Min").toInt());
        upDown->SetMax(upDown->property("Max").toInt());
        upDown->SetPosition(upDown->property("Position").toInt());
        const QString edit = upDown->property("Associate").toString();
        if (!edit.isEmpty())
            upDown->SetAssociate(form.findChild<QLineEdit*>(edit));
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
    ApplyUpDownSettings(*this);
    UseMemoLook(*this);
    LetClicksThrough(*this);
    // Labels that do not wrap fit their designed texts.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (!label->wordWrap() && label != ui_->Image1 && label != ui_->testlabel)
            FitLabelToText(*label);
    }
}

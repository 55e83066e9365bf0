// Reading controls by name for the text report.
#include "app/control_reading.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>

QString LabelText(const QWidget& form, const char* name) {
    const auto* label = form.findChild<QLabel*>(name);
    return label ? label->text().replace('\n', ' ') : QString();
}

bool LabelShown(const QWidget& form, const char* name) {
    const auto* label = form.findChild<QLabel*>(name);
    return label && !label->isHidden();
}

QString EditText(const QWidget& form, const char* name) {
    const auto* edit = form.findChild<QLineEdit*>(name);
    return edit ? edit->text() : QString();
}

QString ComboText(const QWidget& form, const char* name) {
    const auto* combo = form.findChild<QComboBox*>(name);
    static const QRegularExpression blanks(" {2,}");
    return combo ? combo->currentText().replace(blanks, "  ") : QString();
}

QStringList MemoLines(const QWidget& form, const char* name) {
    QStringList lines;
    if (const auto* memo = form.findChild<QPlainTextEdit*>(name))
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
            lines.append(block.text());
    return lines;
}

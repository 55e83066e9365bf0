// The main window as a person meets it: built with a command line, shown on
// the offscreen screen, worked with clicks on the arrows, key strokes in the
// edits and rows picked in the lists; read back from what the controls show.
#pragma once

#include "main_window/helvarin.h"
#include "platform/command_line.h"
#include "platform/input_mark.h"
#include "base/number_text.h"
#include "platform/up_down.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(','); }

    // A fresh window started with these parameters (the program's path first).
    TForm1& Start(std::vector<std::string> parameters = {}) {
        parameters.insert(parameters.begin(), "helvarin");
        SetCommandLine(parameters);
        form = std::make_unique<TForm1>();
        form->show();
        return *form;
    }

    template <typename T> T* Control(const char* name) const {
        T* control = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    std::string Label(const char* name) const { return Control<QLabel>(name)->text().toStdString(); }
    bool Shown(const char* name) const { return !Control<QLabel>(name)->isHidden(); }
    std::string EditText(const char* name) const { return Control<QLineEdit>(name)->text().toStdString(); }
    std::string MemoText(const char* name) const {
        return Control<QPlainTextEdit>(name)->toPlainText().toStdString();
    }
    TUpDown* UpDown(const char* name) const { return Control<TUpDown>(name); }
    int Position(const char* name) const { return UpDown(name)->StoredPosition(); }
    QComboBox* Combo(const char* name) const { return Control<QComboBox>(name); }

    void ClickUp(const char* upDown, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(UpDown(upDown)->UpButton(), Qt::LeftButton);
    }
    void ClickDown(const char* upDown, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(UpDown(upDown)->DownButton(), Qt::LeftButton);
    }

    // Selects all and deletes it, as a person clears an edit.
    void ClearEdit(const char* name) {
        QLineEdit* edit = Control<QLineEdit>(name);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
    }

    // Clears the edit and types `text`. A leading minus is typed last, at the
    // front, so that every key before it meets the number without its sign.
    void TypeInto(const char* name, const std::string& text) {
        ClearEdit(name);
        QLineEdit* edit = Control<QLineEdit>(name);
        const bool negative = !text.empty() && text.front() == '-';
        QTest::keyClicks(edit, QString::fromStdString(negative ? text.substr(1) : text));
        if (negative) {
            QTest::keyClick(edit, Qt::Key_Home);
            QTest::keyClicks(edit, QStringLiteral("-"));
        }
    }

    // Selects all and pastes `text` over it: one change, one key release.
    void PasteInto(const char* name, const std::string& text) {
        QLineEdit* edit = Control<QLineEdit>(name);
        edit->setFocus();
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    // Picks a row of a list as a person does: the row becomes current, then
    // the list reports the choice.
    void Pick(const char* combo, int row) {
        QComboBox* list = Combo(combo);
        list->setCurrentIndex(row);
        emit list->activated(row);
    }

    std::unique_ptr<TForm1> form;
};

// Every text a label or a memo of the window shows.
inline std::vector<std::string> AllShownTexts(const TForm1& form) {
    std::vector<std::string> texts;
    for (const QLabel* label : form.findChildren<QLabel*>())
        texts.push_back(label->text().toStdString());
    for (const QPlainTextEdit* memo : form.findChildren<QPlainTextEdit*>())
        texts.push_back(memo->toPlainText().toStdString());
    return texts;
}

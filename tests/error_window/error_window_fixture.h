// Test fixture: a main window and the error window made from it, as the
// program makes them, with helpers that act on the controls as a person would.
// Message boxes that a test does not expect fail it (see qt_test_main.cpp); a
// test that expects some records them with a RecordingMessageHook.
#pragma once

#include "error_window/faindeor.h"
#include "main_window/helvarin.h"
#include "platform/canvas.h"
#include "base/message_recorder.h"
#include "base/number_text.h"
#include "platform/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline std::vector<std::string> MessageTexts(const RecordingMessageHook& hook) {
    std::vector<std::string> texts;
    for (const RecordedMessage& m : hook.Messages())
        texts.push_back(m.text);
    return texts;
}

inline const std::string NotANumberText =
    "Число введено неверно: введена буква или перепутана точка и запятая.";

class ErrorWindowTest : public ::testing::Test {
protected:
    ErrorWindowTest() {
        SetDecimalSeparator(',');
        main_ = std::make_unique<TForm1>();
        form_ = std::make_unique<TForm2>(&main_->Session(), main_.get());
        main_->SetErrorWindowOpener([this] { form_->Open(); });
        main_->show();
    }
    ~ErrorWindowTest() override {
        form_.reset();
        main_.reset();
    }

    TForm2& Form() { return *form_; }
    TForm1& Main() { return *main_; }

    // The main window's "Поиск ошибок" button.
    void Open() { QTest::mouseClick(main_->findChild<QPushButton*>("Button2"), Qt::LeftButton); }
    void Close() { form_->close(); }

    template <class Control> Control* Find(const char* name) {
        auto* control = form_->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    std::string EditText(const char* name) { return Find<QLineEdit>(name)->text().toStdString(); }
    std::string LabelText(const char* name) { return Find<QLabel>(name)->text().toStdString(); }
    int Position(const char* upDown) { return Find<TUpDown>(upDown)->Position(); }

    // Clicks an up-down's arrow: up for positive counts, down for negative.
    void Click(const char* upDown, int times) {
        TUpDown* control = Find<TUpDown>(upDown);
        QToolButton* arrow = times > 0 ? control->UpButton() : control->DownButton();
        for (int i = 0; i < std::abs(times); ++i)
            QTest::mouseClick(arrow, Qt::LeftButton);
    }

    // Replaces an edit's text by typing: select all, then the keys one by one.
    void Type(const char* edit, const QString& text) {
        QLineEdit* control = Find<QLineEdit>(edit);
        control->setFocus();
        control->selectAll();
        QTest::keyClicks(control, text);
    }

    // An edit's text set by code, then one key release in it (End).
    void SetAndRelease(const char* edit, const QString& text) {
        QLineEdit* control = Find<QLineEdit>(edit);
        control->setText(text);
        QTest::keyClick(control, Qt::Key_End);
    }

    void TypeStep(const QString& text) {
        QComboBox* combo = Find<QComboBox>("ComboBoxTochost");
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), text);
    }

    void PickStep(int row) {
        QComboBox* combo = Find<QComboBox>("ComboBoxTochost");
        combo->setCurrentIndex(row);
        emit combo->activated(row);
    }

    void Tick(const char* checkBox, bool on) { Find<QCheckBox>(checkBox)->setChecked(on); }

    // The site of the main window, in degrees.
    void MoveSite(double latitude, double longitude) {
        main_->Session().SetSiteLatitude(DegToRad(latitude));
        main_->Session().SetSiteLongitude(DegToRad(longitude));
        main_->ShowSession();
    }

    void MoveSatellite(int index, double longitude) {
        main_->Session().SatLongitude[index] = longitude;
        main_->Session().SetSatellitePosition(index, longitude);
        main_->ShowSession();
    }

    TColor Pixel(int x, int y) { return form_->PlotCanvas().Pixel(x, y); }

    int CountPixels(TColor colour) {
        int count = 0;
        for (int y = 0; y < ArcPlot::Height; ++y)
            for (int x = 0; x < ArcPlot::Width; ++x)
                count += Pixel(x, y) == colour ? 1 : 0;
        return count;
    }

    // Whether a pixel of `colour` lies within `radius` of (x, y).
    bool ColourNear(int x, int y, TColor colour, int radius) {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (Pixel(x + dx, y + dy) == colour)
                    return true;
        return false;
    }

private:
    std::unique_ptr<TForm1> main_;
    std::unique_ptr<TForm2> form_;
};

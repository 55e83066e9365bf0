// The alignment assistant's window ("Юстировка"): the dish, its band and the
// tolerated loss, the rates of the mount's bolts, the arc in use and the
// mast's lean go to the alignment session as typed; the window shows the
// session's advice for the current round (done, or the actions largest first,
// one per line), its warnings, every round of the session in a table and the
// worst loss per round in a small chart. "Measured again" starts the next
// round from the error window's reference deviations and mast tilt, whose
// plot then shows the errors fitted to them. The window computes nothing and
// reads no number itself: its events go to the program (core/program.h), and
// every text comes from the program's alignment session.
#pragma once

#include "core/ground/json.h"
#include "core/program.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QLabel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct AlignmentSessionRound;
class LossChartView;

class AlignmentWindow : public QWidget {
    Q_OBJECT
public:
    // `program` (its alignment session holds the settings and rounds, its
    // error window's reference deviations and mast tilt are what a round
    // measures) outlives the window.
    explicit AlignmentWindow(Program& program, QWidget* parent = nullptr);

    // Shows the window (raised if already open) with the session as it stands.
    void Open();
    // Shows the session as it stands.
    void Refresh();
    // Refresh while the window is open: every change of the main window's
    // model and every drawing of the error window's plot call it.
    void RefreshIfOpen();

    // --- the user's events ---------------------------------------------------------
    // A setting's field left (or Enter): its text to the session.
    void DishEdited();
    void BandEdited();
    void LossEdited();
    void RatesEdited();
    void ArcEdited();
    void MastTiltEdited();
    // "Measured again": the next round from the error window's values.
    void MeasuredAgainClick();
    // "New installation": the rounds forgotten, the settings kept.
    void NewInstallationClick();
    // The selected round's fitted errors simulated on the error window's plot.
    void ShowOnPlotClick();

    // What the window shows, as the session gave it (for tests and scripts).
    const Json& Texts() const { return texts_; }

signals:
    // After a setting was taken or a round added or forgotten.
    void SessionChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildSettings();
    QWidget* BuildAdvice();
    QLineEdit* AddEdit(const char* name, const QString& accessibleName);
    // A setting's answer: the fields marked with the refusal (or cleared),
    // then the window shown anew.
    void Answer(std::initializer_list<QLineEdit*> fields, const std::string& refusal);
    void ShowSettings();
    void ShowAdvice();
    void ShowRounds();
    void FitHeight();
    void FitRounds();
    // The round whose row is selected, if it was fitted.
    const AlignmentSessionRound* SelectedFittedRound() const;
    // A setting's fields' texts to the program.
    std::string Set(AlignmentSetting setting, std::initializer_list<const QLineEdit*> fields);

    Program& program_;
    Json texts_;

    QLineEdit* dish_ = nullptr;
    QComboBox* band_ = nullptr;
    QLineEdit* loss_ = nullptr;
    QLineEdit* rates_[3] = {};
    QLineEdit* arc_[2] = {};
    QLineEdit* mastTilt_ = nullptr;
    QLabel* refusal_ = nullptr;
    QLabel* dishLine_ = nullptr;
    QLabel* howToMeasure_ = nullptr;
    QLabel* mastTiltSign_ = nullptr;
    QLabel* headline_ = nullptr;
    QLabel* actions_ = nullptr;
    QLabel* notes_ = nullptr;
    QLabel* warnings_ = nullptr;
    QTableWidget* rounds_ = nullptr;
    LossChartView* chart_ = nullptr;
    QPushButton* measuredAgain_ = nullptr;
    QPushButton* newInstallation_ = nullptr;
    QPushButton* showOnPlot_ = nullptr;
};

// The alignment assistant's window ("Юстировка"): the dish, its band and the
// tolerated loss, the rates of the mount's bolts, the arc in use and the
// mast's lean go to the alignment session as typed; the window shows the
// session's advice for the current round (done, or the actions largest first,
// one per line), its warnings, every round of the session in a table and the
// worst loss per round in a small chart. "Measured again" starts the next
// round from the error window's reference deviations and mast tilt, whose
// plot then shows the errors fitted to them. The window computes nothing and
// reads no number itself: every text comes from the session.
#pragma once

#include "core/json.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QLabel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class AlignmentSession;
struct AlignmentSessionRound;
class ErrorSession;
class LossChartView;

class AlignmentWindow : public QWidget {
    Q_OBJECT
public:
    // `session` holds the settings and rounds; `errors` is the error window's
    // session, whose reference deviations and mast tilt a round measures.
    AlignmentWindow(AlignmentSession* session, const ErrorSession* errors, QWidget* parent = nullptr);

    // Shows the window (raised if already open) with the session as it stands.
    void Open();
    // Shows the session as it stands.
    void Refresh();
    // Refresh while the window is open: every change of the main window's
    // model and every drawing of the error window's plot call it.
    void RefreshIfOpen();

    // How the window reaches the error window (the program joins them):
    // `open` opens it unless it is open and answers whether it is (not while
    // the main window has no axis); `setMastTilt` hands it the level's
    // reading as typed and answers the refusal, empty when taken.
    void SetErrorWindowHooks(std::function<bool()> open,
                             std::function<std::string(const std::string&)> setMastTilt);

    // `showErrors` has the error window simulate installation errors (mast
    // tilt, axis elevation, axis azimuth, declination, degrees) on its plot and
    // answers the refusal, empty when shown.
    void SetPlotShower(std::function<std::string(const std::array<double, 4>&)> showErrors);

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

    // Why no round can be measured: the main window has no axis.
    static std::string NoAxisMessage();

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

    AlignmentSession* session_;
    const ErrorSession* errors_;
    std::function<bool()> openErrors_;
    std::function<std::string(const std::string&)> setMastTilt_;
    std::function<std::string(const std::array<double, 4>&)> showErrors_;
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

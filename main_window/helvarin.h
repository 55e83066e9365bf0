// The main window TForm1: three satellites and the site in, the mount axis and
// every angle needed to set it up out.
//
// The window shows a MainSession (core/main_session.h), which owns the model
// and every rule and handler of the window; the widgets show its controls'
// states and hand it the user's events. The model's fields are the session's,
// reached here under their designed names.
#pragma once

#include "core/main_session.h"
#include "geometry/vector.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class TUpDown;

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT
    // First, so that the model's fields below can refer into it.
    std::unique_ptr<MainSession> session_;

public:
    // Builds the controls and the model, then applies the command line.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's model and rules.
    MainSession& Session() { return *session_; }
    const MainSession& Session() const { return *session_; }

    // --- model (the session's fields) ----------------------------------------
    double& ConeAngle;
    double& SiteLatitude;
    double& SiteLongitude;
    double (&SatLongitude)[3];
    Vector3& SitePos;
    Vector3 (&SatPos)[3];
    Vector3 (&SatDir)[3];
    Vector3& AxisDir;

    // --- the recalculation chain (the session's, then shown) -------------------
    void RecalculateAxis();
    bool CheckGeometry();
    void RecalculateSite();
    void SetSiteLatitude(double latitude);
    void SetSiteLongitude(double longitude);
    double ReadSiteLatitude();
    double ReadSiteLongitude();
    void SetSatellitePosition(int index, double longitude);

    // --- presentation ------------------------------------------------------
    void ShowResults();
    void ShowConeAngle(double angle);
    void ShowUndeterminable();
    double ShowConeDeviation();
    void ShowSatelliteAngles();

    // --- satellites --------------------------------------------------------
    void UpDown1Click();
    void UpDown2Click();
    void UpDown3Click();
    void Edit1KeyUp();
    void Edit2KeyUp();
    void Edit3KeyUp();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();

    // --- site --------------------------------------------------------------
    void UpDownBreadthPlaceMouseUp();
    void EditBreadthPlace();
    void UpDownLongitudePlaceMouseUp();
    void EditLongitudePlace();

    // Whether the per-satellite angles take the southern form.
    bool SouthernForm() { return session_->SouthernForm(); }
    // The catalogue's text of satellite `index`, or an empty text.
    QString SatelliteName(int index) const;

    // --- the rest ----------------------------------------------------------
    // Prepares the lists and applies the presets of the program's command line.
    void ApplyCommandLine();
    // What became of the command line's parameters that the presets did not
    // take as written, one line each for the user.
    QStringList CommandLineNotes() const;
    void Button1Click();
    void Button2Click();
    // The error window is opened through this; Button2 stays disabled until
    // an opener is set, and while the current inputs give no axis.
    void SetErrorWindowOpener(std::function<void()> open);
    // The field sheet is opened through this (its button, Ctrl+L); the
    // button stays disabled until an opener is set.
    void SetFieldSheetOpener(std::function<void()> open);
    void ButtonFieldSheetClick();
    // Whether AxisDir and ConeAngle belong to the current inputs.
    bool AxisForInputs() const { return session_->AxisForInputs(); }

    // The window picture after the start-up dissolve (white is transparent).
    const QImage& Image1Bitmap() const { return image1Bitmap_; }

    // Shows the session's controls in the widgets; every handler above ends
    // with it. Code that changes the session directly calls it too.
    void ShowSession();

signals:
    // After every recalculation, whatever it found: the model has changed.
    void Recalculated();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyDesignedLook();
    void ReadDesignedControls();
    void ConnectHandlers();
    void ShowPicture();
    void EnableButtons();
    // Runs `step` on the session, then shows the session.
    template <class Step> void Run(Step step);

    std::unique_ptr<Ui::TForm1> ui_;
    std::function<void()> openErrorWindow_;
    std::function<void()> openFieldSheet_;
    QImage image1Bitmap_;
    bool centred_ = false;
};

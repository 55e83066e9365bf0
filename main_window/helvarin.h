// The main window TForm1: three satellites and the site in, the mount axis and
// every angle needed to set it up out.
//
// The window owns the model (the fields below) and the one recalculation
// chain in which every input ends: handler -> model field ->
// SetSatellitePosition / SetSiteLatitude ... -> RecalculateAxis -> OsFinding
// -> ShowResults. Nothing else recalculates and nothing is cached.
#pragma once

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
public:
    // Builds the controls and the model, then applies the command line.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // --- model -------------------------------------------------------------
    double ConeAngle = 0.0;      // radians; HalfPiApprox minus it is the declination
    double SiteLatitude = 0.0;   // radians, north positive
    double SiteLongitude = 0.0;  // radians, east positive
    double SatLongitude[3] = {}; // degrees east: left, centre, right
    Vector3 SitePos;             // km; the point of SiteLatitude / SiteLongitude
    Vector3 SatPos[3];           // km; the points of SatLongitude on the orbit
    Vector3 SatDir[3];           // km; site -> satellite, not normalised
    Vector3 AxisDir;             // unit axis of the last good solve

    // --- the recalculation chain --------------------------------------------
    void RecalculateAxis();
    // False when the chain stops here (equal directions, or the equator).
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
    void SelectCatalogueRow(QComboBox* combo, double longitude);
    void ApplyCatalogueRow(TUpDown* upDown, QLineEdit* edit, double& longitude, int row);
    void FormatSatelliteList(QComboBox* combo);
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

    // Whether the per-satellite angles take the southern form: the hemisphere
    // is read from the latitude controls, up to 0°1' north counting as south.
    bool SouthernForm();
    // The catalogue's text of satellite `index` (its row, without the list's
    // padding), or an empty text when its longitude has no row.
    QString SatelliteName(int index) const;

    // --- the rest ----------------------------------------------------------
    void ApplyCommandLine();
    // What became of the command line's parameters that the presets did not
    // take as written: each one ignored (no key, or a value that does not
    // convert) and each one the controls took otherwise (clamped to a range,
    // minutes zeroed at a pole), as one line for the user. Options of the
    // program itself ("--...") are not the window's business.
    const QStringList& CommandLineNotes() const { return commandLineNotes_; }
    void Button1Click();
    void Button2Click();
    // The error window is opened through this; Button2 stays disabled until
    // an opener is set, and while the current inputs give no axis.
    void SetErrorWindowOpener(std::function<void()> open);
    // The field sheet is opened through this (its button, Ctrl+L); the
    // button stays disabled until an opener is set.
    void SetFieldSheetOpener(std::function<void()> open);
    void ButtonFieldSheetClick();
    // Whether AxisDir and ConeAngle belong to the current inputs: false while
    // two satellites share a longitude or the last solve failed (the window
    // then still shows the previous axis's values, or its not-determinable
    // texts).
    bool AxisForInputs() const { return axisForInputs_; }

    // The window picture after the start-up dissolve (white is transparent).
    const QImage& Image1Bitmap() const { return image1Bitmap_; }

signals:
    // After every recalculation, whatever it found: the model has changed.
    void Recalculated();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct SatelliteGroup {
        TUpDown* upDown;
        QLineEdit* edit;
        QComboBox* combo;
    };
    SatelliteGroup Group(int index) const;

    void WriteDesignedNumbers();
    void EnableErrorWindowButton();
    void ApplyDesignedLook();
    void FillSatelliteLists();
    void ConnectHandlers();
    void ShowPicture();
    void PrepareSatelliteLists();
    void ApplyPreset(const QString& parameter);
    // The value the controls of a preset stand at, as a preset would give it.
    QString PresetTaken(const QString& parameter) const;

    // The three handlers of satellite group `index`.
    void StepSatellite(int index);
    void TypeSatellite(int index);
    void PickSatellite(int index);
    void ShowSatelliteLongitude(int index);

    // The minutes rules of one degrees/minutes pair; the joined angle, radians.
    static double AdjustSiteAngle(TUpDown* degrees, TUpDown* minutes, int limit);

    std::unique_ptr<Ui::TForm1> ui_;
    std::function<void()> openErrorWindow_;
    std::function<void()> openFieldSheet_;
    QStringList commandLineNotes_;
    QImage image1Bitmap_;
    bool axisForInputs_ = false;
    bool centred_ = false;
};

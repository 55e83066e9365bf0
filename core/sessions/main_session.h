// The main window without its user interface: its model (the three
// satellites and the site, as numbers and as Earth-centred vectors), its
// designed controls as data, and every handler and rule of the window: the
// recalculation chain, the presentation of the results, the satellite lists,
// the site inputs. (The command line's presets go through these handlers
// too: core/startup/command_line.h.)
//
// The desktop window shows this model in its widgets and hands it the user's
// events; the browser's page does the same with its own elements. Either
// face first gives the controls their designed texts and settings (from the
// form description, in the language in use), then starts the window.
//
// Every input ends in the one recalculation chain: handler -> model field ->
// SetSatellitePosition / SetSiteLatitude ... -> RecalculateAxis -> OsFinding
// -> ShowResults (the results as numbers, then their wording). Nothing else
// recalculates and nothing is cached.
#pragma once

#include "core/engines/main_results.h"
#include "core/ground/satellite_rows.h"
#include "geometry/vector.h"
#include "base/control_model.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class MainSession {
public:
    MainSession();
    MainSession(const MainSession&) = delete;
    MainSession& operator=(const MainSession&) = delete;

    // --- model -------------------------------------------------------------
    double ConeAngle = 0.0;      // radians; HalfPiApprox minus it is the declination
    double SiteLatitude = 0.0;   // radians, north positive
    double SiteLongitude = 0.0;  // radians, east positive
    double SatLongitude[3] = {}; // degrees east: left, centre, right
    Vector3 SitePos;             // km; the point of SiteLatitude / SiteLongitude
    Vector3 SatPos[3];           // km; the points of SatLongitude on the orbit
    Vector3 SatDir[3];           // km; site -> satellite, not normalised
    Vector3 AxisDir;             // unit axis of the last good solve

    // --- controls (their designed names) -------------------------------------
    LabelState Label1, Label2, Label3, LabelUgol, LabelX0, LabelY0, LabelZ0, LabelUgolOS, LabelMaxDeviationCone,
        LabelHorisont, LabelVertical, LabelNS, LabelGorisont1, LabelGorisont2, LabelGorisont3, LabelBreadthPlace,
        LabelBreadthPlaceGradus, LabelBreadthPlaceMinut, LabelLongitudePlace, LabelLongitudePlaceGradus,
        LabelLongitudePlaceMinut, testlabel;
    EditState Edit1, Edit2, Edit3, EditBreadthPlaceGradus, EditBreadthPlaceMinut, EditLongitudePlaceGradus,
        EditLongitudePlaceMinut;
    UpDownModel UpDown1, UpDown2, UpDown3, UpDownBreadthPlaceGradus, UpDownBreadthPlaceMinut,
        UpDownLongitudePlaceGradus, UpDownLongitudePlaceMinut;
    ComboState ComboBox1, ComboBox2, ComboBox3;
    MemoState Memo1, Memo2, Memo3, Memo4, MemoTekst, MemoTekstTop;

    // The controls by name, for faces that show them, or give them their
    // designed texts and settings before Start, generically.
    const std::map<std::string, LabelState*>& Labels() const { return labels_; }
    const std::map<std::string, EditState*>& Edits() const { return edits_; }
    const std::map<std::string, UpDownModel*>& UpDowns() const { return upDowns_; }
    const std::map<std::string, ComboState*>& Combos() const { return combos_; }
    const std::map<std::string, MemoState*>& Memos() const { return memos_; }

    // --- start-up ----------------------------------------------------------
    // The designed start after the controls have their designed texts and
    // settings: the satellite edits' numbers in the user's separator, the
    // site, the default satellites and the first solve, the provisional list
    // rows; then the lists laid out with `width` (the lists' font, as a label
    // measures; a face without fonts may give an estimate). The caller
    // applies the command line's presets after it (ApplyCommandLine).
    void Start(const TextWidth& width);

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
    // Whether AxisDir and ConeAngle belong to the current inputs: false while
    // two satellites share a longitude or the last solve failed.
    bool AxisForInputs() const { return axisForInputs_; }
    // Runs after every recalculation, whatever it found (a face may follow
    // the model with it).
    void OnRecalculated(std::function<void()> handler) { onRecalculated_ = std::move(handler); }

    // --- presentation ------------------------------------------------------
    // The results measured from the model and worded into the labels and memos.
    void ShowResults();
    // The results called undeterminable (the horizon's warnings kept).
    void ShowUndeterminable();
    // The cone deviation alone measured and shown; its degrees, 0 when there is none.
    double ShowConeDeviation();
    // What the labels and memos show, as numbers.
    const MainResults& Results() const { return results_; }
    // Whether the per-satellite angles take the southern form: the hemisphere
    // is read from the latitude controls, up to 0°1' north counting as south.
    bool SouthernForm();

    // --- satellites --------------------------------------------------------
    // A satellite's controls by its index (0 left, 1 centre, 2 right).
    struct SatelliteGroup {
        UpDownModel& upDown;
        EditState& edit;
        ComboState& combo;
    };
    SatelliteGroup Group(int index);
    // The group's handlers by its index: the up-down's position taken (as a
    // click leaves it), the edit's text taken (as a key's release).
    void StepSatellite(int index);
    void TypeSatellite(int index);
    void SelectCatalogueRow(ComboState& combo, double longitude);
    void ApplyCatalogueRow(UpDownModel& upDown, EditState& edit, double& longitude, int row);
    void FormatSatelliteList(ComboState& combo, const TextWidth& width);
    void UpDown1Click();
    void UpDown2Click();
    void UpDown3Click();
    void Edit1KeyUp();
    void Edit2KeyUp();
    void Edit3KeyUp();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    // The catalogue's text of satellite `index` (its row as the catalogue
    // holds it), or an empty text when its longitude has no row.
    std::string SatelliteName(int index) const;
    // Whether a satellite edit's text is what its longitude uses: a number
    // within -180..180 (either separator read as the decimal one). Anything
    // else leaves the longitude in force, and the edit is marked.
    bool SatelliteEditValid(int index) const;
    // The user has left satellite `index`'s edit or list (the focus went
    // elsewhere, or Enter in the edit): text there that is not what is
    // computed (a number beyond the longitudes, a search) gives way to the
    // longitude in force and its row, so that no entry keeps showing one
    // satellite while the results are for another.
    void LeaveSatellite(int index);
    // Enter in satellite `index`'s list: the first row the catalogue's search
    // finds for the list's text is picked; with none, as leaving it.
    void TakeFoundSatellite(int index);
    // What the mark of a satellite edit says (what the edit takes), or an
    // empty text while the edit holds a longitude.
    std::string SatelliteEditMark(int index) const;

    // --- site --------------------------------------------------------------
    void UpDownBreadthPlaceMouseUp();
    void EditBreadthPlace();
    void UpDownLongitudePlaceMouseUp();
    void EditLongitudePlace();
    // The site's latitude (or longitude) set to whole degrees and minutes as
    // the up-downs hold them (the sign on the degrees, or on the minutes below
    // one degree), then the group's handler, as a preset sets it.
    void PlaceSite(bool latitude, int degrees, int minutes);

private:
    const ComboState& Combo(int index) const;
    const EditState& SatelliteEdit(int index) const;

    void Register();
    void WriteDesignedNumbers();
    void PrepareSatelliteLists(const TextWidth& width);

    void PickSatellite(int index);
    void ShowSatelliteLongitude(int index);
    void ShowSatelliteHeadings(bool south);
    ResultInputs ResultsInputs(bool southernForm) const;
    // The one wording of the results: every label and memo line they show.
    void WordResults();
    void WordConeDeviation();
    void WordUndeterminable();

    // A minus before zero degrees kept as the hemisphere: minutes typed (or
    // standing when the minus is typed) go to the west or south.
    void KeepSignOfZeroDegrees(bool latitude, bool degreesChanged);
    // The minutes rules of one degrees/minutes pair; the joined angle, radians.
    static double AdjustSiteAngle(UpDownModel& degrees, UpDownModel& minutes, int limit);

    std::map<std::string, LabelState*> labels_;
    std::map<std::string, EditState*> edits_;
    std::map<std::string, UpDownModel*> upDowns_;
    std::map<std::string, ComboState*> combos_;
    std::map<std::string, MemoState*> memos_;
    std::vector<std::string> northernHeadings_; // MemoTekst as designed
    MainResults results_;
    bool axisForInputs_ = false;
    std::function<void()> onRecalculated_;
};

// A satellite's longitude as its edit shows it: up to 6 significant digits,
// in the user's decimal separator.
std::string SatelliteEditText(double longitude);

// The magnetic declination at a site: the angle from true north to the north
// a compass shows, from the World Magnetic Model read through GeographicLib.
// The installer lays the dish's azimuth out with a compass, so the field sheet
// turns the true azimuth into a magnetic one with this angle.
#pragma once

#include <memory>
#include <string>
#include <string_view>


struct MagneticDeclination {
    bool available = false;   // false: no value (the model or the input was unusable; see error)
    bool withinSpan = false;  // the date lies inside the model's span (WMM2025: 2025.0 to 2030.0)
    double degrees = 0.0;     // east of true north positive; extrapolated when outside the span
    double decimalYear = 0.0; // the date as the model reads it
    std::string error;        // why there is no value; empty when available
};

// The date as a decimal year: year + (day of the year - 1) / (days in that
// year), so 1 January is the whole year and 2 July 2025 is 2025.4986.
// NaN for a date that does not exist.
double DecimalYear(int year, int month, int day);

class MagneticDeclinationModel {
public:
    // Reads `<dataDirectory>/<name>.wmm` and its `.cof` file, when both are
    // byte for byte the files the program ships (their SHA-256 is checked).
    // Never throws: a model that cannot be read, or whose files were changed,
    // leaves Loaded() false with the reason in Error(), and every later query
    // answers "not available".
    explicit MagneticDeclinationModel(const std::string& dataDirectory, const std::string& name = "wmm2025");
    ~MagneticDeclinationModel();
    MagneticDeclinationModel(const MagneticDeclinationModel&) = delete;
    MagneticDeclinationModel& operator=(const MagneticDeclinationModel&) = delete;

    bool Loaded() const { return model_ != nullptr; }
    const std::string& Error() const { return error_; }
    // The span of dates the model was made for, as decimal years; the end is
    // excluded. NaN when not loaded.
    double FirstYear() const;
    double EndYear() const;

    // The declination at the ground (height 0) on a calendar date.
    MagneticDeclination At(int year, int month, int day, double latitudeDeg, double longitudeDeg) const;
    // The declination at a decimal year and a height above the WGS84 ellipsoid.
    MagneticDeclination AtDecimalYear(double decimalYear, double latitudeDeg, double longitudeDeg,
                                      double heightMetres = 0.0) const;

private:
    struct Harmonics;
    std::unique_ptr<const Harmonics> model_;
    std::string error_;
};

// The bytes of a model's file at `path` (folder/name.wmm, folder/name.wmm.cof)
// given by the program itself, for a build that carries its data inside (the
// browser's module, which then needs no file system): read in place of any
// file at that path. The bytes must outlive every model read from them; they
// are checked as a file's are.
void ProvideMagneticModelFile(const std::string& path, std::string_view bytes);

// The model of `dataDirectory`, read on the first asking and kept: every
// later asking for that folder gets the same one (a page that makes its
// program anew, as a language switch does, reads the files once).
std::shared_ptr<const MagneticDeclinationModel> SharedMagneticDeclinationModel(const std::string& dataDirectory);

// One look-up without keeping the model: reads the data each call.
MagneticDeclination MagneticDeclinationAt(const std::string& dataDirectory, int year, int month, int day,
                                          double latitudeDeg, double longitudeDeg);

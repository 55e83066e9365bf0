// The declination from GeographicLib's spherical-harmonic synthesis of the
// World Magnetic Model. Every failure (missing, corrupt or changed data, an
// impossible date or place) becomes an answer with `available` false, never
// an exception.
#include "core/engines/magnetic_declination.h"

#include "core/engines/magnetic_model_file.h"
#include "core/ground/sha256.h"
#include "base/calendar.h"
#include "base/whole_file.h"

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/MagneticModel.hpp>
#include <GeographicLib/SphericalHarmonic.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The model files the program ships, by their SHA-256 (as `sha256sum`
// prints it). A file that differs in one bit would still load and give a
// declination that is wrong without a sign, so only these are read; a new
// model comes with its own line here.
struct ShippedFile {
    const char* suffix;
    const char* sha256;
};

struct ShippedModel {
    const char* name;
    ShippedFile files[2];
};

constexpr ShippedModel ShippedModels[] = {
    {"wmm2025",
     {{".wmm", "6ea3e97cb2020929af7a76e40adbb8f2ae676497423ba086e6f32fd71a0e279e"},
      {".wmm.cof", "0b61f7efffbedd9caace89967fede50e44bf558ae2314c9454319503075c9e39"}}},
};

// The files the program gave itself, by path.
struct ProvidedFiles {
    std::mutex guard;
    std::map<std::string, std::string_view> bytes;
};

ProvidedFiles& Provided() {
    static ProvidedFiles files;
    return files;
}

// The file's bytes: those given for its path, or those of the file there.
std::optional<std::string> ModelFileBytes(const std::string& path) {
    {
        ProvidedFiles& provided = Provided();
        const std::lock_guard<std::mutex> lock(provided.guard);
        if (const auto found = provided.bytes.find(path); found != provided.bytes.end())
            return std::string(found->second);
    }
    return ReadWholeFile(path);
}

// The model's two files (the description, the coefficients) from
// `dataDirectory`, when they are byte for byte the ones shipped; otherwise
// why not, in `problem`.
std::optional<std::array<std::string, 2>> ShippedModelFiles(const std::string& dataDirectory,
                                                             const std::string& name, std::string& problem) {
    for (const ShippedModel& model : ShippedModels) {
        if (name != model.name)
            continue;
        std::array<std::string, 2> contents;
        for (std::size_t i = 0; i < 2; ++i) {
            const ShippedFile& shipped = model.files[i];
            const std::string path = dataDirectory + "/" + name + shipped.suffix;
            std::optional<std::string> bytes = ModelFileBytes(path);
            if (!bytes) {
                problem = "cannot read the magnetic model: " + path + " cannot be read";
                return std::nullopt;
            }
            if (Sha256Hex(*bytes) != shipped.sha256) {
                problem = "the magnetic model is damaged: " + path + " is not the file shipped (its checksum differs)";
                return std::nullopt;
            }
            contents[i] = std::move(*bytes);
        }
        return contents;
    }
    problem = "the magnetic model '" + name + "' is not one the program ships";
    return std::nullopt;
}

MagneticDeclination Unavailable(std::string reason, double decimalYear = NaN) {
    MagneticDeclination result;
    result.error = std::move(reason);
    result.decimalYear = decimalYear;
    return result;
}

} // namespace

double DecimalYear(int year, int month, int day) {
    if (!DateExists(year, month, day))
        return NaN;
    const int daysInYear = IsLeapYear(year) ? 366 : 365;
    return year + static_cast<double>(DayOfYear(year, month, day) - 1) / daysInYear;
}

// The model's harmonics and the ellipsoid they are evaluated on.
struct MagneticDeclinationModel::Harmonics {
    MagneticModelFile file;
    std::vector<GeographicLib::SphericalHarmonic> harmonics;
    GeographicLib::Geocentric earth = GeographicLib::Geocentric::WGS84();

    void Field(double year, double latitudeDeg, double longitudeDeg, double heightMetres, double& east,
               double& north, double& up) const;
};

MagneticDeclinationModel::MagneticDeclinationModel(const std::string& dataDirectory,
                                                   const std::string& name) {
    if (dataDirectory.empty()) {
        // GeographicLib would fall back on its system-wide folder; the
        // program ships its own data and wants exactly that read.
        error_ = "no magnetic model folder given";
        return;
    }
    const std::optional<std::array<std::string, 2>> files = ShippedModelFiles(dataDirectory, name, error_);
    if (!files)
        return;
    auto model = std::make_unique<Harmonics>();
    if (std::string problem = ReadMagneticModelFile((*files)[0], (*files)[1], model->file); !problem.empty()) {
        error_ = "cannot read the magnetic model: " + problem;
        return;
    }
    try {
        const unsigned normalisation = model->file.schmidt ? GeographicLib::SphericalHarmonic::SCHMIDT
                                                           : GeographicLib::SphericalHarmonic::FULL;
        // The harmonics keep references to the coefficients, which stay in
        // `file`, unchanged, for the model's life.
        for (const MagneticModelHarmonic& h : model->file.harmonics)
            model->harmonics.emplace_back(h.cosines, h.sines, h.degree, h.degree, h.order, model->file.radiusMetres,
                                           normalisation);
    } catch (const std::exception& e) {
        error_ = std::string("cannot read the magnetic model: ") + e.what();
        return;
    }
    model_ = std::move(model);
}

// The field's east, north and up components (nT) at a decimal year, on the
// WGS84 ellipsoid: the main field of the model for the year's epoch, moved on
// by its secular change (linearly, also outside the model's span), plus the
// constant field if the model has one, turned from the Earth's axes into the
// place's east, north and up.
void MagneticDeclinationModel::Harmonics::Field(double year, double latitudeDeg, double longitudeDeg,
                                                double heightMetres, double& east, double& north,
                                                double& up) const {
    // The 3×3 rotation from the Earth's axes to east, north and up, by rows.
    std::vector<double> rotation(9);
    double x = 0.0, y = 0.0, z = 0.0;
    earth.Forward(latitudeDeg, longitudeDeg, heightMetres, x, y, z, rotation);
    double t = year - file.epochYear;
    const int n = std::max(std::min(static_cast<int>(std::floor(t / file.deltaEpochYears)), file.models - 1), 0);
    const bool interpolate = n + 1 < file.models;
    t -= n * file.deltaEpochYears;
    double bx = 0.0, by = 0.0, bz = 0.0, bxRate = 0.0, byRate = 0.0, bzRate = 0.0;
    double bxConstant = 0.0, byConstant = 0.0, bzConstant = 0.0;
    harmonics[static_cast<std::size_t>(n)](x, y, z, bx, by, bz);
    harmonics[static_cast<std::size_t>(n) + 1](x, y, z, bxRate, byRate, bzRate);
    if (file.constants != 0)
        harmonics[static_cast<std::size_t>(file.models) + 1](x, y, z, bxConstant, byConstant, bzConstant);
    if (interpolate) {
        bxRate = (bxRate - bx) / file.deltaEpochYears;
        byRate = (byRate - by) / file.deltaEpochYears;
        bzRate = (bzRate - bz) / file.deltaEpochYears;
    }
    // The field is minus the potential's gradient, in units of the radius.
    bx = (bx + (t * bxRate + bxConstant)) * -file.radiusMetres;
    by = (by + (t * byRate + byConstant)) * -file.radiusMetres;
    bz = (bz + (t * bzRate + bzConstant)) * -file.radiusMetres;
    east = rotation[0] * bx + rotation[3] * by + rotation[6] * bz;
    north = rotation[1] * bx + rotation[4] * by + rotation[7] * bz;
    up = rotation[2] * bx + rotation[5] * by + rotation[8] * bz;
}

MagneticDeclinationModel::~MagneticDeclinationModel() = default;

double MagneticDeclinationModel::FirstYear() const {
    return model_ ? model_->file.firstYear : NaN;
}

double MagneticDeclinationModel::EndYear() const {
    return model_ ? model_->file.endYear : NaN;
}

MagneticDeclination MagneticDeclinationModel::At(int year, int month, int day, double latitudeDeg,
                                                 double longitudeDeg) const {
    const double decimalYear = DecimalYear(year, month, day);
    if (std::isnan(decimalYear))
        return Unavailable("no such date");
    return AtDecimalYear(decimalYear, latitudeDeg, longitudeDeg);
}

MagneticDeclination MagneticDeclinationModel::AtDecimalYear(double decimalYear, double latitudeDeg,
                                                            double longitudeDeg, double heightMetres) const {
    if (!model_)
        return Unavailable(error_, decimalYear);
    if (!std::isfinite(decimalYear))
        return Unavailable("no such date", decimalYear);
    if (!(std::fabs(latitudeDeg) <= 90.0) || !std::isfinite(longitudeDeg) || !std::isfinite(heightMetres))
        return Unavailable("no such place", decimalYear);
    try {
        // The field's east, north and up components; the declination is the
        // bearing of its horizontal part, east of true north positive. The
        // model extrapolates its linear secular change outside its span.
        double east = 0.0, north = 0.0, up = 0.0;
        model_->Field(decimalYear, latitudeDeg, longitudeDeg, heightMetres, east, north, up);
        double horizontal = 0.0, total = 0.0, declination = 0.0, inclination = 0.0;
        GeographicLib::MagneticModel::FieldComponents(east, north, up, horizontal, total, declination,
                                                      inclination);
        if (!std::isfinite(declination))
            return Unavailable("the magnetic model gave no direction here", decimalYear);
        MagneticDeclination result;
        result.available = true;
        result.withinSpan = decimalYear >= model_->file.firstYear && decimalYear < model_->file.endYear;
        result.degrees = declination;
        result.decimalYear = decimalYear;
        return result;
    } catch (const std::exception& e) {
        return Unavailable(std::string("the magnetic model failed: ") + e.what(), decimalYear);
    }
}

void ProvideMagneticModelFile(const std::string& path, std::string_view bytes) {
    ProvidedFiles& provided = Provided();
    const std::lock_guard<std::mutex> lock(provided.guard);
    provided.bytes[path] = bytes;
}

std::shared_ptr<const MagneticDeclinationModel> SharedMagneticDeclinationModel(const std::string& dataDirectory) {
    static std::mutex guard;
    static std::map<std::string, std::shared_ptr<const MagneticDeclinationModel>> models;
    const std::lock_guard<std::mutex> lock(guard);
    std::shared_ptr<const MagneticDeclinationModel>& model = models[dataDirectory];
    if (!model)
        model = std::make_shared<const MagneticDeclinationModel>(dataDirectory);
    return model;
}

MagneticDeclination MagneticDeclinationAt(const std::string& dataDirectory, int year, int month, int day,
                                          double latitudeDeg, double longitudeDeg) {
    const MagneticDeclinationModel model(dataDirectory);
    return model.At(year, month, day, latitudeDeg, longitudeDeg);
}

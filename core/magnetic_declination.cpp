// The declination from GeographicLib's spherical-harmonic synthesis of the
// World Magnetic Model. Every failure (missing, corrupt or changed data, an
// impossible date or place) becomes an answer with `available` false, never
// an exception.
#include "core/magnetic_declination.h"

#include "core/sha256.h"

#include <GeographicLib/MagneticModel.hpp>

#include <cmath>
#include <exception>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// 1 for 1 January.
int DayOfYear(int year, int month, int day) {
    int dayOfYear = day;
    for (int m = 1; m < month; ++m)
        dayOfYear += DaysInMonth(year, m);
    return dayOfYear;
}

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

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return bytes;
}

// Why the model's files in `dataDirectory` are not the ones shipped; empty
// when they are.
std::string ShippedModelMismatch(const std::string& dataDirectory, const std::string& name) {
    for (const ShippedModel& model : ShippedModels) {
        if (name != model.name)
            continue;
        for (const ShippedFile& shipped : model.files) {
            const std::string path = dataDirectory + "/" + name + shipped.suffix;
            const std::optional<std::string> bytes = ReadWholeFile(path);
            if (!bytes)
                return "cannot read the magnetic model: " + path + " cannot be read";
            if (Sha256Hex(*bytes) != shipped.sha256)
                return "the magnetic model is damaged: " + path + " is not the file shipped (its checksum differs)";
        }
        return {};
    }
    return "the magnetic model '" + name + "' is not one the program ships";
}

MagneticDeclination Unavailable(std::string reason, double decimalYear = NaN) {
    MagneticDeclination result;
    result.error = std::move(reason);
    result.decimalYear = decimalYear;
    return result;
}

} // namespace

double DecimalYear(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return NaN;
    const int daysInYear = IsLeapYear(year) ? 366 : 365;
    return year + static_cast<double>(DayOfYear(year, month, day) - 1) / daysInYear;
}

MagneticDeclinationModel::MagneticDeclinationModel(const std::string& dataDirectory,
                                                   const std::string& name) {
    if (dataDirectory.empty()) {
        // GeographicLib would fall back on its system-wide folder; the
        // program ships its own data and wants exactly that read.
        error_ = "no magnetic model folder given";
        return;
    }
    if (std::string mismatch = ShippedModelMismatch(dataDirectory, name); !mismatch.empty()) {
        error_ = std::move(mismatch);
        return;
    }
    try {
        model_ = std::make_unique<GeographicLib::MagneticModel>(name, dataDirectory);
    } catch (const std::exception& e) {
        error_ = std::string("cannot read the magnetic model: ") + e.what();
    }
}

MagneticDeclinationModel::~MagneticDeclinationModel() = default;

double MagneticDeclinationModel::FirstYear() const {
    return model_ ? model_->MinTime() : NaN;
}

double MagneticDeclinationModel::EndYear() const {
    return model_ ? model_->MaxTime() : NaN;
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
        (*model_)(decimalYear, latitudeDeg, longitudeDeg, heightMetres, east, north, up);
        double horizontal = 0.0, total = 0.0, declination = 0.0, inclination = 0.0;
        GeographicLib::MagneticModel::FieldComponents(east, north, up, horizontal, total, declination,
                                                      inclination);
        if (!std::isfinite(declination))
            return Unavailable("the magnetic model gave no direction here", decimalYear);
        MagneticDeclination result;
        result.available = true;
        result.withinSpan = decimalYear >= model_->MinTime() && decimalYear < model_->MaxTime();
        result.degrees = declination;
        result.decimalYear = decimalYear;
        return result;
    } catch (const std::exception& e) {
        return Unavailable(std::string("the magnetic model failed: ") + e.what(), decimalYear);
    }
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

// The World Magnetic Model's files as GeographicLib writes them: NAME.wmm, a
// text of "Key Value" lines under a "WMMF-1" signature, and NAME.wmm.cof, an
// 8-character ID then, for each of the model's harmonics, its degree and
// order (two little-endian 32-bit integers) and its cosine and sine
// coefficients (little-endian doubles, Schmidt semi-normalised). Read from
// their bytes, with no stream: the browser's module then carries none of the
// C++ library's stream and locale machinery, a sixth of its size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct MagneticModelHarmonic {
    int degree = 0;                    // N
    int order = 0;                     // M
    std::vector<double> cosines;       // C, in GeographicLib's column order
    std::vector<double> sines;         // S
};

struct MagneticModelFile {
    double radiusMetres = 0.0;         // the reference radius of the harmonics
    double epochYear = 0.0;            // the decimal year of the first harmonic
    double deltaEpochYears = 1.0;      // between two successive models
    int models = 1;                    // main-field models; one more harmonic holds the secular change
    int constants = 0;                 // 0 or 1: a constant field added to every date
    double firstYear = 0.0;            // the span the model was made for
    double endYear = 0.0;
    double lowestHeightMetres = 0.0;
    double highestHeightMetres = 0.0;
    bool schmidt = true;               // the normalisation: Schmidt semi-normalised, or full
    std::string id;                    // 8 characters, the same in both files
    std::vector<MagneticModelHarmonic> harmonics; // models + 1 + constants of them
};

// Reads the two files' bytes into `model`; the reason when they are not a
// linear model of this form (empty when read).
std::string ReadMagneticModelFile(std::string_view metadata, std::string_view coefficients,
                                  MagneticModelFile& model);

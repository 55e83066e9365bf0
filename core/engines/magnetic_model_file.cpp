// The World Magnetic Model's two files read from their bytes.
#include "core/engines/magnetic_model_file.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// ReadMetadata requires an ID of this length and ReadCoefficients skips as many bytes before the
// first harmonic, so both depend on this one value.
constexpr std::size_t IdLength = 8;
constexpr std::string_view Blanks = " \t\n\v\f\r";

// Gives a view into the caller's text, not a copy, so it lives no longer than that text. The
// blanks include \r, so lines ending in CRLF read the same as lines ending in LF.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    // Blank text must leave here: substr given npos as its start throws std::out_of_range.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Succeeds only when the number fills the whole text, so "12x", an empty value and, for an int,
// "2.5" are refused. The last of these has already set value to 2 when false comes back.
// from_chars ignores the locale and takes no leading blank or plus sign.
template <typename Number>
bool ReadWhole(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The metadata's keys that the field needs; every other key is the model's
// description and is skipped, as GeographicLib skips it.
std::string ReadMetadata(std::string_view text, MagneticModelFile& model) {
    // Without a newline the whole text is taken as the signature and the loop never runs, so the
    // radius check further down refuses such a file.
    std::size_t lineEnd = text.find('\n');
    const std::string_view signature = Trimmed(text.substr(0, lineEnd));
    if (signature != "WMMF-1" && signature != "WMMF-2")
        return "the model's description does not begin with its WMMF-1 signature";
    bool radius = false, epoch = false;
    while (lineEnd != std::string_view::npos) {
        // text always starts at the line last read and lineEnd counts from there. The newline was
        // found inside text, so lineEnd + 1 cannot exceed its size.
        text.remove_prefix(lineEnd + 1);
        lineEnd = text.find('\n');
        std::string_view line = text.substr(0, lineEnd);
        line = Trimmed(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        const std::size_t keyEnd = line.find_first_of(Blanks);
        const std::string_view key = line.substr(0, keyEnd);
        const std::string_view value = keyEnd == std::string_view::npos ? std::string_view{}
                                                                       : Trimmed(line.substr(keyEnd));
        bool read = true;
        // The keys may come in any order, and a repeated key overwrites the earlier value. That is
        // why the checks between values wait until every line is read.
        if (key == "Radius")
            read = radius = ReadWhole(value, model.radiusMetres);
        else if (key == "Epoch")
            read = epoch = ReadWhole(value, model.epochYear);
        else if (key == "DeltaEpoch")
            read = ReadWhole(value, model.deltaEpochYears);
        else if (key == "NumModels")
            read = ReadWhole(value, model.models);
        else if (key == "NumConstants")
            read = ReadWhole(value, model.constants);
        else if (key == "MinTime")
            read = ReadWhole(value, model.firstYear);
        else if (key == "MaxTime")
            read = ReadWhole(value, model.endYear);
        else if (key == "MinHeight")
            read = ReadWhole(value, model.lowestHeightMetres);
        else if (key == "MaxHeight")
            read = ReadWhole(value, model.highestHeightMetres);
        else if (key == "ID")
            model.id = std::string(value);
        else if (key == "Type")
            read = value == "Linear" || value == "linear";
        else if (key == "ByteOrder")
            read = value == "Little" || value == "little";
        else if (key == "Normalization") {
            model.schmidt = value == "SCHMIDT" || value == "Schmidt" || value == "schmidt";
            read = model.schmidt || value == "FULL" || value == "Full" || value == "full";
        }
        if (!read)
            return "the model's description has an unusable " + std::string(key) + " '" + std::string(value) + "'";
    }
    if (!radius || !(std::isfinite(model.radiusMetres) && model.radiusMetres > 0))
        return "the model's reference radius is missing";
    // Written as !(a > b) rather than a <= b so that NaN, which from_chars accepts as a number, is
    // refused too. The spans below are tested the same way.
    if (!epoch || !(model.epochYear > 0))
        return "the model's epoch is missing";
    if (!(model.firstYear < model.endYear))
        return "the model's span of years is empty";
    if (!(model.lowestHeightMetres < model.highestHeightMetres))
        return "the model's span of heights is empty";
    if (model.id.size() != IdLength)
        return "the model's ID is not 8 characters";
    if (model.models < 1 || (model.constants != 0 && model.constants != 1))
        return "the model's count of harmonics is not one it can have";
    if (!(model.deltaEpochYears > 0)) {
        // With a single main-field model there is no second epoch to step to, so a zero, negative
        // or NaN step is replaced by 1 instead of being refused.
        if (model.models > 1)
            return "the model's step between epochs is not positive";
        model.deltaEpochYears = 1;
    }
    return {};
}

// Little-endian values from `bytes` at `at`, which moves past them.
class LittleEndianReader {
public:
    explicit LittleEndianReader(std::string_view bytes) : bytes_(bytes) {}
    // The bits are reinterpreted as signed: four bytes of FF become -1, the value that marks an
    // empty harmonic in ReadCoefficients.
    bool Int32(int& value) {
        std::uint32_t raw = 0;
        if (!Bytes(raw))
            return false;
        value = static_cast<int>(static_cast<std::int32_t>(raw));
        return true;
    }
    bool Doubles(std::vector<double>& values, std::size_t count) {
        // Checked before the resize, so a wrong count cannot ask for a huge allocation. Dividing
        // the bytes left by 8, not multiplying count, avoids overflow, and it means Bytes cannot
        // fail in the loop.
        if (count > (bytes_.size() - at_) / 8)
            return false;
        values.resize(count);
        for (double& value : values) {
            std::uint64_t raw = 0;
            Bytes(raw);
            std::memcpy(&value, &raw, sizeof value);
        }
        return true;
    }
    bool Skip(std::size_t count) {
        if (count > bytes_.size() - at_)
            return false;
        at_ += count;
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    template <typename Unsigned>
    bool Bytes(Unsigned& value) {
        if (bytes_.size() - at_ < sizeof value)
            return false;
        value = 0;
        // Built by shifts, so the result does not depend on the machine's byte order. The cast to
        // unsigned char stops a byte of 0x80 or more from being sign-extended over the higher
        // bits.
        for (std::size_t i = 0; i < sizeof value; ++i)
            value |= static_cast<Unsigned>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
        at_ += sizeof value;
        return true;
    }
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// The cosine coefficients of degree N and order M: (M + 1)(2N - M + 2) / 2 of
// them; the sines lack the N + 1 of order 0.
std::size_t CosineCount(int degree, int order) {
    // For degree 2 and order 1: 2 * 5 / 2 = 5 cosines, and 5 - 3 = 2 sines. One of the two factors
    // is even whatever the order, so the halving is exact.
    return static_cast<std::size_t>(order + 1) * static_cast<std::size_t>(2 * degree - order + 2) / 2;
}

// Needs the ID and the counts that ReadMetadata put in model, so it must run second.
std::string ReadCoefficients(std::string_view bytes, MagneticModelFile& model) {
    if (bytes.size() < IdLength || bytes.substr(0, IdLength) != model.id)
        return "the model's coefficients are not those of its description (their ID differs)";
    LittleEndianReader reader(bytes);
    reader.Skip(IdLength);
    model.harmonics.assign(static_cast<std::size_t>(model.models + 1 + model.constants), {});
    for (MagneticModelHarmonic& harmonic : model.harmonics) {
        if (!reader.Int32(harmonic.degree) || !reader.Int32(harmonic.order))
            return "the model's coefficients end early";
        const int n = harmonic.degree, m = harmonic.order;
        // A harmonic of degree and order -1 is empty; a degree past a few
        // thousand is no magnetic model's.
        const bool empty = n == -1 && m == -1;
        if (!empty && !(n >= m && m >= 0 && n <= 10000))
            return "the model's coefficients have an impossible degree or order";
        const std::size_t cosines = empty ? 0 : CosineCount(n, m);
        const std::size_t sines = empty ? 0 : cosines - static_cast<std::size_t>(n + 1);
        if (!reader.Doubles(harmonic.cosines, cosines) || !reader.Doubles(harmonic.sines, sines))
            return "the model's coefficients end early";
        // CosineCount is at least 1 for a harmonic that is not empty, so the first element exists.
        if (!empty && harmonic.cosines[0] != 0)
            return "the model's coefficients have a term of degree 0";
    }
    if (!reader.AtEnd())
        return "the model's coefficients go on past their last harmonic";
    return {};
}

} // namespace

// The model is reset first, so nothing from an earlier read survives and absent keys keep their
// defaults. After a failure it may be partly filled; only an empty result makes it usable.
std::string ReadMagneticModelFile(std::string_view metadata, std::string_view coefficients,
                                  MagneticModelFile& model) {
    model = MagneticModelFile{};
    if (std::string problem = ReadMetadata(metadata, model); !problem.empty())
        return problem;
    return ReadCoefficients(coefficients, model);
}

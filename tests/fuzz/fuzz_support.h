// Shared pieces of the fuzz targets: reading typed values from the fuzzer's
// bytes, and stopping loudly when a property is broken (libFuzzer then keeps
// the input that broke it).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Reads values from the front of the input; past its end every value reads
// as zero, so any input, even an empty one, is a complete test case.
class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return size_ == 0; }

    std::uint8_t Byte() {
        if (size_ == 0)
            return 0;
        --size_;
        return *data_++;
    }

    template <typename T> T Raw() {
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes)
            b = Byte();
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    // A double chosen so that the fuzzer reaches the edges quickly: a tag byte
    // picks raw bits (NaNs, infinities and subnormals included), a small
    // fraction, a power of ten, or one of the special values.
    double Double() {
        switch (Byte() % 4) {
        case 0:
            return Raw<double>();
        case 1:
            return Raw<std::int16_t>() / 64.0;
        case 2:
            return std::ldexp(1.0, Raw<std::int16_t>() % 1100) * (Byte() % 2 ? -1 : 1);
        default: {
            static const double specials[] = {0.0,
                                              -0.0,
                                              1.0,
                                              -1.0,
                                              0.5,
                                              1e-300,
                                              -1e-300,
                                              5e-324,
                                              1e300,
                                              -1e300,
                                              1.7976931348623157e308,
                                              HUGE_VAL,
                                              -HUGE_VAL,
                                              NAN};
            return specials[Byte() % (sizeof(specials) / sizeof(specials[0]))];
        }
        }
    }

    // Everything that is left, as text.
    std::string Rest() {
        std::string rest(reinterpret_cast<const char*>(data_), size_);
        data_ += size_;
        size_ = 0;
        return rest;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// Stops the run: a property of the code under test does not hold.
[[noreturn]] inline void Broken(const std::string& what) {
    std::fprintf(stderr, "\n*** property broken: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void Require(bool holds, const std::string& what) {
    if (!holds)
        Broken(what);
}

// Whether a text spells a non-finite number in any letter case.
inline bool ShowsNonFinite(const std::string& text) {
    std::string lower = text;
    for (char& c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

inline std::string Show(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// SHA-256 (FIPS 180-4) of a run of bytes, as lowercase hex: the checksum that
// `sha256sum` prints, so a data file the program ships can be checked both by
// the program and by hand.
#pragma once

#include <string>
#include <string_view>

std::string Sha256Hex(std::string_view bytes);

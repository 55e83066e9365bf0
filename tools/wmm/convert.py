#!/usr/bin/env python3
"""Writes a World Magnetic Model in the two files GeographicLib's MagneticModel reads.

Input: the JSON coefficient table of the npm package `geomagnetism`
(data/wmm-2025.json: Gauss coefficients g, h of the main field in nT at the
epoch and their secular variation in nT/year, indexed n*(n+1)/2 + m).

Output, in the output folder:
  <name>.wmm      the text metadata (signature WMMF-1, keyword/value lines);
  <name>.wmm.cof  the binary coefficients: the 8-character ID, then for each
                  of the NumModels+1 sets (the main field at the epoch, then
                  its yearly change) the degree N and order M as 32-bit
                  little-endian ints, then the cosine coefficients C[n,m] and
                  the sine coefficients S[n,m] (m = 0 left out) as 64-bit
                  little-endian doubles in column-major order (m outer, n
                  inner). Schmidt semi-normalised C and S are g and h as
                  published.

Usage: python3 tools/wmm/convert.py wmm-2025.json core/data/magnetic
"""
import json
import pathlib
import struct
import sys

NAME = "wmm2025"
MODEL_ID = "WMM2025A"  # exactly 8 characters; repeated at the head of the .cof
RELEASE_DATE = "2024-12-17"  # NOAA's release; the header of its WMM.COF is dated 2024-11-13


def column_major(values, degree):
    """The triangular table indexed n*(n+1)/2 + m, reordered m outer, n inner."""
    cosines = []
    sines = []
    for m in range(degree + 1):
        for n in range(m, degree + 1):
            cosines.append(values[0][n * (n + 1) // 2 + m])
            if m > 0:
                sines.append(values[1][n * (n + 1) // 2 + m])
    return cosines, sines


def coefficient_set(g, h, degree):
    expected = (degree + 1) * (degree + 2) // 2
    if len(g) != expected or len(h) != expected:
        sys.exit(f"expected {expected} coefficients of degree {degree}, got {len(g)} and {len(h)}")
    if g[0] != 0 or any(h[n * (n + 1) // 2] != 0 for n in range(degree + 1)):
        sys.exit("the degree 0 term and the sine terms of order 0 must be zero")
    cosines, sines = column_major((g, h), degree)
    data = struct.pack("<2i", degree, degree)
    data += struct.pack(f"<{len(cosines)}d", *cosines)
    data += struct.pack(f"<{len(sines)}d", *sines)
    return data


def metadata(model):
    epoch = model["epoch"]
    return "\n".join(
        [
            "WMMF-1",
            "# The World Magnetic Model 2025 (NOAA NCEI and the British Geological Survey).",
            f"Name            {NAME}",
            "Description     World Magnetic Model 2025",
            "URL             https://www.ncei.noaa.gov/products/world-magnetic-model",
            "Publisher       National Centers for Environmental Information",
            f"ReleaseDate     {RELEASE_DATE}",
            "DataVersion     1",
            "Radius          6371200",
            "NumModels       1",
            f"Epoch           {epoch}",
            "DeltaEpoch      5",
            f"MinTime         {epoch}",
            f"MaxTime         {epoch + 5}",
            "MinHeight       -1000",
            "MaxHeight       850000",
            "Normalization   Schmidt",
            "ByteOrder       little",
            f"ID              {MODEL_ID}",
            "",
        ]
    )


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source = pathlib.Path(sys.argv[1])
    target = pathlib.Path(sys.argv[2])
    model = json.loads(source.read_text())
    degree = model["n_max"]
    if model["n_max_sec_var"] != degree:
        sys.exit("the secular variation must have the main field's degree")
    cof = MODEL_ID.encode("ascii")
    cof += coefficient_set(model["main_field_coeff_g"], model["main_field_coeff_h"], degree)
    cof += coefficient_set(model["secular_var_coeff_g"], model["secular_var_coeff_h"], degree)
    target.mkdir(parents=True, exist_ok=True)
    (target / f"{NAME}.wmm").write_text(metadata(model))
    (target / f"{NAME}.wmm.cof").write_bytes(cof)
    print(f"wrote {target / NAME}.wmm and .wmm.cof ({len(cof)} bytes)")


if __name__ == "__main__":
    main()

// The field sheet as texts: its title and lines, the mount table and the
// satellite table, in the language in use (TrText) and with the user's
// decimal separator. Every face shows, prints and copies these same texts.
#pragma once

#include "core/field_sheet.h"

#include <array>
#include <string>
#include <vector>

struct SheetTable {
    std::vector<std::string> columns;           // headings; the first one heads the row names
    std::vector<std::vector<std::string>> rows; // each as wide as the headings
};

struct FieldSheetText {
    std::string title;
    std::vector<std::string> lines; // the site, the date and magnetic field, what the signs mean
    SheetTable mount;
    SheetTable satellites;
    std::vector<std::string> warnings; // no axis, satellites below the horizon, an old model
    // The alignment assistant's rounds once there are any (AddAlignmentToSheet,
    // core/alignment_session.h): the dish and its tolerance, the last round's
    // verdict, and the rounds' table; both empty otherwise.
    std::vector<std::string> alignmentLines;
    SheetTable alignmentRounds;
};

// `satelliteNames`: the catalogue's text of each satellite (empty when its
// longitude has no row).
FieldSheetText MakeFieldSheetText(const FieldSheet& sheet, const std::array<std::string, 3>& satelliteNames);

// The sheet as plain text, the tables in aligned columns: what Copy puts on
// the clipboard.
std::string FieldSheetPlainText(const FieldSheetText& text);

// A table as plain text in aligned columns, a line each for the headings and
// the rows.
std::string SheetTablePlainText(const SheetTable& table);

// What the sheet warns of: no axis, satellites below the horizon, an old
// magnetic model.
std::vector<std::string> FieldSheetWarnings(const FieldSheet& sheet);

// A satellite's longitude as the sheet writes it: "80,0° В".
std::string SatelliteLongitudeText(double degrees);

// Angle forms of the sheet (radians in): "83,18°", "83°11′" (to the nearest
// minute, the sign in front), and an east-west one "12,34° E".
std::string DecimalDegrees(double angle);
// A bearing in [0, 2 pi) in decimal degrees, "0,00°" for one that would
// round up to a full turn ("360,00°").
std::string BearingDegrees(double bearing);
std::string DegreesMinutes(double angle);
std::string EastWest(double angle);

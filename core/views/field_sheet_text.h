// The field sheet as texts: its title and lines, the mount table and the
// satellite table, in the language in use (TrText) and with the user's
// decimal separator. Every face shows, prints and copies these same texts.
#pragma once

#include "core/ground/angle_text.h"
#include "core/engines/field_sheet.h"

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
    // The alignment assistant's rounds once there are any (AddAlignmentToSheet):
    // the dish and its tolerance, the last round's
    // verdict, and the rounds' table; both empty otherwise.
    std::vector<std::string> alignmentLines;
    SheetTable alignmentRounds;
};

// `satelliteNames`: the catalogue's text of each satellite (empty when its
// longitude has no row).
FieldSheetText MakeFieldSheetText(const FieldSheet& sheet, const std::array<std::string, 3>& satelliteNames);

class AlignmentSession;
// The alignment assistant's part of the sheet (SheetPartOf,
// core/sessions/alignment_session.h) into its lines and rounds' table.
void AddAlignmentToSheet(const AlignmentSession& session, FieldSheetText& text);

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


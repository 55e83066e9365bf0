// Element sets as the tracking networks publish them, read offline from a
// file's or a paste's text: two-line element sets (with or without a name
// line, each line's checksum checked) and the Orbit Mean-elements Message
// (OMM) in JSON, XML and CSV under CelesTrak's and Space-Track's field names.
// A text is taken whole or not at all: the first fault refuses it, named with
// its line (and field), and nothing of it is kept. Pure C++.
#pragma once

#include "core/engines/sgp4.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ElementSet {
    std::string name;                   // as published; empty when the set has none
    std::uint64_t catalogueNumber = 0;  // NORAD's; OMM's may pass five digits
    std::string internationalDesignator; // "1996-044A" (OMM) or "96044A" (two lines); may be empty
    MeanElements elements;
    double meanMotionDotRevPerDay2 = 0.0;   // first derivative of the mean motion, halved as published
    double meanMotionDdotRevPerDay3 = 0.0;  // second derivative, over six
};

enum class ElementsFormat {
    None,
    TwoLine,  // two- and three-line element sets
    OmmJson,
    OmmXml,
    OmmCsv,
};

enum class ElementsRefusalReason {
    TooLarge,          // the text passes MaxElementsTextBytes
    Empty,             // no element set in it
    UnknownFormat,     // none of the formats read here
    MixedFormats,      // a line of another format among two-line sets
    StrayLine,         // a line that belongs to no element set
    LineLength,        // a two-line set's line not 69 characters
    Checksum,          // a line's last digit not its checksum
    MissingSecondLine, // a first line not followed by its second
    CatalogueMismatch, // the two lines name different objects
    BadField,          // a field that is not a number, or out of its range
    MissingField,      // an OMM without a field the orbit needs
    NotJson,
    NotXml,
    CsvColumns,        // a CSV row with another count of fields than its header
};

struct ElementsRefusal {
    ElementsRefusalReason reason = ElementsRefusalReason::UnknownFormat;
    std::size_t line = 0;  // from 1; 0 when the fault has no line (a JSON value)
    std::string field;     // OMM's field name, or a two-line set's column name
    std::size_t index = 0; // the element set's place in the text, from 1; 0 when none
};

struct ElementsReading {
    ElementsFormat format = ElementsFormat::None;
    std::vector<ElementSet> sets;          // empty when refused
    std::optional<ElementsRefusal> refusal;
};

// The largest text read: many times a whole catalogue of geostationary
// objects in any of the formats, far less than a runaway paste.
inline constexpr std::size_t MaxElementsTextBytes = 16u * 1024u * 1024u;

// Reads every element set of a text, its format found from the text itself.
ElementsReading ReadElementSets(std::string_view text);

// The checksum of a two-line set's line: the sum of its first 68 columns'
// digits, each minus sign counting one, modulo ten.
int TwoLineChecksum(std::string_view line);

// An OMM epoch ("2026-12-16T12:00:00.123456", optionally with a "Z") in days
// from 1970-01-01, UTC; nothing for any other text.
std::optional<double> ParseOmmEpoch(std::string_view text);

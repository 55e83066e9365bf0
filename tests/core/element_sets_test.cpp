// Element sets read from a file's or a paste's text: two- and three-line sets
// and OMM in JSON, XML and CSV, each the same orbit; and every refusal named
// with its line and field, with nothing taken from a refused text.
#include "core/engines/element_sets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The epoch 06177.04061740 is day 177 of 2006, 26 June, plus 0.0406174 of a day, which is
// 3509.34336 seconds or 00:58:29.34336. The OMM texts below write that same instant out. The last
// column is the line's checksum.
const std::string Line1 = "1 24208U 96044A   06177.04061740 -.00000094  00000-0  10000-3 0  1600";
// The eccentricity has an implied decimal point, so 0026640 stands for 0.0026640. The trailing
// 36119 is revolution 3611 followed by the checksum 9.
const std::string Line2 = "2 24208   3.8536  80.0121 0026640 311.0977  48.3000  1.00778054 36119";
// A second satellite with another catalogue number, needed for texts of several sets and for
// pairing lines that do not belong together.
const std::string Other1 = "1 28626U 05008A   06176.46683397 -.00000205  00000-0  10000-3 0  2190";
const std::string Other2 = "2 28626   0.0019 286.9433 0000335  13.7918  55.6504  1.00270176  4891";

// The line with its last column made its checksum again.
std::string WithChecksum(std::string line) {
    // Without a renewed checksum an edited line would be refused for that alone, and the field
    // under test would not be reached. The line must not be empty, since its last character is
    // overwritten.
    line.back() = static_cast<char>('0' + TwoLineChecksum(line));
    return line;
}

// The values of Line1 and Line2 as JSON numbers. The two-line BSTAR field 10000-3 means
// 0.10000e-3, hence 0.0001 here.
const char* const ItalsatJson = R"([
  {"OBJECT_NAME": "ITALSAT 2", "OBJECT_ID": "1996-044A", "EPOCH": "2006-06-26T00:58:29.343360",
   "MEAN_MOTION": 1.00778054, "ECCENTRICITY": 0.002664, "INCLINATION": 3.8536, "RA_OF_ASC_NODE": 80.0121,
   "ARG_OF_PERICENTER": 311.0977, "MEAN_ANOMALY": 48.3, "EPHEMERIS_TYPE": 0, "CLASSIFICATION_TYPE": "U",
   "NORAD_CAT_ID": 24208, "ELEMENT_SET_NO": 160, "REV_AT_EPOCH": 3611, "BSTAR": 0.0001,
   "MEAN_MOTION_DOT": -9.4e-7, "MEAN_MOTION_DDOT": 0}
])";

// Space-Track writes every value as a string.
const char* const ItalsatSpaceTrackJson = R"([{"CCSDS_OMM_VERS":"2.0","OBJECT_NAME":"ITALSAT 2",
  "OBJECT_ID":"1996-044A","CENTER_NAME":"EARTH","REF_FRAME":"TEME","TIME_SYSTEM":"UTC",
  "MEAN_ELEMENT_THEORY":"SGP4","EPOCH":"2006-06-26T00:58:29.343360","MEAN_MOTION":"1.00778054",
  "ECCENTRICITY":"0.00266400","INCLINATION":"3.8536","RA_OF_ASC_NODE":"80.0121","ARG_OF_PERICENTER":"311.0977",
  "MEAN_ANOMALY":"48.3000","EPHEMERIS_TYPE":"0","CLASSIFICATION_TYPE":"U","NORAD_CAT_ID":"24208",
  "ELEMENT_SET_NO":"160","REV_AT_EPOCH":"3611","BSTAR":"0.00010000000000","MEAN_MOTION_DOT":"-0.00000094",
  "MEAN_MOTION_DDOT":"0.0000000000000","DECAYED":"0"}])";

const char* const ItalsatXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ndm xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:noNamespaceSchemaLocation="https://sanaregistry.org/r/ndmxml_unqualified/ndmxml-2.0.0-master-2.0.xsd">
<omm id="CCSDS_OMM_VERS" version="2.0">
<header><CREATION_DATE/><ORIGINATOR/></header>
<body><segment><metadata><OBJECT_NAME>ITALSAT 2</OBJECT_NAME><OBJECT_ID>1996-044A</OBJECT_ID><CENTER_NAME>EARTH</CENTER_NAME><REF_FRAME>TEME</REF_FRAME><TIME_SYSTEM>UTC</TIME_SYSTEM><MEAN_ELEMENT_THEORY>SGP4</MEAN_ELEMENT_THEORY></metadata>
<data><meanElements><EPOCH>2006-06-26T00:58:29.343360</EPOCH><MEAN_MOTION>1.00778054</MEAN_MOTION><ECCENTRICITY>.002664</ECCENTRICITY><INCLINATION>3.8536</INCLINATION><RA_OF_ASC_NODE>80.0121</RA_OF_ASC_NODE><ARG_OF_PERICENTER>311.0977</ARG_OF_PERICENTER><MEAN_ANOMALY>48.3</MEAN_ANOMALY></meanElements>
<tleParameters><EPHEMERIS_TYPE>0</EPHEMERIS_TYPE><CLASSIFICATION_TYPE>U</CLASSIFICATION_TYPE><NORAD_CAT_ID>24208</NORAD_CAT_ID><ELEMENT_SET_NO>160</ELEMENT_SET_NO><REV_AT_EPOCH>3611</REV_AT_EPOCH><BSTAR>.0001</BSTAR><MEAN_MOTION_DOT>-9.4e-7</MEAN_MOTION_DOT><MEAN_MOTION_DDOT>0</MEAN_MOTION_DDOT></tleParameters></data></segment></body></omm>
</ndm>
)";

const char* const ItalsatCsv =
    "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,"
    "MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,"
    "MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n"
    "ITALSAT 2,1996-044A,2006-06-26T00:58:29.343360,1.00778054,.002664,3.8536,80.0121,311.0977,48.3,0,U,24208,"
    "160,3611,.0001,-9.4e-7,0\r\n";

// One set of expectations for every format, so that they cannot drift apart. The ASSERT macros
// require a void function, and a failed one leaves just this helper, not the calling test. The
// epoch is counted in days from 1970, with 13325 days up to 2006-06-26; its tolerance of 1e-9 day
// is about 0.09 milliseconds.
void ExpectItalsat(const ElementsReading& reading, ElementsFormat format) {
    ASSERT_FALSE(reading.refusal.has_value());
    EXPECT_EQ(reading.format, format);
    ASSERT_EQ(reading.sets.size(), 1u);
    const ElementSet& set = reading.sets[0];
    EXPECT_EQ(set.catalogueNumber, 24208u);
    // 2006-06-26 00:58:29.34336 UTC.
    EXPECT_NEAR(set.elements.epochUnixDays, 13325.0 + 3509.34336 / 86400.0, 1.0e-9);
    EXPECT_DOUBLE_EQ(set.elements.meanMotionRevPerDay, 1.00778054);
    EXPECT_DOUBLE_EQ(set.elements.eccentricity, 0.002664);
    EXPECT_DOUBLE_EQ(set.elements.inclinationDeg, 3.8536);
    EXPECT_DOUBLE_EQ(set.elements.ascendingNodeDeg, 80.0121);
    EXPECT_DOUBLE_EQ(set.elements.argumentOfPerigeeDeg, 311.0977);
    EXPECT_DOUBLE_EQ(set.elements.meanAnomalyDeg, 48.3);
    EXPECT_DOUBLE_EQ(set.elements.bstar, 1.0e-4);
    // Kept beside the orbital elements and not inside them, so the propagation below does not
    // cover it.
    EXPECT_DOUBLE_EQ(set.meanMotionDotRevPerDay2, -9.4e-7);
    // The same orbit a day on, to the millimetre.
    Sgp4 model(set.elements);
    // The reference comes from the two-line text, which ties each OMM reading to it. at(0) throws
    // if that reading was refused.
    Sgp4 reference(ReadElementSets(Line1 + "\n" + Line2).sets.at(0).elements);
    // The argument is in minutes from the epoch, so 1440 is one day. The result may be absent and
    // is checked before it is used; the limit of 1e-6 km below is one millimetre.
    const auto a = model.Propagate(1440.0);
    const auto b = reference.Propagate(1440.0);
    ASSERT_TRUE(a && b);
    EXPECT_LT(std::hypot(a->positionKm[0] - b->positionKm[0], a->positionKm[1] - b->positionKm[1],
                         a->positionKm[2] - b->positionKm[2]),
              1.0e-6);
}

TEST(ElementSetsTest, ReadsTwoAndThreeLineSets) {
    const ElementsReading two = ReadElementSets(Line1 + "\n" + Line2 + "\n");
    ExpectItalsat(two, ElementsFormat::TwoLine);
    EXPECT_EQ(two.sets[0].name, "");
    // The designator stays in the form of its source: 96044A from a two-line set, but 1996-044A
    // from an OMM.
    EXPECT_EQ(two.sets[0].internationalDesignator, "96044A");

    // Blanks after a name are cut off, and the "0 " that may open a name line is not part of the
    // name. The last line has no line ending and must be read nevertheless.
    const ElementsReading three =
        ReadElementSets("ITALSAT 2   \r\n" + Line1 + "\r\n" + Line2 + "\r\n0 AMC-16\r\n" + Other1 + "\r\n" + Other2);
    ASSERT_FALSE(three.refusal.has_value());
    ASSERT_EQ(three.sets.size(), 2u);
    EXPECT_EQ(three.sets[0].name, "ITALSAT 2");
    EXPECT_EQ(three.sets[1].name, "AMC-16");
    EXPECT_EQ(three.sets[1].catalogueNumber, 28626u);
}

TEST(ElementSetsTest, ReadsTheAlphaFiveCatalogueNumbers) {
    // A0001 is 100001; Z9999 is 339999 (I and O are not letters of it).
    for (const auto& [field, number] : {std::pair{"A0001", 100001u}, std::pair{"J1234", 181234u},
                                        std::pair{"Z9999", 339999u}}) {
        // Columns 3 to 7 hold the number, that is indices 2 to 6. It is replaced in both lines,
        // because lines with different numbers are refused as a mismatch.
        const std::string l1 = WithChecksum(Line1.substr(0, 2) + field + Line1.substr(7));
        const std::string l2 = WithChecksum(Line2.substr(0, 2) + field + Line2.substr(7));
        const ElementsReading reading = ReadElementSets(l1 + "\n" + l2);
        ASSERT_FALSE(reading.refusal.has_value()) << field;
        EXPECT_EQ(reading.sets[0].catalogueNumber, number) << field;
    }
}

TEST(ElementSetsTest, ReadsOmmInJsonXmlAndCsv) {
    // The second text has its numbers in quotes and additional keys such as DECAYED; it must still
    // give the same orbit.
    ExpectItalsat(ReadElementSets(ItalsatJson), ElementsFormat::OmmJson);
    ExpectItalsat(ReadElementSets(ItalsatSpaceTrackJson), ElementsFormat::OmmJson);
    ExpectItalsat(ReadElementSets(ItalsatXml), ElementsFormat::OmmXml);
    ExpectItalsat(ReadElementSets(ItalsatCsv), ElementsFormat::OmmCsv);
    EXPECT_EQ(ReadElementSets(ItalsatXml).sets[0].name, "ITALSAT 2");
    EXPECT_EQ(ReadElementSets(ItalsatCsv).sets[0].internationalDesignator, "1996-044A");
}

TEST(ElementSetsTest, KeepsCatalogueNumbersBeyondFiveDigits) {
    // Takes the text by value and changes its first match, leaving the shared constant alone. If
    // the pattern is not found, replace() throws out_of_range, so an edited sample cannot pass
    // unnoticed.
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string texts[] = {
        replaced(ItalsatJson, "\"NORAD_CAT_ID\": 24208", "\"NORAD_CAT_ID\": 270431"),
        replaced(ItalsatXml, "<NORAD_CAT_ID>24208", "<NORAD_CAT_ID>270431"),
        replaced(ItalsatCsv, ",U,24208,", ",U,270431,"),
    };
    for (const std::string& text : texts) {
        const ElementsReading reading = ReadElementSets(text);
        ASSERT_FALSE(reading.refusal.has_value());
        EXPECT_EQ(reading.sets.at(0).catalogueNumber, 270431u);
    }
}

TEST(ElementSetsTest, CsvFieldsInQuotes) {
    // The comma inside the quotes must not start a new column, and a doubled quote stands for one.
    // The name therefore comes out as EXPRESS AM-7, "40E". Optional columns such as BSTAR are left
    // out of the header altogether.
    const std::string csv = "OBJECT_NAME,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,"
                            "MEAN_ANOMALY,NORAD_CAT_ID\n"
                            "\"EXPRESS AM-7, \"\"40E\"\"\",2006-06-26T00:58:29.343360,1.00778054,.002664,3.8536,"
                            "80.0121,311.0977,48.3,24208\n";
    const ElementsReading reading = ReadElementSets(csv);
    ASSERT_FALSE(reading.refusal.has_value());
    EXPECT_EQ(reading.sets.at(0).name, "EXPRESS AM-7, \"40E\"");
}

TEST(ElementSetsTest, RefusalsNameTheirLineAndField) {
    std::string damaged = Line2;
    // Index 20 holds the point of 80.0121, which adds nothing to the checksum. A 9 there raises
    // the sum by 9, so the sum modulo 10 no longer matches the last column.
    damaged[20] = '9'; // the node's digit, its checksum left
    std::string badInclination = Line2;
    // This is the 3 of 3.8536. The case below renews the checksum, so the refusal comes from the
    // field and not from the sum.
    badInclination[10] = 'x';
    const std::string xmlWithoutEpoch = [] {
        std::string text = ItalsatXml;
        const std::size_t from = text.find("<EPOCH>");
        // Removes the element with both of its tags; the 8 is the length of the closing tag
        // </EPOCH>.
        text.erase(from, text.find("</EPOCH>") + 8 - from);
        return text;
    }();
    // Four values under a header of 17 columns, placed after a good row.
    const std::string csvShortRow = std::string(ItalsatCsv) + "BROKEN,1996-044A,2006-06-26T00:58:29,1.0\r\n";
    const std::string csvBadNumber = [] {
        std::string text = ItalsatCsv;
        // The pattern is 8 characters long. With a decimal comma the inclination falls into two
        // fields, making 18 under 17 headings, so the refusal concerns the columns and not a bad
        // number.
        text.replace(text.find(",3.8536,"), 8, ",3,8536,");
        return text;
    }();
    struct Case {
        std::string text;
        ElementsRefusalReason reason;
        // Counted from 1; 0 means that no single line is named, as for the JSON cases. A missing
        // second line is reported at the first line it belongs to, and of two names in a row the
        // earlier one is the stray.
        std::size_t line;
        // The OMM key or the two-line field's own name, and empty when the refusal concerns a
        // whole line or text.
        std::string field;
    } const cases[] = {
        {"ITALSAT 2\n" + Line1 + "\n" + Line2 + "\n" + Other1 + "\n" + damaged, ElementsRefusalReason::Checksum, 5, ""},
        {Line1 + "\n" + WithChecksum(Other2), ElementsRefusalReason::CatalogueMismatch, 2, "catalogue number"},
        {Line1 + "\n" + Line2.substr(0, 60), ElementsRefusalReason::LineLength, 2, ""},
        {Line1 + "\nITALSAT 2\n", ElementsRefusalReason::MissingSecondLine, 1, ""},
        {Line1 + "\n" + WithChecksum(badInclination), ElementsRefusalReason::BadField, 2, "inclination"},
        {Line2 + "\n" + Line1, ElementsRefusalReason::StrayLine, 1, ""},
        {Line1 + "\n" + Line2 + "\nNAME ONE\nNAME TWO\n" + Other1 + "\n" + Other2, ElementsRefusalReason::StrayLine, 3,
         ""},
        // A mix of formats.
        {Line1 + "\n" + Line2 + "\n" + "<omm>\n", ElementsRefusalReason::MixedFormats, 3, ""},
        {std::string(ItalsatCsv) + Line1 + "\r\n" + Line2 + "\r\n", ElementsRefusalReason::MixedFormats, 3, ""},
        {std::string(ItalsatJson) + "\n" + Line1 + "\n" + Line2, ElementsRefusalReason::NotJson, 0, ""},
        // The OMM's fields.
        {R"([{"NORAD_CAT_ID": 1, "EPOCH": "2026-12-16T12:00:00", "ECCENTRICITY": 0.001}])",
         ElementsRefusalReason::MissingField, 0, "MEAN_MOTION"},
        {R"({"NORAD_CAT_ID": 1, "EPOCH": "2026-13-16T12:00:00"})", ElementsRefusalReason::BadField, 0, "EPOCH"},
        {R"([{"NORAD_CAT_ID": "ab"}])", ElementsRefusalReason::BadField, 0, "NORAD_CAT_ID"},
        {xmlWithoutEpoch, ElementsRefusalReason::MissingField, 3, "EPOCH"},
        {std::string(ItalsatXml).substr(0, 500), ElementsRefusalReason::NotXml, 5, ""},
        {"<ndm>\n<omm></>\n</omm></ndm>", ElementsRefusalReason::NotXml, 2, ""},
        {csvShortRow, ElementsRefusalReason::CsvColumns, 3, ""},
        {csvBadNumber, ElementsRefusalReason::CsvColumns, 2, ""},
        {"OBJECT_NAME,NORAD_CAT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,"
         "MEAN_ANOMALY\nX,5,2026-12-16T12:00:00,1.0027,1.5,0,0,0,0\n",
         ElementsRefusalReason::BadField, 2, "ECCENTRICITY"},
        // Not element sets at all.
        {"Minsk 53.9 27.56\n", ElementsRefusalReason::UnknownFormat, 0, ""},
        {"\n  \r\n", ElementsRefusalReason::Empty, 0, ""},
        {"[]", ElementsRefusalReason::Empty, 0, ""},
    };
    for (const Case& c : cases) {
        const ElementsReading reading = ReadElementSets(c.text);
        // Stops the test before the optional is dereferenced. The text is printed with a failure
        // because the cases carry no names.
        ASSERT_TRUE(reading.refusal.has_value()) << c.text;
        EXPECT_EQ(reading.refusal->reason, c.reason) << c.text;
        EXPECT_EQ(reading.refusal->line, c.line) << c.text;
        EXPECT_EQ(reading.refusal->field, c.field) << c.text;
        // Nothing is taken from a refused text, not even its good sets.
        EXPECT_TRUE(reading.sets.empty()) << c.text;
    }
}

TEST(ElementSetsTest, RefusesATextTooLargeWithoutReadingIt) {
    std::string text;
    const std::string set = "ITALSAT 2\n" + Line1 + "\n" + Line2 + "\n";
    // Ends at most one set above the limit. The text is made of valid sets, so its size is the one
    // reason left for a refusal.
    while (text.size() <= MaxElementsTextBytes) {
        text += set;
    }
    const ElementsReading reading = ReadElementSets(text);
    ASSERT_TRUE(reading.refusal.has_value());
    EXPECT_EQ(reading.refusal->reason, ElementsRefusalReason::TooLarge);
    EXPECT_TRUE(reading.sets.empty());
}

TEST(ElementSetsTest, OmmEpochs) {
    // The result counts days from 1970-01-01, so the following midnight is 1.0 and noon of the
    // first day 0.5. Fractions of a second and the closing Z are optional.
    EXPECT_DOUBLE_EQ(*ParseOmmEpoch("1970-01-02T00:00:00"), 1.0);
    EXPECT_DOUBLE_EQ(*ParseOmmEpoch("1970-01-01T12:00:00.000Z"), 0.5);
    // Refused are a date without a time, hour 24, a day the month does not have, a letter among
    // the seconds, a blank in place of the T, and seconds without digits before the point.
    for (const char* bad : {"1970-01-01", "1970-01-01T24:00:00", "1970-02-30T00:00:00", "1970-01-01T00:00:0x",
                            "1970-01-01 00:00:00", "1970-01-01T00:00:.5"}) {
        EXPECT_FALSE(ParseOmmEpoch(bad).has_value()) << bad;
    }
}

} // namespace

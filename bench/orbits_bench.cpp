// 500 geostationary objects: their element sets read from text (two-line
// sets, and OMM in JSON, XML and CSV), propagated
// over one day at ten-minute steps (145 positions each), and assessed from a
// site as the field sheet would.
#include "core/engines/element_sets.h"
#include "core/engines/geostationary_objects.h"
#include "core/engines/sgp4.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

// Builds one synthetic catalogue in four notations and times three kinds of work on it: parsing
// the text, propagating the parsed sets, and assessing them from a site. The two-line text and its
// parsed form are made on first use and kept in function statics, which the benchmarks share; an
// OMM text is built ahead of its timed loop. The parsing and assessing benchmarks compare the
// number of results with the number of objects, so that dropped entries cannot pass for speed.
constexpr int Objects = 500;

// 500 two-line sets of objects spread along the arc, their inclinations from
// 0 to 5 degrees, as a catalogue of the geostationary belt has them.
std::string Catalogue() {
    std::string text;
    for (int k = 0; k < Objects; ++k) {
        // Each line prints to 68 characters and the checksum becomes the 69th, so 80 bytes leave
        // room for the terminator. The fields sit in fixed columns: the widths in the formats have
        // to stay, and 30000 + k keeps the object number at five digits (30499 for the last).
        char line1[80];
        char line2[80];
        std::snprintf(line1, sizeof line1, "1 %05dU 05008A   26350.46683397 -.00000205  00000-0  10000-3 0  219", 30000 + k);
        // Whole turns are taken off the node and the anomaly to keep them below 360: at k = 50 the
        // node is 365.0 less one turn, 5.0. The eccentricity has no decimal point in this
        // notation: 0000335 stands for 0.0000335.
        std::snprintf(line2, sizeof line2, "2 %05d %8.4f %8.4f 0000335  13.7918 %8.4f  1.00270176  489", 30000 + k,
                      (k % 50) * 0.1, (k * 7.3) - 360.0 * static_cast<int>(k * 7.3 / 360.0),
                      (k * 0.72) - 360.0 * static_cast<int>(k * 0.72 / 360.0));
        std::string l1 = line1;
        std::string l2 = line2;
        // The checksum covers the 68 characters before it, so it is computed before its digit is
        // appended.
        l1 += static_cast<char>('0' + TwoLineChecksum(l1));
        l2 += static_cast<char>('0' + TwoLineChecksum(l2));
        text += "GEO " + std::to_string(k) + "\n" + l1 + "\n" + l2 + "\n";
    }
    return text;
}

const std::string& CatalogueText() {
    // Built on the first call and returned by reference, so that later calls inside a timed loop
    // copy nothing.
    static const std::string text = Catalogue();
    return text;
}

// Appends the pieces one by one (GCC 12 takes a chain of + for overlapping
// copies in a Release build).
void Append(std::string& out, std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces) {
        out.append(piece);
    }
}

// The same catalogue as CelesTrak's OMM in JSON, XML and CSV.
std::string Omm(ElementsFormat format) {
    std::string text;
    if (format == ElementsFormat::OmmJson) {
        text = "[";
    } else if (format == ElementsFormat::OmmXml) {
        text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ndm>\n";
    } else {
        text = "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,"
               "MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,"
               "MEAN_MOTION_DOT,MEAN_MOTION_DDOT\n";
    }
    for (int k = 0; k < Objects; ++k) {
        char inclination[32];
        char node[32];
        char anomaly[32];
        char name[32];
        char number[32];
        std::snprintf(inclination, sizeof inclination, "%.4f", (k % 50) * 0.1);
        std::snprintf(node, sizeof node, "%.4f", std::fmod(k * 7.3, 360.0));
        std::snprintf(anomaly, sizeof anomaly, "%.4f", std::fmod(k * 0.72, 360.0));
        std::snprintf(name, sizeof name, "GEO %d", k);
        // No fixed columns here, so the object number may have six digits, which the two-line
        // format above has no room for.
        std::snprintf(number, sizeof number, "%d", 300000 + k);
        // The two-line epoch 26350.46683397 as a date: day 350 of 2026 is 16 December, and
        // 0.46683397 of a day is 40334.455008 s, or 11:12:14.455008.
        const std::string_view epoch = "2026-12-16T11:12:14.455008";
        if (format == ElementsFormat::OmmJson) {
            // The comma goes before each object but the first, since JSON allows none after the
            // last. The pieces are views of the local buffers, which outlive the call.
            Append(text, {k ? ",\n" : "", "{\"OBJECT_NAME\":\"", name, "\",\"OBJECT_ID\":\"2005-008A\",\"EPOCH\":\"", epoch,
                          "\",\"MEAN_MOTION\":1.00270176,\"ECCENTRICITY\":3.35e-5,\"INCLINATION\":", inclination,
                          ",\"RA_OF_ASC_NODE\":", node, ",\"ARG_OF_PERICENTER\":13.7918,\"MEAN_ANOMALY\":", anomaly,
                          ",\"EPHEMERIS_TYPE\":0,\"CLASSIFICATION_TYPE\":\"U\",\"NORAD_CAT_ID\":", number,
                          ",\"ELEMENT_SET_NO\":999,\"REV_AT_EPOCH\":489,\"BSTAR\":0.0001,\"MEAN_MOTION_DOT\":-2.05e-6,"
                          "\"MEAN_MOTION_DDOT\":0}"});
        } else if (format == ElementsFormat::OmmXml) {
            Append(text, {"<omm id=\"CCSDS_OMM_VERS\" version=\"2.0\"><header><CREATION_DATE/><ORIGINATOR/></header><body>"
                          "<segment><metadata><OBJECT_NAME>", name, "</OBJECT_NAME><OBJECT_ID>2005-008A</OBJECT_ID>"
                          "<CENTER_NAME>EARTH</CENTER_NAME><REF_FRAME>TEME</REF_FRAME><TIME_SYSTEM>UTC</TIME_SYSTEM>"
                          "<MEAN_ELEMENT_THEORY>SGP4</MEAN_ELEMENT_THEORY></metadata><data><meanElements><EPOCH>", epoch,
                          "</EPOCH><MEAN_MOTION>1.00270176</MEAN_MOTION><ECCENTRICITY>.0000335</ECCENTRICITY><INCLINATION>",
                          inclination, "</INCLINATION><RA_OF_ASC_NODE>", node,
                          "</RA_OF_ASC_NODE><ARG_OF_PERICENTER>13.7918</ARG_OF_PERICENTER><MEAN_ANOMALY>", anomaly,
                          "</MEAN_ANOMALY></meanElements><tleParameters><EPHEMERIS_TYPE>0</EPHEMERIS_TYPE>"
                          "<CLASSIFICATION_TYPE>U</CLASSIFICATION_TYPE><NORAD_CAT_ID>", number,
                          "</NORAD_CAT_ID><ELEMENT_SET_NO>999</ELEMENT_SET_NO><REV_AT_EPOCH>489</REV_AT_EPOCH>"
                          "<BSTAR>.0001</BSTAR><MEAN_MOTION_DOT>-2.05e-6</MEAN_MOTION_DOT><MEAN_MOTION_DDOT>0"
                          "</MEAN_MOTION_DDOT></tleParameters></data></segment></body></omm>\n"});
        } else {
            // The values have to keep the order of the header's columns, as a row carries no names
            // of its own.
            Append(text, {name, ",2005-008A,", epoch, ",1.00270176,.0000335,", inclination, ",", node, ",13.7918,",
                          anomaly, ",0,U,", number, ",999,489,.0001,-2.05e-6,0\n"});
        }
    }
    if (format == ElementsFormat::OmmJson) {
        text += "]\n";
    } else if (format == ElementsFormat::OmmXml) {
        text += "</ndm>\n";
    }
    return text;
}

const std::vector<ElementSet>& Sets() {
    static const std::vector<ElementSet> sets = ReadElementSets(CatalogueText()).sets;
    return sets;
}

void BM_Read500ElementSets(benchmark::State& state) {
    for (auto _ : state) {
        ElementsReading reading = ReadElementSets(CatalogueText());
        benchmark::DoNotOptimize(reading);
        if (reading.sets.size() != Objects) {
            state.SkipWithError("the catalogue was refused");
        }
    }
}
BENCHMARK(BM_Read500ElementSets)->Unit(benchmark::kMillisecond);

void BM_Read500Omm(benchmark::State& state) {
    // The format arrives as the benchmark's integer argument. It selects the text and the label;
    // the reader is passed the text alone.
    const auto format = static_cast<ElementsFormat>(state.range(0));
    const std::string text = Omm(format);
    state.SetLabel(format == ElementsFormat::OmmJson ? "JSON" : format == ElementsFormat::OmmXml ? "XML" : "CSV");
    for (auto _ : state) {
        ElementsReading reading = ReadElementSets(text);
        benchmark::DoNotOptimize(reading);
        if (reading.sets.size() != Objects) {
            state.SkipWithError("the catalogue was refused");
        }
    }
}
BENCHMARK(BM_Read500Omm)
    ->Arg(static_cast<int>(ElementsFormat::OmmJson))
    ->Arg(static_cast<int>(ElementsFormat::OmmXml))
    ->Arg(static_cast<int>(ElementsFormat::OmmCsv))
    ->Unit(benchmark::kMillisecond);

void BM_Propagate500OverADay(benchmark::State& state) {
    // Counted in days from 1970-01-01: 20454 to the start of 2026 and 349 more to 16 December.
    const double midnight = 20803.0; // 2026-12-16
    for (auto _ : state) {
        double sum = 0.0;
        for (const ElementSet& set : Sets()) {
            // Made inside the timed loop, so setting up the model for each set is part of the
            // figure.
            Sgp4 model(set.elements);
            // Runs to 144 inclusive, so both midnights count: 72,500 positions in one iteration.
            // The epoch lies at 11:12 of this day, so times before and after it are both covered.
            for (int k = 0; k <= 144; ++k) {
                const auto position = model.PropagateAt(midnight + k / 144.0);
                // A time without a position adds 0. The sum gives the compiler a result it has to
                // keep, and with it the propagation.
                sum += position ? position->positionKm[0] : 0.0;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Propagate500OverADay)->Unit(benchmark::kMillisecond);

void BM_Assess500FromASite(benchmark::State& state) {
    for (auto _ : state) {
        auto objects = GeostationaryObjects(Sets(), CalendarDate{2026, 12, 16}, ObserverSite{52.1, 29.35}, 1.99);
        benchmark::DoNotOptimize(objects);
        // The objects are spread right round the orbit, so some are hidden from the site by the
        // Earth; the check expects those in the result too.
        if (objects.size() != Objects) {
            state.SkipWithError("objects were left out");
        }
    }
}
BENCHMARK(BM_Assess500FromASite)->Unit(benchmark::kMillisecond);

} // namespace

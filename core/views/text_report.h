// The text report (--report): what an installer reads off the windows, as
// plain lines in the windows' reading order. Made from the sessions alone, so
// the desktop and the page give the same text for the same state.
#pragma once

#include "base/message_recorder.h"

#include <string>
#include <vector>

class AlignmentSession;
class ErrorSession;
class MainSession;
struct FieldSheet;

// The error window's own words that no control of its session holds: its
// caption and the title of the frame around the plot's colours, in the
// language in use.
struct ErrorWindowCaptions {
    std::string title;
    std::string zonesTitle;
};

// Which sections the report has beside the main window's: the error window's
// (when `errors` is given), the field sheet's and the sun's (when `sheet` is),
// the alignment assistant's advice (whenever it has some).
struct TextReportParts {
    const ErrorSession* errors = nullptr;
    ErrorWindowCaptions errorCaptions;
    const FieldSheet* sheet = nullptr;
};

// The sections one after another, a blank line between them, then the
// messages the run raised ("caption: text"); every line ends in a newline.
// The main window's section: its inputs, the cone angle and declination, the
// axis, the angles, the horizon warnings shown, and the three satellites'
// rotation, elevation and azimuth. The error window's: its caption, the step,
// the zone thresholds, the four installation errors, the deviations at the
// reference satellites, and which of the two was worked out from the other.
// The sheet's: its lines without the assistant's rounds (the advice follows
// in a section of its own).
std::string TextReport(const MainSession& main, const AlignmentSession& alignment, const TextReportParts& parts,
                       const std::vector<RecordedMessage>& messages);

// A caption for a report line: blanks squeezed, and a closing remark in
// brackets left out when it is longer than the caption itself (advice, not a
// name).
std::string ShortCaption(const std::string& caption);

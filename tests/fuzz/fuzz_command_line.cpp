// Fuzz target: arbitrary command lines into the main window's real
// ApplyCommandLine (core/startup/command_line.h), on the offscreen platform.
//
// The input's bytes, split at line breaks, are the parameters (at most 64;
// the program's path comes first). One window serves every input: before
// each, the window is put back, through its own handlers, into the state a
// start without parameters leaves, and that is checked against a fresh
// window's state (a window that cannot be put back is replaced by a new one).
//
// After ApplyCommandLine:
//  - every parameter was applied wholly or ignored as designed: the seven
//    up-downs stand where an independent reading of the parameters, one after
//    another, puts them (keys s1= s2= s3= b= l= lat= lon= with the letter in
//    either case only; lat= and lon= in plain decimal degrees, to the nearest
//    minute; blanks around a value left out; a satellite value in tenths,
//    bounded to the list's range; a site value in degrees and minutes,
//    bounded, with the minutes rules of the site controls), and nothing else
//    moved: the edits, the lists' rows and the model follow those positions
//    exactly;
//  - the model is consistent: SitePos is the point of the site, SatPos the
//    points of the longitudes, SatDir their differences, and the axis and
//    cone are those of the geometry (the polar axis on the equator, an
//    independent solve otherwise, where one succeeds);
//  - no message box but the solver's designed one; no "nan" or "inf" in any
//    text; every up-down within its range;
//  - running the recalculation chain once more changes nothing shown.
#include "fuzz_support.h"

#include "core/engines/arc_scan.h"
#include "core/engines/catalogue.h"
#include "core/startup/command_line.h"
#include "main_window/helvarin.h"
#include "main_window/satellite_list.h"
#include "platform/combo_events.h"
#include "platform/command_line.h"
#include "base/message_recorder.h"
#include "base/number_text.h"
#include "platform/up_down.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t MaxParameters = 64;
const std::string SolverMessage = "Невозможно произвести вычисления матрицы - указаны калинеарные вектора";

// The seven stepped inputs, in this order everywhere below.
const char* const UpDownNames[7] = {"UpDown1",
                                    "UpDown2",
                                    "UpDown3",
                                    "UpDownBreadthPlaceGradus",
                                    "UpDownBreadthPlaceMinut",
                                    "UpDownLongitudePlaceGradus",
                                    "UpDownLongitudePlaceMinut"};
const int StartPositions[7] = {800, 282, -300, 52, 6, 29, 21};
const char* const SatelliteEdits[3] = {"Edit1", "Edit2", "Edit3"};
const char* const SatelliteLists[3] = {"ComboBox1", "ComboBox2", "ComboBox3"};
const char* const SiteEdits[4] = {"EditBreadthPlaceGradus", "EditBreadthPlaceMinut",
                                  "EditLongitudePlaceGradus", "EditLongitudePlaceMinut"};

TForm1* form = nullptr;
std::string freshState;
std::string freshSatelliteTexts[3];

template <typename T> T* Child(const char* name) {
    T* child = form->findChild<T*>(QString::fromLatin1(name));
    Require(child != nullptr, std::string("no control ") + name);
    return child;
}

TUpDown* UpDown(int i) {
    return Child<TUpDown>(UpDownNames[i]);
}

std::string Hex(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}

std::string Hex(const Vector3& v) {
    return Hex(v.x) + " " + Hex(v.y) + " " + Hex(v.z);
}

// Everything the window shows and holds, one line per item.
std::string State() {
    std::string s;
    for (const QLineEdit* e : form->findChildren<QLineEdit*>())
        s += "edit " + e->objectName().toStdString() + "=" + e->text().toStdString() + "\n";
    for (const QLabel* l : form->findChildren<QLabel*>())
        s += "label " + l->objectName().toStdString() + "=" + l->text().toStdString() +
             (l->isHidden() ? " (hidden)\n" : "\n");
    for (const QPlainTextEdit* m : form->findChildren<QPlainTextEdit*>())
        s += "memo " + m->objectName().toStdString() + "=" + m->toPlainText().toStdString() + "\n";
    for (const QComboBox* c : form->findChildren<QComboBox*>())
        s += "list " + c->objectName().toStdString() + "=" + std::to_string(c->currentIndex()) + " " +
             c->currentText().toStdString() + "\n";
    for (const TUpDown* u : form->findChildren<TUpDown*>())
        s += "up-down " + u->objectName().toStdString() + "=" + std::to_string(u->StoredPosition()) + " in " +
             std::to_string(u->Min()) + ".." + std::to_string(u->Max()) + "\n";
    s += "ConeAngle " + Hex(form->Session().ConeAngle) + "\nAxisDir " + Hex(form->Session().AxisDir) +
         "\nSite " + Hex(form->Session().SiteLatitude) + " " + Hex(form->Session().SiteLongitude) + " " +
         Hex(form->Session().SitePos) + "\n";
    for (int i = 0; i < 3; ++i)
        s += "Sat " + Hex(form->Session().SatLongitude[i]) + " " + Hex(form->Session().SatPos[i]) + " " +
             Hex(form->Session().SatDir[i]) + "\n";
    return s;
}

// The first line in which two states differ.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const std::size_t start = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
    // Appended piece by piece: GCC 12's optimiser takes a C string put in
    // front of a temporary string for an overlapping copy (-Wrestrict).
    std::string shown = "\"";
    shown += a.substr(start, a.find('\n', i) - start) + "\" against \"";
    shown += b.substr(start, b.find('\n', i) - start) + "\"";
    return shown;
}

void MakeWindow() {
    delete form;
    SetCommandLine(std::vector<std::string>{"helvarin"});
    form = new TForm1;
    form->show();
}

// Back to the state of a start without parameters, through the handlers.
bool PutBack() {
    for (int i : {3, 5}) {
        UpDown(i)->SetPosition(StartPositions[i]);
        UpDown(i + 1)->SetPosition(StartPositions[i + 1]);
    }
    form->UpDownBreadthPlaceMouseUp();
    form->UpDownLongitudePlaceMouseUp();
    for (int i = 0; i < 3; ++i)
        UpDown(i)->SetPosition(StartPositions[i]);
    form->UpDown1Click();
    form->UpDown2Click();
    form->UpDown3Click();
    for (int i = 0; i < 3; ++i)
        Child<QLineEdit>(SatelliteEdits[i])->setText(QString::fromStdString(freshSatelliteTexts[i]));
    return State() == freshState;
}

// ---------------------------------------------------------------------------
// The independent reading of the parameters.

struct Expected {
    int position[7];
    // False when a parameter is of a form this reading does not follow (a
    // satellite typed as its edit takes it, sat1=; decimal degrees written
    // otherwise than plainly): the positions are then not compared, the
    // model's own consistency still is.
    bool followed = true;
};

std::optional<int> ToInt(const std::string& text) {
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

bool HasKey(const std::string& p, char lower, char digit) {
    const char upper = static_cast<char>(lower - 'a' + 'A');
    if (digit == 0)
        return p.size() >= 2 && (p[0] == lower || p[0] == upper) && p[1] == '=';
    return p.size() >= 3 && (p[0] == lower || p[0] == upper) && p[1] == digit && p[2] == '=';
}

// The separator's index, npos without one; false when both a comma and a point appear.
bool Separator(const std::string& p, std::size_t& at) {
    const std::size_t comma = p.find(','), point = p.find('.');
    if (comma != std::string::npos && point != std::string::npos)
        return false;
    at = comma != std::string::npos ? comma : point;
    return true;
}

void ApplySatellite(const std::string& p, int group, Expected& e) {
    std::size_t s = 0;
    if (!Separator(p, s))
        return;
    long long tenths = 0;
    if (s == std::string::npos) {
        const std::optional<int> whole = ToInt(p.substr(3, 8));
        if (!whole)
            return;
        tenths = *whole * 10LL;
    } else {
        const std::optional<int> whole = ToInt(p.substr(3, s - 3));
        const std::optional<int> digit = ToInt(p.substr(s + 1, 1));
        if (!whole || !digit)
            return;
        tenths = p[3] == '-' ? *whole * 10LL - *digit : *whole * 10LL + *digit;
    }
    e.position[group] = static_cast<int>(std::clamp<long long>(tenths, -1800, 1800));
}

void ApplySite(const std::string& p, bool latitude, Expected& e) {
    std::size_t s = 0;
    if (!Separator(p, s))
        return;
    std::optional<int> degrees, minutes = 0;
    if (s == std::string::npos) {
        degrees = ToInt(p.substr(2, 8));
    } else {
        degrees = ToInt(p.substr(2, s - 2));
        // Two digits of minutes, after the sign they may carry.
        const bool signedMinutes = p.compare(s + 1, 1, "-") == 0;
        minutes = ToInt(p.substr(s + 1, signedMinutes ? 3 : 2));
    }
    if (!degrees || !minutes)
        return;
    // A minus before zero degrees is the west or the south, on the minutes.
    if (*degrees == 0 && p[2] == '-' && *minutes > 0)
        minutes = -*minutes;
    const int limit = latitude ? 90 : 180;
    const int d = std::clamp(*degrees, -limit, limit);
    // No minutes at a pole or at 180; below one degree they carry the sign.
    int m = 0;
    if (d == 0)
        m = std::clamp(*minutes, -59, 59);
    else if (d != limit && d != -limit)
        m = std::clamp(*minutes, 0, 59);
    const int first = latitude ? 3 : 5;
    e.position[first] = d;
    e.position[first + 1] = m;
}

// The parameter without the blanks (spaces, tabs) around its value, which
// is read from `from` on.
std::string Unpadded(const std::string& p, std::size_t from) {
    const std::size_t first = p.find_first_not_of(" \t", from);
    if (first == std::string::npos)
        return p.substr(0, from);
    const std::size_t last = p.find_last_not_of(" \t");
    return p.substr(0, from) + p.substr(first, last + 1 - first);
}

// A longitude's value with its hemisphere's letter after the number or
// before it (E W В З in either case, blanks and a degree sign beside it)
// rewritten as the signed value it stands for: "s1=0.8W" is "s1=-0.8". A
// letter beside a signed number, or one that is no hemisphere, leaves no
// number to read; any other value is left as it is.
std::string SignedByLetter(const std::string& p, std::size_t from) {
    const std::string value = p.substr(from);
    static const std::string east[] = {"E", "e", "В", "в"};
    static const std::string west[] = {"W", "w", "З", "з"};
    const auto trimmed = [](std::string t) {
        while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
            t.erase(0, 1);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
            t.pop_back();
        if (t.size() >= 2 && t.compare(t.size() - 2, 2, "°") == 0)
            t.erase(t.size() - 2);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
            t.pop_back();
        return t;
    };
    const auto plain = [](const std::string& t) {
        std::size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
        int digits = 0, separators = 0;
        for (; i < t.size(); ++i) {
            if (t[i] >= '0' && t[i] <= '9')
                ++digits;
            else if (t[i] == '.' || t[i] == ',')
                ++separators;
            else
                return false;
        }
        return digits > 0 && separators <= 1;
    };
    std::string letter, rest;
    const auto isLetter = [](const std::string& t) {
        return t.size() == 1 ? std::isalpha(static_cast<unsigned char>(t[0])) != 0
                             : (static_cast<unsigned char>(t[0]) & 0xFE) == 0xD0;
    };
    for (const std::size_t length : {std::size_t{1}, std::size_t{2}}) {
        if (value.size() > length && isLetter(value.substr(value.size() - length)) &&
            (length == 1 || (static_cast<unsigned char>(value[value.size() - 1]) & 0xC0) == 0x80)) {
            letter = value.substr(value.size() - length);
            rest = value.substr(0, value.size() - length);
            break;
        }
        if (value.size() > length && isLetter(value.substr(0, length))) {
            letter = value.substr(0, length);
            rest = value.substr(length);
            break;
        }
    }
    rest = trimmed(rest);
    if (letter.empty() || !plain(rest))
        return p;
    const bool isEast = std::find(std::begin(east), std::end(east), letter) != std::end(east);
    const bool isWest = std::find(std::begin(west), std::end(west), letter) != std::end(west);
    if ((!isEast && !isWest) || rest[0] == '-' || rest[0] == '+')
        return p.substr(0, from) + "x";
    return p.substr(0, from) + (isWest ? "-" : "") + rest;
}

// A plain decimal number, either separator: an optional sign, digits, and
// digits after one separator; nothing else (no blanks, exponents, letters).
std::optional<double> PlainDecimal(const std::string& text) {
    std::string number = text;
    const std::size_t from = !number.empty() && (number[0] == '-' || number[0] == '+') ? 1 : 0;
    int separators = 0;
    std::size_t digits = 0;
    for (std::size_t i = from; i < number.size(); ++i) {
        if (number[i] == ',' || number[i] == '.') {
            number[i] = '.';
            ++separators;
        } else if (number[i] >= '0' && number[i] <= '9') {
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || digits > 15 || separators > 1 || number.back() == '.' || number[from] == '.')
        return std::nullopt;
    double value = 0.0;
    const char* first = number.data() + (number[0] == '+' ? 1 : 0);
    if (std::from_chars(first, number.data() + number.size(), value).ec != std::errc())
        return std::nullopt;
    return value;
}

// lat=48.1374, lon=-0,8: decimal degrees within the angle's range, to the
// nearest minute; a minus on less than one degree goes on the minutes.
void ApplyDecimalSite(const std::string& value, bool latitude, Expected& e) {
    const std::optional<double> degrees = PlainDecimal(value);
    if (!degrees) {
        e.followed = false;
        return;
    }
    if (std::fabs(*degrees) > (latitude ? 90.0 : 180.0))
        return; // refused with the range
    const long long minutesInAll = std::llround(std::fabs(*degrees) * 60.0);
    int d = static_cast<int>(minutesInAll / 60);
    int m = static_cast<int>(minutesInAll % 60);
    if (*degrees < 0) {
        if (d != 0)
            d = -d;
        else
            m = -m;
    }
    const int first = latitude ? 3 : 5;
    e.position[first] = d;
    e.position[first + 1] = m;
}

bool HasWordKey(const std::string& p, const char* key) {
    const std::size_t length = std::strlen(key);
    if (p.size() < length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (std::tolower(static_cast<unsigned char>(p[i])) != key[i])
            return false;
    }
    return true;
}

Expected Read(const std::vector<std::string>& parameters) {
    Expected e{};
    std::copy(std::begin(StartPositions), std::end(StartPositions), e.position);
    for (const std::string& p : parameters) {
        if (HasKey(p, 's', '1'))
            ApplySatellite(SignedByLetter(Unpadded(p, 3), 3), 0, e);
        else if (HasKey(p, 's', '2'))
            ApplySatellite(SignedByLetter(Unpadded(p, 3), 3), 1, e);
        else if (HasKey(p, 's', '3'))
            ApplySatellite(SignedByLetter(Unpadded(p, 3), 3), 2, e);
        else if (HasKey(p, 'b', 0))
            ApplySite(Unpadded(p, 2), true, e);
        else if (HasKey(p, 'l', 0))
            ApplySite(SignedByLetter(Unpadded(p, 2), 2), false, e);
        else if (HasWordKey(p, "lat="))
            ApplyDecimalSite(p.substr(4), true, e);
        else if (HasWordKey(p, "lon="))
            ApplyDecimalSite(SignedByLetter(p, 4).substr(4), false, e);
        else if (HasWordKey(p, "sat1=") || HasWordKey(p, "sat2=") || HasWordKey(p, "sat3="))
            e.followed = false;
    }
    return e;
}

// The first catalogue row at `tenths`, or -1.
int RowAt(int tenths) {
    const auto& rows = SatelliteCatalogue();
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (std::lround(rows[r].longitude * 10.0) == tenths)
            return static_cast<int>(r);
    return -1;
}

double Joined(int degrees, int minutes) {
    return DegToRad(degrees < 0 ? degrees - minutes / 60.0 : degrees + minutes / 60.0);
}

bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// ---------------------------------------------------------------------------
// The checks.

void CheckPositions(const Expected& e, const std::string& line) {
    for (int i = 0; i < 7; ++i) {
        const int got = UpDown(i)->StoredPosition();
        Require(got == e.position[i], std::string(UpDownNames[i]) + " at " + std::to_string(got) +
                                          ", expected " + std::to_string(e.position[i]) + " after:" + line);
    }
}

void CheckSatellites(const Expected& e, const std::string& line) {
    for (int k = 0; k < 3; ++k) {
        const double longitude = e.position[k] / 10.0;
        Require(form->Session().SatLongitude[k] == longitude, "SatLongitude[" + std::to_string(k) + "] " +
                                                                  Show(form->Session().SatLongitude[k]) +
                                                                  " after:" + line);
        Require(Same(form->Session().SatPos[k], OrbitPoint(longitude)),
                "SatPos is not the satellite's point");
        const std::string text = Child<QLineEdit>(SatelliteEdits[k])->text().toStdString();
        double shown = 0.0;
        try {
            shown = StrToFloat(text);
        } catch (const EConvertError&) {
            Broken(std::string(SatelliteEdits[k]) + " shows no number: " + text);
        }
        Require(shown == longitude, std::string(SatelliteEdits[k]) + " shows " + text + " after:" + line);
        const QComboBox* list = Child<QComboBox>(SatelliteLists[k]);
        const int row = RowAt(e.position[k]);
        Require(ComboItemIndex(list) == row, std::string(SatelliteLists[k]) + " on row " +
                                                 std::to_string(ComboItemIndex(list)) + ", expected " +
                                                 std::to_string(row) + " after:" + line);
        Require(row >= 0 || list->currentText().isEmpty(), "a list without a row shows a text");
    }
}

void CheckSite(const Expected& e, const std::string& line) {
    Require(form->Session().SiteLatitude == Joined(e.position[3], e.position[4]),
            "SiteLatitude after:" + line);
    Require(form->Session().SiteLongitude == Joined(e.position[5], e.position[6]),
            "SiteLongitude after:" + line);
    Require(
        Same(form->Session().SitePos, SitePoint(form->Session().SiteLatitude, form->Session().SiteLongitude)),
        "SitePos is not the site");
    for (int i = 0; i < 4; ++i) {
        const std::string text = Child<QLineEdit>(SiteEdits[i])->text().toStdString();
        Require(text == std::to_string(e.position[3 + i]), std::string(SiteEdits[i]) + " shows " + text);
    }
    for (int i : {3, 5}) {
        const int degrees = e.position[i];
        const int limit = i == 3 ? 90 : 180;
        if (degrees != limit && degrees != -limit)
            Require(UpDown(i + 1)->Min() == (degrees == 0 ? -59 : 0), "minutes range after:" + line);
    }
}

void CheckAxis(const std::string& line) {
    for (int k = 0; k < 3; ++k) {
        const Vector3 d{form->Session().SatPos[k].x - form->Session().SitePos.x,
                        form->Session().SatPos[k].y - form->Session().SitePos.y,
                        form->Session().SatPos[k].z - form->Session().SitePos.z};
        Require(Same(form->Session().SatDir[k], d), "SatDir is not SatPos - SitePos");
    }
    const Vector3* dir = form->Session().SatDir;
    if (Same(dir[0], dir[1]) || Same(dir[0], dir[2]) || Same(dir[1], dir[2]))
        return; // no solve: the axis of an earlier geometry stays
    if (form->Session().SitePos.z == 0.0) {
        Require(Same(form->Session().AxisDir, PolarAxis) && form->Session().ConeAngle == HalfPiApprox,
                "equator axis after:" + line);
        return;
    }
    RecordingMessageHook quiet;
    double cone = 0.0;
    Vector3 axis;
    if (OsFinding(dir[0], dir[1], dir[2], cone, axis) == 1 && std::isfinite(cone) && std::isfinite(axis.x) &&
        std::isfinite(axis.y) && std::isfinite(axis.z))
        Require(form->Session().ConeAngle == cone && Same(form->Session().AxisDir, axis),
                "axis of another geometry after:" + line);
}

void CheckShown(const std::string& state) {
    Require(!ShowsNonFinite(state), "a non-finite number shown:\n" + state);
    for (const TUpDown* u : form->findChildren<TUpDown*>())
        Require(u->StoredPosition() >= std::min(u->Min(), u->Max()) &&
                    u->StoredPosition() <= std::max(u->Min(), u->Max()),
                u->objectName().toStdString() + " outside its range");
}

void CheckMessages(const RecordingMessageHook& messages, const std::string& line) {
    for (const RecordedMessage& m : messages.Messages())
        Require(m.text == SolverMessage, "message box \"" + m.text + "\" after:" + line);
}

std::vector<std::string> Parameters(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parameters;
    if (size == 0)
        return parameters;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= bytes.size() && parameters.size() < MaxParameters) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        parameters.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return parameters;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_command_line";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives as long as the process
    SetDecimalSeparator(',');
    MakeWindow();
    freshState = State();
    for (int i = 0; i < 3; ++i)
        freshSatelliteTexts[i] = Child<QLineEdit>(SatelliteEdits[i])->text().toStdString();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!PutBack()) {
        MakeWindow();
        Require(State() == freshState, "a new window differs from the first");
    }
    const std::vector<std::string> parameters = Parameters(data, size);
    std::string line;
    for (const std::string& p : parameters)
        line += " [" + p + "]";

    std::vector<std::string> arguments{"helvarin"};
    arguments.insert(arguments.end(), parameters.begin(), parameters.end());
    SetCommandLine(arguments);
    RecordingMessageHook messages;
    // The presets applied as the window applies them at its start.
    ApplyCommandLine(form->Session(), arguments);
    form->ShowSession();
    CheckMessages(messages, line);

    const Expected expected = Read(parameters);
    if (expected.followed) {
        CheckPositions(expected, line);
        CheckSatellites(expected, line);
        CheckSite(expected, line);
    }
    CheckAxis(line);
    const std::string state = State();
    CheckShown(state);

    form->Session().RecalculateAxis();
    form->ShowSession();
    CheckMessages(messages, line);
    const std::string again = State();
    std::string changed = "the chain run again changed ";
    changed += FirstDifference(state, again) + " after:" + line;
    Require(again == state, changed);
    return 0;
}

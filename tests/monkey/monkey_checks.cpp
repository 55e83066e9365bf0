// The checks of the monkey test: the designed relations between each
// window's model and its controls, worked out here from the model fields and
// the controls' texts rather than through the windows' own helpers.
#include "monkey_checks.h"

#include "core/engines/arc_scan.h"
#include "core/engines/catalogue.h"
#include "error_window/faindeor.h"
#include "main_window/helvarin.h"
#include "monkey_windows.h"
#include "platform/combo_events.h"
#include "platform/input_mark.h"
#include "base/number_text.h"
#include "platform/up_down.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Each public check reads a window or the recorded messages and returns a list of violation texts,
// empty when all its relations hold; the helpers append to the same list, so one pass can report
// several failures. CheckMainWindow hands the two site angles to CheckSitePair and the three
// satellites to CheckSatelliteGroup, then judges the axis and cone itself. CheckErrorWindow also
// needs the main window, because the two must agree while both are in use. CheckMessages compares
// message texts literally, so a reworded message in the program has to be changed here too.
const char* const SolverError = "Невозможно произвести вычисления матрицы - указаны калинеарные вектора";
const char* const NotANumber = "Число введено неверно: введена буква или перепутана точка и запятая.";
const char* const StepRange = "Число должно быть больше 0 и меньше 10";
// NotANumber stands here as well as in the step box's rule, since both kinds of input can be
// refused with the same text.
const char* const ThresholdMessages[] = {
    NotANumber, "Введите положительное число.",
    "Для дальнейшего увеличения зеленой зоны сначала увеличьте розовую зону.",
    "Для дальнейшего увеличения розовой зоны сначала уменьшите зеленую зону."};
const char* const FitMessages[] = {
    "Невозможно подобрать ось: направления на три спутника лежат в одной плоскости.",
    "Невозможно подобрать ось по отклонениям от реперных спутников."};

// Texts and longitudes are parallel arrays indexed by satellite group. Together they let an
// untouched edit keep its comma even when the decimal separator is a point.
const char* const DesignedEditTexts[3] = {"80,0", "28,2", "-30,0"};
const double DesignedLongitudes[3] = {80.0, 28.2, -30.0};

// Seventeen significant digits tell any two different doubles apart, so a report of an exact
// mismatch never shows two equal numbers. The longest result, with sign, point and exponent, is 24
// characters and fits the buffer.
std::string Show(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

std::string Show(const Vector3& v) {
    std::string text = "("; // appended, not prefixed: GCC 12's false -Wrestrict
    text += Show(v.x) + ", " + Show(v.y) + ", " + Show(v.z) + ")";
    return text;
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Equality is exact on purpose of the rule: the model must hold the very result of the same
// computation. A NaN component equals nothing, so it also counts as a difference.
bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

Vector3 Minus(const Vector3& a, const Vector3& b) {
    return Vector3{a.x - b.x, a.y - b.y, a.z - b.z};
}

// A text that fails to convert becomes an empty optional, which callers can tell from a real zero.
std::optional<double> Number(const QString& text) {
    try {
        return StrToFloat(text.toStdString());
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// A satellite edit reads a point and a comma alike as the decimal separator,
// and the hemisphere's letter before or after an unsigned number as its sign.
std::optional<double> LongitudeNumber(QString text) {
    // Both Latin and Cyrillic hemisphere letters are accepted. The pattern has no place for a
    // minus sign, so a signed number does not match and goes on to the plain conversion with its
    // own sign.
    static const QRegularExpression lettered(
        QStringLiteral("^\\s*([EeWwВвЗз]?)\\s*([0-9]*[.,]?[0-9]*)\\s*°?\\s*([EeWwВвЗз]?)\\s*$"));
    double sign = 1.0;
    // Exactly one of the two letters must be present; with none or both, the text stays as it is.
    // Joining the captures then yields that single letter: "28,2 W" gives sign -1 and text "28,2",
    // hence -28.2.
    if (const QRegularExpressionMatch match = lettered.match(text);
        match.hasMatch() && match.captured(1).isEmpty() != match.captured(3).isEmpty()) {
        sign = QStringLiteral("WwЗз").contains(match.captured(1) + match.captured(3)) ? -1.0 : 1.0;
        text = match.captured(2);
    }
    // Whichever separator is not the current one is replaced, so with a comma in force "28.2" is
    // read as "28,2".
    text.replace(QLatin1Char(DecimalSeparator() == ',' ? '.' : ','), QLatin1Char(DecimalSeparator()));
    const std::optional<double> value = Number(text);
    return value ? std::optional<double>(sign * *value) : std::nullopt;
}

// This is a substring search in any letter case, so it finds a bad value inside a longer caption,
// and equally a word such as "Info".
bool ShowsNonFinite(const QString& text) {
    return text.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

// The designed degrees-and-minutes rule: a negative D carries the sign.
double Joined(int degrees, int minutes) {
    // For -30 and 15 this gives -30.25 degrees. At 0 degrees the minutes are added with their own
    // sign, so 0 and -15 give -0.25.
    return DegToRad(degrees < 0 ? degrees - minutes / 60.0 : degrees + minutes / 60.0);
}

// The up-down's reading of its edit: a whole decimal number within its range.
std::optional<int> ReadsAsPosition(const QString& text, const TUpDown& upDown) {
    const std::string s = text.toStdString();
    // Texts with hexadecimal marks are turned away before StrToInt sees them, because only decimal
    // digits count as a position.
    if (s.find_first_of("$xX") != std::string::npos)
        return std::nullopt;
    try {
        const int value = StrToInt(s);
        // The bounds are sorted first, since an up-down may have a Min greater than its Max.
        if (value < std::min(upDown.Min(), upDown.Max()) || value > std::max(upDown.Min(), upDown.Max()))
            return std::nullopt;
        return value;
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// Tenths of a degree as a list matches a longitude: truncated, and one up
// from strictly above the half (so negative longitudes truncate).
std::optional<long long> MatchingTenths(double longitude) {
    const double tenfold = 10.0 * longitude;
    // Written as a negation so that NaN is refused too. The limit also keeps the cast to long long
    // within range.
    if (!(std::fabs(tenfold) < 1e9))
        return std::nullopt;
    const auto t = static_cast<long long>(tenfold);
    // 80.06 gives 800.6, truncated to 800 with 0.6 left over, hence 801. For -30.06 the remainder
    // is -0.6, so the result stays -300; an exact half also stays down.
    return tenfold - static_cast<double>(t) > 0.5 ? t + 1 : t;
}

bool CatalogueHas(double longitude) {
    for (const CatalogueRow& row : SatelliteCatalogue())
        if (MatchingTenths(row.longitude) == MatchingTenths(longitude))
            return true;
    return false;
}

void CheckSitePair(const TForm1& form, const char* degreesName, const char* minutesName, const char* editName,
                   const char* minutesEditName, int limit, double angle, Violations& out) {
    const auto* degrees = ControlOf<TUpDown>(form, degreesName);
    const auto* minutes = ControlOf<TUpDown>(form, minutesName);
    const int d = degrees->StoredPosition(), m = minutes->StoredPosition();
    // The comparison is exact, so the model's angle must come from the same arithmetic as Joined,
    // in the same order.
    if (angle != Joined(d, m))
        out.push_back(std::string(degreesName) + " " + std::to_string(d) + "°" + std::to_string(m) +
                      "' but the model holds " + Show(angle));
    // At the limit in either direction the minutes must be zero, otherwise the angle would pass
    // the pole or the 180° meridian: 90°30' is no latitude.
    if ((d == limit || d == -limit) && m != 0)
        out.push_back(std::string(minutesName) + " " + std::to_string(m) + " beyond " + std::to_string(d) +
                      "°");
    // Only at 0 degrees may the minutes go down to -59, because there they alone can carry the
    // sign. At the limit the range is left unchecked.
    if (d != limit && d != -limit && minutes->Min() != (d == 0 ? -59 : 0))
        out.push_back(std::string(minutesName) + " from " + std::to_string(minutes->Min()) + " at " +
                      std::to_string(d) + "°");
    // An edit may hold a number still being typed, so it is compared with its up-down only when
    // its text reads as a position in range.
    for (const auto& [upDown, name] : {std::pair{degrees, editName}, std::pair{minutes, minutesEditName}}) {
        const QString text = ControlOf<QLineEdit>(form, name)->text();
        const std::optional<int> read = ReadsAsPosition(text, *upDown);
        if (read && *read != upDown->StoredPosition())
            out.push_back(std::string(name) + " shows " + text.toStdString() + ", its up-down stands at " +
                          std::to_string(upDown->StoredPosition()));
    }
}

void CheckSatelliteGroup(const TForm1& form, int k, bool typedInList, Violations& out) {
    const std::string n = std::to_string(k + 1);
    const double longitude = form.Session().SatLongitude[k];
    // Nothing further can be judged without a finite longitude, and the cast to int below would be
    // undefined for NaN.
    if (!std::isfinite(longitude)) {
        out.push_back("SatLongitude[" + std::to_string(k) + "] is " + Show(longitude));
        return;
    }
    // The position and the direction must both follow the longitude exactly; a stale vector left
    // by a changed longitude or site shows up here.
    if (!Same(form.Session().SatPos[k], OrbitPoint(longitude)))
        out.push_back("SatPos[" + std::to_string(k) + "] is not the point of " + Show(longitude));
    if (!Same(form.Session().SatDir[k], Minus(form.Session().SatPos[k], form.Session().SitePos)))
        out.push_back("SatDir[" + std::to_string(k) + "] is not SatPos - SitePos");
    // The arrow position truncates toward zero and stops at the ends of its scale, unlike the
    // list's matching: 28.27 puts the arrow at 282 but matches the list at 283.
    const int tenths = static_cast<int>(std::clamp(std::trunc(10.0 * longitude), -1800.0, 1800.0));
    const auto* upDown = ControlOf<TUpDown>(form, ("UpDown" + n).c_str());
    if (upDown->StoredPosition() != tenths)
        out.push_back("UpDown" + n + " at " + std::to_string(upDown->StoredPosition()) + " for longitude " +
                      Show(longitude));
    const auto* edit = ControlOf<QLineEdit>(form, ("Edit" + n).c_str());
    const QString text = edit->text();
    const std::optional<double> shown = LongitudeNumber(text);
    // Until the group's first change its edit shows the text of the form
    // description, written with a comma whatever the user's separator. A
    // text the longitude does not use (a number under way or beyond the
    // orbit's longitudes) is marked as such.
    const bool designedText = text == DesignedEditTexts[k] && longitude == DesignedLongitudes[k];
    // The relative part of the tolerance, about 0.0004 at 80 degrees, covers a text rounded to six
    // significant digits. The small constant keeps the comparison usable near zero.
    if (!text.isEmpty() && !designedText && !IsMarkedInvalid(*edit) &&
        (!shown || std::fabs(*shown - longitude) > 5e-6 * std::fabs(longitude) + 1e-9))
        out.push_back("Edit" + n + " shows \"" + text.toStdString() + "\" for longitude " + Show(longitude));
    // The reverse rule: a complete, usable longitude must not carry the mark. Zero and a text
    // ending in a separator are exempt, as they may be the beginning of a longer number.
    if (shown && std::fabs(*shown) <= 180.0 && *shown != 0.0 && !text.endsWith(QLatin1Char(',')) &&
        !text.endsWith(QLatin1Char('.')) && IsMarkedInvalid(*edit))
        out.push_back("Edit" + n + " marks the longitude \"" + text.toStdString() + "\"");
    const auto* list = ControlOf<QComboBox>(form, ("ComboBox" + n).c_str());
    // The row number doubles as an index into the catalogue, so the list must keep the catalogue's
    // order. Longitudes are matched in tenths, which lets any of several satellites at one
    // position be the selected row.
    const int row = ComboItemIndex(list);
    if (row >= 0 && MatchingTenths(SatelliteCatalogue()[static_cast<std::size_t>(row)].longitude) !=
                        MatchingTenths(longitude))
        out.push_back("ComboBox" + n + " on row " + std::to_string(row) + " for longitude " +
                      Show(longitude));
    // Without a row, the catalogue must have no satellite at this longitude and the list must be
    // blank. Text typed by the user suspends both demands.
    if (row < 0 && !typedInList && (CatalogueHas(longitude) || !list->currentText().isEmpty()))
        out.push_back("ComboBox" + n + " shows \"" + list->currentText().toStdString() +
                      "\", no row, for longitude " + Show(longitude));
}

} // namespace

Violations CheckShownTexts(const QWidget& window) {
    Violations out;
    auto check = [&out](const QObject* control, const QString& text) {
        if (ShowsNonFinite(text))
            out.push_back(control->objectName().toStdString() + " shows \"" + text.toStdString() + "\"");
    };
    // The title is checked separately because findChildren returns descendants only, not the
    // window itself. It does return hidden controls, so their texts are held to the same rule.
    check(&window, window.windowTitle());
    for (const QLabel* c : window.findChildren<QLabel*>())
        check(c, c->text());
    for (const QLineEdit* c : window.findChildren<QLineEdit*>())
        check(c, c->text());
    for (const QPlainTextEdit* c : window.findChildren<QPlainTextEdit*>())
        check(c, c->toPlainText());
    for (const QComboBox* c : window.findChildren<QComboBox*>())
        check(c, c->currentText());
    for (const QAbstractButton* c : window.findChildren<QAbstractButton*>())
        check(c, c->text());
    for (const QGroupBox* c : window.findChildren<QGroupBox*>())
        check(c, c->title());
    return out;
}

Violations CheckUpDownRanges(const QWidget& window) {
    Violations out;
    for (const TUpDown* u : window.findChildren<TUpDown*>()) {
        const int p = u->StoredPosition();
        // Both ends of the range are allowed, and the bounds are sorted as in ReadsAsPosition.
        if (p < std::min(u->Min(), u->Max()) || p > std::max(u->Min(), u->Max()))
            out.push_back(u->objectName().toStdString() + " at " + std::to_string(p) + " outside " +
                          std::to_string(u->Min()) + ".." + std::to_string(u->Max()));
    }
    return out;
}

// The flags are taken as a reference to an array of three, so an array of another length does not
// compile.
Violations CheckMainWindow(const TForm1& form, const bool (&typedInList)[3]) {
    Violations out;
    if (!Same(form.Session().SitePos, SitePoint(form.Session().SiteLatitude, form.Session().SiteLongitude)))
        out.push_back("SitePos " + Show(form.Session().SitePos) + " is not the point of the site");
    CheckSitePair(form, "UpDownBreadthPlaceGradus", "UpDownBreadthPlaceMinut", "EditBreadthPlaceGradus",
                  "EditBreadthPlaceMinut", 90, form.Session().SiteLatitude, out);
    CheckSitePair(form, "UpDownLongitudePlaceGradus", "UpDownLongitudePlaceMinut", "EditLongitudePlaceGradus",
                  "EditLongitudePlaceMinut", 180, form.Session().SiteLongitude, out);
    for (int k = 0; k < 3; ++k)
        CheckSatelliteGroup(form, k, typedInList[k], out);
    const double length = std::sqrt(form.Session().AxisDir.x * form.Session().AxisDir.x +
                                    form.Session().AxisDir.y * form.Session().AxisDir.y +
                                    form.Session().AxisDir.z * form.Session().AxisDir.z);
    // Finiteness is tested on its own because a NaN length would make the comparison with the
    // tolerance false and slip through.
    if (!Finite(form.Session().AxisDir) || std::fabs(length - 1.0) > 1e-9)
        out.push_back("AxisDir " + Show(form.Session().AxisDir));
    // The range is stated positively and then negated, so NaN fails it as well. The cone's angle
    // may reach a right angle but not exceed it beyond rounding.
    if (!(form.Session().ConeAngle >= 0.0 && form.Session().ConeAngle <= HalfPiApprox + 1e-9))
        out.push_back("ConeAngle " + Show(form.Session().ConeAngle));
    return out;
}

Violations CheckErrorWindow(const TForm2& form, const TForm1& main) {
    Violations out;
    const double fields[] = {form.Session().MastTilt,
                             form.Session().SliderStep,
                             form.Session().AxisElevationError,
                             form.Session().AxisAzimuthError,
                             form.Session().DeclinationError,
                             form.Session().GreenZoneCos,
                             form.Session().PinkZoneCos,
                             form.Session().ReferenceDeviation[0],
                             form.Session().ReferenceDeviation[1],
                             form.Session().ReferenceDeviation[2]};
    for (double f : fields)
        if (!std::isfinite(f))
            out.push_back("an error-window field is " + Show(f));
    if (!(form.Session().SliderStep > 0.0 && form.Session().SliderStep <= 10.0))
        out.push_back("SliderStep " + Show(form.Session().SliderStep));
    // The cosine falls as an angle grows, so the smaller green threshold has the larger cosine: 1°
    // gives 0.99985 and 2° gives 0.99939. Equal thresholds are allowed.
    if (!(form.Session().GreenZoneCos >= form.Session().PinkZoneCos))
        out.push_back("the green threshold (cos " + Show(form.Session().GreenZoneCos) +
                      ") lies beyond the pink one (cos " + Show(form.Session().PinkZoneCos) + ")");
    // These edits must read as numbers after every action; unlike Edit5 and Edit6 below, they get
    // no exemption for an empty text.
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "EditReper1", "EditReper2", "EditReper3"})
        if (!Number(ControlOf<QLineEdit>(form, name)->text()))
            out.push_back(std::string(name) + " shows \"" +
                          ControlOf<QLineEdit>(form, name)->text().toStdString() + "\"");
    for (const char* name : {"Edit5", "Edit6"}) {
        const QString text = ControlOf<QLineEdit>(form, name)->text();
        if (!text.isEmpty() && !Number(text))
            out.push_back(std::string(name) + " keeps \"" + text.toStdString() + "\"");
    }
    const bool open = form.isVisible();
    // The two states must be opposites, so equality is the failure either way, and the value of
    // open tells which message fits.
    if (main.isEnabled() == open)
        out.push_back(open ? "the main window takes input while the error window is open"
                           : "the main window stays disabled after the error window closed");
    // The error window works on its own copies of these values. They are compared only while it is
    // open, since once it is closed the main window can move on without it.
    if (open) {
        for (int i = 0; i < 3; ++i)
            if (form.Session().SatLongitude[i] != main.Session().SatLongitude[i])
                out.push_back("the error window's SatLongitude differs from the main window's");
        if (!Same(form.Session().SitePos, main.Session().SitePos) ||
            !Same(form.Session().AxisDir, main.Session().AxisDir))
            out.push_back("the error window's SitePos or AxisDir differs from the main window's");
    }
    return out;
}

Violations CheckMessages(const std::vector<RecordedMessage>& messages, MessageSource source) {
    Violations out;
    for (const RecordedMessage& m : messages) {
        const std::string& t = m.text;
        // The first text is matched by its beginning only, as rfind at position 0 does, so
        // whatever follows it is accepted. The fit messages must match whole.
        const bool solvers =
            t.rfind("Ищи ошибки в коде.", 0) == 0 || t == FitMessages[0] || t == FitMessages[1];
        // The search compares contents, not pointers, because one side of each comparison is a
        // std::string.
        const bool threshold = std::find(std::begin(ThresholdMessages), std::end(ThresholdMessages), t) !=
                               std::end(ThresholdMessages);
        // Refusal is the starting point: a Quiet action leaves this false, so any message box
        // after it is a violation.
        bool allowed = false;
        switch (source) {
        case MessageSource::MainWindow:
            allowed = t == SolverError;
            break;
        case MessageSource::ErrorRedraw:
            allowed = solvers;
            break;
        case MessageSource::StepBox:
            allowed = t == NotANumber || t == StepRange;
            break;
        case MessageSource::Thresholds:
            // A threshold action may be answered by a refusal of the number or by the solvers, so
            // both sets are allowed here, while a plain redraw gets only the solvers' messages.
            allowed = solvers || threshold;
            break;
        case MessageSource::Quiet:
            break;
        }
        if (!allowed)
            out.push_back("message box \"" + m.caption + "\": " + t);
    }
    return out;
}

// The alignment assistant's session: settings as typed, rounds, and their texts.
#include "core/sessions/alignment_session.h"

#include "base/number_text.h"
#include "base/text_catalogue.h"
#include "core/engines/catalogue.h"
#include "core/sessions/error_session.h"
#include "core/sessions/main_session.h"
#include "core/ground/typed_number.h"
#include "geometry/vector.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace {

constexpr double RadToDeg = 57.29577951308232;

// A number as the faces show it: fixed decimals in the language's separator.
std::string Fixed(double value, int decimals) {
    return FloatToStrF(value, ffFixed, 15, decimals);
}

// A number the user typed, as every typed number is read (either separator).
std::optional<double> Typed(const std::string& text) {
    // An empty result means that the text is no number; each setter decides which message that
    // earns.
    return ReadTypedNumber(text);
}

// The typed text kept as the user wrote it, but without the blanks around it.
std::string Trimmed(const std::string& text) {
    // Only spaces and tabs count as blanks. For " 1,2 " first is 1 and last is 3, so three
    // characters from position 1 remain. A text of blanks alone becomes empty, which SetRates and
    // SetArc read as not given.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The empty text for None is also what the setters return on success, so a caller can tell
// acceptance by an empty string. The limits are filled in from their constants, which keeps the
// numbers out of the translated sentences.
std::string ProblemText(SettingsProblem problem) {
    switch (problem) {
    case SettingsProblem::None:
        return {};
    case SettingsProblem::DishOutOfRange:
        return FillText(TrText("Alignment", "Диаметр зеркала должен быть числом метров от %1 до %2."),
                        {FloatToStr(SmallestDishM), FloatToStr(LargestDishM)});
    case SettingsProblem::UnknownBand:
        return TrText("Alignment", "Диапазон должен быть C, Ku, Ka или частотой в ГГц.");
    case SettingsProblem::FrequencyOutOfRange:
        return FillText(TrText("Alignment", "Частота должна быть от %1 до %2 ГГц."),
                        {FloatToStr(LowestFrequencyGHz), FloatToStr(HighestFrequencyGHz)});
    case SettingsProblem::LossOutOfRange:
        return FillText(TrText("Alignment", "Допустимые потери должны быть числом от %1 до %2 дБ."),
                        {FloatToStr(SmallestTargetLossDb), FloatToStr(LargestTargetLossDb)});
    case SettingsProblem::NegativeRate:
        return TrText("Alignment",
                      "Градусы на оборот должны быть числом не меньше 0 (0 или пусто: не известно).");
    case SettingsProblem::ArcEndNotLongitude:
        return TrText("Alignment", "Концы дуги должны быть долготами от -180 до 180 градусов.");
    case SettingsProblem::ArcNotEastward:
        return TrText("Alignment",
                      "Восточный конец дуги должен лежать восточнее западного, меньше чем в 180° от него.");
    }
    // Reached only by a value outside the listed cases; a problem added to the enum needs a case
    // above, or its refusal would read as success.
    return {};
}

// Exact equality, without a tolerance: the question is whether the same numbers came again, not
// whether they are close. A NaN component makes a vector differ even from itself.
bool SameVector(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Decides whether rounds belong to one series. Any difference in site, axis, cone angle or one of
// the three satellites makes Measure drop the earlier rounds, so a field added to the geometry
// that affects the assessment has to be compared here too.
bool SameGeometry(const AlignmentGeometry& a, const AlignmentGeometry& b) {
    if (!SameVector(a.sitePos, b.sitePos) || !SameVector(a.axisDir, b.axisDir) || a.coneAngle != b.coneAngle)
        return false;
    for (int i = 0; i < 3; ++i)
        if (a.satLongitude[i] != b.satLongitude[i] || !SameVector(a.satDir[i], b.satDir[i]))
            return false;
    return true;
}

// JSON has no spelling for infinity or NaN, and LargestSensitivity can return infinity.
Json NumberOrNull(double value) {
    return std::isfinite(value) ? Json(value) : Json();
}

// The largest move of a fitted error per 0.1° of measuring error; infinite
// when a probe finds no fit at all.
double LargestSensitivity(const AlignmentRound& round) {
    // Starting from 0 gives 0 for a table without rows. An infinite move wins every comparison,
    // while std::max keeps its first argument against a NaN and so passes over it.
    double largest = 0.0;
    for (const auto& row : round.sensitivityDeg)
        for (double move : row)
            largest = std::max(largest, std::fabs(move));
    return largest;
}

std::string LongitudeText(double longitudeDeg) {
    // Brings the longitude into -180 to 180, east positive: 350 becomes -10 and 190 becomes -170.
    const double east = std::remainder(longitudeDeg, 360.0);
    // The catalogue's own name for a satellite it lists there, its longitude
    // in brackets.
    for (const CatalogueRow& row : SatelliteCatalogue()) {
        // The tolerance absorbs the last bits of floating-point arithmetic; it is far below any
        // real distance between two satellites.
        if (std::fabs(row.longitude - east) < 1e-9) {
            const std::string text = row.text;
            // The row is split at its first double blank: in "ABC  13E" the gap is at 3, the name
            // is the first three characters, and the rest from position 5 goes into brackets, "ABC
            // (13E)". A text without a double blank is returned whole.
            const std::size_t gap = text.find("  ");
            return gap == std::string::npos ? text : text.substr(0, gap) + " (" + text.substr(gap + 2) + ")";
        }
    }
    // The words carry the hemisphere, so the number is shown without its sign; 0 counts as east.
    // For -10 the text is the western one with 10.0 in it.
    return FillText(east >= 0.0 ? TrText("Alignment", "%1° в.д.") : TrText("Alignment", "%1° з.д."),
                    {Fixed(std::fabs(east), 1)});
}

std::string TurnsText(double turns) {
    return FillText(TrText("Alignment", "%1 об."), {Fixed(turns, 1)});
}

std::string ErrorsText(const AlignmentRound& round) {
    // A dash, because zeros here would read as a mount without errors.
    if (!round.fitted)
        return "—";
    return Fixed(round.fittedDeg[0], 2) + " / " + Fixed(round.fittedDeg[1], 2) + " / " +
           Fixed(round.fittedDeg[2], 2);
}

std::string ActionsText(const AlignmentRound& round) {
    // The done flag outranks the list of actions, so a finished round never shows a correction in
    // the table.
    if (round.done)
        return TrText("Alignment", "Готово");
    std::string out;
    for (const AlignmentAction& action : round.actions) {
        if (!out.empty())
            out += "; ";
        out += InstructionText(action);
    }
    // Neither done nor any advice: the dash keeps the cell from being empty.
    return out.empty() ? "—" : out;
}

} // namespace

// --- the session ----------------------------------------------------------------------

AlignmentSession::AlignmentSession() {
    // The shown texts start from the default numbers, so the fields and the settings agree before
    // the first input. The setters keep them in step afterwards.
    texts_.dish = FloatToStr(settings_.dish.diameterM);
    texts_.loss = FloatToStr(settings_.targetLossDb);
    RoundsChanged(0);
}

// The argument is the index of the first row whose cached text is stale; rows before it are kept.
void AlignmentSession::RoundsChanged(std::size_t first) {
    // Counted across sessions, so that a session made anew never takes its
    // predecessor's number.
    static unsigned long versions = 0;
    // The number rises on every call, even if no cached row is cleared, so whoever remembers an
    // older number can see that something changed.
    roundsVersion_ = ++versions;
    // An empty row is the mark by which RoundRow knows that it has to build the text. The loop
    // runs over the cached rows, which can be fewer than the rounds.
    for (std::size_t i = first; i < rows_.size(); ++i)
        rows_[i].clear();
}

// Sets the pattern of the setters: read, check, and only then store the number and its text and
// assess again. A refused input returns the message and leaves the session as it was.
std::string AlignmentSession::SetDish(const std::string& metresText) {
    const std::optional<double> metres = Typed(metresText);
    // A copy of the whole dish, so that the check sees the new diameter together with the present
    // frequency before anything is stored.
    Dish dish = settings_.dish;
    if (metres)
        dish.diameterM = *metres;
    // A text that is no number gets the range message as well, since that message says which
    // number is expected.
    const SettingsProblem problem = metres ? CheckDish(dish) : SettingsProblem::DishOutOfRange;
    if (problem != SettingsProblem::None)
        return ProblemText(problem);
    settings_.dish = dish;
    // The user's own spelling is kept: "1,20" stays "1,20" and does not come back as 1.2.
    texts_.dish = Trimmed(metresText);
    Reassess();
    return {};
}

std::string AlignmentSession::SetBand(const std::string& bandText) {
    // The frequency is read into a local, so a refused text cannot disturb the one in use.
    double frequencyGHz = 0.0;
    const SettingsProblem problem = ReadFrequency(bandText, frequencyGHz);
    if (problem != SettingsProblem::None)
        return ProblemText(problem);
    settings_.dish.frequencyGHz = frequencyGHz;
    texts_.band = Trimmed(bandText);
    Reassess();
    return {};
}

std::string AlignmentSession::SetTargetLoss(const std::string& dbText) {
    const std::optional<double> db = Typed(dbText);
    // The order of the two tests matters: the value may be read only after it is known to exist.
    if (!db || CheckTargetLoss(*db) != SettingsProblem::None)
        return ProblemText(SettingsProblem::LossOutOfRange);
    settings_.targetLossDb = *db;
    texts_.loss = Trimmed(dbText);
    Reassess();
    return {};
}

std::string AlignmentSession::SetRates(const std::array<std::string, 3>& degreesPerTurnTexts) {
    // Starts as zeros, and 0 stands for a rate not known: the texts "", "2" and "" give 0, 2 and
    // 0.
    std::array<double, 3> rates{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (Trimmed(degreesPerTurnTexts[i]).empty())
            continue; // not known
        const std::optional<double> rate = Typed(degreesPerTurnTexts[i]);
        // Returning here is harmless to the session because nothing has been stored yet; the three
        // rates change together or not at all.
        if (!rate)
            return ProblemText(SettingsProblem::NegativeRate);
        rates[i] = *rate;
    }
    if (const SettingsProblem problem = CheckRates(rates); problem != SettingsProblem::None)
        return ProblemText(problem);
    settings_.ratesDegPerTurn = rates;
    for (std::size_t i = 0; i < 3; ++i)
        texts_.rates[i] = Trimmed(degreesPerTurnTexts[i]);
    Reassess();
    return {};
}

std::string AlignmentSession::SetArc(const std::string& westText, const std::string& eastText) {
    const std::string west = Trimmed(westText);
    const std::string east = Trimmed(eastText);
    // Stays empty when both ends are blank, and storing it below then removes an arc given
    // earlier.
    std::optional<std::pair<double, double>> arc;
    if (!west.empty() || !east.empty()) {
        // The ends are longitudes: signed, or with the hemisphere's letter.
        const std::optional<double> w = ReadLongitudeDegrees(west);
        const std::optional<double> e = ReadLongitudeDegrees(east);
        // When an end cannot be read, a blank one gets the request for both ends or neither; only
        // with two texts present is the fault put on the longitude.
        if (!w || !e)
            return west.empty() || east.empty() ? TrText("Alignment", "Дайте оба конца дуги или ни одного.")
                                                : ProblemText(SettingsProblem::ArcEndNotLongitude);
        arc = std::make_pair(*w, *e);
        // Checked as a pair, because whether the eastern end lies east of the western one cannot
        // be told from either end alone.
        if (const SettingsProblem problem = CheckArcEnds(arc); problem != SettingsProblem::None)
            return ProblemText(problem);
    }
    settings_.arc = arc;
    texts_.arc = {west, east};
    Reassess();
    return {};
}

// Adds one round and returns a reference into the stored rounds. The reference must not be kept
// across a later Measure, Clear or TakeAssessed, which change that storage.
const AlignmentSessionRound& AlignmentSession::Measure(const AlignmentGeometry& geometry,
                                                       const std::array<double, 3>& measuredDeg,
                                                       double mastTiltDeg, const std::string& timeUtc) {
    // Rounds of another site, axis or set of satellites cannot be compared with this one, so the
    // series starts again at round 1.
    if (!geometry_ || !SameGeometry(*geometry_, geometry)) {
        rounds_.clear();
        geometry_ = geometry;
    }
    // Called after the possible clearing and before the new round is added, so the size is the new
    // round's index. With three rounds kept it passes 3 and rows 0 to 2 stay cached; after a
    // clearing it passes 0 and all rows go.
    RoundsChanged(rounds_.size());
    AlignmentSessionRound round;
    round.timeUtc = timeUtc;
    // The offer's next round, when it was measured alike and assessed after
    // the same rounds as this one (the assessment judges a round against the
    // one before it).
    const std::size_t next = rounds_.size();
    // The offer holds only while every round here was taken from it in order, which the two equal
    // counters show. If a new geometry has just cleared the rounds, next is 0 again while
    // offerNext_ is past it, and the offer ends. The settings must match too, because they enter
    // the assessment.
    if (offer_ && next == offerNext_ && offer_->geometry && SameGeometry(*offer_->geometry, *geometry_) &&
        offer_->settings == settings_ && next < offer_->rounds.size() &&
        offer_->rounds[next].assessed.measuredDeg == measuredDeg &&
        offer_->rounds[next].assessed.mastTiltDeg == mastTiltDeg) {
        // Moved, since offerNext_ then steps past this entry and it is not read again.
        round.assessed = std::move(offer_->rounds[next].assessed);
        ++offerNext_;
    } else {
        // One differing round ends the whole offer: its later rounds were judged after a
        // predecessor that this session does not have.
        EndOffer();
        // Points into rounds_, so it is used before the push below, which may move the elements
        // elsewhere.
        const AlignmentRound* previous = rounds_.empty() ? nullptr : &rounds_.back().assessed;
        round.assessed = AssessRound(*geometry_, settings_, measuredDeg, mastTiltDeg, previous);
    }
    rounds_.push_back(std::move(round));
    return rounds_.back();
}

const AlignmentSessionRound& AlignmentSession::MeasuredAgain(const ErrorSession& errors,
                                                             const std::string& timeUtc) {
    std::array<double, 3> measured{};
    // The error window keeps its deviations in radians and the rounds keep degrees: 0.01 becomes
    // about 0.57.
    for (int j = 0; j < 3; ++j)
        measured[j] = errors.ReferenceDeviation[j] * RadToDeg;
    return Measure(GeometryOfErrorWindow(errors), measured, errors.MastTilt * RadToDeg, timeUtc);
}

std::optional<AlignmentRound> AlignmentSession::Shown() const {
    // The live state of the error window comes first, the last stored round second. Without either
    // the result is empty, and the callers have to handle that.
    if (const std::optional<AlignmentRound> current = Current())
        return current;
    if (const AlignmentSessionRound* last = Last())
        return last->assessed;
    return std::nullopt;
}

// Judges the window's present values without storing a round, so it can be called at every redraw;
// a round is added only through Measure.
std::optional<AlignmentRound> AlignmentSession::Current() const {
    // The error window's deviations count once its plot came from them; before
    // its first opening it has no geometry to measure against.
    if (!errors_ || errors_->PlotFromErrors ||
        !(errors_->SitePos.x != 0.0 || errors_->SitePos.y != 0.0 || errors_->SitePos.z != 0.0))
        return std::nullopt;
    const AlignmentGeometry geometry = GeometryOfErrorWindow(*errors_);
    std::array<double, 3> measured{};
    for (int j = 0; j < 3; ++j)
        measured[j] = errors_->ReferenceDeviation[j] * RadToDeg;
    const double mastTilt = errors_->MastTilt * RadToDeg;
    // The last round serves as predecessor only if it was measured on the same geometry. Otherwise
    // the window's values are judged as a first round.
    const AlignmentSessionRound* last = geometry_ && SameGeometry(*geometry_, geometry) ? Last() : nullptr;
    // Measured already: that round, as judged against the one before it.
    if (last && last->assessed.measuredDeg == measured && last->assessed.mastTiltDeg == mastTilt)
        return last->assessed;
    return AssessRound(geometry, settings_, measured, mastTilt, last ? &last->assessed : nullptr);
}

// Drops the measurements only; the settings and their typed texts stay.
void AlignmentSession::Clear() {
    rounds_.clear();
    geometry_.reset();
    RoundsChanged(0);
    EndOffer();
}

// The counterpart of TakeAssessed: rounds already assessed in one session are held here, and
// Measure takes them one by one when the same measurements are entered again, which saves
// assessing them anew.
void AlignmentSession::Offer(Assessed assessed) {
    offer_ = std::move(assessed);
    offerNext_ = 0;
    // Only a chain from the first round on is the same chain: the rounds this
    // session has already were not the offer's.
    if (!rounds_.empty())
        EndOffer();
}

// Hands over the rounds together with the geometry and settings they were assessed under, since
// Measure needs all three to decide whether they still apply. This session is left without rounds
// but keeps its settings.
AlignmentSession::Assessed AlignmentSession::TakeAssessed() {
    EndOffer();
    Assessed out{geometry_, settings_, std::move(rounds_)};
    // A moved-from container has no promised contents, so it is cleared explicitly before the
    // session is used again.
    rounds_.clear();
    geometry_.reset();
    RoundsChanged(0);
    return out;
}

void AlignmentSession::EndOffer() {
    // The counter offerNext_ may stay as it is: it is read only while an offer exists, and Offer
    // sets it back to 0.
    offer_.reset();
}

// Every round again, from what was measured, each against the one before.
void AlignmentSession::Reassess() {
    // Stands before the test for a geometry, so that changed settings raise the version even when
    // there are no rounds. All the cached rows go, because a new setting can change the verdict of
    // any round.
    RoundsChanged(0);
    if (!geometry_)
        return;
    const AlignmentRound* previous = nullptr;
    // Goes from first to last, because each assessment takes the already renewed one before it.
    // The measured values live only inside the assessment that is overwritten here, so AssessRound
    // has to carry them into its result.
    for (AlignmentSessionRound& round : rounds_) {
        round.assessed = AssessRound(*geometry_, settings_, round.assessed.measuredDeg,
                                     round.assessed.mastTiltDeg, previous);
        // The pointer stays good through the loop, which replaces assessments in place and adds no
        // rounds.
        previous = &round.assessed;
    }
}

// --- the report -------------------------------------------------------------------------

Json AlignmentSession::ReportJson() const {
    const std::optional<AlignmentRound> shown = Shown();
    // Nothing measured and nothing live gives null in place of an object with empty fields.
    if (!shown)
        return Json();
    const AlignmentRound& r = *shown;
    const bool arc = !r.arc.empty;
    // Deviations the errors do not explain have no worst deviation to tell.
    const bool deviation = r.deviation.valid && r.explained;
    // The mast tilt is measured and so is always given; the other three come from the fit, in the
    // order elevation, azimuth, declination, and are null without one.
    Json::Object errors{{"MastTilt", r.mastTiltDeg},
                        {"AxisElevation", r.fitted ? Json(r.fittedDeg[0]) : Json()},
                        {"AxisAzimuth", r.fitted ? Json(r.fittedDeg[1]) : Json()},
                        {"Declination", r.fitted ? Json(r.fittedDeg[2]) : Json()}};
    Json::Array actions;
    for (const AlignmentAction& action : r.actions)
        actions.push_back(Json::Object{{"Adjust", AdjustmentKey(action.adjustment)},
                                       {"Degrees", action.degrees},
                                       {"Turns", action.turns ? Json(*action.turns) : Json()},
                                       {"Text", InstructionText(action)}});
    // A default Json is null and stays so if no better satellites are suggested.
    Json suggested;
    if (r.suggestedSatellites)
        suggested = Json::Array{(*r.suggestedSatellites)[0], (*r.suggestedSatellites)[1],
                                (*r.suggestedSatellites)[2]};
    // The numbers go out unrounded and under fixed keys, unlike the translated texts of TextsJson.
    // Sensitivity is null in two cases: there was no fit, or the largest move is infinite.
    return Json::Object{
        {"Beamwidth", BeamwidthDeg(settings_.dish)},
        {"TargetLoss", settings_.targetLossDb},
        {"Arc", arc ? Json(Json::Array{r.arc.westDeg, r.arc.eastDeg}) : Json()},
        {"Errors", std::move(errors)},
        {"WorstDeviation", deviation ? Json(r.deviation.worstDeg) : Json()},
        {"WorstLoss", deviation ? Json(r.worstLossDb) : Json()},
        {"Done", r.done},
        {"Sensitivity", r.fitted ? NumberOrNull(LargestSensitivity(r)) : Json()},
        {"Reliable", r.reliable},
        {"SuggestedSatellites", std::move(suggested)},
        {"Actions", std::move(actions)},
    };
}

// --- the texts ----------------------------------------------------------------------------

namespace {

std::string DishLine(const AlignmentSettings& s) {
    return FillText(TrText("Alignment", "Зеркало %1 м, %2 ГГц: ширина луча %3°. Допустимые потери %4 дБ: "
                                        "ошибка наведения до %5°."),
                    {FloatToStr(s.dish.diameterM), FloatToStr(s.dish.frequencyGHz),
                     Fixed(BeamwidthDeg(s.dish), 2), FloatToStr(s.targetLossDb),
                     Fixed(PointingErrorForLossDeg(s.targetLossDb, s.dish), 2)});
}

// The measurement, then the sign in the words the error window's caption uses.
std::string HowToMeasure() {
    return TrText("Alignment",
                  "Как измерить отклонение: наведите зеркало на реперный спутник поворотом вокруг оси и найдите "
                  "максимум сигнала, наклоняя зеркало к оси или от неё. Отклонение - этот наклон в градусах.") +
           " " + ErrorSession::DeviationSignRule() + ".";
}

const char* StateOf(const AlignmentRound& r) {
    // The order of the tests matters: a round without a usable explanation is sorted out first, so
    // neither "done" nor "actions" can rest on a deviation that means nothing. TextsJson sends
    // these words as they are, so they must not be translated.
    if (!r.estimated || !r.deviation.valid || !r.explained)
        return "noFit";
    if (r.done)
        return "done";
    // Not done and yet without actions means that no correction was found to help.
    return r.actions.empty() ? "noAdvice" : "actions";
}

std::string Headline(const AlignmentRound& r, const AlignmentSettings& s) {
    // Held as std::string so that the comparisons below compare the text and not the addresses of
    // literals.
    const std::string state = StateOf(r);
    if (state == "noFit") {
        // Looks for the most telling cause first: no visible arc, then deviations that the errors
        // cannot explain, with the remainder in degrees, and last the plain statement that no axis
        // was found.
        if (r.estimated && r.arc.empty)
            return TrText("Alignment", "Дуга не видна над горизонтом.");
        if (r.estimated && r.deviation.valid)
            return FillText(TrText("Alignment",
                                   "Ошибки установки не объясняют эти отклонения (остаётся %1°): "
                                   "проверьте значения, их знаки и спутники."),
                            {Fixed(r.unexplainedDeg, 2)});
        return TrText("Alignment", "По этим отклонениям ось не находится: проверьте значения и их знаки.");
    }
    if (state == "done")
        return FillText(TrText("Alignment", "Готово: дуга в пределах допуска (худшие потери %1 дБ при "
                                            "допустимых %2 дБ). Больше ничего крутить не нужно."),
                        {Fixed(r.worstLossDb, 2), FloatToStr(s.targetLossDb)});
    // Shared by the two remaining states, which differ only in the sentence added after it.
    const std::string worst =
        FillText(TrText("Alignment", "Худшее отклонение %1° (потери %2 дБ при допустимых %3 дБ)."),
                 {Fixed(r.deviation.worstDeg, 2), Fixed(r.worstLossDb, 2), FloatToStr(s.targetLossDb)});
    if (state == "noAdvice")
        return worst + " " + TrText("Alignment", "Ни одна поправка этих регулировок дугу не улучшит.");
    // SheetPartOf cuts exactly this ending, with its leading blank, off the headline. If the
    // sentence changes here, it has to change there as well.
    return worst + " " + TrText("Alignment", "Сделайте по порядку:");
}

// What the installer's words mean where they could be read two ways.
std::vector<std::string> Notes(const AlignmentRound& r) {
    // The undo advice counts too, since a warning can tell the user to turn the mount back
    // although no current action does so.
    bool azimuth = r.undo && r.undo->adjustment == Adjustment::AxisAzimuth;
    for (const AlignmentAction& action : r.actions)
        azimuth = azimuth || action.adjustment == Adjustment::AxisAzimuth;
    if (!azimuth)
        return {};
    return {TrText("Alignment", "Крепление поворачивают вокруг мачты: «на восток» и «на запад» - туда идёт "
                                "верхний конец оси.")};
}

std::vector<std::string> Warnings(const AlignmentRound& r) {
    // The warnings do not exclude each other, so several may be listed at once; an empty list
    // means there is nothing to warn of.
    std::vector<std::string> out;
    // Reliability is a quality of a fit, so a round without one gets no such warning; its headline
    // already says what is wrong.
    if (r.fitted && !r.reliable) {
        const double move = LargestSensitivity(r);
        out.push_back(
            FillText(TrText("Alignment", "Спутники стоят близко: подгонка надёжна только для дуги между ними "
                                         "(0,1° ошибки измерения сдвигает найденную ошибку на %1°)."),
                     {std::isfinite(move) ? Fixed(move, 1) : std::string("∞")}));
        // The better satellites are named only together with the warning that explains why others
        // are wanted.
        if (r.suggestedSatellites) {
            const auto& s = *r.suggestedSatellites;
            out.push_back(FillText(TrText("Alignment", "Чтобы выставить всю дугу, измерьте отклонения по "
                                                       "спутникам %1, %2 и %3."),
                                   {LongitudeText(s[0]), LongitudeText(s[1]), LongitudeText(s[2])}));
        }
    }
    // One warning for each combination that the satellites cannot tell apart. The weights keep the
    // order elevation, azimuth, declination of the fitted errors.
    for (const auto& combination : r.unresolved)
        out.push_back(
            FillText(TrText("Alignment", "Эти спутники не различают ошибки в сочетании угол места оси "
                                         "×%1, азимут оси ×%2, наклонение ×%3: совет его не трогает."),
                     {Fixed(combination[0], 2), Fixed(combination[1], 2), Fixed(combination[2], 2)}));
    // The detailed text needs the undo action, so its presence is tested along with the flag;
    // without it only the growth of the deviation is reported.
    if (r.wrongWay && r.undo)
        out.push_back(FillText(TrText("Alignment", "Худшее отклонение выросло: последняя поправка (%1), "
                                                   "вероятно, сделана не в ту сторону. Отмените её: %2."),
                               {AdjustmentName(r.undo->adjustment), InstructionText(*r.undo)}));
    else if (r.wrongWay)
        out.push_back(TrText("Alignment", "Худшее отклонение выросло после последней поправки."));
    if (r.beyondReach)
        out.push_back(TrText("Alignment", "Даже безупречная установка не укладывает эту дугу в допуск: "
                                          "сузьте дугу или допустите большие потери."));
    return out;
}

} // namespace

std::vector<std::string> AlignmentSession::RoundColumns() const {
    // Seven captions, whose order RoundRow has to follow cell by cell.
    return {TrText("Alignment", "Круг"),
            TrText("Alignment", "Время (UTC)"),
            TrText("Alignment", "Отклонения, °"),
            TrText("Alignment", "Ошибки: угол места / азимут / наклонение, °"),
            TrText("Alignment", "Худшее отклонение, °"),
            TrText("Alignment", "Худшие потери, дБ"),
            TrText("Alignment", "Действия")};
}

// Builds a row's text at its first use and keeps it. The index must be below the number of rounds.
// The reference points into the cache, so a caller that needs the row for longer copies it, as
// RoundRows does.
const std::vector<std::string>& AlignmentSession::RoundRow(std::size_t index) const {
    // The cells hold translated words and formatted numbers, so a change of the translator or of
    // the decimal separator makes all of them stale, though no round has changed.
    if (rowsTranslator_ != TextTranslatorGeneration() || rowsSeparator_ != DecimalSeparator()) {
        rowsTranslator_ = TextTranslatorGeneration();
        rowsSeparator_ = DecimalSeparator();
        rows_.clear();
    }
    // Brings the cache to the number of rounds: new rounds get empty rows, which are then built,
    // and rows left over from dropped rounds disappear.
    rows_.resize(rounds_.size());
    std::vector<std::string>& row = rows_[index];
    // Emptiness can serve as the mark because a built row has seven cells.
    if (!row.empty())
        return row;
    const AlignmentRound& r = rounds_[index].assessed;
    const std::string& time = rounds_[index].timeUtc;
    // "YYYY-MM-DDTHH:MM:SSZ": the hour and minute say enough on the roof.
    // No time: a round given on the command line or in a link.
    const std::string shownTime = time.size() >= 16 ? time.substr(11, 5) : time.empty() ? "—" : time;
    const std::string measured =
        Fixed(r.measuredDeg[0], 2) + " / " + Fixed(r.measuredDeg[1], 2) + " / " + Fixed(r.measuredDeg[2], 2);
    // The same condition as in the report: a deviation that the errors do not explain is shown as
    // a dash and not as a number.
    const bool valid = r.deviation.valid && r.explained;
    row = {IntToStr(static_cast<long long>(index + 1)), shownTime, measured, ErrorsText(r),
           valid ? Fixed(r.deviation.worstDeg, 2) : "—", valid ? Fixed(r.worstLossDb, 2) : "—", ActionsText(r)};
    return row;
}

std::vector<std::vector<std::string>> AlignmentSession::RoundRows(std::size_t latest) const {
    std::vector<std::vector<std::string>> rows;
    // The smaller of the two keeps the unsigned subtraction from wrapping. With 10 rounds and
    // latest 4 the loop starts at index 6; with latest 20 it starts at 0 and gives all ten.
    for (std::size_t i = rounds_.size() - std::min(latest, rounds_.size()); i < rounds_.size(); ++i)
        rows.push_back(RoundRow(i));
    return rows;
}

std::vector<std::string> AlignmentSession::AdviceLines() const {
    // The line about the dish depends on the settings alone, so it is there even before the first
    // measurement.
    std::vector<std::string> lines{DishLine(settings_)};
    const std::optional<AlignmentRound> shown = Shown();
    if (!shown)
        return lines;
    const AlignmentRound& r = *shown;
    lines.push_back(Headline(r, settings_));
    // The steps are numbered from 1 in the order in which they have to be carried out, right after
    // the headline that announces them.
    for (std::size_t i = 0; i < r.actions.size(); ++i)
        lines.push_back(IntToStr(static_cast<long long>(i + 1)) + ". " + InstructionText(r.actions[i]));
    // The loop keeps the returned list alive until it ends, so its strings can be moved out
    // instead of copied.
    for (std::string& note : Notes(r))
        lines.push_back(std::move(note));
    for (std::string& warning : Warnings(r))
        lines.push_back(std::move(warning));
    return lines;
}

Json AlignmentSession::TextsJson(bool withRounds, std::size_t latest) const {
    // These are the texts as typed, so the input fields can be filled again without reformatting
    // what the user wrote.
    Json::Object settings{{"dish", texts_.dish},
                          {"band", texts_.band},
                          {"loss", texts_.loss},
                          {"rates", Json::Array{texts_.rates[0], texts_.rates[1], texts_.rates[2]}},
                          {"arc", Json::Array{texts_.arc[0], texts_.arc[1]}}};
    // The keys for the rounds and the chart are present from the start as null, so a reader finds
    // them even when the rounds were not asked for.
    Json::Object out{{"settings", std::move(settings)},
                     {"dish", DishLine(settings_)},
                     {"howToMeasure", HowToMeasure()},
                     {"mastTiltSign", errors_ ? errors_->MastTiltSignRule() : std::string()},
                     {"measuredAgain", TrText("Alignment", "Измерено снова")},
                     {"rounds", Json()},
                     {"chart", Json()}};
    if (withRounds) {
        Json::Array columns;
        for (std::string& caption : RoundColumns())
            columns.push_back(std::move(caption));
        Json::Array rows;
        for (const auto& row : RoundRows(latest))
            rows.push_back(Json::Array(row.begin(), row.end()));
        Json::Array points;
        // Covers the same span as RoundRows, so points and rows match one to one. The first value
        // is the round's number counted from 1; a round without a valid explanation keeps its
        // place with a null loss.
        for (std::size_t i = rounds_.size() - std::min(latest, rounds_.size()); i < rounds_.size(); ++i) {
            const AlignmentRound& r = rounds_[i].assessed;
            points.push_back(Json::Array{static_cast<double>(i + 1),
                                         r.deviation.valid && r.explained ? Json(r.worstLossDb) : Json()});
        }
        // The count is that of all rounds, not of the rows sent, so a reader can tell when older
        // ones were left out.
        out["rounds"] = Json::Object{{"columns", std::move(columns)},
                                     {"rows", std::move(rows)},
                                     {"count", static_cast<double>(rounds_.size())}};
        out["chart"] = Json::Object{{"caption", TrText("Alignment", "Худшие потери по кругам, дБ")},
                                    {"target", settings_.targetLossDb},
                                    {"points", std::move(points)}};
    }
    const std::optional<AlignmentRound> shown = Shown();
    if (!shown) {
        // A fifth state beside those of StateOf, which needs a round to judge. The lists are set
        // to empty arrays here, so they have the same type in every state.
        out["state"] = "none";
        out["headline"] =
            TrText("Alignment", "Измерьте отклонения на трёх реперных спутниках и уровнем наклон "
                                "мачты, затем нажмите «Измерено снова».");
        out["actions"] = Json::Array{};
        out["warnings"] = Json::Array{};
        out["notes"] = Json::Array{};
        return out;
    }
    const AlignmentRound& r = *shown;
    Json::Array actions;
    for (const AlignmentAction& action : r.actions)
        actions.push_back(
            Json::Object{{"adjust", AdjustmentKey(action.adjustment)}, {"text", InstructionText(action)}});
    const std::vector<std::string> warnings = Warnings(r);
    out["state"] = StateOf(r);
    out["headline"] = Headline(r, settings_);
    out["actions"] = std::move(actions);
    out["warnings"] = Json::Array(warnings.begin(), warnings.end());
    const std::vector<std::string> notes = Notes(r);
    out["notes"] = Json::Array(notes.begin(), notes.end());
    return out;
}

// --- free functions -------------------------------------------------------------------------

AlignmentSheetPart SheetPartOf(const AlignmentSession& session) {
    AlignmentSheetPart part;
    // Takes the last stored round and not Shown, so values still being tried in the error window
    // do not get onto the sheet. Without rounds the part stays empty.
    const AlignmentSessionRound* last = session.Last();
    if (!last)
        return part;
    part.lines.push_back(TrText("Alignment", "Юстировка") + ". " + DishLine(session.Settings()));
    const std::string headline = Headline(last->assessed, session.Settings());
    // The verdict without the call to action, which the table's last row gives.
    // Appended, not prefixed: GCC 12 takes the latter for an overlapping copy.
    std::string call = " ";
    call += TrText("Alignment", "Сделайте по порядку:");
    // The length is tested first, because the subtraction after it is unsigned. Only the headline
    // of the state with actions ends this way; the others pass through whole.
    const bool calls = headline.size() > call.size() &&
                       headline.compare(headline.size() - call.size(), call.size(), call) == 0;
    part.lines.push_back(calls ? headline.substr(0, headline.size() - call.size()) : headline);
    const std::size_t rounds = session.Rounds().size();
    // With three rounds more than SheetRounds this line names rounds 1-3 as left out. The rows
    // below keep their true numbers, so the table then starts at 4.
    if (rounds > SheetRounds)
        part.lines.push_back(FillText(TrText("Alignment", "Круги 1-%1 не показаны."),
                                      {IntToStr(static_cast<long long>(rounds - SheetRounds))}));
    part.columns = session.RoundColumns();
    part.rows = session.RoundRows(SheetRounds);
    return part;
}

namespace {

// A window's site, axis and satellites as the assistant takes them: the
// directions to the satellites of unit length.
AlignmentGeometry GeometryFrom(const Vector3& sitePos, const Vector3& axisDir, double coneAngle,
                               const double (&satLongitude)[3], const Vector3 (&satDir)[3]) {
    AlignmentGeometry g;
    g.sitePos = sitePos;
    g.axisDir = axisDir;
    g.coneAngle = coneAngle;
    for (int i = 0; i < 3; ++i) {
        g.satLongitude[i] = satLongitude[i];
        // A copy is normalized, so the window's own vectors keep their length. Site position and
        // axis direction are taken over unchanged.
        Vector3 d = satDir[i];
        VectorNormalize(d);
        g.satDir[i] = d;
    }
    return g;
}

} // namespace

AlignmentGeometry GeometryOf(const MainSession& main) {
    // The main window's own directions stay in km.
    return GeometryFrom(main.SitePos, main.AxisDir, main.ConeAngle, main.SatLongitude, main.SatDir);
}

AlignmentGeometry GeometryOfErrorWindow(const ErrorSession& errors) {
    // The cone angle belongs to the main window, so an error session without one gets 0.
    return GeometryFrom(errors.SitePos, errors.AxisDir, errors.MainWindow() ? errors.MainWindow()->ConeAngle : 0.0,
                        errors.SatLongitude, errors.SatDir);
}

std::string DirectionText(TurnDirection direction) {
    switch (direction) {
    case TurnDirection::RaiseAxis:
        return TrText("Alignment", "поднимите ось");
    case TurnDirection::LowerAxis:
        return TrText("Alignment", "опустите ось");
    case TurnDirection::TurnAxisEast:
        return TrText("Alignment", "поверните крепление на мачте: верхний конец оси на восток");
    case TurnDirection::TurnAxisWest:
        return TrText("Alignment", "поверните крепление на мачте: верхний конец оси на запад");
    case TurnDirection::TiltDishTowardAxis:
        return TrText("Alignment", "наклоните зеркало к оси");
    case TurnDirection::TiltDishAwayFromAxis:
        return TrText("Alignment", "наклоните зеркало от оси");
    case TurnDirection::PlumbMastTopEast:
        return TrText("Alignment", "выставьте мачту по отвесу: верх мачты на восток");
    case TurnDirection::PlumbMastTopWest:
        return TrText("Alignment", "выставьте мачту по отвесу: верх мачты на запад");
    }
    // Only a value outside the enum comes here; a new direction needs its case in this switch and
    // in InstructionText.
    return {};
}

std::string AdjustmentName(Adjustment adjustment) {
    switch (adjustment) {
    case Adjustment::MastTilt:
        return TrText("Alignment", "отвес мачты");
    case Adjustment::AxisElevation:
        return TrText("Alignment", "угол места оси");
    case Adjustment::AxisAzimuth:
        return TrText("Alignment", "азимут оси");
    case Adjustment::Declination:
        return TrText("Alignment", "наклонение");
    }
    return {};
}

const char* AdjustmentKey(Adjustment adjustment) {
    // These keys are never translated, so a program can rely on them in any language. They match
    // the names under "Errors" in the report, which ties an action to the error it corrects. The
    // pointers are to literals and need no freeing.
    switch (adjustment) {
    case Adjustment::MastTilt:
        return "MastTilt";
    case Adjustment::AxisElevation:
        return "AxisElevation";
    case Adjustment::AxisAzimuth:
        return "AxisAzimuth";
    case Adjustment::Declination:
        return "Declination";
    }
    return "";
}

// The instruction starts with the way, as a sentence of its own.
std::string InstructionText(const AlignmentAction& action) {
    std::string sentence;
    // Each direction has a whole sentence of its own with a place for the angle, so a translation
    // is free to put the number where its grammar wants it.
    switch (action.direction) {
    case TurnDirection::RaiseAxis:
        sentence = TrText("Alignment", "Поднимите ось на %1°");
        break;
    case TurnDirection::LowerAxis:
        sentence = TrText("Alignment", "Опустите ось на %1°");
        break;
    case TurnDirection::TurnAxisEast:
        sentence = TrText("Alignment", "Поверните крепление на мачте на восток на %1°");
        break;
    case TurnDirection::TurnAxisWest:
        sentence = TrText("Alignment", "Поверните крепление на мачте на запад на %1°");
        break;
    case TurnDirection::TiltDishTowardAxis:
        sentence = TrText("Alignment", "Наклоните зеркало к оси на %1°");
        break;
    case TurnDirection::TiltDishAwayFromAxis:
        sentence = TrText("Alignment", "Наклоните зеркало от оси на %1°");
        break;
    case TurnDirection::PlumbMastTopEast:
        sentence = TrText("Alignment", "Выставьте мачту по отвесу: верх мачты на восток на %1°");
        break;
    case TurnDirection::PlumbMastTopWest:
        sentence = TrText("Alignment", "Выставьте мачту по отвесу: верх мачты на запад на %1°");
        break;
    }
    // The direction already says which way to turn, so the sign is dropped: -0.456 is shown as
    // 0.46.
    std::string out = FillText(sentence, {Fixed(std::fabs(action.degrees), 2)});
    // The turns are optional, and an action without them gives only the angle. With 2.5 turns the
    // text ends in a bracket made by TurnsText.
    if (action.turns) {
        out += " (";
        out += TurnsText(*action.turns);
        out += ")";
    }
    return out;
}

std::string CurrentUtcTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
#ifdef _WIN32
    // The two platforms' functions take the same arguments in opposite order; both fill the
    // caller's own structure and not a shared one.
    gmtime_s(&utc, &now);
#else
    gmtime_r(&now, &utc);
#endif
    char text[32];
    // The text has 20 characters and a terminator, well within the buffer. RoundRow cuts the hour
    // and minute out of it by position, five characters from index 11, so the layout must not
    // shift.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

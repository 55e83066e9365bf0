// The error window driven by values, through its own controls and rules.
#include "core/sessions/error_inputs.h"

#include "core/sessions/error_session.h"
#include "base/number_text.h"

#include <cmath>
#include <initializer_list>

namespace {

// The up-down notch that clicks would leave at `value` degrees: a value that is
// a whole number of steps up to rounding (0.7 at step 0.1 gives 6.999...) takes
// that notch; any other value the notch below it in magnitude.
int NotchOf(double value, double step) {
    const double notches = value / step;
    const double nearest = std::round(notches);
    if (std::fabs(notches - nearest) <= 1e-9 * std::fmax(1.0, std::fabs(notches)))
        return TruncToInt(nearest);
    return TruncToInt(notches);
}

// An edit and its up-down as clicks would leave them at `value` degrees.
void MoveTo(EditState& edit, UpDownModel& upDown, double value, double step) {
    edit.SetText(FloatToStr(value));
    upDown.SetPosition(NotchOf(value, step));
}

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

} // namespace

bool ApplyInstallationErrors(ErrorSession& s, double mastTilt, double elevation, double azimuth,
                             double declination, const std::function<void()>& open) {
    if (!AllFinite({mastTilt, elevation, azimuth, declination}))
        return false;
    if (open)
        open();
    MoveTo(s.Edit1, s.UpDown1, mastTilt, s.SliderStep);
    s.SetMastTilt(mastTilt);
    MoveTo(s.Edit2, s.UpDown2, elevation, s.SliderStep);
    s.SetAxisElevationError(elevation);
    MoveTo(s.Edit3, s.UpDown3, azimuth, s.SliderStep);
    s.SetAxisAzimuthError(azimuth);
    MoveTo(s.Edit4, s.UpDown4, declination, s.SliderStep);
    s.SetDeclinationError(declination);
    return true;
}

bool ApplyReferenceDeviations(ErrorSession& s, double left, double centre, double right,
                              const std::function<void()>& open) {
    if (!AllFinite({left, centre, right}))
        return false;
    if (open)
        open();
    MoveTo(s.EditReper1, s.UpDownReper1, left, s.SliderStep);
    s.SetReferenceDeviation1(left);
    MoveTo(s.EditReper2, s.UpDownReper2, centre, s.SliderStep);
    s.SetReferenceDeviation2(centre);
    MoveTo(s.EditReper3, s.UpDownReper3, right, s.SliderStep);
    s.SetReferenceDeviation3(right);
    s.RecoverAxisFromReference();
    return true;
}

bool ApplySliderStep(ErrorSession& s, double step) {
    s.ComboBoxTochost.text = FloatToStr(step);
    if (s.ApplyStepText() != StepInput::Accepted)
        return false;
    if (s.SliderStep != step)
        s.ComboBoxTochost.text = FloatToStr(s.SliderStep);
    return true;
}

bool ApplyThresholds(ErrorSession& s, double green, double pink, const std::function<void()>& open) {
    if (open)
        open();
    auto typeGreen = [&] {
        s.Edit5.SetText(FloatToStr(green));
        s.Edit5KeyUp();
    };
    auto typePink = [&] {
        s.Edit6.SetText(FloatToStr(pink));
        s.Edit6KeyUp();
    };
    // A person raising both thresholds raises the pink one first.
    if (pink >= s.GreenThreshold()) {
        typePink();
        typeGreen();
    } else {
        typeGreen();
        typePink();
    }
    return s.Edit5.Text() == FloatToStr(green) && s.Edit6.Text() == FloatToStr(pink);
}

double UpDownReach(const ErrorSession& s) {
    return s.UpDown1.Max() * s.SliderStep;
}

bool WithinUpDownReach(const ErrorSession& s, double value) {
    const double notches = value / s.SliderStep;
    // The rounding that a whole number of steps may carry, sized at the far
    // notch: a slack that grew with the value itself would let any value
    // large enough through, and an overflowing quotient with it.
    const double slack = 1e-9 * std::fmax(1.0, std::fmax(s.UpDown1.Max(), -s.UpDown1.Min()));
    return notches >= s.UpDown1.Min() - slack && notches <= s.UpDown1.Max() + slack;
}

ZoneThresholds TakenThresholds(const ErrorSession& s) {
    // As the edits show them: the degrees the window wrote, not the cosines
    // turned back (1 deg would come back as 0.9999999999999998).
    return {StrToFloat(s.Edit5.Text()), StrToFloat(s.Edit6.Text())};
}

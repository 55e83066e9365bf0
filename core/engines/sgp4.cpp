/*
 * Turns one set of mean orbital elements into a position (km) and velocity (km/s) at a chosen time
 * by the SGP4 model. The constructor works out what depends on the elements alone, with
 * lunar-solar and resonance terms for periods of 225 minutes or more. Propagate then applies the
 * secular drift, the lunar-solar periodics, Kepler's equation and the short-period terms, in that
 * order. Inside, angles are radians, times minutes from the epoch and lengths Earth radii.
 * Propagate also moves the resonance integrator kept in the object, so calls on one object must
 * not overlap.
 */
#include "core/engines/sgp4.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2.0 * Pi;
constexpr double Deg = Pi / 180.0;

// WGS-72: the Earth's radius (km), its gravity (km^3/s^2) and zonal harmonics.
constexpr double EarthRadiusKm = 6378.135;
constexpr double Mu = 398600.8;
constexpr double J2 = 0.001082616;
constexpr double J3 = -0.00000253881;
constexpr double J4 = -0.00000165597;
constexpr double J3OverJ2 = J3 / J2;
// sqrt(mu / re^3) in Earth radii per minute.
const double Xke = 60.0 / std::sqrt(EarthRadiusKm * EarthRadiusKm * EarthRadiusKm / Mu);
constexpr double TwoThirds = 2.0 / 3.0;
// The Earth's rotation, radians a minute.
constexpr double EarthRotationPerMinute = 4.37526908801129966e-3;
// The Sun's and the Moon's mean motions (radians a minute) and eccentricities.
constexpr double SolarMotion = 1.19459e-5;
constexpr double SolarEccentricity = 0.01675;
constexpr double LunarMotion = 1.5835218e-4;
constexpr double LunarEccentricity = 0.05490;
// Inclinations under 3 degrees (or above 177) take the Lyddane form of the
// periodic terms, which has no singularity at zero.
constexpr double LowInclination = 0.2;
// 3 degrees. Closer than this to 0 or 180 degrees, InitialiseDeepSpace drops the node's secular
// lunar-solar rate, which would otherwise be divided by a sine close to zero.
constexpr double NearEquatorialRad = 5.2359877e-2;
constexpr double DivisionGuard = 1.5e-12;

// fmod keeps the sign of its argument, so the result lies between -2 pi and 2 pi, not from 0 up:
// -7 gives about -0.717. Code using it must accept negative angles.
double Wrap(double angle) {
    return std::fmod(angle, TwoPi);
}

// The quantities the lunar-solar terms start from: those of the orbit at the
// epoch and those of the Sun and the Moon seen from it.
struct ThirdBodyTerms {
    // While ThirdBodies runs, the s and z fields are the working set of the body in hand. When it
    // returns they hold the Moon's values, and the ss and sz fields hold the Sun's.
    double snodm, cnodm, sinim, cosim, sinomm, cosomm, day, em, emsq, gam, rtemsq;
    double s1, s2, s3, s4, s5, s6, s7, ss1, ss2, ss3, ss4, ss5, ss6, ss7;
    double sz1, sz2, sz3, sz11, sz12, sz13, sz21, sz22, sz23, sz31, sz32, sz33;
    double z1, z2, z3, z11, z12, z13, z21, z22, z23, z31, z32, z33;
    double zmol, zmos;
};

} // namespace

double GreenwichSiderealAngle(double julianDateUt1) {
    // Julian centuries of 36525 days from the J2000 epoch.
    const double t = (julianDateUt1 - 2451545.0) / 36525.0;
    // Seconds of time.
    double seconds = -6.2e-6 * t * t * t + 0.093104 * t * t + (876600.0 * 3600.0 + 8640184.812866) * t + 67310.54841;
    // 240 seconds of time make one degree, so at t = 0 the constant 67310.54841 s is about 280.46
    // degrees. Dates before J2000 can leave a negative remainder, which the next step lifts by a
    // full turn.
    double angle = std::fmod(seconds * Deg / 240.0, TwoPi);
    if (angle < 0.0) {
        angle += TwoPi;
    }
    return angle;
}

// Prepares every coefficient Propagate reads. Elements that describe no closed orbit set
// NotAnOrbit and return early, leaving the rest uncomputed; Propagate refuses such an object
// before touching them.
Sgp4::Sgp4(const MeanElements& elements) : elements_(elements) {
    ecco_ = elements.eccentricity;
    inclo_ = elements.inclinationDeg * Deg;
    nodeo_ = elements.ascendingNodeDeg * Deg;
    argpo_ = elements.argumentOfPerigeeDeg * Deg;
    mo_ = elements.meanAnomalyDeg * Deg;
    bstar_ = elements.bstar;
    // Revolutions a day to radians a minute: one revolution a day is 2 pi / 1440, about 0.004363.
    const double noKozai = elements.meanMotionRevPerDay * TwoPi / 1440.0;
    epochFrom1950_ = elements.epochUnixDays + UnixEpochJulianDate - 2433281.5;

    const double values[] = {ecco_, inclo_, nodeo_, argpo_, mo_, bstar_, noKozai, epochFrom1950_};
    for (double value : values) {
        // This comes before the range test because NaN compares false: an eccentricity of NaN
        // would pass both of its comparisons there.
        if (!std::isfinite(value)) {
            fault_ = OrbitFault::NotAnOrbit;
            return;
        }
    }
    if (!(noKozai > 0.0) || ecco_ < 0.0 || ecco_ >= 1.0) {
        fault_ = OrbitFault::NotAnOrbit;
        return;
    }

    // The mean motion as the elements give it (Kozai's) turned into Brouwer's,
    // and the semi-major axis with it.
    const double eccsq = ecco_ * ecco_;
    const double omeosq = 1.0 - eccsq;
    const double rteosq = std::sqrt(omeosq);
    const double cosio = std::cos(inclo_);
    const double cosio2 = cosio * cosio;
    // Kepler's third law in Earth radii and minutes, a = (Xke / n)^(2/3): a motion of 0.004375
    // gives about 6.61. The correction del is estimated at ak, then taken again at the better axis
    // adel, and only this second value converts the motion.
    const double ak = std::pow(Xke / noKozai, TwoThirds);
    const double d1 = 0.75 * J2 * (3.0 * cosio2 - 1.0) / (rteosq * omeosq);
    double del = d1 / (ak * ak);
    const double adel = ak * (1.0 - del * del - del * (1.0 / 3.0 + 134.0 * del * del / 81.0));
    del = d1 / (adel * adel);
    noUnkozai_ = noKozai / (1.0 + del);
    const double ao = std::pow(Xke / noUnkozai_, TwoThirds);
    const double sinio = std::sin(inclo_);
    const double po = ao * omeosq;
    const double con42 = 1.0 - 5.0 * cosio2;
    // This comes to 3 cos^2 i - 1: with c for cos^2 i, -(1 - 5c) - 2c = 3c - 1. Propagate writes
    // it in that form when it recomputes it for deep space.
    con41_ = -con42 - cosio2 - cosio2;
    const double posq = po * po;
    const double rp = ao * (1.0 - ecco_);
    gsto_ = GreenwichSiderealAngle(epochFrom1950_ + 2433281.5);

    // A perigee under 220 km keeps only the lowest-order drag terms. The flag is also set for deep
    // space below, and Propagate reads d2_ to d4_ and t3cof_ to t5cof_ only when it is clear.
    simple_ = rp < 220.0 / EarthRadiusKm + 1.0;
    // The atmosphere's density function: its height parameter follows a low
    // perigee down.
    double sfour = 78.0 / EarthRadiusKm + 1.0;
    double qzms24 = std::pow((120.0 - 78.0) / EarthRadiusKm, 4.0);
    const double perigeeKm = (rp - 1.0) * EarthRadiusKm;
    // Inside this block sfour is a height in km; its last line turns it back into a distance from
    // the Earth's centre in radii. A perigee of 130 km gives 52 km, then 1.00815. The pieces join
    // without a jump: 156 km gives 78 and 98 km gives 20.
    if (perigeeKm < 156.0) {
        sfour = perigeeKm - 78.0;
        if (perigeeKm < 98.0) {
            sfour = 20.0;
        }
        qzms24 = std::pow((120.0 - sfour) / EarthRadiusKm, 4.0);
        sfour = sfour / EarthRadiusKm + 1.0;
    }
    const double pinvsq = 1.0 / posq;
    const double tsi = 1.0 / (ao - sfour);
    eta_ = ao * ecco_ * tsi;
    const double etasq = eta_ * eta_;
    const double eeta = ecco_ * eta_;
    // The absolute value keeps the base of the power 3.5 below from being negative, which would
    // give NaN, when eta_ exceeds 1.
    const double psisq = std::fabs(1.0 - etasq);
    const double coef = qzms24 * std::pow(tsi, 4.0);
    const double coef1 = coef / std::pow(psisq, 3.5);
    const double cc2 = coef1 * noUnkozai_ *
                       (ao * (1.0 + 1.5 * etasq + eeta * (4.0 + etasq)) +
                        0.375 * J2 * tsi / psisq * con41_ * (8.0 + 3.0 * etasq * (8.0 + etasq)));
    cc1_ = bstar_ * cc2;
    double cc3 = 0.0;
    // The term divides by the eccentricity, so a nearly circular orbit leaves it at zero. xmcof_
    // further down has the same limit, as it divides by ecco_ * eta_.
    if (ecco_ > 1.0e-4) {
        cc3 = -2.0 * coef * tsi * J3OverJ2 * noUnkozai_ * sinio / ecco_;
    }
    x1mth2_ = 1.0 - cosio2;
    cc4_ = 2.0 * noUnkozai_ * coef1 * ao * omeosq *
           (eta_ * (2.0 + 0.5 * etasq) + ecco_ * (0.5 + 2.0 * etasq) -
            J2 * tsi / (ao * psisq) *
                (-3.0 * con41_ * (1.0 - 2.0 * eeta + etasq * (1.5 - 0.5 * eeta)) +
                 0.75 * x1mth2_ * (2.0 * etasq - eeta * (1.0 + etasq)) * std::cos(2.0 * argpo_)));
    cc5_ = 2.0 * coef1 * ao * omeosq * (1.0 + 2.75 * (etasq + eeta) + eeta * etasq);
    const double cosio4 = cosio2 * cosio2;
    // temp1 carries J2, temp2 its square and temp3 J4. From them come the steady rates of the mean
    // anomaly, the argument of perigee and the node, in radians a minute.
    const double temp1 = 1.5 * J2 * pinvsq * noUnkozai_;
    const double temp2 = 0.5 * temp1 * J2 * pinvsq;
    const double temp3 = -0.46875 * J4 * pinvsq * pinvsq * noUnkozai_;
    mdot_ = noUnkozai_ + 0.5 * temp1 * rteosq * con41_ +
            0.0625 * temp2 * rteosq * (13.0 - 78.0 * cosio2 + 137.0 * cosio4);
    argpdot_ = -0.5 * temp1 * con42 + 0.0625 * temp2 * (7.0 - 114.0 * cosio2 + 395.0 * cosio4) +
               temp3 * (3.0 - 36.0 * cosio2 + 49.0 * cosio4);
    const double xhdot1 = -temp1 * cosio;
    nodedot_ = xhdot1 + (0.5 * temp2 * (4.0 - 19.0 * cosio2) + 2.0 * temp3 * (3.0 - 7.0 * cosio2)) * cosio;
    omgcof_ = bstar_ * cc3 * std::cos(argpo_);
    xmcof_ = 0.0;
    if (ecco_ > 1.0e-4) {
        xmcof_ = -TwoThirds * coef * bstar_ / eeta;
    }
    nodecf_ = 3.5 * omeosq * xhdot1 * cc1_;
    t2cof_ = 1.5 * cc1_;
    // At an inclination of 180 degrees 1 + cos i is zero; the small floor keeps the division
    // finite. Propagate repeats this guard for the perturbed inclination.
    const double onePlusCos = std::fabs(cosio + 1.0) > DivisionGuard ? 1.0 + cosio : DivisionGuard;
    xlcof_ = -0.25 * J3OverJ2 * sinio * (3.0 + 5.0 * cosio) / onePlusCos;
    aycof_ = -0.5 * J3OverJ2 * sinio;
    // The values at the epoch of two drag terms. Propagate subtracts them, so both corrections are
    // zero at t = 0.
    delmo_ = std::pow(1.0 + eta_ * std::cos(mo_), 3.0);
    sinmao_ = std::sin(mo_);
    x7thm1_ = 7.0 * cosio2 - 1.0;

    // 225 minutes is 6.4 revolutions a day. The call has to come after gsto_ and the rates mdot_,
    // argpdot_ and nodedot_ are set, because the resonance terms are built from them.
    if (TwoPi / noUnkozai_ >= 225.0) {
        deepSpace_ = true;
        simple_ = true;
        InitialiseDeepSpace();
    }

    if (!simple_) {
        // Coefficients for the higher powers of time: d2_ to d4_ go with t^2 to t^4 in the
        // shrinking of the axis, t3cof_ to t5cof_ with t^3 to t^5 in the drift along the orbit.
        const double cc1sq = cc1_ * cc1_;
        d2_ = 4.0 * ao * tsi * cc1sq;
        const double temp = d2_ * tsi * cc1_ / 3.0;
        d3_ = (17.0 * ao + sfour) * temp;
        d4_ = 0.5 * temp * ao * tsi * (221.0 * ao + 31.0 * sfour) * cc1_;
        t3cof_ = d2_ + 2.0 * cc1sq;
        t4cof_ = 0.25 * (3.0 * d3_ + cc1_ * (12.0 * d2_ + 10.0 * cc1sq));
        t5cof_ = 0.2 * (3.0 * d4_ + 12.0 * cc1_ * d3_ + 6.0 * d2_ * d2_ + 15.0 * cc1sq * (2.0 * d2_ + cc1sq));
    }

    // A trial run at the epoch records a fault in fault_. Propagate turns an object away at once
    // only for NotAnOrbit, so after another fault here a different time is still tried.
    OrbitFault atEpoch = OrbitFault::None;
    if (!Propagate(0.0, &atEpoch)) {
        fault_ = atEpoch;
    }
}

namespace {

// The Sun's and then the Moon's geometry against the orbit at the epoch (tc
// minutes after it), with the coefficients of their terms.
ThirdBodyTerms ThirdBodies(double epochFrom1950, double ep, double argpp, double tc, double inclp, double nodep,
                           double np) {
    constexpr double c1ss = 2.9864797e-6;
    constexpr double c1l = 4.7968065e-7;
    constexpr double zsinis = 0.39785416;
    constexpr double zcosis = 0.91744867;
    constexpr double zcosgs = 0.1945905;
    constexpr double zsings = -0.98088458;

    ThirdBodyTerms o{};
    const double nm = np;
    o.em = ep;
    o.snodm = std::sin(nodep);
    o.cnodm = std::cos(nodep);
    o.sinomm = std::sin(argpp);
    o.cosomm = std::cos(argpp);
    o.sinim = std::sin(inclp);
    o.cosim = std::cos(inclp);
    o.emsq = o.em * o.em;
    const double betasq = 1.0 - o.emsq;
    o.rtemsq = std::sqrt(betasq);

    // The Moon's orbit: its node on the ecliptic and its place.
    o.day = epochFrom1950 + 18261.5 + tc / 1440.0;
    const double xnodce = Wrap(4.5236020 - 9.2422029e-4 * o.day);
    const double stem = std::sin(xnodce);
    const double ctem = std::cos(xnodce);
    const double zcosil = 0.91375164 - 0.03568096 * ctem;
    const double zsinil = std::sqrt(1.0 - zcosil * zcosil);
    const double zsinhl = 0.089683511 * stem / zsinil;
    const double zcoshl = std::sqrt(1.0 - zsinhl * zsinhl);
    o.gam = 5.8351514 + 0.0019443680 * o.day;
    double zx = 0.39785416 * stem / zsinil;
    const double zy = zcoshl * ctem + 0.91744867 * zsinhl * stem;
    zx = std::atan2(zx, zy);
    zx = o.gam + zx - xnodce;
    const double zcosgl = std::cos(zx);
    const double zsingl = std::sin(zx);

    double zcosg = zcosgs, zsing = zsings, zcosi = zcosis, zsini = zsinis;
    double zcosh = o.cnodm, zsinh = o.snodm;
    double cc = c1ss;
    const double xnoi = 1.0 / nm;
    // The same algebra runs twice, first on the Sun's angles and then on the Moon's, which the end
    // of the first pass puts into the same variables. The order matters: the first pass is copied
    // to the ss and sz fields, the second stays in s and z.
    for (int body = 1; body <= 2; ++body) {
        const double a1 = zcosg * zcosh + zsing * zcosi * zsinh;
        const double a3 = -zsing * zcosh + zcosg * zcosi * zsinh;
        const double a7 = -zcosg * zsinh + zsing * zcosi * zcosh;
        const double a8 = zsing * zsini;
        const double a9 = zsing * zsinh + zcosg * zcosi * zcosh;
        const double a10 = zcosg * zsini;
        const double a2 = o.cosim * a7 + o.sinim * a8;
        const double a4 = o.cosim * a9 + o.sinim * a10;
        const double a5 = -o.sinim * a7 + o.cosim * a8;
        const double a6 = -o.sinim * a9 + o.cosim * a10;

        const double x1 = a1 * o.cosomm + a2 * o.sinomm;
        const double x2 = a3 * o.cosomm + a4 * o.sinomm;
        const double x3 = -a1 * o.sinomm + a2 * o.cosomm;
        const double x4 = -a3 * o.sinomm + a4 * o.cosomm;
        const double x5 = a5 * o.sinomm;
        const double x6 = a6 * o.sinomm;
        const double x7 = a5 * o.cosomm;
        const double x8 = a6 * o.cosomm;

        // z31 to z33 come first because z1 to z3 are built from them, here and again in the
        // doubling step below.
        o.z31 = 12.0 * x1 * x1 - 3.0 * x3 * x3;
        o.z32 = 24.0 * x1 * x2 - 6.0 * x3 * x4;
        o.z33 = 12.0 * x2 * x2 - 3.0 * x4 * x4;
        o.z1 = 3.0 * (a1 * a1 + a2 * a2) + o.z31 * o.emsq;
        o.z2 = 6.0 * (a1 * a3 + a2 * a4) + o.z32 * o.emsq;
        o.z3 = 3.0 * (a3 * a3 + a4 * a4) + o.z33 * o.emsq;
        o.z11 = -6.0 * a1 * a5 + o.emsq * (-24.0 * x1 * x7 - 6.0 * x3 * x5);
        o.z12 = -6.0 * (a1 * a6 + a3 * a5) + o.emsq * (-24.0 * (x2 * x7 + x1 * x8) - 6.0 * (x3 * x6 + x4 * x5));
        o.z13 = -6.0 * a3 * a6 + o.emsq * (-24.0 * x2 * x8 - 6.0 * x4 * x6);
        o.z21 = 6.0 * a2 * a5 + o.emsq * (24.0 * x1 * x5 - 6.0 * x3 * x7);
        o.z22 = 6.0 * (a4 * a5 + a2 * a6) + o.emsq * (24.0 * (x2 * x5 + x1 * x6) - 6.0 * (x4 * x7 + x3 * x8));
        o.z23 = 6.0 * a4 * a6 + o.emsq * (24.0 * x2 * x6 - 6.0 * x4 * x8);
        o.z1 = o.z1 + o.z1 + betasq * o.z31;
        o.z2 = o.z2 + o.z2 + betasq * o.z32;
        o.z3 = o.z3 + o.z3 + betasq * o.z33;
        // s3 holds the body's strength over the mean motion; s2, s4 and then s1 are scaled from
        // it, so these four lines cannot be reordered freely.
        o.s3 = cc * xnoi;
        o.s2 = -0.5 * o.s3 / o.rtemsq;
        o.s4 = o.s3 * o.rtemsq;
        o.s1 = -15.0 * o.em * o.s4;
        o.s5 = x1 * x3 + x2 * x4;
        o.s6 = x2 * x3 + x1 * x4;
        o.s7 = x2 * x4 - x1 * x3;

        if (body == 1) {
            // The Sun's kept; the Moon's next.
            o.ss1 = o.s1; o.ss2 = o.s2; o.ss3 = o.s3; o.ss4 = o.s4; o.ss5 = o.s5; o.ss6 = o.s6; o.ss7 = o.s7;
            o.sz1 = o.z1; o.sz2 = o.z2; o.sz3 = o.z3;
            o.sz11 = o.z11; o.sz12 = o.z12; o.sz13 = o.z13;
            o.sz21 = o.z21; o.sz22 = o.z22; o.sz23 = o.z23;
            o.sz31 = o.z31; o.sz32 = o.z32; o.sz33 = o.z33;
            zcosg = zcosgl;
            zsing = zsingl;
            zcosi = zcosil;
            zsini = zsinil;
            // The cosine and sine of the orbit's node less the Moon's node angle, by the
            // difference formulas. The Sun's pass used the orbit's node unchanged.
            zcosh = zcoshl * o.cnodm + zsinhl * o.snodm;
            zsinh = o.snodm * zcoshl - o.cnodm * zsinhl;
            cc = c1l;
        }
    }
    // The Moon's and the Sun's phases at the epoch. DeepSpacePeriodic advances them at LunarMotion
    // and SolarMotion.
    o.zmol = Wrap(4.7199672 + 0.22997150 * o.day - o.gam);
    o.zmos = Wrap(6.2565837 + 0.017201977 * o.day);
    return o;
}

} // namespace

// Sets up what the two deep-space steps of Propagate read: coefficients for the periodic terms,
// steady rates for the secular ones and, for a resonant orbit, the starting point of the
// integrator.
void Sgp4::InitialiseDeepSpace() {
    const ThirdBodyTerms b = ThirdBodies(epochFrom1950_, ecco_, argpo_, 0.0, inclo_, nodeo_, noUnkozai_);

    // The periodic terms' coefficients: the Sun's...
    se2_ = 2.0 * b.ss1 * b.ss6;
    se3_ = 2.0 * b.ss1 * b.ss7;
    si2_ = 2.0 * b.ss2 * b.sz12;
    si3_ = 2.0 * b.ss2 * (b.sz13 - b.sz11);
    sl2_ = -2.0 * b.ss3 * b.sz2;
    sl3_ = -2.0 * b.ss3 * (b.sz3 - b.sz1);
    sl4_ = -2.0 * b.ss3 * (-21.0 - 9.0 * b.emsq) * SolarEccentricity;
    sgh2_ = 2.0 * b.ss4 * b.sz32;
    sgh3_ = 2.0 * b.ss4 * (b.sz33 - b.sz31);
    sgh4_ = -18.0 * b.ss4 * SolarEccentricity;
    sh2_ = -2.0 * b.ss2 * b.sz22;
    sh3_ = -2.0 * b.ss2 * (b.sz23 - b.sz21);
    // ...and the Moon's.
    ee2_ = 2.0 * b.s1 * b.s6;
    e3_ = 2.0 * b.s1 * b.s7;
    xi2_ = 2.0 * b.s2 * b.z12;
    xi3_ = 2.0 * b.s2 * (b.z13 - b.z11);
    xl2_ = -2.0 * b.s3 * b.z2;
    xl3_ = -2.0 * b.s3 * (b.z3 - b.z1);
    xl4_ = -2.0 * b.s3 * (-21.0 - 9.0 * b.emsq) * LunarEccentricity;
    xgh2_ = 2.0 * b.s4 * b.z32;
    xgh3_ = 2.0 * b.s4 * (b.z33 - b.z31);
    xgh4_ = -18.0 * b.s4 * LunarEccentricity;
    xh2_ = -2.0 * b.s2 * b.z22;
    xh3_ = -2.0 * b.s2 * (b.z23 - b.z21);
    zmol_ = b.zmol;
    zmos_ = b.zmos;

    const double nm = noUnkozai_;
    const double em = ecco_;
    const double inclm = inclo_;
    const double emsq = b.emsq;
    const double sinim = b.sinim;
    const double cosim = b.cosim;

    // Resonance: a day's period (geostationary), or half a day's with a
    // large eccentricity (Molniya).
    irez_ = 0;
    // Periods between 1200 and 1800 minutes, since 2 pi / 0.0052359877 is 1200 and 2 pi /
    // 0.0034906585 is 1800.
    if (nm < 0.0052359877 && nm > 0.0034906585) {
        irez_ = 1;
    }
    // Periods from about 680 to 761 minutes. An orbit in this range with an eccentricity under 0.5
    // keeps irez_ at 0 and gets no resonance terms.
    if (nm >= 8.26e-3 && nm <= 9.24e-3 && em >= 0.5) {
        irez_ = 2;
    }

    // The secular rates: the Sun's...
    const bool nearEquatorial = inclm < NearEquatorialRad || inclm > Pi - NearEquatorialRad;
    const double ses = b.ss1 * SolarMotion * b.ss5;
    const double sis = b.ss2 * SolarMotion * (b.sz11 + b.sz13);
    const double sls = -SolarMotion * b.ss3 * (b.sz1 + b.sz3 - 14.0 - 6.0 * emsq);
    const double sghs = b.ss4 * SolarMotion * (b.sz31 + b.sz33 - 6.0);
    double shs = -SolarMotion * b.ss2 * (b.sz21 + b.sz23);
    if (nearEquatorial) {
        shs = 0.0;
    }
    // Guards the exact zero: at an inclination of 0 the rate was just set to zero, and 0 / 0 would
    // give NaN. The Moon's share below is guarded in the same way.
    if (sinim != 0.0) {
        shs = shs / sinim;
    }
    const double sgs = sghs - cosim * shs;
    // ...and the Moon's added.
    dedt_ = ses + b.s1 * LunarMotion * b.s5;
    didt_ = sis + b.s2 * LunarMotion * (b.z11 + b.z13);
    dmdt_ = sls - LunarMotion * b.s3 * (b.z1 + b.z3 - 14.0 - 6.0 * emsq);
    const double sghl = b.s4 * LunarMotion * (b.z31 + b.z33 - 6.0);
    double shll = -LunarMotion * b.s2 * (b.z21 + b.z23);
    if (nearEquatorial) {
        shll = 0.0;
    }
    domdt_ = sgs + sghl;
    dnodt_ = shs;
    if (sinim != 0.0) {
        domdt_ = domdt_ - cosim / sinim * shll;
        dnodt_ = dnodt_ + shll / sinim;
    }

    // The integrator's fields stay unset from here on, which is sound only because
    // DeepSpaceSecular returns on the same test before it reads them.
    if (irez_ == 0) {
        return;
    }
    const double theta = Wrap(gsto_);
    const double aonv = std::pow(nm / Xke, TwoThirds);
    if (irez_ == 2) {
        // The half-day resonance's terms, fitted in the eccentricity.
        const double cosisq = cosim * cosim;
        const double e = ecco_;
        const double esq = ecco_ * ecco_;
        const double eoc = e * esq;
        const double g201 = -0.306 - (e - 0.64) * 0.440;
        double g211, g310, g322, g410, g422, g520, g533, g521, g532;
        // The fits are in pieces with different breaks: 0.65 for g211 to g520, a further one at
        // 0.715 for g520 alone, and 0.7 for g533, g521 and g532. At e = 0.68, g520 takes the
        // quadratic while g533 still takes its lower cubic.
        if (e <= 0.65) {
            g211 = 3.616 - 13.2470 * e + 16.2900 * esq;
            g310 = -19.302 + 117.3900 * e - 228.4190 * esq + 156.5910 * eoc;
            g322 = -18.9068 + 109.7927 * e - 214.6334 * esq + 146.5816 * eoc;
            g410 = -41.122 + 242.6940 * e - 471.0940 * esq + 313.9530 * eoc;
            g422 = -146.407 + 841.8800 * e - 1629.014 * esq + 1083.4350 * eoc;
            g520 = -532.114 + 3017.977 * e - 5740.032 * esq + 3708.2760 * eoc;
        } else {
            g211 = -72.099 + 331.819 * e - 508.738 * esq + 266.724 * eoc;
            g310 = -346.844 + 1582.851 * e - 2415.925 * esq + 1246.113 * eoc;
            g322 = -342.585 + 1554.908 * e - 2366.899 * esq + 1215.972 * eoc;
            g410 = -1052.797 + 4758.686 * e - 7193.992 * esq + 3651.957 * eoc;
            g422 = -3581.690 + 16178.110 * e - 24462.770 * esq + 12422.520 * eoc;
            if (e > 0.715) {
                g520 = -5149.66 + 29936.92 * e - 54087.36 * esq + 31324.56 * eoc;
            } else {
                g520 = 1464.74 - 4664.75 * e + 3763.64 * esq;
            }
        }
        if (e < 0.7) {
            g533 = -919.22770 + 4988.6100 * e - 9064.7700 * esq + 5542.21 * eoc;
            g521 = -822.71072 + 4568.6173 * e - 8491.4146 * esq + 5337.524 * eoc;
            g532 = -853.66600 + 4690.2500 * e - 8624.7700 * esq + 5341.4 * eoc;
        } else {
            g533 = -37995.780 + 161616.52 * e - 229838.20 * esq + 109377.94 * eoc;
            g521 = -51752.104 + 218913.95 * e - 309468.16 * esq + 146349.42 * eoc;
            g532 = -40023.880 + 170470.89 * e - 242699.48 * esq + 115605.82 * eoc;
        }
        const double sini2 = sinim * sinim;
        const double f220 = 0.75 * (1.0 + 2.0 * cosim + cosisq);
        const double f221 = 1.5 * sini2;
        const double f321 = 1.875 * sinim * (1.0 - 2.0 * cosim - 3.0 * cosisq);
        const double f322 = -1.875 * sinim * (1.0 + 2.0 * cosim - 3.0 * cosisq);
        const double f441 = 35.0 * sini2 * f220;
        const double f442 = 39.3750 * sini2 * sini2;
        const double f522 = 9.84375 * sinim *
                            (sini2 * (1.0 - 2.0 * cosim - 5.0 * cosisq) +
                             0.33333333 * (-2.0 + 4.0 * cosim + 6.0 * cosisq));
        const double f523 = sinim * (4.92187512 * sini2 * (-2.0 - 4.0 * cosim + 10.0 * cosisq) +
                                     6.56250012 * (1.0 + 2.0 * cosim - 3.0 * cosisq));
        const double f542 = 29.53125 * sinim * (2.0 - 8.0 * cosim + cosisq * (-12.0 + 8.0 * cosim + 10.0 * cosisq));
        const double f543 = 29.53125 * sinim * (-2.0 - 8.0 * cosim + cosisq * (12.0 + 8.0 * cosim - 10.0 * cosisq));
        constexpr double root22 = 1.7891679e-6;
        constexpr double root32 = 3.7393792e-7;
        constexpr double root44 = 7.3636953e-9;
        constexpr double root52 = 1.1428639e-7;
        constexpr double root54 = 2.1765803e-9;
        const double xno2 = nm * nm;
        const double ainv2 = aonv * aonv;
        // temp1 gains one factor of aonv, the inverse of the axis, at each stage: the second power
        // for the d22 terms, third for d32, fourth for d44 and fifth for d52 and d54. The
        // assignments therefore have to stay in this order.
        double temp1 = 3.0 * xno2 * ainv2;
        double temp = temp1 * root22;
        d2201_ = temp * f220 * g201;
        d2211_ = temp * f221 * g211;
        temp1 = temp1 * aonv;
        temp = temp1 * root32;
        d3210_ = temp * f321 * g310;
        d3222_ = temp * f322 * g322;
        temp1 = temp1 * aonv;
        temp = 2.0 * temp1 * root44;
        d4410_ = temp * f441 * g410;
        d4422_ = temp * f442 * g422;
        temp1 = temp1 * aonv;
        temp = temp1 * root52;
        d5220_ = temp * f522 * g520;
        d5232_ = temp * f523 * g532;
        temp = 2.0 * temp1 * root54;
        d5421_ = temp * f542 * g521;
        d5433_ = temp * f543 * g533;
        // The resonance angle is the mean anomaly plus twice the node less twice the sidereal
        // angle. xfact_ is its rate with the mean motion taken off, because the integrator adds
        // its own changing mean motion xni_ to it.
        xlamo_ = Wrap(mo_ + nodeo_ + nodeo_ - theta - theta);
        xfact_ = mdot_ + dmdt_ + 2.0 * (nodedot_ + dnodt_ - EarthRotationPerMinute) - noUnkozai_;
    } else {
        // The one-day resonance (geostationary and its neighbours).
        constexpr double q22 = 1.7891679e-6;
        constexpr double q31 = 2.1460748e-6;
        constexpr double q33 = 2.2123015e-7;
        const double g200 = 1.0 + emsq * (-2.5 + 0.8125 * emsq);
        const double g310 = 1.0 + 2.0 * emsq;
        const double g300 = 1.0 + emsq * (-6.0 + 6.60937 * emsq);
        const double f220 = 0.75 * (1.0 + cosim) * (1.0 + cosim);
        const double f311 = 0.9375 * sinim * sinim * (1.0 + 3.0 * cosim) - 0.75 * (1.0 + cosim);
        double f330 = 1.0 + cosim;
        f330 = 1.875 * f330 * f330 * f330;
        // The factor the three terms share; del3_ and del1_ take one more power of aonv than
        // del2_.
        const double base = 3.0 * nm * nm * aonv * aonv;
        del2_ = 2.0 * base * f220 * g200 * q22;
        del3_ = 3.0 * base * f330 * g300 * q33 * aonv;
        del1_ = base * f311 * g310 * q31 * aonv;
        // The satellite's mean longitude against the turning Earth, which hardly moves for a
        // geostationary orbit.
        xlamo_ = Wrap(mo_ + nodeo_ + argpo_ - theta);
        const double xpidot = argpdot_ + nodedot_;
        xfact_ = mdot_ + xpidot - EarthRotationPerMinute + dmdt_ + domdt_ + dnodt_ - noUnkozai_;
    }
    // The integrator starts at the epoch; atime_ is the time, in minutes, that xli_ and xni_
    // belong to.
    xli_ = xlamo_;
    xni_ = noUnkozai_;
    atime_ = 0.0;
}

// Adds the steady lunar-solar drift to the elements passed in. For a resonant orbit it then
// replaces the mean motion and mean anomaly with integrated ones; otherwise nm is left as it came.
void Sgp4::DeepSpaceSecular(double t, double& em, double& argpm, double& inclm, double& mm, double& nodem,
                            double& nm) {
    constexpr double fasx2 = 0.13130908;
    constexpr double fasx4 = 2.8843198;
    constexpr double fasx6 = 0.37448087;
    constexpr double g22 = 5.7686396;
    constexpr double g32 = 0.95240898;
    constexpr double g44 = 1.8014998;
    constexpr double g52 = 1.0508330;
    constexpr double g54 = 4.4108898;
    constexpr double step = 720.0;
    constexpr double halfStepSquared = 259200.0;

    const double theta = Wrap(gsto_ + t * EarthRotationPerMinute);
    em += dedt_ * t;
    inclm += didt_ * t;
    argpm += domdt_ * t;
    nodem += dnodt_ * t;
    mm += dmdt_ * t;
    if (irez_ == 0) {
        return;
    }

    // The mean motion and the resonance's angle, integrated from the epoch
    // (or from the last step on this side of it) in half-day steps.
    if (atime_ == 0.0 || t * atime_ <= 0.0 || std::fabs(t) < std::fabs(atime_)) {
        atime_ = 0.0;
        xni_ = noUnkozai_;
        xli_ = xlamo_;
    }
    const double delt = t > 0.0 ? step : -step;
    double xndt = 0.0, xldot = 0.0, xnddt = 0.0, ft = 0.0;
    // Each pass finds the derivatives at atime_, then either stops or takes a whole step. For t =
    // 1500 it steps to 720 and 1440 and leaves ft = 60. A later call for 1600 resumes at 1440,
    // while one for 1000 starts again.
    for (;;) {
        if (irez_ != 2) {
            xndt = del1_ * std::sin(xli_ - fasx2) + del2_ * std::sin(2.0 * (xli_ - fasx4)) +
                   del3_ * std::sin(3.0 * (xli_ - fasx6));
            xldot = xni_ + xfact_;
            xnddt = del1_ * std::cos(xli_ - fasx2) + 2.0 * del2_ * std::cos(2.0 * (xli_ - fasx4)) +
                    3.0 * del3_ * std::cos(3.0 * (xli_ - fasx6));
            // The sums above differentiate by the angle; multiplying by the angle's rate turns the
            // result into a derivative by time.
            xnddt *= xldot;
        } else {
            // The argument of perigee is taken at the integrator's time, not at t, since the
            // derivatives belong to atime_.
            const double xomi = argpo_ + argpdot_ * atime_;
            const double x2omi = xomi + xomi;
            const double x2li = xli_ + xli_;
            xndt = d2201_ * std::sin(x2omi + xli_ - g22) + d2211_ * std::sin(xli_ - g22) +
                   d3210_ * std::sin(xomi + xli_ - g32) + d3222_ * std::sin(-xomi + xli_ - g32) +
                   d4410_ * std::sin(x2omi + x2li - g44) + d4422_ * std::sin(x2li - g44) +
                   d5220_ * std::sin(xomi + xli_ - g52) + d5232_ * std::sin(-xomi + xli_ - g52) +
                   d5421_ * std::sin(xomi + x2li - g54) + d5433_ * std::sin(-xomi + x2li - g54);
            xldot = xni_ + xfact_;
            xnddt = d2201_ * std::cos(x2omi + xli_ - g22) + d2211_ * std::cos(xli_ - g22) +
                    d3210_ * std::cos(xomi + xli_ - g32) + d3222_ * std::cos(-xomi + xli_ - g32) +
                    d5220_ * std::cos(xomi + xli_ - g52) + d5232_ * std::cos(-xomi + xli_ - g52) +
                    2.0 * (d4410_ * std::cos(x2omi + x2li - g44) + d4422_ * std::cos(x2li - g44) +
                           d5421_ * std::cos(xomi + x2li - g54) + d5433_ * std::cos(-xomi + x2li - g54));
            xnddt *= xldot;
        }
        if (std::fabs(t - atime_) < step) {
            ft = t - atime_;
            break;
        }
        // A second-order Taylor step; halfStepSquared is 720 * 720 / 2 = 259200. The square has no
        // sign, so it serves both directions, while delt carries the direction.
        xli_ += xldot * delt + xndt * halfStepSquared;
        xni_ += xndt * delt + xnddt * halfStepSquared;
        atime_ += delt;
    }
    // The same expansion over the remaining ft, written to the outputs only, so the stored state
    // stays on whole steps.
    nm = xni_ + xndt * ft + xnddt * ft * ft * 0.5;
    const double xl = xli_ + xldot * ft + xndt * ft * ft * 0.5;
    // Undoes the sums that formed xlamo_, with the node, perigee and sidereal angle now taken at
    // t, to get the mean anomaly back from the resonance angle.
    if (irez_ != 1) {
        mm = xl - 2.0 * nodem + 2.0 * theta;
    } else {
        mm = xl - nodem - argpm + theta;
    }
}

// Adds the lunar-solar periodic terms to the elements in place. It reads only coefficients and
// phases fixed at the epoch, so unlike DeepSpaceSecular it keeps nothing between calls.
void Sgp4::DeepSpacePeriodic(double t, double& ep, double& inclp, double& nodep, double& argpp,
                             double& mp) const {
    // The Sun's...
    double zm = zmos_ + SolarMotion * t;
    // The body's mean anomaly plus the first-order equation of the centre, which stands in for its
    // true anomaly.
    double zf = zm + 2.0 * SolarEccentricity * std::sin(zm);
    double sinzf = std::sin(zf);
    // f2 equals -cos(2 zf) / 4 and f3 equals -sin(2 zf) / 4, so these terms run at twice the
    // body's angle.
    double f2 = 0.5 * sinzf * sinzf - 0.25;
    double f3 = -0.5 * sinzf * std::cos(zf);
    const double ses = se2_ * f2 + se3_ * f3;
    const double sis = si2_ * f2 + si3_ * f3;
    const double sls = sl2_ * f2 + sl3_ * f3 + sl4_ * sinzf;
    const double sghs = sgh2_ * f2 + sgh3_ * f3 + sgh4_ * sinzf;
    const double shs = sh2_ * f2 + sh3_ * f3;
    // ...and the Moon's periodic terms.
    zm = zmol_ + LunarMotion * t;
    zf = zm + 2.0 * LunarEccentricity * std::sin(zm);
    sinzf = std::sin(zf);
    f2 = 0.5 * sinzf * sinzf - 0.25;
    f3 = -0.5 * sinzf * std::cos(zf);
    const double sel = ee2_ * f2 + e3_ * f3;
    const double sil = xi2_ * f2 + xi3_ * f3;
    const double sll = xl2_ * f2 + xl3_ * f3 + xl4_ * sinzf;
    const double sghl = xgh2_ * f2 + xgh3_ * f3 + xgh4_ * sinzf;
    const double shll = xh2_ * f2 + xh3_ * f3;

    const double pe = ses + sel;
    const double pinc = sis + sil;
    const double pl = sls + sll;
    double pgh = sghs + sghl;
    double ph = shs + shll;

    // The inclination is corrected before its sine and cosine are taken, so the choice of form and
    // everything after it use the corrected value.
    inclp += pinc;
    ep += pe;
    const double sinip = std::sin(inclp);
    const double cosip = std::cos(inclp);
    // 0.2 radians is about 11.5 degrees. From there up, dividing by the sine is harmless enough to
    // correct the node and the perigee directly; smaller and negative inclinations go on to the
    // other form.
    if (inclp >= LowInclination) {
        ph /= sinip;
        pgh -= cosip * ph;
        argpp += pgh;
        nodep += ph;
        mp += pl;
        return;
    }
    // Near the equator the node is ill-defined: the terms are applied to the
    // components of the orbit's pole and to the longitude instead.
    const double sinop = std::sin(nodep);
    const double cosop = std::cos(nodep);
    double alfdp = sinip * sinop;
    double betdp = sinip * cosop;
    const double dalf = ph * cosop + pinc * cosip * sinop;
    const double dbet = -ph * sinop + pinc * cosip * cosop;
    alfdp += dalf;
    betdp += dbet;
    nodep = Wrap(nodep);
    // The longitude sum is formed with the old node and corrected as a whole, before the node is
    // replaced.
    double xls = mp + argpp + cosip * nodep;
    const double dls = pl + pgh - pinc * nodep * sinip;
    xls += dls;
    const double xnoh = nodep;
    nodep = std::atan2(alfdp, betdp);
    // atan2 answers between -pi and pi, so the new node is moved by a turn to lie near the old
    // one. With 5.0 before and -1.3 from atan2 the gap is 6.3, and adding 2 pi gives about 4.98.
    if (std::fabs(xnoh - nodep) > Pi) {
        nodep += nodep < xnoh ? TwoPi : -TwoPi;
    }
    mp += pl;
    // The argument of perigee takes whatever the corrected longitude leaves after the mean anomaly
    // and the node, so a large swing of the node does not shift the satellite along its orbit.
    argpp = xls - mp - cosip * nodep;
}

// Gives the state t minutes after the epoch, negative for before, or nullopt with the reason in
// fault. fault may be null; otherwise it is reset to None first, so an old reason never outlives a
// success.
std::optional<OrbitState> Sgp4::Propagate(double t, OrbitFault* fault) {
    auto fail = [fault](OrbitFault why) -> std::optional<OrbitState> {
        if (fault) {
            *fault = why;
        }
        return std::nullopt;
    };
    if (fault) {
        *fault = OrbitFault::None;
    }
    if (fault_ == OrbitFault::NotAnOrbit || !std::isfinite(t)) {
        return fail(OrbitFault::NotAnOrbit);
    }

    // The secular effects of gravity and drag.
    const double xmdf = mo_ + mdot_ * t;
    const double argpdf = argpo_ + argpdot_ * t;
    const double nodedf = nodeo_ + nodedot_ * t;
    double argpm = argpdf;
    double mm = xmdf;
    const double t2 = t * t;
    double nodem = nodedf + nodecf_ * t2;
    // Drag's three effects: tempa scales the square root of the axis, tempe is taken off the
    // eccentricity and templ, times the mean motion, is added to the mean anomaly. At t = 0 they
    // are 1, 0 and 0.
    double tempa = 1.0 - cc1_ * t;
    double tempe = bstar_ * cc4_ * t;
    double templ = t2cof_ * t2;
    if (!simple_) {
        const double delomg = omgcof_ * t;
        const double delmtemp = 1.0 + eta_ * std::cos(xmdf);
        const double delm = xmcof_ * (delmtemp * delmtemp * delmtemp - delmo_);
        // What is added to the mean anomaly is taken from the argument of perigee, so their sum is
        // unchanged by this correction.
        const double temp = delomg + delm;
        mm = xmdf + temp;
        argpm = argpdf - temp;
        const double t3 = t2 * t;
        const double t4 = t3 * t;
        tempa = tempa - d2_ * t2 - d3_ * t3 - d4_ * t4;
        tempe = tempe + bstar_ * cc5_ * (std::sin(mm) - sinmao_);
        templ = templ + t3cof_ * t3 + t4 * (t4cof_ + t * t5cof_);
    }
    double nm = noUnkozai_;
    double em = ecco_;
    double inclm = inclo_;
    if (deepSpace_) {
        DeepSpaceSecular(t, em, argpm, inclm, mm, nodem, nm);
    }
    // Has to come before the power below, which gives NaN for a negative base and divides by zero
    // for a zero motion.
    if (nm <= 0.0) {
        return fail(OrbitFault::MeanMotionNotPositive);
    }
    const double am = std::pow(Xke / nm, TwoThirds) * tempa * tempa;
    // The motion is derived again from the axis that drag has just reduced, so the two still
    // satisfy Kepler's third law.
    nm = Xke / std::pow(am, 1.5);
    em -= tempe;
    // A value slightly below zero, down to -0.001, is tolerated and raised to 1.0e-6 below.
    if (em >= 1.0 || em < -0.001) {
        return fail(OrbitFault::EccentricityOutOfRange);
    }
    if (em < 1.0e-6) {
        em = 1.0e-6;
    }
    mm += noUnkozai_ * templ;
    // The longitude is summed before the angles are wrapped, and the mean anomaly is then
    // recovered from the wrapped values, so the sum still agrees up to whole turns.
    double xlm = mm + argpm + nodem;
    nodem = Wrap(nodem);
    argpm = Wrap(argpm);
    xlm = Wrap(xlm);
    mm = Wrap(xlm - argpm - nodem);

    // The lunar-solar periodics.
    double ep = em;
    double xincp = inclm;
    double argpp = argpm;
    double nodep = nodem;
    double mp = mm;
    // A near-Earth orbit keeps its epoch inclination, so the coefficients from the constructor
    // hold. The deep-space branch changes the inclination and must recompute every one of them.
    double sinip = std::sin(inclm);
    double cosip = std::cos(inclm);
    double aycof = aycof_;
    double xlcof = xlcof_;
    double con41 = con41_;
    double x1mth2 = x1mth2_;
    double x7thm1 = x7thm1_;
    if (deepSpace_) {
        DeepSpacePeriodic(t, ep, xincp, nodep, argpp, mp);
        // A negative inclination describes the same orbit as the positive one with the node half a
        // turn on and the perigee half a turn back.
        if (xincp < 0.0) {
            xincp = -xincp;
            nodep += Pi;
            argpp -= Pi;
        }
        if (ep < 0.0 || ep > 1.0) {
            return fail(OrbitFault::PerturbedEccentricity);
        }
        sinip = std::sin(xincp);
        cosip = std::cos(xincp);
        aycof = -0.5 * J3OverJ2 * sinip;
        const double onePlusCos = std::fabs(cosip + 1.0) > DivisionGuard ? 1.0 + cosip : DivisionGuard;
        xlcof = -0.25 * J3OverJ2 * sinip * (3.0 + 5.0 * cosip) / onePlusCos;
        const double cosisq = cosip * cosip;
        con41 = 3.0 * cosisq - 1.0;
        x1mth2 = 1.0 - cosisq;
        x7thm1 = 7.0 * cosisq - 1.0;
    }

    // The long-period terms, then Kepler's equation.
    const double axnl = ep * std::cos(argpp);
    double temp = 1.0 / (am * (1.0 - ep * ep));
    const double aynl = ep * std::sin(argpp) + temp * aycof;
    const double xl = mp + argpp + nodep + temp * xlcof * axnl;
    const double u = Wrap(xl - nodep);
    double eo1 = u;
    double tem5 = 9999.9;
    double sineo1 = 0.0, coseo1 = 0.0;
    // Newton's method on Kepler's equation, solved for the eccentric anomaly plus the argument of
    // perigee. The large starting tem5 guarantees a first pass, which sets sineo1 and coseo1.
    // Steps are held to 0.95 so that a high eccentricity cannot throw the estimate far off, and
    // ten passes are the limit.
    for (int k = 0; k < 10 && std::fabs(tem5) >= 1.0e-12; ++k) {
        sineo1 = std::sin(eo1);
        coseo1 = std::cos(eo1);
        tem5 = 1.0 - coseo1 * axnl - sineo1 * aynl;
        tem5 = (u - aynl * coseo1 + axnl * sineo1 - eo1) / tem5;
        if (std::fabs(tem5) >= 0.95) {
            tem5 = tem5 > 0.0 ? 0.95 : -0.95;
        }
        eo1 += tem5;
    }

    // The short-period terms.
    const double ecose = axnl * coseo1 + aynl * sineo1;
    const double esine = axnl * sineo1 - aynl * coseo1;
    const double el2 = axnl * axnl + aynl * aynl;
    const double pl = am * (1.0 - el2);
    // Happens when the long-period terms push el2 above 1. Leaving here also keeps the square
    // roots of pl and 1 - el2 from a negative argument.
    if (pl < 0.0) {
        return fail(OrbitFault::SemiLatusRectumNegative);
    }
    const double rl = am * (1.0 - ecose);
    const double rdotl = std::sqrt(am) * esine / rl;
    const double rvdotl = std::sqrt(pl) / rl;
    const double betal = std::sqrt(1.0 - el2);
    temp = esine / (1.0 + betal);
    const double sinu = am / rl * (sineo1 - aynl - axnl * temp);
    const double cosu = am / rl * (coseo1 - axnl + aynl * temp);
    // su is the angle from the ascending node to the satellite; atan2 needs both components to
    // find the right quadrant.
    double su = std::atan2(sinu, cosu);
    const double sin2u = (cosu + cosu) * sinu;
    const double cos2u = 1.0 - 2.0 * sinu * sinu;
    temp = 1.0 / pl;
    const double temp1 = 0.5 * J2 * temp;
    const double temp2 = temp1 * temp;

    // The J2 corrections to the distance, the angle along the orbit, the node, the inclination and
    // the two velocity components. All depend on twice the uncorrected angle, so sin2u and cos2u
    // are taken before su is changed.
    const double mrt = rl * (1.0 - 1.5 * temp2 * betal * con41) + 0.5 * temp1 * x1mth2 * cos2u;
    su -= 0.25 * temp2 * x7thm1 * sin2u;
    const double xnode = nodep + 1.5 * temp2 * cosip * sin2u;
    const double xinc = xincp + 1.5 * temp2 * cosip * sinip * cos2u;
    const double mvt = rdotl - nm * temp1 * x1mth2 * sin2u / Xke;
    const double rvdot = rvdotl + nm * temp1 * (x1mth2 * cos2u + 1.5 * con41) / Xke;

    // Orientation vectors, then position and velocity.
    const double sinsu = std::sin(su);
    const double cossu = std::cos(su);
    const double snod = std::sin(xnode);
    const double cnod = std::cos(xnode);
    const double sini = std::sin(xinc);
    const double cosi = std::cos(xinc);
    // The corrected angles become two perpendicular unit vectors: u points at the satellite, v
    // along the motion across that line. The velocity is the radial rate along u plus the
    // transverse rate along v.
    const double xmx = -snod * cosi;
    const double xmy = cnod * cosi;
    const double ux = xmx * sinsu + cnod * cossu;
    const double uy = xmy * sinsu + snod * cossu;
    const double uz = sini * sinsu;
    const double vx = xmx * cossu - cnod * sinsu;
    const double vy = xmy * cossu - snod * sinsu;
    const double vz = sini * cossu;
    // Speeds come out in units of Xke Earth radii a minute; this factor turns them into km a
    // second.
    const double kmPerS = EarthRadiusKm * Xke / 60.0;

    OrbitState state;
    state.positionKm[0] = mrt * ux * EarthRadiusKm;
    state.positionKm[1] = mrt * uy * EarthRadiusKm;
    state.positionKm[2] = mrt * uz * EarthRadiusKm;
    state.velocityKmPerS[0] = (mvt * ux + rvdot * vx) * kmPerS;
    state.velocityKmPerS[1] = (mvt * uy + rvdot * vy) * kmPerS;
    state.velocityKmPerS[2] = (mvt * uz + rvdot * vz) * kmPerS;
    // A distance under one Earth radius lies below the surface, so the finished state is dropped
    // and Decayed reported.
    if (mrt < 1.0) {
        return fail(OrbitFault::Decayed);
    }
    return state;
}

// Both times are days on the Unix scale; the difference from the epoch times 1440 gives minutes,
// so half a day later is 720.
std::optional<OrbitState> Sgp4::PropagateAt(double unixDays, OrbitFault* fault) {
    return Propagate((unixDays - elements_.epochUnixDays) * 1440.0, fault);
}

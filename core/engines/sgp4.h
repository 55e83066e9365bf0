// The SGP4/SDP4 orbit model of the element sets the tracking networks publish:
// from an object's mean elements at an epoch, its position and velocity at any
// time, in the true-equator, mean-equinox frame of date (TEME) that the
// elements are fitted in. Near-Earth orbits (period under 225 minutes) take
// the drag and the zonal harmonics' terms; deep-space ones (every
// geostationary object) add the Sun's and the Moon's periodic and secular
// effects and the Earth's tesseral resonances of 24-hour and 12-hour orbits,
// integrated from the epoch in half-day steps. The revised formulation, with
// WGS-72's constants, as the networks fit the elements with. Pure C++.
#pragma once

#include <optional>

// An object's mean elements as an element set gives them (degrees, revolutions
// a day), at its epoch.
struct MeanElements {
    // The epoch, UTC, in days from 1970-01-01 00:00 (a fraction of a day
    // kept to well under a millisecond).
    double epochUnixDays = 0.0;
    double meanMotionRevPerDay = 0.0;
    double eccentricity = 0.0;
    double inclinationDeg = 0.0;
    double ascendingNodeDeg = 0.0;  // right ascension of the ascending node
    double argumentOfPerigeeDeg = 0.0;
    double meanAnomalyDeg = 0.0;
    double bstar = 0.0;             // drag term, per Earth radius
};

// Where an object is: kilometres and kilometres a second, TEME.
struct OrbitState {
    double positionKm[3] = {0.0, 0.0, 0.0};
    double velocityKmPerS[3] = {0.0, 0.0, 0.0};
};

// Why a propagation gave no position.
enum class OrbitFault {
    None,
    EccentricityOutOfRange,   // the mean eccentricity left 0..1
    MeanMotionNotPositive,    // the orbit decayed in the drag terms
    PerturbedEccentricity,    // the Sun's and Moon's terms pushed it out of 0..1
    SemiLatusRectumNegative,
    Decayed,                  // the position lies inside the Earth
    NotAnOrbit,               // elements the model cannot start from
};

class Sgp4 {
public:
    explicit Sgp4(const MeanElements& elements);

    // Whether the elements start the model (a mean motion above zero, an
    // eccentricity in 0..1, finite values).
    bool Valid() const { return fault_ == OrbitFault::None; }
    OrbitFault InitialFault() const { return fault_; }
    bool DeepSpace() const { return deepSpace_; }
    const MeanElements& Elements() const { return elements_; }

    // The state `minutes` after the epoch (before it when negative). The
    // resonance integrator keeps its last step, so times in order cost the
    // least; the result does not depend on the order.
    std::optional<OrbitState> Propagate(double minutes, OrbitFault* fault = nullptr);
    // The state at a UTC instant in days from 1970-01-01.
    std::optional<OrbitState> PropagateAt(double unixDays, OrbitFault* fault = nullptr);

private:
    void InitialiseDeepSpace();
    // The secular and resonance part of the deep-space terms at time t.
    void DeepSpaceSecular(double t, double& em, double& argpm, double& inclm, double& mm, double& nodem,
                          double& nm);
    // The Sun's and the Moon's periodic terms at time t.
    void DeepSpacePeriodic(double t, double& ep, double& inclp, double& nodep, double& argpp, double& mp) const;

    MeanElements elements_;
    OrbitFault fault_ = OrbitFault::None;
    bool deepSpace_ = false;
    bool simple_ = false; // the drag's higher terms left out (low perigee or deep space)

    // Elements in radians and radians a minute.
    double ecco_ = 0, inclo_ = 0, nodeo_ = 0, argpo_ = 0, mo_ = 0, noUnkozai_ = 0, bstar_ = 0;
    double epochFrom1950_ = 0; // days from 1949-12-31 00:00 UTC
    double gsto_ = 0;          // sidereal angle at the epoch

    // Near-Earth terms.
    double aycof_ = 0, con41_ = 0, cc1_ = 0, cc4_ = 0, cc5_ = 0, d2_ = 0, d3_ = 0, d4_ = 0, delmo_ = 0, eta_ = 0;
    double argpdot_ = 0, omgcof_ = 0, sinmao_ = 0, t2cof_ = 0, t3cof_ = 0, t4cof_ = 0, t5cof_ = 0;
    double x1mth2_ = 0, x7thm1_ = 0, mdot_ = 0, nodedot_ = 0, xlcof_ = 0, xmcof_ = 0, nodecf_ = 0;

    // Deep-space terms: the lunar-solar periodics' coefficients...
    double e3_ = 0, ee2_ = 0, se2_ = 0, se3_ = 0, sgh2_ = 0, sgh3_ = 0, sgh4_ = 0, sh2_ = 0, sh3_ = 0;
    double si2_ = 0, si3_ = 0, sl2_ = 0, sl3_ = 0, sl4_ = 0, xgh2_ = 0, xgh3_ = 0, xgh4_ = 0, xh2_ = 0;
    double xh3_ = 0, xi2_ = 0, xi3_ = 0, xl2_ = 0, xl3_ = 0, xl4_ = 0, zmol_ = 0, zmos_ = 0;
    // ...their secular rates...
    double dedt_ = 0, didt_ = 0, dmdt_ = 0, dnodt_ = 0, domdt_ = 0;
    // ...and the resonances' (irez_: 0 none, 1 one day, 2 half a day).
    int irez_ = 0;
    double d2201_ = 0, d2211_ = 0, d3210_ = 0, d3222_ = 0, d4410_ = 0, d4422_ = 0, d5220_ = 0, d5232_ = 0;
    double d5421_ = 0, d5433_ = 0, del1_ = 0, del2_ = 0, del3_ = 0, xfact_ = 0, xlamo_ = 0;
    // The integrator's last step.
    double atime_ = 0, xli_ = 0, xni_ = 0;
};

// Greenwich mean sidereal angle (radians, 0..2 pi) at a UT1 Julian date, by
// the 1982 expression the element sets' frame is tied to.
double GreenwichSiderealAngle(double julianDateUt1);

// The Julian date of an instant in days from 1970-01-01.
inline constexpr double UnixEpochJulianDate = 2440587.5;

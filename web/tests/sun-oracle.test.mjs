// The program's sun against an independent implementation, astronomy-engine
// (its own VSOP87 and nutation, its own Delta T by the same Espenak-Meeus
// polynomials): the module's solar position at random times and sites, and
// the sheet's shadow times and sun transits of random programs. Positions
// are compared without refraction (airless, both sides), since the two apply
// different refraction formulas; bearings are the same with or without it.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { site } from './support.mjs';

// The package's CommonJS build: its ES module build is not marked as one, which
// Node 18 (Debian 12's) cannot load.
const Astronomy = createRequire(import.meta.url)('astronomy-engine');

let core;
let forms;
let catalogue;

before(async () => {
  const { default: createHelvarin } = await import(pathToFileURL(path.join(site, 'helvarin-core.js')).href);
  core = await createHelvarin({ wasmBinary: await readFile(path.join(site, 'helvarin-core.wasm')) });
  forms = await readFile(path.join(site, 'forms.json'), 'utf8');
  catalogue = await readFile(path.join(site, 'catalogue.json'), 'utf8');
});

// A fixed sequence of pseudo-random numbers in [0, 1), the same every run.
function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state ^ (state >>> 15), 0x2c1b3c6d) + 0x6d2b79f5) >>> 0;
    state ^= state + Math.imul(state ^ (state >>> 7), 61 | state);
    return ((state ^ (state >>> 14)) >>> 0) / 4294967296;
  };
}

const between = (next, low, high) => low + (high - low) * next();
const toRadians = (degrees) => (degrees * Math.PI) / 180;
// The difference of two bearings, degrees, in [0, 180].
const bearingOffset = (a, b) => Math.abs(((((a - b) % 360) + 540) % 360) - 180);

// The independent sun: topocentric, of date, with aberration; airless.
function oracleSun(date, latitude, longitude) {
  const observer = new Astronomy.Observer(latitude, longitude, 0);
  const equator = Astronomy.Equator(Astronomy.Body.Sun, date, observer, true, true);
  const horizon = Astronomy.Horizon(date, observer, equator.ra, equator.dec);
  return { azimuth: horizon.azimuth, elevation: horizon.altitude, declination: equator.dec };
}

function separation(azimuthA, elevationA, azimuthB, elevationB) {
  const vector = (a, e) => [Math.cos(toRadians(e)) * Math.sin(toRadians(a)),
    Math.cos(toRadians(e)) * Math.cos(toRadians(a)), Math.sin(toRadians(e))];
  const u = vector(azimuthA, elevationA);
  const v = vector(azimuthB, elevationB);
  const dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
  return (Math.acos(Math.min(1, Math.max(-1, dot))) * 180) / Math.PI;
}

test('the sun\'s position agrees with astronomy-engine within 0.01° at 240 random times and sites', () => {
  const next = random(20270101);
  const from = Date.UTC(1950, 0, 1);
  const to = Date.UTC(2100, 11, 31);
  let worstAzimuth = 0;
  let worstElevation = 0;
  let worstDeclination = 0;
  for (let i = 0; i < 240; ++i) {
    const unixSeconds = Math.round(between(next, from, to) / 1000);
    const latitude = between(next, -80, 80);
    const longitude = between(next, -180, 180);
    const ours = JSON.parse(core.solarPosition(unixSeconds, latitude, longitude, 0));
    const theirs = oracleSun(new Date(unixSeconds * 1000), latitude, longitude);
    const what = `${new Date(unixSeconds * 1000).toISOString()} at ${latitude}, ${longitude}`;
    // Near the zenith a bearing means little: there the angle across it.
    const azimuthError = bearingOffset(ours.azimuth, theirs.azimuth) *
      (Math.abs(theirs.elevation) > 80 ? Math.cos(toRadians(theirs.elevation)) : 1);
    const elevationError = Math.abs(ours.airlessElevation - theirs.elevation);
    const declinationError = Math.abs(ours.declination - theirs.declination);
    assert.ok(azimuthError < 0.01, `azimuth ${ours.azimuth} against ${theirs.azimuth}, ${what}`);
    assert.ok(elevationError < 0.01, `elevation ${ours.airlessElevation} against ${theirs.elevation}, ${what}`);
    assert.ok(declinationError < 0.01, `declination ${ours.declination} against ${theirs.declination}, ${what}`);
    worstAzimuth = Math.max(worstAzimuth, azimuthError);
    worstElevation = Math.max(worstElevation, elevationError);
    worstDeclination = Math.max(worstDeclination, declinationError);
  }
  console.log(`# sun against astronomy-engine, worst of 240: azimuth ${worstAzimuth.toFixed(5)}°, ` +
              `elevation ${worstElevation.toFixed(5)}°, declination ${worstDeclination.toFixed(5)}°`);
});

// A program of random satellites above a random site's horizon on a random
// date, its sun told in UTC.
function randomReport(next) {
  const latitude = between(next, -65, 65);
  const longitude = between(next, -179, 179);
  const year = Math.floor(between(next, 1950, 2100));
  const date = `${year}-${String(1 + Math.floor(12 * next())).padStart(2, '0')}-${String(1 + Math.floor(28 * next())).padStart(2, '0')}`;
  const satellites = [0, 1, 2].map(() => {
    const s = longitude + between(next, -60, 60);
    return (((s + 540) % 360) - 180).toFixed(1);
  });
  const program = new core.Program(forms, catalogue, 'en', date);
  try {
    program.setLocalUtcOffset(0);
    const outcome = JSON.parse(program.start(JSON.stringify([
      `s1=${satellites[0]}`, `s2=${satellites[1]}`, `s3=${satellites[2]}`,
      `lat=${latitude.toFixed(4)}`, `lon=${longitude.toFixed(4)}`, `--date=${date}`, '--utc-offset=+00:00'])));
    assert.equal(outcome.refusal, null);
    return JSON.parse(program.report());
  } finally {
    program.delete();
  }
}

test('at each shadow time the independent sun stands opposite the satellite within 0.02°, and over it at each ' +
     'sun-over time', () => {
  const next = random(42);
  let shadows = 0;
  let overs = 0;
  let worst = 0;
  for (let i = 0; i < 100; ++i) {
    const report = randomReport(next);
    const latitude = (report.Form1.model.SiteLatitude * 180) / Math.PI;
    const longitude = (report.Form1.model.SiteLongitude * 180) / Math.PI;
    report.Sun.Satellites.forEach((sun, s) => {
      const azimuth = report.Sheet.Satellites[s].AzimuthTrue;
      for (const [time, target, elevation] of [[sun.ShadowTime, azimuth + 180, sun.ShadowSunElevation],
                                               [sun.SunOverTime, azimuth, sun.SunOverElevation]]) {
        if (time === null) {
          // Not offered: the sun is below the horizon then, or so near the
          // zenith that its bearing sweeps past within the second, or never there.
          assert.ok(elevation === null || elevation <= 0 || elevation > 60, `${elevation}`);
          continue;
        }
        assert.match(time, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\+00:00$/);
        const theirs = oracleSun(new Date(time), latitude, longitude);
        const offset = bearingOffset(theirs.azimuth, target);
        assert.ok(offset < 0.02, `sun at ${theirs.azimuth}° against ${target}° at ${time}, ${latitude}, ${longitude}`);
        assert.ok(elevation > 0 && theirs.elevation > -1, `${time}: ${elevation}`);
        worst = Math.max(worst, offset);
        if (target === azimuth)
          ++overs;
        else
          ++shadows;
      }
    });
  }
  console.log(`# ${shadows} shadow times and ${overs} sun-over times, worst bearing ${worst.toFixed(5)}°`);
  assert.ok(shadows >= 40 && overs >= 100, `${shadows} ${overs}`);
});

test('at each transit\'s peak the independent sun is where the sheet says, within 0.02°', () => {
  const next = random(7);
  let transits = 0;
  for (let i = 0; i < 30 && transits < 60; ++i) {
    const report = randomReport(next);
    const latitude = (report.Form1.model.SiteLatitude * 180) / Math.PI;
    const longitude = (report.Form1.model.SiteLongitude * 180) / Math.PI;
    report.Sun.Satellites.forEach((sun, s) => {
      const satellite = report.Sheet.Satellites[s];
      for (const transit of sun.Transits) {
        const theirs = oracleSun(new Date(transit.Peak), latitude, longitude);
        const apart = separation(theirs.azimuth, theirs.elevation, satellite.AzimuthTrue, satellite.Elevation);
        assert.ok(Math.abs(apart - transit.Separation) < 0.02, `${apart} against ${transit.Separation}`);
        assert.ok(new Date(transit.Start) <= new Date(transit.Peak) && new Date(transit.Peak) <= new Date(transit.End));
        ++transits;
      }
    });
  }
  assert.ok(transits >= 60, `${transits} transits`);
});

// The passages are for the dish in force: a 2.4 m dish in Ka band (0.44°)
// sees the sun a minute or two on two days a year, a 0.45 m dish in C band
// (11.7°) up to three quarters of an hour a day for weeks. The sheet lists
// the minutes the independent sun is within half the beam, and no minute of
// the days around.
for (const { dish, band, passages: expected, longest } of [
  { dish: 2.4, band: 'Ka', passages: 2, longest: 1 },
  { dish: 0.45, band: 'C', passages: 62, longest: 50 },
]) {
  test(`the passages through a ${dish} m ${band}-band dish's beam are the minutes the independent sun is within it`, () => {
    const program = new core.Program(forms, catalogue, 'en', '2026-12-16');
    let report;
    try {
      const outcome = JSON.parse(program.start(JSON.stringify([
        '--date=2026-12-16', '--utc-offset=+02:00', `--dish=${dish}`, `--band=${band}`, '--reference=0.1,0,0'])));
      assert.equal(outcome.refusal, null);
      report = JSON.parse(program.report());
    } finally {
      program.delete();
    }
    // The half-power beamwidth, 70 wavelengths over the diameter.
    const frequency = { C: 4e9, Ka: 20e9 }[band];
    assert.ok(Math.abs(report.Sun.Dish.Beamwidth - (70 * 299792458 / frequency) / dish) < 1e-9,
              `${report.Sun.Dish.Beamwidth}`);
    assert.equal(report.Sun.Dish.Beamwidth, report.Alignment.Beamwidth);
    const halfBeam = report.Sun.Dish.Beamwidth / 2;
    const latitude = (report.Form1.model.SiteLatitude * 180) / Math.PI;
    const longitude = (report.Form1.model.SiteLongitude * 180) / Math.PI;
    const minute = 60 * 1000;
    const yearStart = Date.parse('2026-12-16T00:00:00+02:00');
    report.Sun.Satellites.forEach((sun, s) => {
      const { AzimuthTrue: azimuth, Elevation: elevation } = report.Sheet.Satellites[s];
      const declination = (Math.asin(Math.sin(toRadians(latitude)) * Math.sin(toRadians(elevation)) +
        Math.cos(toRadians(latitude)) * Math.cos(toRadians(elevation)) * Math.cos(toRadians(azimuth))) * 180) / Math.PI;
      // The independent passages: runs of minutes within half the beam, on
      // the days the sun's declination comes within half the beam and 0.7°
      // of the satellite's.
      const passages = [];
      for (let day = 0; day < 365; ++day) {
        const dayStart = yearStart + day * 1440 * minute;
        const noon = oracleSun(new Date(dayStart + 720 * minute), latitude, longitude);
        if (Math.abs(noon.declination - declination) > halfBeam + 0.7)
          continue;
        for (let m = 0; m < 1440; ++m) {
          const t = dayStart + m * minute;
          const theirs = oracleSun(new Date(t), latitude, longitude);
          if (separation(theirs.azimuth, theirs.elevation, azimuth, elevation) > halfBeam)
            continue;
          const last = passages[passages.length - 1];
          if (last && last.end === t - minute)
            last.end = t;
          else
            passages.push({ start: t, end: t });
        }
      }
      const listed = sun.Transits.map((t) => ({ start: Date.parse(t.Start), end: Date.parse(t.End) }));
      const text = (list) => list.map((p) => `${new Date(p.start).toISOString()}–${new Date(p.end).toISOString()}`)
        .join(', ');
      assert.equal(listed.length, passages.length, `satellite ${s}: ${text(listed)} against ${text(passages)}`);
      assert.equal(listed.length, expected, `satellite ${s}: ${text(listed)}`);
      listed.forEach((p, i) => {
        // A minute at the beam's edge may fall either side of it.
        assert.ok(Math.abs(p.start - passages[i].start) <= minute && Math.abs(p.end - passages[i].end) <= minute,
          `satellite ${s}: ${text([p])} against ${text([passages[i]])}`);
        assert.ok(p.end - p.start <= longest * minute, text([p]));
      });
    });
  });
}

// The WebAssembly module itself, loaded in Node from the built site's files
// (the ES module, given its helvarin-core.wasm's bytes, which a browser fetches).
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { root, site, startUp } from './support.mjs';

let core;

before(async () => {
  const { default: createHelvarin } = await import(pathToFileURL(path.join(site, 'helvarin-core.js')).href);
  core = await createHelvarin({ wasmBinary: await readFile(path.join(site, 'helvarin-core.wasm')) });
});

test('the module names the desktop program\'s version', async () => {
  const cmake = await readFile(path.join(root, 'CMakeLists.txt'), 'utf8');
  const version = /project\(helvarin VERSION ([0-9.]+)/.exec(cmake)[1];
  assert.equal(core.version(), version);
});

test('the start-up cone angle is the desktop\'s, to the bit', () => {
  assert.equal(core.coneOfStartUp(), startUp.cone);
  assert.equal(core.coneOfStartUpText(), startUp.coneText);
});

test('the declination from the embedded WMM2025 agrees with Debian\'s GeographicLib', () => {
  const d = core.declinationAt(startUp.decimalYear, startUp.latitude, startUp.longitude);
  // The desktop's value differs only by the C libraries' last-bit rounding of
  // the trigonometry (musl here, glibc there).
  assert.ok(Math.abs(d - startUp.declination) < 1e-12, `${d} against ${startUp.declination}`);
  assert.equal(d.toFixed(4), '8.8616');
  // The model extrapolates outside its span; impossible input answers NaN.
  assert.ok(Number.isFinite(core.declinationAt(2031.5, 0, 0)));
  assert.ok(Number.isNaN(core.declinationAt(2026, 91, 0)));
  assert.ok(Number.isNaN(core.declinationAt(Number.NaN, 10, 0)));
});

test('numbers are written with the program\'s decimal separator and exact digits', () => {
  core.setDecimalSeparator(',');
  assert.equal(core.formatNumber(28.2), '28,2');
  assert.equal(core.formatNumber(0.0000099), '9,9E-6');
  assert.equal(core.formatNumber(1e15), '1E15');
  core.setDecimalSeparator('.');
  assert.equal(core.formatNumber(-30), '-30');
  assert.equal(core.formatNumber(5e-324), '4.94065645841247E-324');
  assert.equal(core.formatNumber(0.1 + 0.2), '0.3');
  core.setDecimalSeparator(',');
});

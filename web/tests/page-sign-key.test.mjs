// The sign key: the decimal keypad of some phones has no minus, so a signed
// entry focused on a touch screen shows a ± key that turns the sign of what is
// written, and the program takes the turned value as if it had been typed.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { withSignTurned } from '../site/sign_key.js';
import { desktopReport, pageAddress, pageReport, sheetDate, siteInBrowserForFile } from './support.mjs';

test('the sign is turned as a person would write it', () => {
  const cases = [
    ['', '-'], ['0.8', '-0.8'], ['-0.8', '0.8'], ['\u22125', '5'], ['+3', '-3'], [' 12', ' -12'],
    ['0.8W', '0.8E'], ['5 W', '5 E'], ['19.2e', '19.2w'], ['0,8 з', '0,8 в'], ['13 В', '13 З'],
    ['52.1N', '52.1S'], ['33,9 ю', '33,9 с'], ['W 0.8', 'E 0.8'], ['-', ''],
  ];
  for (const [text, turned] of cases)
    assert.equal(withSignTurned(text), turned, JSON.stringify(text));
  for (const [text] of cases.filter(([t]) => /\d/.test(t) && !t.includes('\u2212')))
    assert.equal(withSignTurned(withSignTurned(text)).trim(), text.trim().replace('+', ''), `twice ${text}`);
});

let phone;
let desk;
const served = siteInBrowserForFile(async () => {
  phone = await served.chromium.newContext({ viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true });
  desk = await served.chromium.newContext();
});

async function opened(context, query = '') {
  const page = await context.newPage();
  await page.goto(pageAddress(served.server, `date=${sheetDate}${query ? `&${query}` : ''}`, 'en'));
  await pageReport(page);
  return page;
}

const key = (page) => page.locator('.sign-key');

test('on a touch screen a signed entry has the ± key and the value it turns is the one computed', async () => {
  const page = await opened(phone);
  const edit = page.locator('#Edit3');
  await edit.tap();
  await edit.fill('0.8');
  assert.equal(await key(page).isVisible(), true, 'the key beside the focused satellite');
  await key(page).tap();
  assert.equal(await edit.inputValue(), '-0.8');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit3', 'the entry keeps the focus');
  let report = await pageReport(page);
  assert.equal(report.Form1.model.SatLongitude[2], -0.8);
  const desktop = await desktopReport('s3=-0.8', 'en');
  assert.equal(report.Form1.model.SatLongitude[2], desktop.Form1.model.SatLongitude[2]);
  await key(page).tap();
  assert.equal(await edit.inputValue(), '0.8');
  assert.equal((await pageReport(page)).Form1.model.SatLongitude[2], 0.8);
  // A site's degree is never signed (its hemisphere is chosen beside it).
  await page.locator('#EditBreadthPlaceGradus').tap();
  assert.equal(await key(page).isVisible(), false, 'no key beside a site\'s degree');

  // An entry that takes its value when left (an error of the error search):
  // the turned value is taken on leaving it.
  await page.locator('#Button2').tap();
  const error = page.locator('#errors .error-row[data-edit="Edit1"] input');
  await error.tap();
  await error.fill('0.3');
  await page.locator('#errors .error-row[data-edit="Edit2"] input').tap();
  assert.equal((await pageReport(page)).Form2.controls.Edit1.text.replace(',', '.'), '0.3');
  // Only the key's tap, no key typed: the browser itself says no change.
  await error.tap();
  await key(page).tap();
  assert.equal(await error.inputValue(), '-0.3');
  await page.locator('#errors .error-row[data-edit="Edit2"] input').tap();
  report = await pageReport(page);
  const mastTilt = report.Form2.controls.Edit1.text;
  assert.equal(mastTilt.replace(',', '.'), '-0.3');

  // A value never negative has no key.
  await page.locator('#Edit5').tap();
  assert.equal(await key(page).isVisible(), false, 'no key beside a threshold');
  await page.close();
});

test('a keyboard that types a minus has no sign key', async () => {
  const page = await opened(desk);
  await page.locator('#Edit3').click();
  assert.equal(await key(page).isVisible(), false);
  await page.close();
});

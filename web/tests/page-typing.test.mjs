// A satellite's longitude typed into the page key by key over the selected
// text, as a person types it: a west longitude begins with a lone minus, which
// stays (marked) until the number is there; either separator is the decimal
// one. And south of the equator the headings of the satellites' table say the
// angles count from the north, as the values do.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertShown, desktopReport, pageAddress, pageReport, sheetDate, siteInBrowserForFile } from './support.mjs';

let context;
const served = siteInBrowserForFile(async () => {
  context = await served.chromium.newContext();
});

async function opened(query, language) {
  const page = await context.newPage();
  await page.goto(pageAddress(served.server, `date=${sheetDate}${query ? `&${query}` : ''}`, language));
  await pageReport(page);
  return page;
}

const invalid = (locator) => locator.evaluate((input) => input.classList.contains('invalid'));

for (const { language, keys, value } of [
  { language: 'en', keys: '-0.8', value: -0.8 },
  { language: 'ru', keys: '-0,8', value: -0.8 },
  { language: 'ru', keys: '-0.8', value: -0.8 },
  { language: 'en', keys: '-12.5', value: -12.5 },
  { language: 'en', keys: '19,2', value: 19.2 },
  { language: 'ru', keys: '19.2', value: 19.2 },
  // The hemisphere's letter instead of the sign, as satellites are listed.
  { language: 'en', keys: '0.8W', value: -0.8 },
  { language: 'en', keys: '5 W', value: -5 },
  { language: 'ru', keys: '0,8 з', value: -0.8 },
  { language: 'ru', keys: '13 В', value: 13 },
  { language: 'en', keys: '19.2E', value: 19.2 },
]) {
  test(`"${keys}" typed over the right satellite's longitude (${language}) is ${keys}`, async () => {
    const page = await opened('', language);
    const edit = page.locator('#Edit3');
    await edit.selectText();
    await edit.press(keys[0]);
    if (keys[0] === '-') {
      assert.equal(await edit.inputValue(), '-', 'a lone minus stays');
      assert.equal(await invalid(edit), true, 'and is marked');
      assert.equal((await pageReport(page)).Form1.model.SatLongitude[2], -30, 'the longitude in force stays');
    }
    await edit.pressSequentially(keys.slice(1));
    assert.equal(await edit.inputValue(), keys);
    assert.equal(await invalid(edit), false);
    const report = await pageReport(page);
    assert.equal(report.Form1.model.SatLongitude[2], value);
    assert.equal(report.Form1.controls.UpDown3.position, Math.round(value * 10));
    await assertShown(page, `${keys} typed`);
    await page.close();
  });
}

// A number's entry opens the decimal keypad (no letters needed); one whose
// value may be negative is marked signed, for the sign key that gives the
// minus some phones' keypads lack; the site's unsigned whole degrees and
// minutes a numeric one.
test('every number entry asks for a keyboard that types it, and a signed one has the sign key', async () => {
  const page = await opened('', 'en');
  const modes = await page.locator('input[type="text"]').evaluateAll(
    (inputs) => Object.fromEntries(inputs.map((input) => [input.id, [input.inputMode, input.hasAttribute('data-signed')]])));
  const signed = ['Edit1', 'Edit2', 'Edit3', 'decimal-latitude', 'decimal-longitude', 'alignment-deviation-0',
                  'alignment-deviation-1', 'alignment-deviation-2', 'alignment-mast-tilt', 'alignment-arc-0',
                  'alignment-arc-1', 'Form2-Edit1', 'Form2-Edit2', 'Form2-Edit3', 'Form2-Edit4', 'EditReper1',
                  'EditReper2', 'EditReper3'];
  for (const id of signed)
    assert.deepEqual(modes[id], ['decimal', true], id);
  for (const id of ['ComboBoxTochost', 'Edit5', 'Edit6', 'alignment-dish', 'alignment-loss', 'alignment-rate-0',
                    'alignment-rate-1', 'alignment-rate-2'])
    assert.deepEqual(modes[id], ['decimal', false], id);
  for (const id of ['EditBreadthPlaceGradus', 'EditBreadthPlaceMinut', 'EditLongitudePlaceGradus', 'EditLongitudePlaceMinut'])
    assert.deepEqual(modes[id], ['numeric', false], id);
  await page.close();
});

for (const { language, headings } of [
  { language: 'ru', headings: ['поворота оси от севера', 'спутника над горизонтом',
                               'на спутник, от севера'] },
  { language: 'en', headings: ['axis rotation from north', 'satellite elevation', 'azimuth from north'] },
]) {
  test(`south of the equator the satellites' headings count from the north (${language})`, async () => {
    const page = await opened('b=-33,55&l=18,25', language);
    const shown = await page.locator('#satellite-table tr').evaluateAll(
      (rows) => rows.slice(1).map((row) => row.cells[0].textContent));
    assert.deepEqual(shown, headings);
    await assertShown(page, 'a southern site');
    await page.close();
  });
}

// The site: a hemisphere beside each angle and unsigned degrees and minutes,
// so that half a degree south is "0" "30" with the south chosen; the report
// holds what the desktop holds for the same site.
for (const { language, angle, preset, degrees, minutes } of [
  { language: 'en', angle: 'BreadthPlace', preset: 'b=0,-30', degrees: '0', minutes: '30' },
  { language: 'ru', angle: 'LongitudePlace', preset: 'l=-122,25', degrees: '122', minutes: '25' },
]) {
  test(`${degrees}° ${minutes}′ typed with the ${angle === 'BreadthPlace' ? 'south' : 'west'} chosen is ${preset} (${language})`,
       async () => {
    const page = await opened('', language);
    await page.locator(`#${angle}-hemisphere`).selectOption('negative');
    await page.locator(`#Edit${angle}Gradus`).fill(degrees);
    await page.locator(`#Edit${angle}Minut`).fill(minutes);
    const report = await pageReport(page);
    const desktop = await desktopReport(`${preset}&date=${sheetDate}`, language);
    for (const part of ['Gradus', 'Minut'])
      assert.equal(report.Form1.controls[`Edit${angle}${part}`].text, desktop.Form1.controls[`Edit${angle}${part}`].text);
    assert.equal(report.Form1.model.SiteLatitude, desktop.Form1.model.SiteLatitude);
    assert.equal(report.Form1.model.SiteLongitude, desktop.Form1.model.SiteLongitude);
    assert.equal(await page.locator(`#Edit${angle}Gradus`).inputValue(), degrees, 'the degrees stay unsigned');
    assert.equal(await page.locator(`#${angle}-hemisphere`).inputValue(), 'negative');
    await assertShown(page, `${preset} typed`);
    await page.close();
  });
}

test('a signed or broken part of the site is marked with its reason, and the site in force stays', async () => {
  const page = await opened('', 'en');
  const before = (await pageReport(page)).Form1.model.SiteLatitude;
  const edit = page.locator('#EditBreadthPlaceGradus');
  for (const typed of ['-0', '-5', '19,2']) {
    await edit.fill(typed);
    assert.equal(await edit.inputValue(), typed, 'what was typed stays');
    assert.equal(await invalid(edit), true, `${typed} is marked`);
    assert.equal(await edit.getAttribute('aria-invalid'), 'true');
    const reason = page.locator('#EditBreadthPlaceGradus-reason');
    assert.equal(await reason.isVisible(), true, 'the reason is shown');
    assert.equal(await reason.textContent(), 'A whole number without a sign, from 0 to 90');
    assert.equal((await pageReport(page)).Form1.model.SiteLatitude, before, `${typed}: the latitude in force stays`);
  }
  await edit.fill('45');
  assert.equal(await invalid(edit), false);
  assert.equal(await page.locator('#EditBreadthPlaceGradus-reason').isVisible(), false);
  await assertShown(page, '45 typed');
  await page.close();
});

test('the site\'s steppers say what they change, in the page\'s language', async () => {
  for (const [language, expected] of [
    ['en', ['Decrease latitude degrees', 'Increase latitude degrees', 'Decrease latitude minutes',
            'Increase latitude minutes', 'Decrease site longitude degrees', 'Increase site longitude degrees',
            'Decrease site longitude minutes', 'Increase site longitude minutes']],
    ['ru', ['Уменьшить градусы широты', 'Увеличить градусы широты', 'Уменьшить минуты широты',
            'Увеличить минуты широты', 'Уменьшить градусы долготы места', 'Увеличить градусы долготы места',
            'Уменьшить минуты долготы места', 'Увеличить минуты долготы места']],
  ]) {
    const page = await opened('', language);
    const names = await page.locator('#site-dm .step').evaluateAll((nodes) => nodes.map((node) => node.getAttribute('aria-label')));
    assert.deepEqual(names, expected);
    await page.close();
  }
});

test('the south stepped: + moves away from the equator, and 0°00′ keeps the south', async () => {
  const page = await opened('b=0,-1', 'en');
  const down = page.locator('#inputs .stepper:has(#EditBreadthPlaceMinut) .step.down');
  await down.click();
  assert.equal(await page.locator('#BreadthPlace-hemisphere').inputValue(), 'negative');
  await page.locator('#inputs .stepper:has(#EditBreadthPlaceMinut) .step.up').click();
  await page.locator('#inputs .stepper:has(#EditBreadthPlaceMinut) .step.up').click();
  const report = await pageReport(page);
  assert.equal(report.Form1.controls.EditBreadthPlaceMinut.text, '-2');
  assert.equal(await page.locator('#EditBreadthPlaceMinut').inputValue(), '2');
  await assertShown(page, 'stepped in the south');
  await page.close();
});

// The error search's numbers: either separator in both languages, and a value
// beyond the reach told by the field's name and its range, never by an
// option's spelling.
test('the step and the thresholds take either separator (en)', async () => {
  const page = await opened('errors=0,0,0,0', 'en');
  for (const [id, value] of [['ComboBoxTochost', '0,5'], ['Edit6', '2,5'], ['Edit5', '1,25']]) {
    await page.locator(`#${id}`).fill(value);
    await page.locator(`#${id}`).dispatchEvent('change');
    assert.equal(await invalid(page.locator(`#${id}`)), false, `${id} ${value}`);
  }
  const report = await pageReport(page);
  assert.equal(report.Form2.model.SliderStep, 0.5);
  assert.equal(report.Form2.controls.Edit5.text, '1.25');
  assert.equal(report.Form2.controls.Edit6.text, '2.5');
  assert.equal(await page.locator('#message[open]').count(), 0, 'no message');
  await page.close();
});

for (const { language, text } of [
  { language: 'en', text: 'Axis elevation: 99 lies beyond the sliders\' reach. It can be from -30 to 30 degrees ' +
                          '(at a slider step of 0.1).' },
  { language: 'ru', text: 'Угол места оси: 99 - за пределами хода движков. Можно от -30 до 30 градусов ' +
                          '(при шаге движков 0,1).' },
]) {
  test(`99 typed into the axis elevation's error is told in the user's words (${language})`, async () => {
    const page = await opened('errors=0,0,0,0', language);
    const edit = page.locator('#Form2-Edit2');
    await edit.fill('99');
    await edit.press('Enter');
    await page.locator('#message[open]').waitFor();
    assert.equal(await page.locator('#message-text').textContent(), text);
    await page.close();
  });
}

test('a satellite\'s longitude that is not used says why under the field', async () => {
  const page = await opened('', 'en');
  const edit = page.locator('#Edit2');
  await edit.fill('999');
  assert.equal(await invalid(edit), true);
  assert.equal(await edit.getAttribute('aria-invalid'), 'true');
  assert.equal(await page.locator('#Edit2-reason').textContent(),
               'Longitude from -180 to 180 degrees, east positive, west negative');
  assert.equal(await page.locator('#Edit2-reason').isVisible(), true);
  await edit.fill('19.2');
  assert.equal(await page.locator('#Edit2-reason').isVisible(), false);
  await page.close();
});

test('a satellite\'s edit left with a longitude it cannot use shows the one computed', async () => {
  const page = await opened('', 'en');
  const edit = page.locator('#Edit2');
  for (const typed of ['200', '-', '']) {
    await edit.fill('20');
    await edit.fill(typed);
    await edit.press('Tab');
    assert.equal(await edit.inputValue(), '20', typed);
    assert.equal(await invalid(edit), false, typed);
    assert.equal((await pageReport(page)).Form1.model.SatLongitude[1], 20, typed);
  }
  await page.close();
});

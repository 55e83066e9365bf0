// The alignment assistant's section as the installer on the roof uses it: a
// link with the assistant's options shows what the report's "Alignment" says
// (the desktop's for the same link), one action at a time with the next a tap
// away; "measured again" adds a round to the table and the chart; a refused
// setting is marked with the core's words and changes nothing.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  assertSameReport, desktopReport, pageAddress, pageReport, sharedTab, sheetDate, siteInBrowserForFile,
} from './support.mjs';

let tab;
const served = siteInBrowserForFile(async () => {
  tab = await sharedTab(await served.chromium.newContext({ viewport: { width: 360, height: 740 } }));
});

const text = async (page, id) => (await page.locator(`#${id}`).textContent()).trim();

// The actions as the section shows them, one tap after another.
async function shownActions(page) {
  const shown = [];
  if (await page.locator('#alignment-step').isHidden())
    return shown;
  const count = await text(page, 'alignment-step-count');
  const total = Number(count.match(/(\d+)\D*$/)[1]);
  for (let i = 0; i < total; ++i) {
    shown.push({ count: await text(page, 'alignment-step-count'), action: await text(page, 'alignment-action') });
    if (i + 1 < total)
      await page.locator('#alignment-next').click();
  }
  return shown;
}

const links = [
  // Satellites spread wide, errors of every kind, the bolts' rates known.
  { link: 'reference=0.091,0.708,0.851&mast-tilt=0.3&rates=0.5,1,0.8' },
  // Satellites close together: the fit is unreliable and says so. Its worst
  // deviation comes through an ill-conditioned fit, whose last digits differ
  // between the browser's and the desktop's C libraries by more than the
  // reports' 1e-12: the texts are compared, the numbers to 1e-9.
  { link: 's1=13&s2=19.2&s3=-0,8&b=52&reference=0.3,-0.2,0.5&dish=1.2&band=Ka&loss=1', illConditioned: true },
  // Nothing off: Done.
  { link: 'reference=0,0,0&arc=-40,90' },
];

// The report's Alignment beside the desktop's: every text and flag, the numbers to 1e-9.
function assertSameAlignment(actual, expected, what) {
  const close = (a, b) => typeof a === 'number' && typeof b === 'number' && Math.abs(a - b) <= 1e-9 * Math.max(1, Math.abs(b));
  const same = (a, b) => close(a, b) || (Array.isArray(b) && Array.isArray(a) && a.length === b.length &&
    a.every((x, i) => same(x, b[i]))) || (b && typeof b === 'object' && !Array.isArray(b) && a && typeof a === 'object' &&
    Object.keys(b).every((key) => same(a[key], b[key])) && Object.keys(a).length === Object.keys(b).length) || a === b;
  assert.ok(same(actual, expected), `${what}:\n${JSON.stringify(actual)}\n${JSON.stringify(expected)}`);
}

for (const { link, illConditioned } of links) {
  test(`?${link}: the section says what the report's Alignment says, in Russian and English`, async () => {
    const { page } = tab;
    const consoleErrors = tab.watch();
    const query = `${link}&date=${sheetDate}`;
    for (const language of ['ru', 'en']) {
      const desktop = desktopReport(query, language);
      desktop.catch(() => {});
      await page.goto(pageAddress(served.server, query, language));
      const report = await pageReport(page);
      if (illConditioned)
        assertSameAlignment(report.Alignment, (await desktop).Alignment, `${language} ?${query}`);
      else
        assertSameReport(report, await desktop, `${language} ?${query}`);
      const alignment = report.Alignment;
      assert.ok(alignment, 'the report has the assistant\'s round');
      const actions = await shownActions(page);
      assert.deepEqual(actions.map((shown) => shown.action), alignment.Actions.map((action) => action.Text));
      const of = language === 'ru' ? 'Действие %1 из %2' : 'Action %1 of %2';
      assert.deepEqual(actions.map((shown) => shown.count),
                       alignment.Actions.map((_, i) => of.replace('%1', i + 1).replace('%2', alignment.Actions.length)));
      const headline = await text(page, 'alignment-headline');
      assert.equal(headline.startsWith(language === 'ru' ? 'Готово' : 'Done'), alignment.Done, headline);
      assert.equal(await page.locator('#alignment-rounds tr').count(), 2, 'the headings and one round');
      assert.equal(await page.locator('#alignment-chart rect').count(), 1);
      const warnings = await page.locator('#alignment-warnings li').count();
      assert.equal(warnings > 0, !alignment.Reliable || alignment.Actions.length === 0 && !alignment.Done);
    }
    assert.deepEqual(consoleErrors(), []);
  });
}

// After the advice is followed, the deviations measured again: a second
// round, the last action shown first, the chart with two bars.
test('"measured again" adds a round from the deviations typed', async () => {
  const { page } = tab;
  const consoleErrors = tab.watch();
  await page.goto(pageAddress(served.server, `reference=0.091,0.708,0.851&mast-tilt=0.3&date=${sheetDate}`, 'en'));
  await pageReport(page);
  await page.locator('#alignment-next').click();
  for (const [i, value] of ['0.29', '0.70', '0.64'].entries())
    await page.locator(`#alignment-deviation-${i}`).fill(value);
  await page.locator('#alignment-mast-tilt').fill('0');
  await page.locator('#alignment-mast-tilt').press('Tab');
  await page.locator('#alignment-measured').click();
  const report = await pageReport(page);
  assert.equal(await page.locator('#alignment-rounds tr').count(), 3, 'the headings and two rounds');
  assert.equal(await page.locator('#alignment-chart rect').count(), 2);
  assert.equal(report.Form2.controls.EditReper2.text, '0.7');
  assert.equal(report.Alignment.Errors.MastTilt, 0);
  assert.equal(await text(page, 'alignment-step-count'), `Action 1 of ${report.Alignment.Actions.length}`);
  assert.equal(await text(page, 'alignment-action'), report.Alignment.Actions[0].Text);
  const cells = await page.locator('#alignment-rounds tr:nth-child(3) td').allTextContents();
  assert.equal(cells[1], '0.29 / 0.70 / 0.64');

  // A new installation forgets the rounds; the advice for the deviations
  // that stand in the error search stays.
  const headline = await text(page, 'alignment-headline');
  await page.locator('#alignment-new').click();
  assert.equal(await page.locator('#alignment-rounds-region').isHidden(), true);
  assert.equal(await page.locator('.alignment-chart').isHidden(), true);
  assert.equal(await text(page, 'alignment-headline'), headline);
  assert.deepEqual(consoleErrors(), []);
});

// The sheet's sun passes through the beam of the dish typed in the section,
// named beside its passages, as the desktop has it for the same dish.
test('the sheet\'s sun passages follow the dish typed in the section', async () => {
  const { page } = tab;
  const consoleErrors = tab.watch();
  const query = `reference=0.1,0,0&date=${sheetDate}`;
  await page.goto(pageAddress(served.server, query, 'en'));
  const before = await pageReport(page);
  await page.locator('#alignment details.alignment-settings summary').click();
  await page.locator('#alignment-dish').fill('2.4');
  await page.locator('#alignment-dish').press('Tab');
  await page.locator('#alignment-band').fill('Ka');
  await page.locator('#alignment-band').press('Tab');
  const after = await pageReport(page);
  assert.match(await text(page, 'sheet-sun-transits-title'),
               /^The sun in the dish's beam \(dish 2\.4 m, 20 GHz: beamwidth 0\.44°\) in the 12 months from /);
  // Two passages a satellite, a row each (the designed dish's wide beam
  // held the sun for a week a season, in a row for each season).
  assert.equal(await page.locator('#sheet-sun-transits tr').count(), 1 + 6);
  assert.ok(before.Sun.Satellites[1].Transits.length > 6, `${before.Sun.Satellites[1].Transits.length}`);
  assertSameReport({ Sun: after.Sun }, { Sun: (await desktopReport(`${query}&dish=2.4&band=Ka`, 'en')).Sun },
                   'the sun for a 2.4 m dish in Ka band');
  assert.deepEqual(consoleErrors(), []);
});

// A refused text: the field marked, the core's reason under it, nothing changed.
for (const { id, typed, reason, language } of [
  { id: 'alignment-dish', typed: '0', reason: 'Диаметр зеркала должен быть числом метров от 0,2 до 20.', language: 'ru' },
  { id: 'alignment-band', typed: 'X', reason: 'The band must be C, Ku, Ka or a frequency in GHz.', language: 'en' },
  { id: 'alignment-loss', typed: '5', reason: 'The acceptable loss must be a number from 0.1 to 3 dB.', language: 'en' },
  { id: 'alignment-rate-1', typed: '-1', reason: 'Degrees per turn must be a number of 0 or more (0 or empty: not known).',
    language: 'en' },
]) {
  test(`a refused ${id} (${language}) is marked and changes nothing`, async () => {
    const { page } = tab;
    await page.goto(pageAddress(served.server, `reference=0.3,0.2,0.1&date=${sheetDate}`, language));
    const before = await pageReport(page);
    await page.locator('#alignment details.alignment-settings summary').click();
    await page.locator(`#${id}`).fill(typed);
    await page.locator(`#${id}`).press('Tab');
    assert.equal(await page.locator(`#${id}`).getAttribute('aria-invalid'), 'true');
    assert.equal(await text(page, `${id}-reason`), reason);
    const after = await pageReport(page);
    assert.deepEqual(after.Alignment, before.Alignment);
  });
}

// The deviations' sign in the same words in the error search and the
// assistant, each beside the sign's picture, and the mast tilt's sign beside
// both of its fields; the level's field shows the error search's mast tilt,
// not another of its errors.
for (const { language, rule, mast } of [
  { language: 'ru', rule: '+: сигнал сильнее всего, когда зеркало наклонено к оси; −: от оси',
    mast: 'Наклон мачты +: верх мачты к востоку; −: к западу' },
  { language: 'en', rule: '+: the signal is strongest with the dish tilted toward the axis; −: away from it',
    mast: 'Mast tilt +: the mast\'s top leans east; −: west' },
]) {
  test(`the signs are stated alike in the error search and the assistant (${language})`, async () => {
    const { page } = tab;
    await page.goto(pageAddress(served.server, `errors=0.4,-0.2,0.3,0.1&date=${sheetDate}`, language));
    await page.locator('#errors').waitFor();
    assert.equal(await text(page, 'Label11'), rule);
    assert.ok((await text(page, 'alignment-how')).includes(rule), await text(page, 'alignment-how'));
    for (const id of ['Label11', 'alignment-how']) {
      const picture = page.locator(`.sign-rule:has(#${id}) svg.sign-picture`);
      assert.equal(await picture.isVisible(), true, id);
    }
    assert.equal(await text(page, 'mast-tilt-sign'), mast);
    assert.equal(await text(page, 'alignment-mast-tilt-sign'), mast);
    assert.equal(await page.locator('#alignment-mast-tilt').inputValue(), language === 'ru' ? '0,4' : '0.4');
  });
}

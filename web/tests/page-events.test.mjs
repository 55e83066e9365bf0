// What the user does on the page changes the results as it does on the
// desktop: after each event (a step, a pick from the catalogue, a typed value,
// the device's position, the error search's controls) the page's report is the
// desktop's for the presets and options that describe the new state. The
// language switch and the shared link keep the state; the program's messages
// show in a dialog.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  assertSameReport, assertShown, desktopReport, desktopTextReport, pageAddress, pageReport, reportDifferences, sharedTab,
  sheetDate, siteInBrowserForFile,
} from './support.mjs';

let context;
let tab;
const served = siteInBrowserForFile(async () => {
  context = await served.chromium.newContext();
  tab = await sharedTab(context);
});

// `query` with the sheet's fixed date, unless it names a date of its own.
function dated(query) {
  const params = new URLSearchParams(`date=${sheetDate}`);
  for (const [key, value] of new URLSearchParams(query))
    params.set(key, value);
  return params.toString().replaceAll('%2C', ',');
}

// Clicks a step button of the main window `times` times; `edit` is the id of
// the stepper's edit.
async function step(page, edit, direction, times = 1) {
  for (let i = 0; i < times; ++i)
    await page.locator(`#inputs .stepper:has(#${edit}) .step.${direction}`).click();
}

// The same in the error search, by the control's name there (Edit1..4,
// EditReper1..3).
async function stepError(page, name, direction, times = 1) {
  for (let i = 0; i < times; ++i)
    await page.locator(`#errors .error-row[data-edit="${name}"] .step.${direction}`).click();
}

// Types into an input and leaves it (the change event).
async function type(locator, text) {
  await locator.fill(text);
  await locator.dispatchEvent('change');
}

const errorEdit = (page, name) => page.locator(`#errors .error-row[data-edit="${name}"] input`);

async function openErrorSearch(page) {
  await page.locator('#Button2').click();
  assert.equal(await page.locator('#errors').isVisible(), true);
}

// Each: where it starts, what the user does, and the desktop's presets and
// options for the state it leaves.
const events = [
  {
    name: 'the left satellite stepped up once',
    act: (page) => step(page, 'Edit1', 'up'),
    desktop: 's1=80.1',
  },
  {
    name: 'the right satellite stepped down twice, in Russian',
    language: 'ru',
    act: (page) => step(page, 'Edit3', 'down', 2),
    desktop: 's3=-30,2',
  },
  {
    name: 'the centre satellite picked from the catalogue by a search',
    act: async (page) => {
      await page.locator('#ComboBox2').click();
      assert.equal(await page.locator('#picker').isVisible(), true);
      await page.locator('#picker-search').fill('hot BIRD');
      assert.deepEqual(await page.locator('#picker .choice').allTextContents(), ['Eutelsat Hot Bird 13A,B,C  13.0°E']);
      await page.locator('#picker .choice').click();
      assert.equal(await page.locator('#picker').isVisible(), false);
    },
    desktop: 's2=13',
  },
  {
    name: 'a satellite typed',
    act: (page) => page.locator('#Edit1').fill('-5.5'),
    desktop: 's1=-5.5',
  },
  {
    name: 'the latitude\'s degrees typed',
    act: (page) => page.locator('#EditBreadthPlaceGradus').fill('45'),
    desktop: 'b=45,6',
  },
  {
    name: 'the longitude\'s minutes stepped down twice, in Russian',
    language: 'ru',
    act: (page) => step(page, 'EditLongitudePlaceMinut', 'down', 2),
    desktop: 'l=29,19',
  },
  {
    name: 'the site in decimal degrees, taken to the nearest minute',
    act: async (page) => {
      await page.locator('.site-form[data-form="decimal"]').click();
      assert.equal(await page.locator('#site-decimal').isVisible(), true);
      await page.locator('#decimal-latitude').fill('-33.9999');
      await page.locator('#decimal-longitude').fill('151.1999');
      await page.locator('#site-decimal [type="submit"]').click();
    },
    desktop: 'b=-34,0&l=151,12',
  },
  {
    name: 'the site from the device\'s location',
    act: async (page) => {
      await context.grantPermissions(['geolocation'], { origin: served.server.url });
      await context.setGeolocation({ latitude: 55.7558, longitude: 37.6173, accuracy: 12 });
      await page.locator('#locate').click();
      await page.waitForFunction(() => /\(/.test(document.getElementById('locate-status').textContent));
      assert.equal(await page.locator('#locate-status').textContent(),
                   'The site is the device\'s location (accurate to 12 m).');
      await context.clearPermissions();
    },
    desktop: 'b=55,45&l=37,37',
  },
  {
    name: 'the field sheet\'s date changed',
    act: (page) => type(page.locator('#sheet-date'), '2027-06-01'),
    desktop: 'date=2027-06-01',
  },
  {
    name: 'errors stepped in the error search',
    act: async (page) => {
      await openErrorSearch(page);
      await stepError(page, 'Edit4', 'up', 5);
      await stepError(page, 'Edit1', 'down', 3);
    },
    desktop: 'errors=-0.3,0,0,0.5',
  },
  {
    name: 'errors typed in the error search',
    start: 's1=13&s2=19.2&s3=-0,8&b=-33,55&l=151,12',
    act: async (page) => {
      await openErrorSearch(page);
      for (const [name, value] of [['Edit1', '0.2'], ['Edit2', '-0.1'], ['Edit3', '0.3'], ['Edit4', '0']])
        await type(errorEdit(page, name), value);
    },
    desktop: 's1=13&s2=19.2&s3=-0,8&b=-33,55&l=151,12&errors=0.2,-0.1,0.3,0',
  },
  {
    name: 'reference deviations typed with a decimal comma, in Russian',
    language: 'ru',
    act: async (page) => {
      await openErrorSearch(page);
      for (const name of ['EditReper1', 'EditReper2', 'EditReper3']) {
        await errorEdit(page, name).fill('0,5');
        await errorEdit(page, name).press('Enter');
      }
      // Deviations given on the command line are the assistant's first
      // round; on the page they are one once "measured again".
      await page.locator('#alignment-measured').click();
    },
    desktop: 'reference=0.5,0.5,0.5',
  },
  {
    name: 'a step picked, thresholds typed, then an error stepped',
    act: async (page) => {
      await openErrorSearch(page);
      await type(page.locator('#ComboBoxTochost'), '1');
      await type(page.locator('#Edit5'), '0.2');
      await type(page.locator('#Edit6'), '0.5');
      await stepError(page, 'Edit2', 'up', 2);
    },
    desktop: 'step=1&thresholds=0.2,0.5&errors=0,2,0,0',
  },
];

for (const event of events) {
  test(`${event.name}: the desktop's report for ${event.desktop}`, async () => {
    const language = event.language ?? 'en';
    const { page } = tab;
    const consoleErrors = tab.watch();
    // The desktop runs while the page works.
    const desktop = desktopReport(dated(event.desktop), language);
    desktop.catch(() => {});
    await page.goto(pageAddress(served.server, dated(event.start ?? ''), language));
    const before = await pageReport(page);
    await event.act(page);
    const report = await pageReport(page);
    assert.notDeepEqual(report, before, 'the event changed nothing');
    assertSameReport(report, await desktop, event.name);
    await assertShown(page, event.name);
    assert.deepEqual(consoleErrors(), []);
  });
}

test('while the error search is open the satellites and the site stay as they are', async () => {
  const { page } = tab;
  const consoleErrors = tab.watch();
  await page.goto(pageAddress(served.server, dated(''), 'en'));
  await pageReport(page);
  await openErrorSearch(page);
  const fieldsetDisabled = () => page.evaluate(() => document.getElementById('inputs').disabled);
  assert.equal(await fieldsetDisabled(), true);
  assert.equal(await page.locator('#Button2').isDisabled(), true);
  assert.equal(await page.locator('#inputs .stepper:has(#Edit1) .step.up').isDisabled(), true);
  assert.equal(await page.locator('#locate').isDisabled(), true);
  await page.locator('#errors-close').click();
  assert.equal(await page.locator('#errors').isVisible(), false);
  assert.equal(await fieldsetDisabled(), false);
  // The main window works again; the error search, opened anew, takes the
  // new satellite.
  await step(page, 'Edit1', 'up');
  const desktop = await desktopReport(dated('s1=80.1&step=0.1'), 'en');
  const mainAndSheet = (report) => ({ Form1: report.Form1, Sheet: report.Sheet });
  assertSameReport(mainAndSheet(await pageReport(page)), mainAndSheet(desktop), 'after closing');
  await openErrorSearch(page);
  assertSameReport(await pageReport(page), desktop, 'opened again');
  assert.deepEqual(consoleErrors(), []);
});

test('two satellites at one longitude give no axis: the error search cannot be opened', async () => {
  const { page } = tab;
  const consoleErrors = tab.watch();
  await page.goto(pageAddress(served.server, dated('s1=28,2&s2=28.2'), 'en'));
  await pageReport(page);
  assert.equal(await page.locator('#Button2').isDisabled(), true);
  assert.equal(await page.locator('#no-axis').textContent(),
               'The error search needs the mount\'s axis: choose three satellites at different longitudes.');
  assert.equal(await page.locator('#no-axis').isVisible(), true);
  assert.deepEqual(consoleErrors(), []);
});

test('switching the language keeps the state: the desktop\'s report in the other language', async () => {
  const { page } = tab;
  const consoleErrors = tab.watch();
  const start = 's1=13&s2=19.2&s3=-0,8&b=-33,55&l=151,12';
  await page.goto(pageAddress(served.server, dated(start), 'en'));
  await pageReport(page);
  await step(page, 'Edit2', 'up');
  await openErrorSearch(page);
  await stepError(page, 'Edit1', 'up', 3);
  const state = dated('s1=13&s2=19.3&s3=-0,8&b=-33,55&l=151,12&errors=0.3,0,0,0');
  assertSameReport(await pageReport(page), await desktopReport(state, 'en'), 'before the switch');
  for (const language of ['ru', 'en']) {
    await page.locator(`.language[data-language="${language}"]`).click();
    assertSameReport(await pageReport(page), await desktopReport(state, language), `switched to ${language}`);
    await assertShown(page, `switched to ${language}`);
    assert.equal(await page.evaluate(() => document.documentElement.lang), language);
    assert.equal(await page.locator(`.language[data-language="${language}"]`).getAttribute('aria-pressed'), 'true');
    assert.equal(await page.locator('#errors').isVisible(), true, 'the error search stays open');
    assert.equal(new URL(page.url()).searchParams.get('lang'), language);
  }
  assert.deepEqual(consoleErrors(), []);
});

// The parts of a report a link carries: both windows and the field sheet.
function linkedParts(report) {
  return { Form1: report.Form1, Form2: report.Form2, Sheet: report.Sheet };
}

test('Share copies the link of the state, which opens the same state in a fresh browser', async () => {
  const sharing = await served.chromium.newContext({ locale: 'ru-RU', permissions: ['clipboard-read', 'clipboard-write'] });
  const fresh = await served.chromium.newContext({ locale: 'ru-RU' });
  try {
    const page = await sharing.newPage();
    await page.goto(`${served.server.url}?s1=13&s2=19.2&s3=-0,8&b=-33,55&l=151,12`);
    await pageReport(page);
    await step(page, 'Edit3', 'down', 2);
    await page.locator('#EditLongitudePlaceMinut').fill('30');
    await type(page.locator('#sheet-date'), '2027-06-01');
    await openErrorSearch(page);
    await stepError(page, 'Edit3', 'up', 2);
    await type(errorEdit(page, 'EditReper2'), '0,25');
    const report = await pageReport(page);
    await page.locator('#share').click();
    assert.equal(await page.locator('#share-feedback').textContent(), 'Ссылка на это состояние скопирована');
    const link = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(link, page.url());

    const opened = await fresh.newPage();
    await opened.goto(link);
    const differences = reportDifferences(linkedParts(await pageReport(opened)), linkedParts(report));
    assert.deepEqual(differences, [], `the shared link ${link} opens another state`);
    await assertShown(opened, 'the shared link');
    assert.equal(await opened.locator('#errors').isVisible(), true);
    assert.deepEqual(sharing.errors, []);
    assert.deepEqual(fresh.errors, []);
  } finally {
    await sharing.close();
    await fresh.close();
  }
});

// "Copy as text" copies what the desktop's "helvarin --report" prints for the
// same link: the main window; the error search once opened; the sheet and the
// sun once a date or an offset from UTC is given; the assistant's advice; the
// messages raised (a simulation refused).
const textLinks = [
  '',
  's1=13&s2=19.2&s3=-0,8&b=-33,55&l=151,12',
  's1=28,2&s2=28.2',
  `errors=0.5,-0.3,1.2,0.1&step=0.1&date=${sheetDate}&utc-offset=%2B00:00`,
  `s1=13&s2=19.2&s3=-0,8&b=52,0&reference=0.3,-0.2,0.5&dish=1.2&band=Ka&date=${sheetDate}&utc-offset=%2B03:00`,
  'errors=-19.7,-19.1,2.3,-15.2',
];

async function copiedReport(page) {
  await page.locator('#copy-report').click();
  return page.evaluate(() => navigator.clipboard.readText());
}

test('"Copy as text" copies the desktop\'s --report for the same link, in Russian and English', async () => {
  const copying = await served.chromium.newContext({ permissions: ['clipboard-read', 'clipboard-write'] });
  try {
    const page = await copying.newPage();
    for (const link of textLinks) {
      for (const language of ['ru', 'en']) {
        const desktop = desktopTextReport(link, language);
        desktop.catch(() => {});
        await page.goto(pageAddress(served.server, link, language));
        // The messages the start raised are shown first, one at a time.
        for (let shown = (await pageReport(page)).messages.length; shown > 0; --shown) {
          await page.locator('#message').waitFor({ state: 'visible' });
          await page.locator('#message button').click();
        }
        await page.locator('#message').waitFor({ state: 'hidden' });
        assert.equal(await copiedReport(page), await desktop, `${language} ?${link}`);
      }
    }
    assert.equal(await page.locator('#report-feedback').textContent(), 'The report is copied as text');
    assert.deepEqual(copying.errors, []);
  } finally {
    await copying.close();
  }
});

test('"Copy as text" after events copies the desktop\'s --report for the page\'s link of that state', async () => {
  const copying = await served.chromium.newContext({ locale: 'ru-RU', permissions: ['clipboard-read', 'clipboard-write'] });
  try {
    const page = await copying.newPage();
    await page.goto(`${served.server.url}?s1=13&s2=19.2&s3=-0,8&b=-33,55&l=151,12&utc-offset=%2B02:00&lang=ru`);
    await pageReport(page);
    const before = await copiedReport(page);
    await step(page, 'Edit3', 'down', 2);
    await type(page.locator('#sheet-date'), '2027-06-01');
    await openErrorSearch(page);
    await stepError(page, 'Edit3', 'up', 2);
    await pageReport(page);
    const copied = await copiedReport(page);
    assert.equal(await page.locator('#report-feedback').textContent(), 'Отчет скопирован текстом');
    assert.notEqual(copied, before);
    await page.locator('#share').click();
    const link = await page.evaluate(() => navigator.clipboard.readText());
    assert.match(link, /date=2027-06-01/);
    assert.equal(copied, await desktopTextReport(new URL(link).search.slice(1), 'ru'), link);
  } finally {
    await copying.close();
  }
});

test('the link of the start-up state (a reload, the language switch, Share) shows the satellites as written', async () => {
  // The start-up satellites read "80.0" and "-30.0" and the state's link
  // leaves them out, so switching the language (which restarts the program
  // from the link), a reload or a shared link keeps the edits the user never
  // touched as they were.
  const { page } = tab;
  await page.goto(pageAddress(served.server, dated(''), 'en'));
  await pageReport(page);
  await page.locator('.language[data-language="ru"]').click();
  assertSameReport(await pageReport(page), await desktopReport(dated(''), 'ru'), 'switched to ru');
});

test('once the taps pause the address holds the state, so a reload keeps it', async () => {
  const { page } = tab;
  const consoleErrors = tab.watch();
  await page.goto(pageAddress(served.server, dated(''), 'en'));
  await pageReport(page);
  await step(page, 'Edit2', 'up', 3);
  await step(page, 'EditBreadthPlaceMinut', 'down', 2);
  await page.waitForURL((url) => url.searchParams.get('s2') === '28.5' && url.searchParams.get('lat') === '52.07');
  const address = new URL(page.url());
  assert.equal(address.searchParams.has('s1'), false, 'an untouched satellite is left out');
  await page.reload();
  assertSameReport(await pageReport(page), await desktopReport(dated('s2=28.5&b=52,4'), 'en'), 'reloaded');
  assert.deepEqual(consoleErrors(), []);
});

test('the program\'s messages show in a dialog, one at a time', async () => {
  const { page } = tab;
  const consoleErrors = tab.watch();
  await page.goto(pageAddress(served.server, dated(''), 'en'));
  await pageReport(page);
  await openErrorSearch(page);
  const dialog = page.locator('#message');

  // A threshold that is not a number: the error window's own message.
  await type(page.locator('#Edit5'), '0.2x');
  const report = await pageReport(page);
  assert.equal(report.messages.length, 1);
  assert.equal(await dialog.isVisible(), true);
  assert.equal(await page.locator('#message-caption').textContent(), report.messages[0].caption);
  assert.equal(await page.locator('#message-text').textContent(),
               'The number is not valid: a letter was typed, or a point and a comma were mixed up.');
  assert.equal(report.messages[0].text, await page.locator('#message-text').textContent());
  await page.locator('#message button').click();
  assert.equal(await dialog.isVisible(), false);

  // An error out of the up-downs' reach: refused as the desktop's
  // --errors=50,0,0,0 is, told by the field's name and its range (the page
  // has no options to name), and nothing changes.
  const before = await pageReport(page);
  await type(errorEdit(page, 'Edit1'), '50');
  assert.equal(await dialog.isVisible(), true);
  assert.equal(await page.locator('#message-caption').textContent(), 'Find errors');
  assert.equal(await page.locator('#message-text').textContent(),
               'Mast tilt: 50 lies beyond the sliders\' reach. It can be from -30 to 30 degrees ' +
               '(at a slider step of 0.1).');
  assert.deepEqual(reportDifferences((await pageReport(page)).Form2, before.Form2), []);
  await page.keyboard.press('Escape');
  assert.equal(await dialog.isVisible(), false);

  // What JavaScript would read as a number but is no decimal number.
  for (const written of ['0x10', 'Infinity', '1,2,3']) {
    await type(errorEdit(page, 'Edit2'), written);
    assert.equal(await page.locator('#message-text').textContent(),
                 'The number is not valid: a letter was typed, or a point and a comma were mixed up.', written);
    assert.deepEqual(reportDifferences((await pageReport(page)).Form2, before.Form2), [], written);
    await page.keyboard.press('Escape');
  }
  assert.deepEqual(consoleErrors(), []);
});

test('every id on the page names one element', async () => {
  const { page } = tab;
  await page.goto(pageAddress(served.server, dated('errors=0,0,0,0.1'), 'en'));
  await pageReport(page);
  const repeated = await page.evaluate(() => {
    const count = {};
    for (const node of document.querySelectorAll('[id]'))
      count[node.id] = (count[node.id] ?? 0) + 1;
    return Object.entries(count).filter(([, n]) => n > 1).map(([id, n]) => `${id} (${n})`);
  });
  assert.deepEqual(repeated, []);
});

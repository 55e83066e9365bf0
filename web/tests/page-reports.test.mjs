// The page opened from a link computes what the desktop computes: for each
// link of the table, in Russian and in English, the page's report is the
// desktop's "helvarin --report=json" for the same presets and options, and the
// page shows what its report says. A link the program cannot take in full
// still opens a working page, with notes on what was left out.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  assertSameReport, assertShown, desktopReport, pageAddress, pageReport, sharedTab, sheetDate, siteInBrowserForFile,
} from './support.mjs';

let tab;
const served = siteInBrowserForFile(async () => {
  tab = await sharedTab(await served.chromium.newContext());
});

// The links; one with an option of the error search opens it.
const links = [
  '',
  's1=13&s2=19.2&s3=-0,8&b=-33,55&l=151,12',
  'errors=0,0,0,0.5&step=0.1',
  'reference=0.5,0.5,0.5&thresholds=0.2,0.5',
  // Two satellites at one longitude: no axis.
  's1=28,2&s2=28.2',
  // Far north: satellites below the horizon.
  'b=75&l=29',
  // A site a few minutes off the equator and Greenwich, errors applied.
  'b=0,-30&l=0,-08&errors=1,-0.5,0.3,0',
  // The site in decimal degrees, as a map gives it (either separator).
  'lat=48.1374&lon=11.5755',
  'lat=-0.5&lon=-0,8',
];

for (const link of links) {
  test(`?${link || '(no presets)'}: the page's report is the desktop's, in Russian and English`, async () => {
    const { page } = tab;
    const consoleErrors = tab.watch();
    const query = `${link ? `${link}&` : ''}date=${sheetDate}`;
    for (const language of ['ru', 'en']) {
      const desktop = desktopReport(query, language);
      desktop.catch(() => {});
      await page.goto(pageAddress(served.server, query, language));
      const report = await pageReport(page);
      assertSameReport(report, await desktop, `${language} ?${query}`);
      await assertShown(page, `${language} ?${query}`);
      assert.equal(await page.locator('#errors').isVisible(), /errors|reference|step|thresholds/.test(link),
                   'the error search is shown when the link has its options, and only then');
      assert.equal(await page.locator('#notices').isVisible(), false, 'a link that is fine has no notes');
      assert.equal(await page.evaluate(() => document.documentElement.lang), language);
    }
    assert.deepEqual(consoleErrors(), []);
  });
}

// What the page keeps of a link with faults: the presets it can read, every
// fault told in #notices (in the page's language, each option named as the
// link writes it), and a refused option changes nothing, as though it was not
// there.
const badLinks = [
  {
    query: 's1=abc&errors=1,2&lang=de&foo=1',
    language: 'en',
    takes: 's1=abc',
    notices: [
      "'errors=1,2': expected 4 numbers T,E,A,D, written with a point and separated by commas",
      "'s1=abc' ignored: its value is not a number of the key's form (s1=28.2, b=52,6)",
    ],
    // The link's own notes (a test below is for them).
    linkNotes: [
      "'lang=de': the language is ru or en",
      "'foo=1' ignored: a link takes s1, s2, s3, sat1, sat2, sat3, b, l, lat, lon, errors, reference, mast-tilt, " +
        'step, thresholds, ' +
        'date, dish, band, loss, rates, arc and lang',
    ],
  },
  {
    // Options the error search cannot take: refused as a whole, the presets
    // and the date stand.
    query: `s2=13&step=0.5&errors=50,0,0,0&date=${sheetDate}&lang=en`,
    language: 'en',
    takes: `s2=13&date=${sheetDate}`,
    notices: ["errors=50,0,0,0: 50 lies beyond the up-downs' reach of +-30 degrees at a step of 0.5"],
  },
  {
    query: `thresholds=2,1&b=-33,55&date=${sheetDate}&lang=ru`,
    language: 'ru',
    takes: `b=-33,55&date=${sheetDate}`,
    notices: ['thresholds=2,1: Для дальнейшего увеличения зеленой зоны сначала увеличьте розовую зону.'],
  },
  {
    // Decimal degrees from a map pasted into b= and l= (degrees and minutes):
    // each is named, with the lat= or lon= that was meant; where b= and lat=
    // are both given, the one in force is named.
    query: `b=48.1374&l=52.60&lat=10.5&b=12,30&date=${sheetDate}&lang=en`,
    language: 'en',
    takes: `b=48.1374&l=52.60&lat=10.5&b=12,30&date=${sheetDate}`,
    notices: [
      "'b=48.1374' taken as 48°13'",
      "'l=52.60' taken as 52°59'",
      "'b=48.1374' repeated: 'b=12,30', given last, is in force",
      "'lat=10.5' repeated: 'b=12,30', given last, is in force",
    ],
    linkNotes: [
      "'b=48.1374' is degrees and minutes; decimal degrees are written so: lat=48.1374",
      "'l=52.60' is degrees and minutes; decimal degrees are written so: lon=52.60",
    ],
  },
];

async function openBadLink({ query, language, takes }) {
  const { page } = tab;
  const desktop = desktopReport(takes, language);
  desktop.catch(() => {});
  await page.goto(`${served.server.url}?${query}`);
  const report = await pageReport(page);
  assertSameReport(report, await desktop, `?${query}`);
  await assertShown(page, `?${query}`);
  assert.equal(await page.locator('#notices').isVisible(), true, 'the notes are shown');
  return page.locator('#notices li').allTextContents();
}

test('a link with faults opens a working page, the desktop\'s for what it can take, and tells what it left', async () => {
  const consoleErrors = tab.watch();
  for (const link of badLinks) {
    const notices = await openBadLink(link);
    // The order of the notes is the page's business.
    const linkNotes = link.linkNotes ?? [];
    assert.equal(notices.length, link.notices.length + linkNotes.length, `?${link.query}: ${notices.join(' | ')}`);
    for (const notice of [...link.notices, ...linkNotes])
      assert.ok(notices.includes(notice), `?${link.query}: no note ${JSON.stringify(notice)} in ${notices.join(' | ')}`);
    // The notes can be put away.
    await tab.page.locator('#notices button').click();
    assert.equal(await tab.page.locator('#notices').isVisible(), false);
  }
  assert.deepEqual(consoleErrors(), []);
});

test('the link\'s own notes (an unknown key, a language other than ru or en) are in the page\'s language', async () => {
  const notices = await openBadLink(badLinks[0]);
  assert.deepEqual([...notices].sort(), [...badLinks[0].notices, ...badLinks[0].linkNotes].sort());
});

test('a malformed error option in a link leaves the link\'s date standing', async () => {
  await openBadLink({ query: 'errors=1,2&date=2027-06-01&lang=en', language: 'en', takes: 'date=2027-06-01' });
});

// A link longer than any state of the program (a value of 100 kB) opens the
// start-up page at once, with one short note and an address of the start.
test('a link longer than any state is left out with one short note', async () => {
  const { page } = tab;
  const consoleErrors = tab.watch();
  const desktop = desktopReport('', 'en');
  desktop.catch(() => {});
  await page.goto(`${served.server.url}?s1=13&b=${'1'.repeat(100000)}&lang=en`);
  const report = await pageReport(page);
  assertSameReport(report, await desktop, 'a link of 100 kB');
  await assertShown(page, 'a link of 100 kB');
  const notices = await page.locator('#notices li').allTextContents();
  assert.deepEqual(notices, [
    'the link is longer than any state of the program (100016 characters, at most 4096): it is left out as a whole',
  ]);
  assert.ok(page.url().length < 200, page.url().slice(0, 200));
  assert.deepEqual(consoleErrors(), []);
});

// A note names a long value by its first 40 characters.
test('a note names a long value of a link by its start', async () => {
  const value = `x${'9'.repeat(3000)}x`;
  const notices = await openBadLink({ query: `lang=en&s1=${value}&date=${sheetDate}`, language: 'en',
                                      takes: `date=${sheetDate}` });
  assert.deepEqual(notices, [
    `'s1=${value.slice(0, 40)}…' ignored: its value is not a number of the key's form (s1=28.2, b=52,6)`,
  ]);
});

// The language of a link is read as the core reads it: in any letter case,
// the last one given (a repeated one is named).
test('a link\'s lang= is taken in any letter case, the last one given', async () => {
  const { page } = tab;
  await page.goto(`${served.server.url}?s1=13&lang=EN&date=${sheetDate}`);
  await pageReport(page);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  assert.equal(await page.locator('#notices').isVisible(), false, 'lang=EN is no fault');
  const notices = await openBadLink({ query: `lang=en&s1=13&LANG=Ru&date=${sheetDate}`, language: 'ru',
                                      takes: `s1=13&date=${sheetDate}` });
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'ru');
  assert.deepEqual(notices, ["'lang=en' повторен: действует 'LANG=Ru', данный последним"]);
});

// A simulation the errors cannot make says why above the plot, in the page's
// language, as the desktop's window does; a simulation made shows no note.
for (const { query, note } of [
  { query: 'errors=-19.7,-19.1,2.3,-15.2', note: /^Not simulated: these errors are too large for the mount to be formed; lower them\./ },
  { query: 'b=90&l=-22,57&s2=134&s3=-0,8&errors=0,-0.3,-0.6,0', note: /^Not simulated: at a pole the mount axis stands plumb/ },
  { query: 'errors=0,0,0,0.5', note: null },
]) {
  test(`?${query}: the error search says whether the simulation was made`, async () => {
    const { page } = tab;
    await page.goto(pageAddress(served.server, `${query}&date=${sheetDate}`, 'en'));
    await page.locator('#errors').waitFor();
    const shown = page.locator('#simulation-note');
    assert.equal(await shown.isVisible(), note !== null, query);
    if (note)
      assert.match(await shown.textContent(), note);
  });
}

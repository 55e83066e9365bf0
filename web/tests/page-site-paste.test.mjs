// A site pasted from a map or a phone: the page's field for it takes pairs,
// hemisphere letters, degrees and minutes, geo: URIs and maps' links, says the
// reading beside the field and leaves the page's report the desktop's for the
// same site; what is no site is refused beside the field, the field marked. A
// pair pasted into the latitude (decimal or degrees) is the whole site, and
// the decimal fields are each marked with their own reason.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertSameReport, desktopReport, pageAddress, pageReport, sheetDate, siteInBrowserForFile } from './support.mjs';

let context;
const served = siteInBrowserForFile(async () => {
  context = await served.chromium.newContext({ viewport: { width: 360, height: 740 }, hasTouch: true });
});

const start = 'b=10,0&l=10,0';

async function opened(language) {
  const page = await context.newPage();
  await page.goto(pageAddress(served.server, `date=${sheetDate}&${start}`, language));
  await pageReport(page);
  return page;
}

// Pastes `text` over the field's text, as the browser reports a paste.
async function pasteInto(page, selector, text) {
  await page.locator(selector).evaluate((input, pasted) => {
    input.focus();
    input.value = pasted;
    input.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste', data: pasted }));
  }, text);
}

async function reason(page, id) {
  const note = page.locator(`#${id}-reason`);
  return {
    marked: await page.locator(`#${id}`).getAttribute('aria-invalid'),
    shown: await note.isVisible(),
    text: await note.textContent(),
  };
}

const taken = [
  { text: '52°06\'N 29°21\'E', language: 'en', said: 'Taken as 52°06′ N 29°21′ E', desktop: 'b=52,6&l=29,21' },
  { text: '-33.92 151.2', language: 'ru', said: 'Взято: 33°55′ ю.ш. 151°12′ в.д.', desktop: 'b=-33,55&l=151,12' },
  { text: 'geo:52.1,29.35', language: 'en', said: 'Taken as 52°06′ N 29°21′ E', desktop: 'b=52,6&l=29,21' },
  { text: 'https://www.google.com/maps/@-33.92,151.2,15z', language: 'en', said: 'Taken as 33°55′ S 151°12′ E',
    desktop: 'b=-33,55&l=151,12' },
  { text: '33.92S', language: 'en', said: 'Taken as 33°55′ S', desktop: 'b=-33,55&l=10,0' },
];

for (const c of taken) {
  test(`"${c.text}" pasted is taken and named, as the desktop computes ${c.desktop}`, async () => {
    const page = await opened(c.language);
    const desktop = desktopReport(`date=${sheetDate}&${c.desktop}`, c.language);
    await pasteInto(page, '#paste-site', c.text);
    assert.equal(await page.locator('#paste-site-note').textContent(), c.said);
    assert.deepEqual(await reason(page, 'paste-site'), { marked: 'false', shown: false, text: '' });
    assertSameReport(await pageReport(page), await desktop, c.text);
    await page.close();
  });
}

test('what is no site is refused beside the field, the field marked, and nothing changes', async () => {
  const page = await opened('en');
  const before = await pageReport(page);
  for (const [text, said] of [['Minsk', 'Not a coordinate: “Minsk”.'],
                              ['151.2, -33.92', 'Latitude “151.2” is over 90°: are the longitude and the latitude swapped? The latitude comes first.'],
                              ['https://maps.app.goo.gl/AbCdEf12345', 'The link holds no coordinates: open it in a browser and paste the full address from its address bar.']]) {
    await pasteInto(page, '#paste-site', text);
    assert.deepEqual(await reason(page, 'paste-site'), { marked: 'true', shown: true, text: said }, text);
    assert.equal(await page.locator('#paste-site-note').textContent(), '', text);
    assertSameReport(await pageReport(page), before, text);
  }
  // Typed a key at a time, the field says nothing until it reads or is left.
  await page.locator('#paste-site').fill('');
  await page.locator('#paste-site').pressSequentially('52.1');
  assert.equal((await reason(page, 'paste-site')).marked, 'false');
  await page.locator('#paste-site').press('Enter');
  assert.deepEqual(await reason(page, 'paste-site'), {
    marked: 'true', shown: true,
    text: 'One number: latitude or longitude? Both numbers are needed (52.1, 29.35), or a letter (52.1N).',
  });
  await page.locator('#paste-site').pressSequentially(', 29.35');
  assert.equal((await reason(page, 'paste-site')).marked, 'false');
  assert.equal(await page.locator('#paste-site-note').textContent(), 'Taken as 52°06′ N 29°21′ E');
  await page.close();
});

test('a pair in the decimal latitude is the whole site; each decimal field is marked with its own reason', async () => {
  const page = await opened('en');
  await page.locator('.site-form[data-form="decimal"]').click();
  await page.locator('#decimal-latitude').fill('95');
  await page.locator('#decimal-longitude').fill('29.35');
  await page.locator('#site-decimal [type="submit"]').click();
  assert.deepEqual(await reason(page, 'decimal-latitude'),
                   { marked: 'true', shown: true, text: 'Latitude “95” is out of range: from 90° S to 90° N.' });
  assert.deepEqual(await reason(page, 'decimal-longitude'), { marked: 'false', shown: false, text: '' });
  assert.equal((await pageReport(page)).Form1.controls.EditBreadthPlaceGradus.text, '10');

  const desktop = desktopReport(`date=${sheetDate}&b=52,6&l=29,21`, 'en');
  await page.locator('#decimal-latitude').fill('52.1, 29.35');
  await page.locator('#site-decimal [type="submit"]').click();
  assert.equal((await reason(page, 'decimal-latitude')).marked, 'false');
  assert.equal(await page.locator('#locate-status').textContent(), 'Taken as 52°06′ N 29°21′ E');
  assert.equal(await page.locator('#decimal-latitude').inputValue(), '52.1000');
  assertSameReport(await pageReport(page), await desktop, 'a pair in the decimal latitude');
  await page.close();
});

test('a pair pasted into the latitude\'s degrees is the whole site, said beside the paste field', async () => {
  const page = await opened('en');
  const desktop = desktopReport(`date=${sheetDate}&b=52,6&l=29,21`, 'en');
  await pasteInto(page, '#EditBreadthPlaceGradus', '52.1, 29.35');
  assert.equal(await page.locator('#paste-site-note').textContent(), 'Taken as 52°06′ N 29°21′ E');
  assert.equal(await page.locator('#EditBreadthPlaceGradus').inputValue(), '52');
  assert.equal(await page.locator('#EditLongitudePlaceMinut').inputValue(), '21');
  assertSameReport(await pageReport(page), await desktop, 'a pair in the degrees');
  await page.close();
});

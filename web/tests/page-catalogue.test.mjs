// The catalogue's picker: the core's search (names whatever the case and the
// blanks, positions in any common form, nearest first), Enter picks the first
// match, the satellites below the site's horizon can be left out, the rows are
// built once, and the satellite in use is marked.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertShown, pageAddress, pageReport, sheetDate, siteInBrowserForFile } from './support.mjs';

let context;
const served = siteInBrowserForFile(async () => {
  context = await served.chromium.newContext({ viewport: { width: 360, height: 740 }, hasTouch: true });
});

async function opened(query, language) {
  const page = await context.newPage();
  await page.goto(pageAddress(served.server, `date=${sheetDate}${query ? `&${query}` : ''}`, language));
  await pageReport(page);
  return page;
}

const rows = (page) => page.locator('#picker-list .choice').allTextContents();

for (const query of ['-0.8', '0.8w', '0,8 W', '0.8°W']) {
  test(`"${query}" then Enter picks 0.8° W for the satellite`, async () => {
    const page = await opened('', 'en');
    await page.locator('#ComboBox2').click();
    await page.locator('#picker-search').fill(query);
    assert.equal((await rows(page))[0], 'Thor 5,6,Intelsat 10-02  0.8°W', 'the nearest first');
    await page.locator('#picker-search').press('Enter');
    assert.equal(await page.locator('#picker').isVisible(), false);
    const report = await pageReport(page);
    assert.equal(report.Form1.model.SatLongitude[1], -0.8);
    assert.equal(report.Form1.controls.ComboBox2.itemIndex, 99);
    await assertShown(page, `${query} picked`);
    await page.close();
  });
}

test('"hotbird" finds Hot Bird; a position lists its neighbours nearest first; nothing found says so', async () => {
  const page = await opened('', 'ru');
  await page.locator('#ComboBox1').click();
  await page.locator('#picker-search').fill('hotbird');
  assert.deepEqual(await rows(page), ['Eutelsat Hot Bird 13A,B,C  13.0°E']);
  await page.locator('#picker-search').fill('13°E');
  assert.deepEqual(await rows(page), ['Eutelsat Hot Bird 13A,B,C  13.0°E', 'Eutelsat 16B  15.8°E',
                                      'Eutelsat 16A  16.0°E', 'Eutelsat 10A  10.0°E']);
  await page.locator('#picker-search').fill('no such bird');
  assert.deepEqual(await rows(page), []);
  assert.equal(await page.locator('#picker-list .hint').textContent(), 'Ничего не найдено');
  await page.locator('#picker-search').fill('');
  assert.equal((await rows(page)).length, 176);
  await page.close();
});

test('the satellites below the horizon can be left out, and the choice is kept', async () => {
  const page = await opened('b=50&l=10', 'en');
  await page.locator('#ComboBox1').click();
  await page.locator('#picker-search').fill('intelsat 18');
  assert.deepEqual(await rows(page), ['Intelsat 18  180.0°E']);
  await page.locator('#picker-above').check();
  assert.deepEqual(await rows(page), []);
  await page.locator('#picker-search').fill('');
  const above = (await rows(page)).length;
  assert.ok(above > 50 && above < 176, `${above} above the horizon`);
  await page.locator('#picker button[value="close"]').click();
  await page.locator('#ComboBox3').click();
  assert.equal(await page.locator('#picker-above').isChecked(), true, 'kept');
  assert.equal((await rows(page)).length, above);
  await page.close();
});

test('the rows are built once, and the satellite in use is marked', async () => {
  const page = await opened('s1=13', 'en');
  await page.locator('#ComboBox1').click();
  await page.evaluate(() => { document.querySelector('#picker-list .choice[data-row="90"]').dataset.kept = 'yes'; });
  const current = page.locator('#picker-list .choice[aria-current="true"]');
  assert.deepEqual(await current.allTextContents(), ['Eutelsat Hot Bird 13A,B,C  13.0°E']);
  await page.locator('#picker button[value="close"]').click();
  await page.locator('#ComboBox2').click();
  await page.locator('#picker-search').fill('hot bird');
  assert.equal(await page.locator('#picker-list .choice[data-row="90"]').getAttribute('data-kept'), 'yes',
               'the same row, not a new one');
  assert.deepEqual(await current.allTextContents(), [], 'the centre satellite is another');
  await page.close();
});

// Names as installers write them: with a position, in Cyrillic, with
// diacritics, a model the catalogue does not hold; Enter takes the first.
for (const [query, first, longitude] of [['astra 19.2', 'Astra 1H,1KR,1L,1M,2C  19.2°E', 19.2],
                                         ['ямал', 'Yamal 201  90.0°E', 90],
                                         ['türksat', 'Turksat 2A,3A  42.0°E', 42],
                                         ['express am7', 'Express AM3  140.0°E', 140]]) {
  test(`"${query}" finds ${first} first, and Enter takes it`, async () => {
    const page = await opened('', 'ru');
    await page.locator('#ComboBox1').click();
    await page.locator('#picker-search').fill(query);
    assert.equal((await rows(page))[0], first);
    await page.locator('#picker-search').press('Enter');
    assert.equal((await pageReport(page)).Form1.model.SatLongitude[0], longitude);
    await page.close();
  });
}

// A satellite's longitude typed into the page key by key over the selected
// text, as a person types it: a west longitude begins with a lone minus, which
// stays (marked) until the number is there; either separator is the decimal
// one. And south of the equator the headings of the satellites' table say the
// angles count from the north, as the values do.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { assertShown, pageAddress, pageReport, sheetDate, siteInBrowserForFile } from './support.mjs';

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

for (const { language, keys } of [
  { language: 'en', keys: '-0.8' },
  { language: 'ru', keys: '-0,8' },
  { language: 'ru', keys: '-0.8' },
]) {
  test(`"${keys}" typed over the right satellite's longitude (${language}) is ${keys}`, async () => {
    const page = await opened('', language);
    const edit = page.locator('#Edit3');
    await edit.selectText();
    await edit.press('-');
    assert.equal(await edit.inputValue(), '-', 'a lone minus stays');
    assert.equal(await invalid(edit), true, 'and is marked');
    assert.equal((await pageReport(page)).Form1.model.SatLongitude[2], -30, 'the longitude in force stays');
    await edit.pressSequentially(keys.slice(1));
    assert.equal(await edit.inputValue(), keys);
    assert.equal(await invalid(edit), false);
    const report = await pageReport(page);
    assert.equal(report.Form1.model.SatLongitude[2], -0.8);
    assert.equal(report.Form1.controls.UpDown3.position, -8);
    await assertShown(page, `${keys} typed`);
    await page.close();
  });
}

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

// The page on the roof: at 360 × 740 the first screen (under the header)
// holds what is set on the mount, the same numbers the field sheet prints;
// south of the equator the mount faces north; a satellite below the horizon
// is said beside it, and a cone angle of satellites all below the horizon
// does not stand alone; the sheet's satellites fit a phone; the results card
// names its columns; the page says it is loading until the first result.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { pageAddress, pageReport, sheetDate, siteInBrowserForFile } from './support.mjs';

const served = siteInBrowserForFile();
const phone = { width: 360, height: 740 };

async function opened(query, language, viewport = phone, options = {}) {
  const context = await served.chromium.newContext({ viewport, hasTouch: true, ...options });
  const page = await context.newPage();
  await page.goto(pageAddress(served.server, `date=${sheetDate}${query ? `&${query}` : ''}`, language));
  await pageReport(page);
  return page;
}

// What the roof view shows, as a user reads it, and where its numbers end.
function roofShown(page) {
  return page.evaluate(() => {
    const words = (node) => node.textContent.trim();
    const value = (id) => {
      const holder = document.getElementById(id);
      const minutes = words(holder.querySelector('.minutes'));
      return {
        label: words(holder.querySelector('dt')),
        value: words(holder.querySelector('.number')) + (minutes ? ` (${minutes})` : ''),
      };
    };
    const satellites = [...document.querySelectorAll('#roof-satellites li')];
    const bottoms = [...document.querySelectorAll('#roof .number, #roof .rotation, #roof-site')]
      .map((node) => node.getBoundingClientRect().bottom);
    return {
      site: words(document.getElementById('roof-site')),
      axisElevation: value('roof-axisElevation'),
      declination: value('roof-declination'),
      compass: value('roof-compassAzimuth'),
      true: value('roof-trueAzimuth'),
      rotations: satellites.map((node) => words(node.querySelector('.rotation'))),
      names: satellites.map((node) => words(node.querySelector('.name'))),
      below: satellites.map((node) => words(node.querySelector('.below') ?? { textContent: '' })),
      // A rotation wider than its satellite's column, running into the next.
      wideRotations: satellites.filter((node) => {
        const text = document.createRange();
        text.selectNodeContents(node.querySelector('.rotation'));
        return text.getBoundingClientRect().width > node.getBoundingClientRect().width;
      }).map((node) => words(node.querySelector('.rotation'))),
      // A longitude cut short on the screen (its text wider than its box).
      cutPositions: satellites.map((node) => node.querySelector('.position'))
        .filter((node) => node.scrollWidth > node.clientWidth || !node.checkVisibility()).map(words),
      warnings: [...document.querySelectorAll('#roof-warnings li')].map(words),
      lowest: Math.max(...bottoms),
      headerBottom: document.querySelector('header').getBoundingClientRect().bottom,
      smallest: Math.min(...[...document.querySelectorAll('#roof .number')]
        .map((node) => parseFloat(getComputedStyle(node).fontSize))),
    };
  });
}

// The sheet's table as a user reads it: rows of cell texts.
function sheetTable(page, id) {
  return page.locator(`#${id} tr`).evaluateAll((rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
}

for (const language of ['ru', 'en']) {
  test(`at 360 × 740 the first screen holds what is set on the mount, as the sheet has it (${language})`, async () => {
    const page = await opened('', language);
    const roof = await roofShown(page);
    assert.ok(roof.lowest <= phone.height, `the roof's numbers end at ${roof.lowest} px, below the first screen`);
    assert.ok(roof.smallest >= 24, `the roof's numbers are ${roof.smallest} px`);
    const mount = await sheetTable(page, 'sheet-mount');
    const satellites = await sheetTable(page, 'sheet-satellites');
    // The sheet's rows: the declination, the axis's elevation; the rotations.
    assert.equal(roof.declination.value, mount[2][1]);
    assert.equal(roof.axisElevation.value, mount[3][1]);
    assert.deepEqual(roof.rotations, satellites[2].slice(1));
    assert.equal(roof.axisElevation.label, mount[3][0]);
    assert.equal(roof.site, language === 'ru' ? '52°06′ с.ш. 29°21′ в.д.' : '52°06′ N 29°21′ E');
    assert.deepEqual(roof.rotations, language === 'ru' ? ['54,95° В', '1,27° З', '64,07° З'] : ['54.95° E', '1.27° W', '64.07° W']);
    assert.match(roof.compass.label, language === 'ru' ? /компас/ : /compass/);
    assert.match(roof.axisElevation.label, language === 'ru' ? /угломер/ : /inclinometer/);
    assert.equal(roof.true.value, language === 'ru' ? '180,00°' : '180.00°');
    assert.equal(roof.compass.value, language === 'ru' ? '171,14°' : '171.14°');
    assert.equal(roof.names[0], language === 'ru' ? 'Express AM2,MD1 · 80,0° В' : 'Express AM2,MD1 · 80.0° E');
    assert.deepEqual(roof.cutPositions, [], 'every satellite\'s longitude is shown whole');
    assert.deepEqual(roof.warnings, []);
    await page.context().close();
  });
}

test('south of the equator the mount faces north and a satellite below the horizon is said beside it', async () => {
  const page = await opened('b=-33,55&l=18,25&s1=150&s2=-170', 'ru');
  let roof = await roofShown(page);
  assert.deepEqual(roof.rotations, ['136,50° В', '172,51° В', '54,22° З']);
  assert.deepEqual(roof.wideRotations, [], 'each rotation stays within its column');
  await page.goto(pageAddress(served.server, `date=${sheetDate}&b=-33,55&l=18,25&s1=150`, 'en'));
  await pageReport(page);
  roof = await roofShown(page);
  assert.equal(roof.site, '33°55′ S 18°25′ E');
  const facing = parseFloat(roof.true.value);
  assert.ok(facing < 10 || facing > 350, `the mount faces ${roof.true.value}`);
  assert.deepEqual(roof.below, ['below the horizon', '', '']);
  assert.ok(roof.warnings.some((line) => /below the horizon/.test(line)), roof.warnings.join('\n'));
  assert.equal(await page.locator('#all-below').isVisible(), false);
  await page.context().close();
});

test('without an axis the roof shows dashes and says why', async () => {
  const page = await opened('s1=13&s2=13', 'en');
  const roof = await roofShown(page);
  assert.equal(roof.axisElevation.value, '—');
  assert.equal(roof.declination.value, '—');
  assert.deepEqual(roof.rotations, ['—', '—', '—']);
  assert.equal(roof.warnings.length, 1);
  await page.context().close();
});

test('with every satellite below the horizon the cone angle is not bold and a warning stands by it', async () => {
  const page = await opened('b=-33,55&l=18,25&s1=150&s2=160&s3=170', 'en');
  const warning = page.locator('#all-below');
  assert.equal(await warning.isVisible(), true);
  assert.match(await warning.textContent(), /below the horizon/);
  const weight = await page.locator('#LabelUgol').evaluate((node) => getComputedStyle(node).fontWeight);
  assert.ok(Number(weight) < 600, `the cone angle is ${weight}`);
  const gap = await page.evaluate(() => document.getElementById('all-below').getBoundingClientRect().top -
                                        document.getElementById('LabelUgol').getBoundingClientRect().bottom);
  assert.ok(gap >= 0 && gap < 40, `the warning is ${gap} px from the cone angle`);
  await page.context().close();
});

for (const width of [360, 412]) {
  test(`at ${width} px every table of the sheet is on the screen, the satellites one block each`, async () => {
    const page = await opened('', 'en', { width, height: 900 });
    const beyond = await page.evaluate(() => [...document.querySelectorAll('#sheet table')]
      .filter((table) => table.checkVisibility())
      .map((table) => ({ id: table.id || table.caption?.textContent, right: table.getBoundingClientRect().right }))
      .filter((table) => table.right > innerWidth));
    assert.deepEqual(beyond, []);
    const blocks = await page.locator('#sheet-satellite-blocks table').evaluateAll((tables) =>
      tables.filter((table) => table.checkVisibility()).map((table) => table.caption.textContent));
    const columns = (await sheetTable(page, 'sheet-satellites'))[0].slice(1);
    assert.deepEqual(blocks, columns);
    // A block's rows are the sheet's rows for that satellite.
    const right = await page.locator('#sheet-satellite-blocks table').nth(2).evaluate((table) =>
      [...table.rows].map((row) => [...row.cells].map((cell) => cell.textContent)));
    const wide = await sheetTable(page, 'sheet-satellites');
    assert.deepEqual(right, wide.slice(1).map((row) => [row[0], row[3]]));
    await page.context().close();
  });
}

test('the results card names each satellite\'s column and the side of each rotation', async () => {
  const page = await opened('', 'en');
  const shown = await page.locator('#satellite-table tr').evaluateAll((rows) => rows.slice(0, 2).map((row) =>
    [...row.cells].slice(1).map((cell) => cell.textContent + getComputedStyle(cell, '::after').content)));
  assert.deepEqual(shown[0].map((cell) => /Express AM2|Eutelsat 28A|Hispasat 1C/.test(cell)), [true, true, true], shown[0].join(' | '));
  assert.deepEqual(shown[1].map((cell) => / (E|W)"$/.test(cell)), [true, true, true], shown[1].join(' | '));
  assert.match(shown[1][2], / W"$/);
  await page.context().close();
});

test('the mount axis is plainly a disclosure, the vector to six decimals', async () => {
  const page = await opened('', 'en');
  const summary = page.locator('#results details.axis summary');
  assert.match(await summary.textContent(), /Mount axis.*checking/);
  assert.equal(await summary.evaluate((node) => getComputedStyle(node).display), 'list-item');
  await summary.click();
  assert.match(await page.locator('#axis-vector').textContent(), /^X=-?\d\.\d{6} Y=-?\d\.\d{6} Z=-?\d\.\d{6}$/);
  await page.context().close();
});

for (const [language, words] of [['ru', 'Загрузка…'], ['en', 'Loading…']]) {
  test(`until the first result the page says "${words}" and shows no empty button (${language})`, async () => {
    const context = await served.chromium.newContext({ viewport: phone });
    const page = await context.newPage();
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.route('**/helvarin-core.wasm', async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(pageAddress(served.server, `date=${sheetDate}`, language));
    await page.locator('.loading', { hasText: words }).waitFor({ state: 'visible' });
    const visible = await page.evaluate(() => ({
      loading: [...document.querySelectorAll('.loading')].filter((node) => node.checkVisibility()).map((node) => node.textContent),
      empty: [...document.querySelectorAll('button, a[href]')]
        .filter((node) => node.checkVisibility() && !node.textContent.trim()).map((node) => node.outerHTML),
    }));
    assert.deepEqual(visible.loading, [words]);
    assert.deepEqual(visible.empty, []);
    release();
    await pageReport(page);
    assert.equal(await page.locator('.loading').first().isVisible(), false);
    assert.equal(await page.locator('.loading').last().isVisible(), false);
    await context.close();
  });
}

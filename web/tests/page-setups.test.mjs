// Setups on the page: a file the desktop saved, imported and exported again,
// is the same file byte for byte, and the desktop opening it gives the same
// --report=json as the state it was saved from; a bad file is told with its
// name and changes nothing; setups and named sites kept in the browser come
// back after a reload; the link still shares the state.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { promisify } from 'node:util';

import { assertSameReport, desktopProgram, pageAddress, pageReport, sharedTab, siteInBrowserForFile } from './support.mjs';

const run = promisify(execFile);
let tab;
let folder;
const served = siteInBrowserForFile(async () => {
  tab = await sharedTab(await served.chromium.newContext({ acceptDownloads: true }));
  folder = await mkdtemp(path.join(tmpdir(), 'helvarin-setups-'));
});

// The desktop in English with a decimal point, or in Russian with a decimal
// comma, as the page speaks them.
async function desktop(args, language = 'en') {
  const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: language === 'ru' ? 'ru_RU.UTF-8' : 'C' };
  for (const name of ['LANGUAGE', 'LANG', 'LC_MESSAGES'])
    delete env[name];
  const { stdout } = await run(desktopProgram, [`--lang=${language}`, ...args], { env, maxBuffer: 16 << 20 });
  return stdout;
}

async function importFile(page, file) {
  await page.locator('#setup-import').setInputFiles(file);
}

async function exportFile(page, file) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#setup-export').click()]);
  await download.saveAs(file);
  return download.suggestedFilename();
}

test('desktop → file → page → file → desktop gives the same report and the same file', async () => {
  const { page } = tab;
  const consoleErrors = tab.watch();
  const saved = path.join(folder, 'roof.helvarin.json');
  const first = await desktop(['--report=json', `--save=${saved}`, 's1=13', 's2=19.2', 's3=-0.8', 'b=-33.55',
    'l=151.12', '--step=0.1', '--thresholds=0.3,1', '--mast-tilt=0.2', '--reference=0.2,-0.1,0.3', '--dish=1.2',
    '--band=C', '--date=2026-12-16']);
  await page.goto(pageAddress(served.server, '', 'en'));
  await pageReport(page);
  await importFile(page, saved);
  await page.waitForFunction(() => document.getElementById('setups-feedback').textContent.includes('roof'));
  assert.equal(await page.locator('#setup-name').inputValue(), 'roof');
  // The page shows the opened state: its report is the desktop's.
  assertSameReport(await pageReport(page), JSON.parse(first), 'the page after the import');

  const exported = path.join(folder, 'exported.helvarin.json');
  assert.equal(await exportFile(page, exported), 'roof.helvarin.json');
  assert.equal(await readFile(exported, 'utf8'), await readFile(saved, 'utf8'), 'the page writes the same file');
  const again = await desktop(['--report=json', `--open=${exported}`]);
  assert.equal(again, first, 'the desktop opening the page\'s file reports the state it saved');
  // The link still shares the state.
  await page.waitForFunction(() => location.search.includes('s1=13'));
  assert.match(await page.evaluate(() => location.search), /lat=-33\.92&lon=151\.2/);
  assert.deepEqual(consoleErrors(), []);
});

test('an opened setup keeps its rounds, name and notes across a language switch', async () => {
  const { page } = tab;
  const saved = path.join(folder, 'rounds.helvarin.json');
  await desktop(['--report=json', `--save=${saved}`, 's1=13', 's2=19.2', 's3=-0.8', 'b=-33.55', 'l=151.12',
    '--reference=0.2,-0.1,0.3', '--loss=1', '--date=2026-12-16']);
  // A second round, measured the next morning, that no link carries.
  const file = JSON.parse(await readFile(saved, 'utf8'));
  file.alignment.rounds.unshift({ deviationsDeg: [0.5, -0.3, 0.6], mastTiltDeg: 0, utc: '2026-12-15T16:20:00Z' });
  await writeFile(saved, JSON.stringify(file));
  await page.goto(pageAddress(served.server, '', 'en'));
  await pageReport(page);
  await importFile(page, saved);
  await page.waitForFunction(() => document.getElementById('setups-feedback').textContent.includes('rounds'));
  await page.locator('#setup-notes').fill('second day');
  await page.locator('button.language[data-language="ru"]').click();
  await page.waitForFunction(() => document.documentElement.lang === 'ru');
  const russian = JSON.parse(await desktop(['--report=json', `--open=${saved}`], 'ru'));
  const report = await pageReport(page);
  assert.ok(report.Alignment, 'the round is kept');
  assertSameReport(report, russian, 'the setup after the switch');
  assert.equal(await page.locator('#setup-notes').inputValue(), 'second day');
  const exported = path.join(folder, 'switched.helvarin.json');
  await exportFile(page, exported);
  const after = JSON.parse(await readFile(exported, 'utf8'));
  assert.deepEqual(after.alignment.rounds.map((round) => round.utc), ['2026-12-15T16:20:00Z', '']);
  assert.equal(after.notes, 'second day');
});

test('a bad file is told with its name and what is wrong, and changes nothing', async () => {
  const { page } = tab;
  await page.goto(pageAddress(served.server, 's1=13', 'en'));
  const before = await pageReport(page);
  const cases = [
    ['damaged.helvarin.json', '{"format": "helvarin-setup", "version": 1, "sat',
      'damaged.helvarin.json: not JSON text (the file is damaged or cut short)'],
    ['newer.helvarin.json', '{"format": "helvarin-setup", "version": 2}',
      'newer.helvarin.json: the file is of version 2 and this program reads versions up to 1: open it with a newer Helvarin'],
    ['other.json', '{"name": "not a setup"}',
      'other.json: not a Helvarin setup file (it has no "format": "helvarin-setup")'],
  ];
  for (const [name, content, told] of cases) {
    const file = path.join(folder, name);
    await writeFile(file, content);
    await importFile(page, file);
    await page.waitForSelector('#message[open]');
    assert.equal(await page.locator('#message-text').textContent(), told);
    await page.locator('#message button').first().click();
    await page.waitForFunction(() => !document.getElementById('message').open);
    assert.deepEqual(await pageReport(page), before, `${name} changed the state`);
  }
});

test('setups and named sites kept in the browser come back after a reload', async () => {
  const { page } = tab;
  await page.goto(pageAddress(served.server, 's1=13&s2=19.2&s3=-0.8&b=48.53&l=2.21&errors=0,0,0,0.5', 'en'));
  const kept = await pageReport(page);
  await page.locator('#setup-name').fill('Paris roof');
  await page.locator('#setup-notes').fill('mast by the chimney');
  await page.locator('#setup-save').click();
  await page.waitForFunction(() => document.getElementById('setups-feedback').textContent.includes('saved'));
  await page.locator('#site-name').fill('Paris');
  await page.locator('#site-save').click();
  await page.waitForFunction(() => document.querySelectorAll('#sites-list li').length === 1);

  await page.goto(pageAddress(served.server, '', 'en'));
  await pageReport(page);
  await page.waitForSelector('body[data-setups="ready"]');
  assert.deepEqual(await page.locator('#setups-list li .action:first-child').allTextContents(), ['Paris roof']);
  await page.locator('#setups-list li .action:first-child').click();
  await page.waitForFunction(() => document.getElementById('setups-feedback').textContent.includes('Paris roof'));
  assertSameReport(await pageReport(page), kept, 'the setup opened from the browser');
  assert.equal(await page.locator('#setup-notes').inputValue(), 'mast by the chimney');

  // The named site: the site and satellites only.
  await page.goto(pageAddress(served.server, 'errors=0,0,0,0.2', 'en'));
  await pageReport(page);
  await page.waitForSelector('body[data-setups="ready"]');
  await page.locator('#sites-list li .action:first-child').click();
  const picked = await pageReport(page);
  assert.deepEqual(picked.Form1.model.SatLongitude, [13, 19.2, -0.8]);
  assert.equal(picked.Form1.model.SiteLatitude, kept.Form1.model.SiteLatitude);
  assert.equal(picked.Form1.model.SiteLongitude, kept.Form1.model.SiteLongitude);
  // Each write is one transaction: the record holds the whole file.
  const record = await page.evaluate(() => new Promise((resolve) => {
    indexedDB.open('helvarin').onsuccess = (event) => {
      event.target.result.transaction('setups').objectStore('setups').get('Paris roof').onsuccess =
        (got) => resolve(got.target.result);
    };
  }));
  assert.match(record.text, /^\{\n {2}"alignment": \{/);
  assert.match(record.text, /"name": "Paris roof"/);
  assert.ok(record.text.endsWith('}\n'));
});

test('a save of deviations that could not be fitted says that they are kept as typed', async () => {
  const { page } = tab;
  // At the equator the deviations cannot be fitted to errors.
  await page.goto(pageAddress(served.server, 'b=0.0&reference=0.05,0,0.04', 'en'));
  await pageReport(page);
  // The page says why no axis was fitted, as the desktop's window does.
  await page.locator('#message[open]').waitFor();
  assert.match(await page.locator('#message-text').textContent(), /No axis can be fitted/);
  await page.locator('#message button').click();
  const exported = path.join(folder, 'equator.helvarin.json');
  await exportFile(page, exported);
  const note = 'the reference deviations could not be fitted to installation errors: the file keeps them as ' +
    'they were entered';
  assert.equal(await page.locator('#setups-feedback').textContent(), note);
  assert.match(await readFile(exported, 'utf8'), /"reference": \[0\.05, 0, 0\.04\]/);
  // Once errors stand behind the plot, a save has nothing more to say.
  await page.goto(pageAddress(served.server, 'b=0.0&errors=0,0,0,0.5', 'en'));
  await pageReport(page);
  await exportFile(page, path.join(folder, 'equator-errors.helvarin.json'));
  assert.equal(await page.locator('#setups-feedback').textContent(), '');
});

test('cleanup', async () => {
  await rm(folder, { recursive: true, force: true });
});

// The page's working state as an installer's day goes: the rounds, the
// setup's name and notes come back after a reload, in a new tab, from the
// home-screen icon and across a language switch; a link that carries another
// state opens as it says and offers the earlier work back; "new installation"
// sits away from "measured again" and can be undone. The browser's store:
// damaged records are skipped and named, a missing store is made, a failed
// write is said, a site is removed apart from a setup of its name. Files: the
// bytes of an import go to the core as they are, an export is the very file.
// A link keeps a negative mast tilt; the next action comes round to the first.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { promisify } from 'node:util';

import { assertSameReport, desktopProgram, desktopReport, pageAddress, pageReport, sheetDate, siteInBrowserForFile }
  from './support.mjs';

const run = promisify(execFile);
let folder;
const served = siteInBrowserForFile(async () => {
  folder = await mkdtemp(path.join(tmpdir(), 'helvarin-state-'));
});

const phone = { viewport: { width: 360, height: 740 }, acceptDownloads: true };

// The rounds' table as shown: one array of cells per round.
async function roundsShown(page) {
  if (await page.locator('#alignment-rounds-region').isHidden())
    return [];
  return page.locator('#alignment-rounds tr').evaluateAll((rows) => rows.slice(1).map((row) =>
    [...row.cells].map((cell) => cell.textContent)));
}

async function measure(page, deviations) {
  for (const [i, value] of deviations.entries())
    await page.locator(`#alignment-deviation-${i}`).fill(value);
  const before = (await roundsShown(page)).length;
  await page.locator('#alignment-measured').click();
  await page.waitForFunction((count) => document.querySelectorAll('#alignment-rounds tr').length === count + 2, before);
}

// What the working state is: the rounds, the name and the notes as shown.
async function work(page) {
  await pageReport(page);
  return {
    rounds: await roundsShown(page),
    name: await page.locator('#setup-name').inputValue(),
    notes: await page.locator('#setup-notes').inputValue(),
  };
}

// A page with three rounds, a name and notes, in a context of its own.
async function dayOnTheRoof() {
  const context = await served.chromium.newContext(phone);
  const page = await context.newPage();
  await page.goto(pageAddress(served.server, `reference=0.091,0.708,0.851&mast-tilt=0.3&date=${sheetDate}`, 'en'));
  await pageReport(page);
  await measure(page, ['0.29', '0.70', '0.64']);
  await measure(page, ['0.1', '0.25', '0.2']);
  await page.locator('#setup-name').fill('Roof by the mill');
  await page.locator('#setup-notes').fill('mast by the chimney\nbolts 13 mm');
  return { context, page, kept: await work(page) };
}

test('the rounds, name and notes come back after a reload, in a new tab, from the home-screen icon and a language switch', async () => {
  const { context, page, kept } = await dayOnTheRoof();
  try {
    assert.ok(kept.rounds.length >= 2, `${kept.rounds.length} rounds`);
    await page.reload();
    assert.deepEqual(await work(page), kept, 'reloaded');

    // The icon opens the manifest's start_url, the bare address.
    const icon = await context.newPage();
    await icon.goto(served.server.url);
    assert.deepEqual(await work(icon), kept, 'the home-screen icon');
    assert.equal(await icon.evaluate(() => document.documentElement.lang), 'en', 'the language chosen is kept');
    await icon.close();

    await page.locator('button.language[data-language="ru"]').click();
    await page.waitForFunction(() => document.documentElement.lang === 'ru');
    const switched = await work(page);
    assert.equal(switched.rounds.length, kept.rounds.length, 'the rounds after the switch');
    assert.deepEqual([switched.name, switched.notes], [kept.name, kept.notes]);
    // Nothing of this is a link's note.
    assert.equal(await page.locator('#notices').isHidden(), true);
    assert.deepEqual(context.errors, []);
  } finally {
    await context.close();
  }
});

test('a link of another state opens as it says, and the earlier work is offered back', async () => {
  const { context, page, kept } = await dayOnTheRoof();
  try {
    await page.reload(); // the state kept as it stands
    await pageReport(page);
    const query = `s1=13&s2=19.2&s3=-0.8&b=48.53&l=2.21&date=${sheetDate}`;
    const desktop = desktopReport(query, 'en');
    await page.goto(pageAddress(served.server, query, 'en'));
    assertSameReport(await pageReport(page), await desktop, 'the link');
    assert.deepEqual((await work(page)).rounds, []);
    assert.equal(await page.locator('#earlier-work').isVisible(), true);
    await page.locator('#earlier-work-back').click();
    assert.deepEqual(await work(page), kept, 'the earlier work taken back');
    assert.equal(await page.locator('#earlier-work').isHidden(), true);
    assert.deepEqual(context.errors, []);
  } finally {
    await context.close();
  }
});

test('"new installation" sits away from "measured again" and is undone with one tap', async () => {
  const { context, page, kept } = await dayOnTheRoof();
  try {
    const measured = await page.locator('#alignment-measured').boundingBox();
    const fresh = await page.locator('#alignment-new').boundingBox();
    const gap = Math.max(fresh.y - (measured.y + measured.height), measured.y - (fresh.y + fresh.height));
    assert.ok(gap >= 48, `${gap.toFixed(0)} px between the two buttons`);

    await page.locator('#alignment-new').click();
    assert.deepEqual(await roundsShown(page), []);
    assert.equal(await page.locator('#alignment-undo').isVisible(), true);
    // Nothing is left to forget, and nothing keeps it away from "measured again".
    assert.equal(await page.locator('#alignment-new').isHidden(), true);
    await page.locator('#alignment-undo-button').click();
    assert.deepEqual(await work(page), kept, 'undone');
    assert.equal(await page.locator('#alignment-undo').isHidden(), true);

    // Once a new round is measured there is nothing to undo.
    await page.locator('#alignment-new').click();
    await measure(page, ['0.3', '0.2', '0.1']);
    assert.equal(await page.locator('#alignment-undo').isHidden(), true);
    assert.equal((await roundsShown(page)).length, 1);
    assert.deepEqual(context.errors, []);
  } finally {
    await context.close();
  }
});

// The records in the browser's store, as the page's own database holds them.
function storedNames(page, store) {
  return page.evaluate((name) => new Promise((resolve, reject) => {
    const request = indexedDB.open('helvarin');
    request.onsuccess = () => {
      const keys = request.result.transaction(name).objectStore(name).getAllKeys();
      keys.onsuccess = () => {
        request.result.close();
        resolve(keys.result);
      };
    };
    request.onerror = () => reject(request.error);
  }), store);
}

async function saveSetupNamed(page, name) {
  await page.locator('#setup-name').fill(name);
  await page.locator('#setup-save').click();
  await page.waitForFunction(() => document.getElementById('setups-feedback').textContent !== '');
  return page.locator('#setups-feedback').textContent();
}

test('a store that is missing is made, and damaged records are named, skipped and can be removed', async () => {
  const context = await served.chromium.newContext(phone);
  try {
    const page = await context.newPage();
    // A database of the page's version with no stores in it.
    await page.goto(`${served.server.url}none`);
    await page.evaluate(() => new Promise((resolve, reject) => {
      const request = indexedDB.open('helvarin', 1);
      request.onsuccess = () => {
        request.result.close();
        resolve();
      };
      request.onerror = () => reject(request.error);
    }));
    await page.goto(pageAddress(served.server, 's1=13', 'en'));
    await pageReport(page);
    await page.waitForSelector('body[data-setups="ready"]');
    assert.equal(await saveSetupNamed(page, 'Roof'), 'The setup "Roof" is saved in the browser.');
    await page.waitForFunction(() => document.querySelectorAll('#setups-list li').length === 1);
    assert.deepEqual(await page.locator('#setups-list li .action:first-child').allTextContents(), ['Roof']);

    await page.evaluate(() => new Promise((resolve, reject) => {
      const request = indexedDB.open('helvarin');
      request.onsuccess = () => {
        const transaction = request.result.transaction(['setups', 'sites'], 'readwrite');
        transaction.objectStore('setups').put({ name: ['Roof', 2], text: '{}' });
        transaction.objectStore('sites').put({ name: 'Mill', text: 42 });
        transaction.oncomplete = () => {
          request.result.close();
          resolve();
        };
        transaction.onerror = () => reject(transaction.error);
      };
    }));
    await page.reload();
    await pageReport(page);
    await page.waitForSelector('body[data-setups="ready"]');
    assert.deepEqual(await page.locator('#setups-list li .action:first-child').allTextContents(), ['Roof']);
    assert.equal(await page.locator('#setups-damaged p').textContent(),
                 'Damaged records in the browser were left out: "["Roof",2]", "Mill".');
    await page.locator('#setups-damaged button').click();
    await page.waitForSelector('#setups-damaged', { state: 'hidden' });
    assert.deepEqual(await storedNames(page, 'setups'), ['Roof']);
    assert.deepEqual(await storedNames(page, 'sites'), []);
    // The address the database was made at is none of the site's (nor is its icon).
    assert.deepEqual(context.errors.filter((error) => !/\/(none|favicon\.ico)\)$/.test(error)), []);
  } finally {
    await context.close();
  }
});

test('a write the browser refuses is said, not taken for saved', async () => {
  const context = await served.chromium.newContext(phone);
  try {
    // Every write's transaction is aborted, as a full disk does.
    await context.addInitScript(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function abortedPut(...args) {
        const request = put.apply(this, args);
        this.transaction.abort();
        return request;
      };
    });
    const page = await context.newPage();
    await page.goto(pageAddress(served.server, 's1=13', 'en'));
    await pageReport(page);
    await page.waitForSelector('body[data-setups="ready"]');
    assert.match(await saveSetupNamed(page, 'Roof'), /^Not saved: /);
    assert.equal(await page.locator('#setups-feedback').getAttribute('class'), 'feedback failed');
    assert.equal(await page.locator('#setups-list li').count(), 0);
  } finally {
    await context.close();
  }
});

test('removing a named site leaves the setup of the same name', async () => {
  const context = await served.chromium.newContext(phone);
  try {
    const page = await context.newPage();
    await page.goto(pageAddress(served.server, 's1=13&b=48.53&l=2.21', 'en'));
    await pageReport(page);
    await page.waitForSelector('body[data-setups="ready"]');
    await saveSetupNamed(page, 'Paris');
    await page.locator('#site-name').fill('Paris');
    await page.locator('#site-save').click();
    await page.waitForFunction(() => document.querySelectorAll('#sites-list li').length === 1);
    await page.locator('#sites-list li .remove').click();
    await page.waitForFunction(() => document.querySelectorAll('#sites-list li').length === 0);
    assert.deepEqual(await page.locator('#setups-list li .action:first-child').allTextContents(), ['Paris']);
    assert.deepEqual(await storedNames(page, 'setups'), ['Paris']);
    assert.deepEqual(await storedNames(page, 'sites'), []);
  } finally {
    await context.close();
  }
});

async function exportFile(page, file) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#setup-export').click()]);
  await download.saveAs(file);
  return download.suggestedFilename();
}

test('an export is the imported file byte for byte: blanks and line breaks in the name, CR and CR LF in the notes', async () => {
  const context = await served.chromium.newContext(phone);
  try {
    const page = await context.newPage();
    const saved = path.join(folder, 'mill.helvarin.json');
    const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C' };
    await run(desktopProgram, ['--lang=en', '--report=json', `--save=${saved}`, 's1=13', '--reference=0.2,0,0.1',
                               '--date=2026-12-16'], { env });
    const file = JSON.parse(await readFile(saved, 'utf8'));
    file.name = '  Roof\nby the mill ';
    file.notes = 'one\r\ntwo\rthree\n';
    await writeFile(saved, `${JSON.stringify(file, null, 2)}\n`);
    // As the desktop writes it again.
    await run(desktopProgram, ['--lang=en', '--report=json', `--open=${saved}`, `--save=${saved}`], { env });

    await page.goto(pageAddress(served.server, '', 'en'));
    await pageReport(page);
    await page.locator('#setup-import').setInputFiles(saved);
    await page.waitForFunction(() => document.getElementById('setups-feedback').textContent.includes('mill'));
    const exported = path.join(folder, 'exported.helvarin.json');
    await exportFile(page, exported);
    assert.equal(await readFile(exported, 'utf8'), await readFile(saved, 'utf8'));
    // A reload keeps them as exactly.
    await page.reload();
    await pageReport(page);
    await exportFile(page, exported);
    assert.equal(await readFile(exported, 'utf8'), await readFile(saved, 'utf8'), 'after a reload');
    assert.deepEqual(context.errors, []);
  } finally {
    await context.close();
  }
});

test('a file that is not UTF-8 is told as the desktop tells it; a name too long for a file is refused with the reason', async () => {
  const context = await served.chromium.newContext(phone);
  try {
    const page = await context.newPage();
    const bad = path.join(folder, 'latin1.helvarin.json');
    await writeFile(bad, Buffer.from('{"format": "helvarin-setup", "version": 1, "name": "Ch\xe2teau"}', 'latin1'));
    const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C' };
    const desktop = await run(desktopProgram, ['--lang=en', '--report=json', `--open=${bad}`], { env })
      .then(() => assert.fail('the desktop opened it'), (error) => error.stderr.trim());
    await page.goto(pageAddress(served.server, '', 'en'));
    await pageReport(page);
    await page.locator('#setup-import').setInputFiles(bad);
    await page.waitForSelector('#message[open]');
    assert.equal(`helvarin: ${folder}/${await page.locator('#message-text').textContent()}`, desktop);
    await page.locator('#message button').first().click();

    // A name as long as a file may hold is exported under a file name a file
    // system takes; a longer one (a million characters) is refused with the
    // reason, as the file could not be opened again.
    const typeName = (value) => page.locator('#setup-name').evaluate((field, typed) => {
      field.value = typed;
      field.dispatchEvent(new Event('input'));
    }, value);
    const longest = 'r'.repeat(1000);
    await typeName(longest);
    const exported = path.join(folder, 'long.helvarin.json');
    const suggested = await exportFile(page, exported);
    assert.equal(suggested, `${'r'.repeat(100)}….helvarin.json`);
    assert.equal(JSON.parse(await readFile(exported, 'utf8')).name, longest);
    await typeName('r'.repeat(1_000_001));
    let downloaded = false;
    page.once('download', () => { downloaded = true; });
    await page.locator('#setup-export').click();
    assert.match(await page.locator('#setups-feedback').textContent(),
                 /^Export failed: r{100}…\.helvarin\.json: field "name": .*1000/);
    assert.equal(await page.locator('#setups-feedback').getAttribute('class'), 'feedback failed');
    await page.locator('#setup-save').click();
    await page.waitForFunction(() => document.getElementById('setups-feedback').textContent.startsWith('Not saved'));
    assert.equal(downloaded, false);
  } finally {
    await context.close();
  }
});

test('a long record shows its latest rounds, says how many there are, and keeps them all', async () => {
  const context = await served.chromium.newContext(phone);
  try {
    const page = await context.newPage();
    const saved = path.join(folder, 'long.helvarin.json');
    const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C' };
    await run(desktopProgram, ['--lang=en', '--report=json', `--save=${saved}`, '--reference=0.2,0,0.1',
                               '--date=2026-12-16'], { env });
    const file = JSON.parse(await readFile(saved, 'utf8'));
    file.alignment.rounds = Array.from({ length: 150 }, (_, i) => ({
      utc: '', deviationsDeg: [0.2 - i / 1000, 0, 0.1], mastTiltDeg: 0,
    }));
    await writeFile(saved, JSON.stringify(file));
    await page.goto(pageAddress(served.server, '', 'en'));
    await pageReport(page);
    await page.locator('#setup-import').setInputFiles(saved);
    await page.waitForFunction(() => document.getElementById('setups-feedback').textContent.includes('long'));
    const report = await pageReport(page);
    const shown = await roundsShown(page);
    assert.equal(shown.length, 100);
    assert.deepEqual([shown[0][0], shown[99][0]], ['51', '150'], 'the latest rounds, in their order');
    assert.equal(shown[99][2], '0.05 / 0.00 / 0.10');
    assert.equal(await page.locator('#alignment-rounds-latest').textContent(),
                 'The latest 100 rounds are shown; 150 rounds in all.');
    assert.equal(await page.locator('#alignment-chart rect').count(), 30);
    const exported = path.join(folder, 'long-again.helvarin.json');
    await exportFile(page, exported);
    assert.equal(JSON.parse(await readFile(exported, 'utf8')).alignment.rounds.length, 150);
    assert.ok(report.Alignment, 'the report has the assistant');
  } finally {
    await context.close();
  }
});

test('a link keeps a negative mast tilt', async () => {
  const context = await served.chromium.newContext(phone);
  try {
    const page = await context.newPage();
    const query = `reference=0.3,0.2,0.1&mast-tilt=-0.3&date=${sheetDate}`;
    await page.goto(pageAddress(served.server, query, 'en'));
    await pageReport(page);
    await page.waitForFunction(() => /[?&]mast-tilt=-0\.3(&|$)/.test(location.search));
    const link = page.url();
    // The link alone, in a browser that keeps nothing of this one.
    const other = await served.chromium.newContext(phone);
    try {
      const opened = await other.newPage();
      await opened.goto(link);
      assertSameReport(await pageReport(opened), await desktopReport(query, 'en'), 'the link opened elsewhere');
    } finally {
      await other.close();
    }
  } finally {
    await context.close();
  }
});

test('the next action comes round to the first after the last, and is not offered for one action alone', async () => {
  const context = await served.chromium.newContext(phone);
  try {
    const page = await context.newPage();
    await page.goto(pageAddress(served.server, `reference=0.091,0.708,0.851&mast-tilt=0.3&rates=0.5,1,0.8&date=${sheetDate}`, 'en'));
    const actions = (await pageReport(page)).Alignment.Actions;
    assert.ok(actions.length >= 2, `${actions.length} actions`);
    const shown = [];
    for (let i = 0; i <= actions.length; ++i) {
      shown.push(await page.locator('#alignment-action').textContent());
      await page.locator('#alignment-next').click();
    }
    assert.deepEqual(shown, [...actions, actions[0]].map((action) => action.Text));
    assert.equal(await page.locator('#alignment-step-count').textContent(), `Action 2 of ${actions.length}`);

    // One action alone has no next one to offer.
    await page.goto(pageAddress(served.server, `reference=0.6,0.6,0.6&date=${sheetDate}`, 'en'));
    assert.equal((await pageReport(page)).Alignment.Actions.length, 1);
    assert.equal(await page.locator('#alignment-step-count').textContent(), 'Action 1 of 1');
    assert.equal(await page.locator('#alignment-next').isHidden(), true);
  } finally {
    await context.close();
  }
});

test('cleanup', async () => {
  await rm(folder, { recursive: true, force: true });
});

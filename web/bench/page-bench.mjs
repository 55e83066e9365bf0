// How long a user of the page waits, in Debian's Chromium (headless), at full
// speed and with the CPU slowed 4x as on a mid-range phone. It prints the
// site's weight (every file gzipped, as a first visit downloads it) and a
// table of medians (with min and max), and writes them to
// build-web/page-bench.json.
// It judges no figure: these machines are shared and noisy. It fails only when
// the page itself is broken (it does not start, says an error, or a click
// does not do what it should).
//
//   node web/bench/page-bench.mjs [--runs N] [--rates 1,4] [--stored N] [--site DIR]... [--out FILE]
//
// Two sites or more (--site old --site new) are measured visit by visit in
// turn, so that the machine's changing load falls on each alike.
//
// What is measured, each from the page's own clock (performance.now()):
//   cold      a fresh profile (nothing cached, no service worker): from the
//             start of the navigation to the frame after the first result is
//             on the page (body[data-state] set);
//   warm      the reload right after, served by the service worker: the same;
//   tap       a pointer click on the left satellite's "+": from pointerdown to
//             the frame after the click's handlers (the new value shown);
//   catalogue a click on the left satellite's picker button: to the frame
//             after the dialog is shown with its list;
//   language  a click on EN (or RU): to the frame after the page's texts are
//             in that language;
//   measured  a click on the alignment assistant's "Measured again": to the
//             frame after the new round is shown.
// Then the same visit imports a setup of the same inputs with --stored rounds
// of the assistant (1,000 unless told) and measures the tap, the language and
// "measured again" again (the figures ending in "+rounds"): a long record
// must not slow what does not change it.
// "The frame after" is the moment after the next animation frame's
// callbacks, style, layout and paint have run (a message posted from
// requestAnimationFrame), when the user can see it.
import { readFile, readdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';

import { build, launchBrowser, pageAddress, serveSite, site, watchConsole } from '../tests/support.mjs';

const { values: options } = parseArgs({
  options: {
    runs: { type: 'string', default: '7' },
    rates: { type: 'string', default: '1,4' },
    stored: { type: 'string', default: '1000' },
    site: { type: 'string', multiple: true, default: [site] },
    out: { type: 'string', default: path.join(build, 'page-bench.json') },
  },
});
const runs = Math.max(1, Number(options.runs));
const rates = options.rates.split(',').map(Number);
const stored = Math.max(1, Number(options.stored));

// The presets of a typical link (three satellites, a site), the page in Russian.
const query = 's1=13&s2=28.2&s3=-30,0&b=52,6&l=29,21';

// A setup file of the same satellites and site with `count` rounds of small
// deviations that change from round to round, as a long session's would.
function setupWithRounds(count) {
  const rounds = Array.from({ length: count }, (_, i) => {
    const d = 0.05 + 0.01 * (i % 17);
    return { utc: '2026-12-16T10:05:00Z', deviationsDeg: [d, -d / 2, d / 3], mastTiltDeg: 0.1 };
  });
  return JSON.stringify({
    format: 'helvarin-setup', version: 1, name: 'bench', notes: '', satellites: [13, 28.2, -30],
    site: { latitude: { degrees: 52, minutes: 6 }, longitude: { degrees: 29, minutes: 21 } },
    date: '2026-12-16', alignment: { rounds },
  });
}

// Run in the page before its own scripts: the time of the frame after the
// page first marks its body with its state, as the page's clock reads it.
function watchFirstResult() {
  const afterFrame = (done) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => done(performance.now());
    channel.port2.postMessage(null);
  });
  globalThis.helvarinBench = { firstFrameMs: null };
  new MutationObserver((changes, observer) => {
    if (!document.body?.dataset.state)
      return;
    observer.disconnect();
    afterFrame((now) => { globalThis.helvarinBench.firstFrameMs = now; });
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-state'] });
}

// In the page: clicks are timed from their pointerdown to the frame after
// their click has been handled (the page handles every click synchronously).
function installClickTimer() {
  const bench = globalThis.helvarinBench;
  bench.clicks = [];
  let down = null;
  addEventListener('pointerdown', () => { down = performance.now(); }, true);
  addEventListener('click', () => {
    const started = down;
    down = null;
    if (started === null)
      return;
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => bench.clicks.push(performance.now() - started);
      channel.port2.postMessage(null);
    });
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Clicks `selector` with the mouse and returns the click's time, once the
// page has said it; `check` (in the page) says whether the click did its work.
async function timedClick(page, selector, check, argument) {
  const before = await page.evaluate(() => globalThis.helvarinBench.clicks.length);
  await page.click(selector);
  await page.waitForFunction((count) => globalThis.helvarinBench.clicks.length > count, before);
  const ms = await page.evaluate(() => globalThis.helvarinBench.clicks.at(-1));
  if (!(await page.evaluate(check, argument)))
    throw new Error(`a click on ${selector} did not do its work`);
  // A quiet page before the next one.
  await sleep(150);
  return ms;
}

async function firstResult(page) {
  await page.waitForSelector('body[data-state]', { state: 'attached', timeout: 60000 });
  const state = await page.evaluate(() => document.body.dataset.state);
  if (state !== 'ready')
    throw new Error(`the page did not start (${state}): ${await page.locator('#status').textContent()}`);
  await page.waitForFunction(() => globalThis.helvarinBench.firstFrameMs !== null);
  return page.evaluate(() => globalThis.helvarinBench.firstFrameMs);
}

// One visit's figures at CPU slow-down `rate`: the cold start, the warm one,
// then `clicks` of each interaction.
async function visit(chromium, server, rate, clicks) {
  const context = await chromium.newContext({ locale: 'ru-RU', viewport: { width: 360, height: 740 } });
  try {
    const page = await context.newPage();
    const errors = watchConsole(page);
    await page.addInitScript(watchFirstResult);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    await page.goto(pageAddress(server, query, 'ru'));
    const cold = await firstResult(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const response = await page.reload();
    if (!response.fromServiceWorker())
      throw new Error('the reload did not come from the service worker');
    const warm = await firstResult(page);
    await page.evaluate(installClickTimer);

    const out = Object.fromEntries(FIGURES.map((name) => [name, []]));
    Object.assign(out, { cold, warm });
    const edit = '#Edit1';
    for (let i = 0; i < clicks; ++i) {
      const was = await page.inputValue(edit);
      out.tap.push(await timedClick(page, '#inputs .stepper:has(#Edit1) .step.up',
                                    ([id, old]) => document.getElementById(id).value !== old, [edit.slice(1), was]));
    }
    for (let i = 0; i < clicks; ++i) {
      out.catalogue.push(await timedClick(page, '#ComboBox1', () => {
        const dialog = document.getElementById('picker');
        return dialog.open && dialog.querySelectorAll('#picker-list .choice').length > 100;
      }));
      await page.evaluate(() => document.getElementById('picker').close());
      await sleep(100);
    }
    const clickEach = async (suffix) => {
      for (let i = 0; i < clicks; ++i) {
        const language = (await page.evaluate(() => document.documentElement.lang)) === 'en' ? 'ru' : 'en';
        out[`language${suffix}`].push(await timedClick(page, `.language[data-language="${language}"]`,
                                                       (wanted) => document.documentElement.lang === wanted,
                                                       language));
      }
      // The sheet's rounds: their rows up to six, then the line naming those left out.
      const sheetRounds = () => document.getElementById('sheet-alignment-lines').textContent +
        document.querySelectorAll('#sheet-alignment-rounds tr').length;
      for (let i = 0; i < clicks; ++i) {
        const rounds = await page.evaluate(sheetRounds);
        out[`measured${suffix}`].push(await timedClick(page, '#alignment-measured', (before) =>
          document.getElementById('sheet-alignment-lines').textContent +
            document.querySelectorAll('#sheet-alignment-rounds tr').length !== before, rounds));
      }
    };
    await clickEach('');
    if (clicks > 0) {
      await page.locator('#setup-import').setInputFiles({ name: 'bench.helvarin.json', mimeType: 'application/json',
                                                          buffer: Buffer.from(setupWithRounds(stored)) });
      await page.waitForFunction((count) => document.getElementById('sheet-alignment-lines').textContent
        .includes(String(count - 6)), stored, { timeout: 120000 });
      await sleep(300);
      for (let i = 0; i < clicks; ++i) {
        const was = await page.inputValue(edit);
        out['tap+rounds'].push(await timedClick(page, '#inputs .stepper:has(#Edit1) .step.up',
                                                ([id, old]) => document.getElementById(id).value !== old,
                                                [edit.slice(1), was]));
      }
      await clickEach('+rounds');
      // Every round measured again came after the stored ones.
      const total = await page.evaluate(() => document.getElementById('alignment-rounds-latest').textContent);
      if (!total.includes(String(stored + clicks)))
        throw new Error(`the stored rounds were not kept: "${total}"`);
    }
    if (errors.length > 0)
      throw new Error(`the page said:\n  ${errors.join('\n  ')}`);
    return out;
  } finally {
    await context.close();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const rounded = (value) => Math.round(value * 10) / 10;
const summary = (values) => ({
  median: rounded(median(values)),
  min: rounded(Math.min(...values)),
  max: rounded(Math.max(...values)),
  n: values.length,
});

const FIGURES = ['cold', 'warm', 'tap', 'catalogue', 'language', 'measured', 'tap+rounds', 'language+rounds',
                 'measured+rounds'];

// Every site's figures at `rate`: {site: {figure: summary}}, the sites'
// visits taken in turn.
async function measure(chromium, servers, rate) {
  const values = servers.map(() => Object.fromEntries(FIGURES.map((name) => [name, []])));
  for (let run = 0; run < runs; ++run) {
    // The interactions need fewer visits: each visit clicks a few times.
    const clicks = run < 2 ? Math.ceil(runs / 2) : 0;
    for (const [i, server] of servers.entries()) {
      const out = await visit(chromium, server, rate, clicks);
      for (const name of FIGURES)
        values[i][name].push(...[out[name]].flat());
    }
  }
  return values.map((figures) => Object.fromEntries(FIGURES.map((name) => [name, summary(figures[name])])));
}

// The site's weight: each file's bytes and gzipped bytes (-9, as a server
// that compresses ahead of time sends them), largest first, and the sums.
async function weigh(folder) {
  const entries = await readdir(folder, { recursive: true, withFileTypes: true });
  const files = [];
  for (const entry of entries.filter((item) => item.isFile())) {
    const file = path.join(entry.parentPath ?? entry.path, entry.name);
    const bytes = await readFile(file);
    files.push({ file: path.relative(folder, file).split(path.sep).join('/'), bytes: bytes.length,
                 gzipped: gzipSync(bytes, { level: 9 }).length });
  }
  files.sort((a, b) => b.gzipped - a.gzipped || a.file.localeCompare(b.file));
  const sum = (key) => files.reduce((total, file) => total + file[key], 0);
  return { bytes: sum('bytes'), gzipped: sum('gzipped'), files };
}

function printWeight(label, weight) {
  const kb = (bytes) => (bytes / 1024).toFixed(1);
  console.log(`${label}: ${kb(weight.gzipped)} KB gzipped (${weight.gzipped} bytes; ${kb(weight.bytes)} KB as files)`);
  for (const file of weight.files)
    console.log(`  ${String(file.gzipped).padStart(8)}  ${file.file}`);
}

function printTable(label, results) {
  const cell = (text, width) => String(text).padStart(width);
  console.log(label);
  console.log(`${'figure'.padEnd(10)}${rates.map((rate) => cell(`${rate}x median (min–max) ms`, 30)).join('')}`);
  for (const name of FIGURES) {
    const cells = rates.map((rate) => {
      const { median: m, min, max } = results[`${rate}x`][name];
      return cell(`${m} (${min}–${max})`, 30);
    });
    console.log(`${name.padEnd(10)}${cells.join('')}`);
  }
}

async function main() {
  const folders = options.site.map((folder) => path.resolve(folder));
  const weights = await Promise.all(folders.map(weigh));
  folders.forEach((folder, i) => printWeight(folder, weights[i]));
  const servers = [];
  const chromium = await launchBrowser();
  try {
    for (const folder of folders)
      servers.push(await serveSite(folder));
    const results = folders.map(() => ({}));
    for (const rate of rates) {
      const bySite = await measure(chromium, servers, rate);
      bySite.forEach((figures, i) => { results[i][`${rate}x`] = figures; });
    }
    const sites = folders.map((folder, i) => ({ site: folder, weight: weights[i], ...results[i] }));
    sites.forEach((figures, i) => printTable(folders[i], results[i]));
    const figures = {
      chromium: `Debian /usr/bin/chromium ${chromium.browser.version()}, headless`,
      runs,
      viewport: '360x740',
      ...(sites.length === 1 ? sites[0] : { sites }),
    };
    await writeFile(options.out, `${JSON.stringify(figures, null, 1)}\n`);
    console.log(`page-bench: written to ${options.out}`);
  } finally {
    await chromium.close();
    for (const server of servers)
      await server.close();
  }
}

main().catch((error) => {
  console.error(`page-bench: ${error.stack || error}`);
  process.exit(1);
});

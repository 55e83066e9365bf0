// How long the page takes with a long record of alignment rounds, in Debian's
// Chromium (headless): a setup file of N rounds imported (from the file
// input's change to the frame after the page shows it) and then one more
// round measured ("measured again", to the frame after). Printed as a table
// of medians (with min and max) and written to build-web/rounds-bench.json;
// the page's own clock splits each into the core's event, reading the state
// and showing it; "kept" is the working state written once the taps pause. It judges no figure; it fails only when the page is broken.
//
//   node web/bench/rounds-bench.mjs [--rounds 1000,10000] [--runs N] [--out FILE]
//
// The desktop program (build/app/helvarin, or HELVARIN_DESKTOP) writes the
// file the rounds are added to.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { parseArgs, promisify } from 'node:util';

import { build, desktopProgram, launchBrowser, pageAddress, serveSite, watchConsole } from '../tests/support.mjs';

const { values: options } = parseArgs({
  options: {
    rounds: { type: 'string', default: '1000,10000' },
    runs: { type: 'string', default: '3' },
    out: { type: 'string', default: path.join(build, 'rounds-bench.json') },
  },
});
const counts = options.rounds.split(',').map(Number);
const runs = Math.max(1, Number(options.runs));

// Run in the page: the moment of the frame after `node` next changes.
function frameAfterChange(id) {
  const node = document.getElementById(id);
  globalThis.roundsBench = { changed: null, framed: null };
  new MutationObserver((changes, observer) => {
    observer.disconnect();
    globalThis.roundsBench.changed = performance.now();
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => { globalThis.roundsBench.framed = performance.now(); };
      channel.port2.postMessage(null);
    });
  }).observe(node, { childList: true, characterData: true, subtree: true });
}

async function fileOfRounds(folder, count) {
  const saved = path.join(folder, `rounds-${count}.helvarin.json`);
  const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C' };
  await promisify(execFile)(desktopProgram, ['--lang=en', '--report=json', `--save=${saved}`,
                                             '--reference=0.2,0,0.1', '--date=2026-12-16'], { env });
  const file = JSON.parse(await readFile(saved, 'utf8'));
  file.alignment.rounds = Array.from({ length: count }, (_, i) => ({
    utc: '', deviationsDeg: [0.2 - (i % 100) / 1000, 0, 0.1], mastTiltDeg: 0,
  }));
  await writeFile(saved, JSON.stringify(file));
  return saved;
}

// One visit: the import, then one more round; each as {total, core, state, show} in ms.
async function visit(chromium, server, file) {
  const context = await chromium.newContext({ viewport: { width: 360, height: 740 } });
  const errors = watchConsole(context);
  try {
    const page = await context.newPage();
    await page.goto(pageAddress(server, '', 'en'));
    await page.waitForSelector('body[data-state="ready"]');
    const measured = async (id, act) => {
      await page.evaluate(() => { globalThis.roundsBench = null; });
      const started = await page.evaluate(() => performance.now());
      await page.evaluate(frameAfterChange, id);
      await act();
      await page.waitForFunction(() => globalThis.roundsBench?.framed, null, { timeout: 300000 });
      return page.evaluate((from) => ({
        total: globalThis.roundsBench.framed - from,
        core: globalThis.helvarinTimings.lastCoreEventMs,
        state: globalThis.helvarinTimings.lastStateMs,
        show: globalThis.helvarinTimings.lastShowMs,
      }), started);
    };
    const imported = await measured('setups-feedback', () => page.locator('#setup-import').setInputFiles(file));
    const round = await measured('alignment-rounds', () => page.locator('#alignment-measured').click());
    // The working state is written once the taps pause.
    await page.waitForFunction(() => globalThis.helvarinTimings.lastWorkingStateMs !== undefined);
    round.kept = await page.evaluate(() => globalThis.helvarinTimings.lastWorkingStateMs);
    imported.kept = round.kept;
    if (errors.length > 0)
      throw new Error(errors.join('\n'));
    return { imported, round };
  } finally {
    await context.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const folder = await mkdtemp(path.join(tmpdir(), 'helvarin-rounds-bench-'));
const server = await serveSite();
const chromium = await launchBrowser();
const figures = {};
try {
  for (const count of counts) {
    const file = await fileOfRounds(folder, count);
    const visits = [];
    for (let i = 0; i < runs; ++i)
      visits.push(await visit(chromium, server, file));
    for (const what of ['imported', 'round']) {
      const row = {};
      for (const part of ['total', 'core', 'state', 'show', 'kept']) {
        const values = visits.map((one) => one[what][part]);
        row[part] = { median: median(values), min: Math.min(...values), max: Math.max(...values) };
      }
      figures[`${count} rounds ${what}`] = row;
    }
  }
} finally {
  await chromium.close();
  await server.close();
  await rm(folder, { recursive: true, force: true });
}
const shown = (figure) => `${figure.median.toFixed(0)} (${figure.min.toFixed(0)}–${figure.max.toFixed(0)})`;
console.log(`${'ms, median (min–max)'.padEnd(26)}${'to the frame'.padStart(18)}${'core event'.padStart(16)}${'state'.padStart(16)}${'show'.padStart(14)}${'kept'.padStart(14)}`);
for (const [name, row] of Object.entries(figures))
  console.log(`${name.padEnd(26)}${shown(row.total).padStart(18)}${shown(row.core).padStart(16)}${shown(row.state).padStart(16)}${shown(row.show).padStart(14)}${shown(row.kept).padStart(14)}`);
await writeFile(options.out, `${JSON.stringify(figures, null, 2)}\n`);

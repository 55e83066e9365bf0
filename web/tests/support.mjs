// What the tests share: the folders, a small static server for the built
// site, Debian's Chromium driven by playwright-core, the desktop program's
// report for the same presets, and a comparison of two reports.
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { after, before } from 'node:test';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const build = process.env.HELVARIN_WEB_BUILD
  ? path.resolve(process.env.HELVARIN_WEB_BUILD)
  : path.join(root, 'build-web');
export const site = path.join(build, 'site');

// The desktop's start-up values, as its own tests have them.
export const startUp = {
  cone: 1.4517835567035042,         // radians; OsFinding on the start-up directions
  coneText: '83°10\'52"',
  // WMM2025 at 52.1 N 29.35 E on 2026-12-16 from Debian's GeographicLib 2.1.2.
  declination: 8.8616065272700038,
  decimalYear: 2026 + 349 / 365,
  latitude: 52.1,
  longitude: 29.35,
};

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.wasm': 'application/wasm',
};

// Serves `folder` on 127.0.0.1 at a free port. Every answer says no-cache, so
// that what a second visit does not fetch was kept by the service worker and
// not by the browser's HTTP cache; it carries its ETag, and a request that
// names it is answered "304 Not Modified", without the body, as a server
// does. `requests` lists the paths asked for, `downloads` those answered with
// their body.
export async function serveSite(folder = site) {
  const requests = [];
  const downloads = [];
  // Addresses as long as a browser sends (a link of 100 kB), past Node's 16 kB.
  const server = createServer({ maxHeaderSize: 1 << 20 }, async (request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    requests.push(url.pathname);
    let file = path.normalize(path.join(folder, decodeURIComponent(url.pathname)));
    if (!file.startsWith(folder)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if ((await stat(file)).isDirectory())
        file = path.join(file, 'index.html');
      const body = await readFile(file);
      const tag = `"${createHash('sha256').update(body).digest('hex').slice(0, 32)}"`;
      const headers = {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: tag,
      };
      if (request.headers['if-none-match']?.split(/\s*,\s*/).includes(tag)) {
        response.writeHead(304, headers).end();
        return;
      }
      response.writeHead(200, headers);
      if (request.method !== 'HEAD')
        downloads.push(url.pathname);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    downloads,
    async close() {
      for (const socket of sockets)
        socket.destroy();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

export const chromiumPath = process.env.HELVARIN_CHROMIUM || '/usr/bin/chromium';

// Debian's Chromium, headless, with nothing that would go out to the network
// by itself. Each browser context made from it is a fresh profile (no service
// worker, no cache, no permission from an earlier one), so a test file
// launches one browser and makes a context per scenario.
export async function launchBrowser() {
  const { chromium } = await import('playwright-core');
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  return {
    browser,
    // A context with a console watch over every page it opens: `errors`
    // collects what they print as errors and what they throw.
    async newContext(options = {}) {
      const context = await browser.newContext({
        locale: 'en-US',
        viewport: { width: 1280, height: 800 },
        ...options,
      });
      context.errors = watchConsole(context);
      return context;
    },
    close: () => browser.close(),
  };
}

// A file of page tests: the built site served and Chromium launched before
// its tests (`before`), both ended by `close()` after them.
export async function siteInBrowser() {
  const server = await serveSite();
  try {
    const chromium = await launchBrowser();
    return {
      server,
      chromium,
      async close() {
        await chromium.close();
        await server.close();
      },
    };
  } catch (error) {
    await server.close();
    throw error;
  }
}

// The site served and Debian's Chromium for the tests of one file: started
// before its first test, then `setUp` (the file's own preparation: a context,
// a tab), and closed after its last test. A file's own before() hooks would
// run alongside this one, not after it, so its preparation goes here.
export function siteInBrowserForFile(setUp) {
  const served = {};
  before(async () => {
    Object.assign(served, await siteInBrowser());
    await setUp?.();
  });
  after(() => served.close?.());
  return served;
}

// Collects what a page (or every page of a context) says on its console as an
// error and what it throws.
export function watchConsole(target) {
  const errors = [];
  target.on('console', (message) => {
    if (message.type() === 'error')
      errors.push(`console: ${message.text()} (${message.location().url})`);
  });
  target.on(typeof target.newPage === 'function' ? 'weberror' : 'pageerror', (error) => {
    errors.push(`thrown: ${(error.error?.() ?? error).message}`);
  });
  return errors;
}

// One tab for the tests of a file, each test navigating it anew (a fresh tab
// for each costs more than many a test). `watch()` starts a test's console
// watch: the function it returns gives what the tab printed as errors since.
export async function sharedTab(context) {
  const page = await context.newPage();
  const errors = watchConsole(page);
  return {
    page,
    watch() {
      const start = errors.length;
      return () => errors.slice(start);
    },
  };
}

// Waits until the page has computed (app.js marks the body "ready" once the
// state is shown, "failed" when it could not start) and returns its JSON
// report.
export async function pageReport(page) {
  await page.waitForSelector('body[data-state]', { state: 'attached', timeout: 20000 });
  const state = await page.evaluate(() => document.body.dataset.state);
  if (state !== 'ready')
    throw new Error(`the page did not start (${state}): ${await page.locator('#status').textContent()}`);
  return JSON.parse(await page.locator('#helvarin-report').textContent());
}

// --- the desktop program ----------------------------------------------------------

export const desktopProgram = process.env.HELVARIN_DESKTOP
  ? path.resolve(process.env.HELVARIN_DESKTOP)
  : path.join(root, 'build', 'app', 'helvarin');

const run = promisify(execFile);

// The date every comparison fixes, so that the field sheet's magnetic field
// is the same on both sides.
export const sheetDate = '2026-12-16';

// The command line the desktop takes for a link's query ("s1=13&errors=..."):
// presets as they are, the options with "--" in front. "lang" is left out:
// the language is the caller's.
export function desktopArguments(query) {
  const out = [];
  for (const [key, value] of new URLSearchParams(query)) {
    const name = key.toLowerCase();
    if (['s1', 's2', 's3', 'sat1', 'sat2', 'sat3', 'b', 'l', 'lat', 'lon'].includes(name))
      out.push(`${key}=${value}`);
    else if (['errors', 'reference', 'step', 'thresholds', 'date', 'utc-offset', 'dish', 'band', 'loss', 'rates',
              'arc', 'mast-tilt'].includes(name))
      out.push(`--${name}=${value}`);
  }
  return out;
}

// The desktop's "--report=json" for `query` in `language` ('ru' or 'en'), with
// the locale a Russian or an English user has (the decimal comma or point).
export async function desktopReport(query, language) {
  return JSON.parse(await desktopOutput('--report=json', query, language));
}

// The desktop's plain "--report" the same way, as it prints it.
export function desktopTextReport(query, language) {
  return desktopOutput('--report', query, language);
}

async function desktopOutput(report, query, language) {
  if (!existsSync(desktopProgram)) {
    throw new Error(`no desktop program at ${desktopProgram}: build it (./tools/build build -DHELVARIN_BUILD_TESTS=ON) ` +
                    'or name it in HELVARIN_DESKTOP');
  }
  const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: language === 'ru' ? 'ru_RU.UTF-8' : 'C' };
  for (const name of ['LANGUAGE', 'LANG', 'LC_MESSAGES'])
    delete env[name];
  const args = [report, `--lang=${language}`, ...desktopArguments(query)];
  const { stdout } = await run(desktopProgram, args, { env, maxBuffer: 16 << 20 });
  return stdout;
}

// --- comparing reports ------------------------------------------------------------

// A list box's text is padded with spaces to the desktop's font, which the
// page does not have; its row must still be the same.
const paddedToFont = /^Form1\.controls\.ComboBox[123]\.text$/;

// The paths at which `actual` differs from `expected`: texts and flags
// exactly, numbers to 1e-12 (relative beyond 1: the C libraries' last bits of
// the trigonometry differ between the browser and the desktop).
export function reportDifferences(actual, expected, at = '') {
  if (paddedToFont.test(at))
    return [];
  const shown = (value) => JSON.stringify(value)?.slice(0, 200);
  if (typeof expected === 'number' && typeof actual === 'number') {
    const close = Math.abs(actual - expected) <= 1e-12 * Math.max(1, Math.abs(expected)) ||
      (Number.isNaN(actual) && Number.isNaN(expected));
    return close ? [] : [`${at}: ${actual} instead of ${expected}`];
  }
  if (Array.isArray(expected) && Array.isArray(actual)) {
    const out = [];
    if (actual.length !== expected.length)
      out.push(`${at}: ${actual.length} items instead of ${expected.length}`);
    for (let i = 0; i < Math.min(actual.length, expected.length); ++i)
      out.push(...reportDifferences(actual[i], expected[i], `${at}[${i}]`));
    return out;
  }
  const isObject = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);
  if (isObject(expected) && isObject(actual)) {
    const out = [];
    for (const key of Object.keys(expected)) {
      const where = at ? `${at}.${key}` : key;
      if (!Object.hasOwn(actual, key))
        out.push(`${where}: missing (the desktop has ${shown(expected[key])})`);
      else
        out.push(...reportDifferences(actual[key], expected[key], where));
    }
    for (const key of Object.keys(actual)) {
      if (!Object.hasOwn(expected, key))
        out.push(`${at ? `${at}.${key}` : key}: ${shown(actual[key])}, which the desktop does not have`);
    }
    return out;
  }
  return actual === expected ? [] : [`${at}: ${shown(actual)} instead of ${shown(expected)}`];
}

// Fails with every differing path when the reports differ.
export function assertSameReport(actual, expected, what) {
  const differences = reportDifferences(actual, expected);
  if (differences.length > 0) {
    const shown = differences.slice(0, 40).join('\n  ');
    const more = differences.length > 40 ? `\n  ... and ${differences.length - 40} more` : '';
    throw new Error(`${what}: the page's report differs from the desktop's at\n  ${shown}${more}`);
  }
}

// --- what the page shows ------------------------------------------------------------

// The page's address for `query` ("s1=13&b=-33,55", or '') in `language`.
export function pageAddress(server, query, language) {
  return `${server.url}?${query ? `${query}&` : ''}lang=${language}`;
}

// The places where the page shows something else than its report says: every
// text and value of both windows a user reads, element by element. The error
// window's controls are looked for inside its section (they share names with
// the main window's).
export async function shownDifferences(page) {
  return page.evaluate(() => {
    const report = JSON.parse(document.getElementById('helvarin-report').textContent);
    const out = [];
    const same = (where, shown, wanted) => {
      if (shown !== wanted)
        out.push(`${where}: shows ${JSON.stringify(shown)}, the report has ${JSON.stringify(wanted)}`);
    };
    const one = (selector) => {
      const found = document.querySelectorAll(selector);
      if (found.length !== 1)
        out.push(`${selector}: ${found.length} elements`);
      return found[0];
    };
    const main = report.Form1.controls;
    const inMain = (id) => one(`#main > .columns #${id}`);
    for (const id of ['Label1', 'Label2', 'Label3', 'LabelBreadthPlace', 'LabelBreadthPlaceGradus',
                      'LabelBreadthPlaceMinut', 'LabelLongitudePlace', 'LabelLongitudePlaceGradus',
                      'LabelLongitudePlaceMinut', 'LabelUgol', 'LabelUgolOS', 'LabelMaxDeviationCone',
                      'LabelHorisont', 'LabelVertical', 'LabelNS', 'LabelX0', 'LabelY0', 'LabelZ0'])
      same(id, inMain(id)?.textContent, main[id].text);
    for (const id of ['Edit1', 'Edit2', 'Edit3'])
      same(id, inMain(id)?.value, main[id].text);
    // The site's parts unsigned, the sign in the hemisphere beside them.
    for (const angle of ['BreadthPlace', 'LongitudePlace']) {
      const degrees = main[`Edit${angle}Gradus`].text;
      const minutes = main[`Edit${angle}Minut`].text;
      for (const [id, text] of [[`Edit${angle}Gradus`, degrees], [`Edit${angle}Minut`, minutes]])
        same(id, inMain(id)?.value, text.replace(/^-/, ''));
      if (/^-?\d+$/.test(degrees) && /^-?\d+$/.test(minutes) && (Number(degrees) !== 0 || Number(minutes) !== 0)) {
        same(`${angle}-hemisphere`, inMain(`${angle}-hemisphere`)?.value,
             degrees.startsWith('-') || minutes.startsWith('-') ? 'negative' : 'positive');
      }
    }
    for (const n of [1, 2, 3]) {
      const warning = inMain(`LabelGorisont${n}`);
      same(`LabelGorisont${n} shown`, warning ? !warning.hidden : undefined, main[`LabelGorisont${n}`].visible);
      same(`LabelGorisont${n}`, warning?.textContent, main[`LabelGorisont${n}`].text);
      // The list's row by its name: the desktop pads the name to its font.
      const combo = main[`ComboBox${n}`];
      if (combo.itemIndex >= 0) {
        same(`ComboBox${n}`, inMain(`ComboBox${n}-name`)?.textContent.replace(/\s+/g, ' '),
             combo.text.replace(/\s+/g, ' '));
      }
    }
    same('MemoTekstTop', inMain('MemoTekstTop')?.textContent, main.MemoTekstTop.lines[0]);
    const table = [...inMain('satellite-table').rows].map((row) => [...row.cells].map((cell) => cell.textContent));
    const memos = [main.Memo1.lines, main.Memo2.lines, main.Memo3.lines];
    const wanted = [['', ...memos.map((memo) => memo[0])],
                    ...main.MemoTekst.lines.map((heading, r) => [heading, ...memos.map((memo) => memo[r + 1])])];
    same('the satellites\' table', JSON.stringify(table), JSON.stringify(wanted));

    const errors = document.getElementById('errors');
    if (!errors.hidden) {
      const form2 = report.Form2.controls;
      for (const row of errors.querySelectorAll('.error-row')) {
        same(row.dataset.label, row.querySelector('label')?.textContent, form2[row.dataset.label].text);
        same(row.dataset.edit, row.querySelector('input')?.value, form2[row.dataset.edit].text);
      }
      for (const id of ['Label5', 'Label6', 'Label7', 'Label8', 'Label9', 'Label10', 'Label11'])
        same(id, one(`#errors #${id}`)?.textContent, form2[id].text);
      for (const id of ['ComboBoxTochost', 'Edit5', 'Edit6'])
        same(id, one(`#errors #${id}`)?.value, form2[id].text);
      for (const id of ['CheckBox1', 'CheckBox2', 'CheckBox3'])
        same(id, one(`#errors #${id}`)?.checked, form2[id].checked);
    }
    same('sheet-date', document.getElementById('sheet-date').value, report.Sheet.Date);
    return out;
  });
}

// Fails when the page shows anything else than its report.
export async function assertShown(page, what) {
  const differences = await shownDifferences(page);
  if (differences.length > 0)
    throw new Error(`${what}: the page does not show its report:\n  ${differences.join('\n  ')}`);
}

// --- accessibility ------------------------------------------------------------------

// What axe-core finds wrong on the page as it stands (WCAG 2.x A and AA and
// axe's best practices), as lines "rule: target — summary" for a message. The
// audit is read from the test's node_modules and run in the page's own world
// (the DevTools protocol is not bound by the page's script policy).
let axeSource;
export async function axeViolations(page, { exclude = [] } = {}) {
  axeSource ??= await readFile(path.join(root, 'web', 'tests', 'node_modules', 'axe-core', 'axe.min.js'), 'utf8');
  if (!(await page.evaluate(() => Boolean(globalThis.axe))))
    await page.evaluate(axeSource);
  const violations = await page.evaluate((excluded) => globalThis.axe.run(
    { include: [document], exclude: excluded.map((selector) => [selector]) },
    { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] },
      resultTypes: ['violations'] }).then((result) => result.violations.map((violation) => ({
    id: violation.id,
    nodes: violation.nodes.map((node) => `${node.target.join(' ')} — ${node.failureSummary.split('\n')[1]?.trim() ?? ''}`),
  }))), exclude);
  return violations.flatMap((violation) => violation.nodes.map((node) => `${violation.id}: ${node}`));
}

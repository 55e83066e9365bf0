// What the tests share: the folders, a small static server for the built
// site, and Debian's Chromium driven by playwright-core.
import { mkdtemp, readFile, rm, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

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
};

// Serves `folder` on 127.0.0.1 at a free port. Every answer says no-cache, so
// that what a second visit does not fetch was kept by the service worker and
// not by the browser's HTTP cache. `requests` lists the paths asked for.
export async function serveSite(folder = site) {
  const requests = [];
  const server = createServer(async (request, response) => {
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
      response.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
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
    async close() {
      for (const socket of sockets)
        socket.destroy();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

export const chromiumPath = process.env.HELVARIN_CHROMIUM || '/usr/bin/chromium';

// A Chromium of its own for each call: a fresh profile (no service worker, no
// cache from an earlier run), headless, with nothing that would go out to the
// network by itself.
export async function launchChromium(options = {}) {
  const { chromium } = await import('playwright-core');
  const profile = await mkdtemp(path.join(tmpdir(), 'helvarin-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
    locale: 'en-US',
    viewport: { width: 1280, height: 800 },
    ...options,
  });
  return {
    context,
    async close() {
      await context.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

// Collects what a page says on its console and what it throws.
export function watchConsole(page) {
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error')
      errors.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`page: ${error.message}`));
  return errors;
}

// Waits for the page's values and returns its JSON report.
export async function pageReport(page) {
  await page.waitForSelector('#declination[data-state="done"]', { timeout: 20000 });
  return JSON.parse(await page.locator('#helvarin-report').textContent());
}

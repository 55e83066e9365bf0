// The built site in Debian's Chromium: the values on the page, a clean
// console, the page without a network after one visit, the two screen sizes,
// and how soon the first value shows.
import assert from 'node:assert/strict';
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { build, launchChromium, pageReport, serveSite, startUp, watchConsole } from './support.mjs';

const screenshots = path.join(build, 'screenshots');
let server;

before(async () => {
  server = await serveSite();
});

after(async () => {
  await server?.close();
});

function checkValues(report) {
  assert.equal(report.ok, true, JSON.stringify(report));
  assert.equal(report.coneOfStartUp, startUp.cone);
  assert.equal(report.coneOfStartUpText, startUp.coneText);
  assert.ok(Math.abs(report.declination.degrees - startUp.declination) < 1e-12);
}

test('the page shows the placeholder values, in English and in Russian, with a clean console', async () => {
  const chromium = await launchChromium();
  try {
    const page = await chromium.context.newPage();
    const errors = watchConsole(page);

    await page.goto(`${server.url}?lang=en`);
    const english = await pageReport(page);
    checkValues(english);
    assert.equal(english.language, 'en');
    assert.equal(await page.locator('#cone-label').textContent(), 'Cone angle');
    assert.equal(await page.locator('#cone').textContent(), startUp.coneText);
    assert.equal(await page.locator('#declination').textContent(),
      'Date: 2026-12-16. Magnetic declination (WMM2025): 8.86° E (8.8616)');
    assert.match(await page.locator('#version').textContent(), /^\d+\.\d+\.\d+$/);

    await page.goto(`${server.url}?lang=ru`);
    const russian = await pageReport(page);
    checkValues(russian);
    assert.equal(russian.language, 'ru');
    assert.equal(await page.locator('#cone-label').textContent(), 'Угол конуса');
    assert.equal(await page.locator('#declination').textContent(),
      'Дата: 2026-12-16. Магнитное склонение (WMM2025): 8,86° В (8,8616)');

    // The browser's own language decides without ?lang (en-US here).
    await page.goto(server.url);
    assert.equal((await pageReport(page)).language, 'en');

    assert.deepEqual(errors, []);
  } finally {
    await chromium.close();
  }
});

test('after one visit the page loads and computes with the network cut off', async () => {
  const chromium = await launchChromium();
  try {
    const page = await chromium.context.newPage();
    const errors = watchConsole(page);
    await page.goto(server.url);
    checkValues(await pageReport(page));
    // The worker is active once it has kept every file.
    const cached = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith('helvarin-')));
      return (await cache.keys()).map((request) => new URL(request.url).pathname).sort();
    });
    for (const file of ['/', '/index.html', '/app.js', '/i18n.js', '/helvarin-core.js', '/catalogue.json',
                        '/style.css', '/manifest.webmanifest', '/icons/helvarin-64.png', '/icons/helvarin-256.png'])
      assert.ok(cached.includes(file), `${file} is not kept offline (kept: ${cached.join(' ')})`);

    await chromium.context.setOffline(true);
    const asked = server.requests.length;
    const response = await page.reload();
    assert.ok(response.fromServiceWorker(), 'the page did not come from the service worker');
    checkValues(await pageReport(page));
    assert.equal(server.requests.length, asked, `went to the server: ${server.requests.slice(asked).join(' ')}`);
    // In a new tab as well, at the address the manifest starts at.
    const second = await chromium.context.newPage();
    watchConsole(second);
    await second.goto(`${server.url}./`);
    checkValues(await pageReport(second));
    await chromium.context.setOffline(false);
    assert.deepEqual(errors, []);
  } finally {
    await chromium.close();
  }
});

test('screenshots at phone and desktop width, nothing wider than the screen', async () => {
  await mkdir(screenshots, { recursive: true });
  const chromium = await launchChromium();
  try {
    for (const [name, viewport] of [['phone-360x740', { width: 360, height: 740 }],
                                     ['desktop-1280x800', { width: 1280, height: 800 }]]) {
      const page = await chromium.context.newPage();
      const errors = watchConsole(page);
      await page.setViewportSize(viewport);
      await page.goto(`${server.url}?lang=en`);
      checkValues(await pageReport(page));
      const width = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(width <= viewport.width, `${name}: the page is ${width} px wide`);
      await page.screenshot({ path: path.join(screenshots, `${name}.png`) });
      assert.deepEqual(errors, []);
      await page.close();
    }
  } finally {
    await chromium.close();
  }
});

// The time from the start of the navigation to the first computed value on
// the page (the mark app.js sets), cold (a fresh profile: nothing kept) and
// warm (a reload served by the service worker). Medians of a few runs go to
// build-web/web-timings.json; the bound only catches a page that hangs.
test('how soon the first value shows, cold and warm', async (t) => {
  const runs = 5;
  const cold = [];
  const warm = [];
  const firstValue = (page) => page.evaluate(() => performance.getEntriesByName('helvarin-first-value')[0].startTime);
  for (let i = 0; i < runs; ++i) {
    const chromium = await launchChromium();
    try {
      const page = await chromium.context.newPage();
      await page.goto(server.url);
      await pageReport(page);
      cold.push(await firstValue(page));
      await page.evaluate(() => navigator.serviceWorker.ready);
      const response = await page.reload();
      assert.ok(response.fromServiceWorker());
      await pageReport(page);
      warm.push(await firstValue(page));
    } finally {
      await chromium.close();
    }
  }
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  const figures = {
    runs,
    coldFirstValueMs: Math.round(median(cold)),
    warmFirstValueMs: Math.round(median(warm)),
    coldMs: cold.map(Math.round),
    warmMs: warm.map(Math.round),
    chromium: 'Debian /usr/bin/chromium, headless',
  };
  await writeFile(path.join(build, 'web-timings.json'), `${JSON.stringify(figures, null, 1)}\n`);
  t.diagnostic(`first value: cold ${figures.coldFirstValueMs} ms, warm ${figures.warmFirstValueMs} ms (medians of ${runs})`);
  assert.ok(figures.coldFirstValueMs < 10000 && figures.warmFirstValueMs < 10000);
});

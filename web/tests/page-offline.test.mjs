// The page as an installable app that works without a network after one
// visit: its manifest, the service worker's cache of every file of the site,
// and the page computing from that cache with the network cut off.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cp, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import {
  assertSameReport, assertShown, desktopReport, pageAddress, pageReport, serveSite, sheetDate, site, siteInBrowserForFile,
  watchConsole,
} from './support.mjs';

const served = siteInBrowserForFile();

// Every file of the built site as the page asks for it ("/app.js"), but the
// service worker itself, which the browser keeps on its own.
async function siteFiles() {
  const entries = await readdir(site, { recursive: true, withFileTypes: true });
  return entries.filter((entry) => entry.isFile())
    .map((entry) => `/${path.relative(site, path.join(entry.parentPath ?? entry.path, entry.name)).split(path.sep).join('/')}`)
    .filter((file) => file !== '/sw.js')
    .sort();
}

// Width and height of a PNG, from its IHDR chunk.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG', 'not a PNG');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test('the page links a manifest that names the app, where it starts, and icons of the sizes it says', async () => {
  const context = await served.chromium.newContext();
  try {
    const page = await context.newPage();
    await page.goto(pageAddress(served.server, '', 'en'));
    await pageReport(page);
    const href = await page.locator('link[rel="manifest"]').getAttribute('href');
    const address = new URL(href, page.url());
    const response = await page.request.get(address.href);
    assert.equal(response.status(), 200);
    const manifest = JSON.parse(await response.text());
    assert.equal(manifest.name, 'Helvarin');
    assert.equal(typeof manifest.short_name, 'string');
    assert.equal(manifest.display, 'standalone');
    assert.equal(new URL(manifest.start_url, address).href, served.server.url);
    assert.equal(new URL(manifest.scope, address).href, served.server.url);
    assert.ok(Array.isArray(manifest.icons) && manifest.icons.length > 0, 'no icons');
    const sizes = [];
    for (const icon of manifest.icons) {
      const image = await page.request.get(new URL(icon.src, address).href);
      assert.equal(image.status(), 200, icon.src);
      assert.equal(icon.type, 'image/png');
      assert.equal(pngSize(await image.body()), icon.sizes, `${icon.src} is not ${icon.sizes}`);
      sizes.push(Number(icon.sizes.split('x')[0]));
    }
    // An icon large enough for a home screen.
    assert.ok(Math.max(...sizes) >= 192, `the largest icon is ${Math.max(...sizes)} px`);
    assert.deepEqual(context.errors, []);
  } finally {
    await context.close();
  }
});

test('after one visit every file of the site is kept, and the page computes with the network cut off', async () => {
  const context = await served.chromium.newContext();
  try {
    const page = await context.newPage();
    const query = `s1=13&s2=19.2&s3=-0,8&b=-33,55&l=151,12&errors=0.2,0,0,-0.1&date=${sheetDate}`;
    await page.goto(pageAddress(served.server, query, 'ru'));
    const online = await pageReport(page);

    // The worker is ready once its cache holds every file.
    const cached = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const names = (await caches.keys()).filter((name) => name.startsWith('helvarin'));
      const cache = await caches.open(names[0]);
      return { names, files: (await cache.keys()).map((request) => new URL(request.url).pathname).sort() };
    });
    assert.equal(cached.names.length, 1, `caches: ${cached.names.join(' ')}`);
    const files = await siteFiles();
    for (const file of ['/forms.json', '/catalogue.json', '/page_texts.js', '/plot.js', '/helvarin-core.js'])
      assert.ok(files.includes(file), `the site has no ${file}`);
    assert.deepEqual(cached.files, ['/', ...files].sort());

    await context.setOffline(true);
    const asked = served.server.requests.length;
    const response = await page.reload();
    assert.ok(response.fromServiceWorker(), 'the page did not come from the service worker');
    assertSameReport(await pageReport(page), online, 'reloaded offline');
    await assertShown(page, 'reloaded offline');

    // A link never opened online, in a new tab.
    const other = await context.newPage();
    const otherQuery = `b=75&l=29&reference=0.1,0.2,0.1&date=${sheetDate}`;
    await other.goto(pageAddress(served.server, otherQuery, 'en'));
    assertSameReport(await pageReport(other), await desktopReport(otherQuery, 'en'), 'a new link offline');
    await assertShown(other, 'a new link offline');
    assert.deepEqual(served.server.requests.slice(asked), [], 'went to the server while offline');
    assert.deepEqual(context.errors, []);
  } finally {
    await context.close();
  }
});

test('a first visit downloads each file once: the worker keeps what the page fetched', async () => {
  const context = await served.chromium.newContext();
  try {
    const page = await context.newPage();
    const asked = served.server.downloads.length;
    await page.goto(pageAddress(served.server, `s1=13&date=${sheetDate}`, 'en'));
    await pageReport(page);
    await activatedCaches(page);
    const counts = {};
    for (const file of served.server.downloads.slice(asked))
      counts[file] = (counts[file] ?? 0) + 1;
    const twice = Object.entries(counts).filter(([, count]) => count > 1);
    assert.deepEqual(twice, [], 'downloaded more than once');
    // And the worker still has every file, whether the page fetched it or not.
    assert.deepEqual(Object.keys(counts).sort(), ['/', '/sw.js', ...await siteFiles()].sort());
    assert.deepEqual(context.errors, []);
  } finally {
    await context.close();
  }
});

test('a cached file that was damaged is fetched again, and the page starts as it did', async () => {
  const context = await served.chromium.newContext();
  try {
    const page = await context.newPage();
    const query = `s1=13&b=-33,55&l=151,12&date=${sheetDate}`;
    await page.goto(pageAddress(served.server, query, 'en'));
    const online = await pageReport(page);
    const damaged = ['helvarin-core.wasm', 'app.js'];
    // What a disk error or a write cut short leaves in the cache.
    const cacheHolds = (files) => page.evaluate(async (names) => {
      await navigator.serviceWorker.ready;
      const [name] = (await caches.keys()).filter((one) => one.startsWith('helvarin'));
      const cache = await caches.open(name);
      return Promise.all(names.map(async (file) => (await (await cache.match(new URL(file, location.href).href))
        .arrayBuffer()).byteLength));
    }, files);
    await page.evaluate(async (names) => {
      await navigator.serviceWorker.ready;
      const [name] = (await caches.keys()).filter((one) => one.startsWith('helvarin'));
      const cache = await caches.open(name);
      for (const file of names) {
        const response = await cache.match(new URL(file, location.href).href);
        const bytes = new Uint8Array(await response.arrayBuffer()).slice(0, 1000);
        await cache.put(new URL(file, location.href).href, new Response(bytes, { headers: response.headers }));
      }
    }, damaged);
    assert.deepEqual(await cacheHolds(damaged), [1000, 1000]);

    const response = await page.reload();
    assert.ok(response.fromServiceWorker(), 'the page did not come from the service worker');
    assertSameReport(await pageReport(page), online, 'reloaded over the damaged files');
    const sizes = await Promise.all(damaged.map(async (file) => (await readFile(path.join(site, file))).length));
    assert.deepEqual(await cacheHolds(damaged), sizes, 'the cache holds the right files again');
    await context.setOffline(true);
    await page.reload();
    assertSameReport(await pageReport(page), online, 'offline after the repair');
    assert.deepEqual(context.errors, []);
  } finally {
    await context.close();
  }
});

// Waits until the page's service worker has finished activating (its older
// caches dealt with), and lists the origin's caches.
async function activatedCaches(page) {
  return page.evaluate(async () => {
    const { active } = await navigator.serviceWorker.ready;
    if (active.state !== 'activated') {
      await new Promise((resolve) => active.addEventListener('statechange', () => {
        if (active.state === 'activated')
          resolve();
      }));
    }
    return (await caches.keys()).sort();
  });
}

test('a new build\'s worker keeps the new files, not the old ones the browser still holds', async () => {
  const folder = await mkdtemp(path.join(tmpdir(), 'helvarin-new-build-'));
  const copy = await serveSite(folder);
  const context = await served.chromium.newContext();
  try {
    await cp(site, folder, { recursive: true });
    const page = await context.newPage();
    await page.goto(`${copy.url}?date=${sheetDate}&lang=en`);
    await pageReport(page);
    const first = await activatedCaches(page);

    // The next build: plot.js changed, and with it the worker's list and name.
    const changed = `${await readFile(path.join(folder, 'plot.js'), 'utf8')}\n// the next build\n`;
    const digest = (text) => createHash('sha256').update(text).digest('hex');
    const worker = path.join(folder, 'sw.js');
    const old = await readFile(worker, 'utf8');
    const hash = /[0-9a-f]{16}/.exec(old)[0];
    const oldDigest = digest(await readFile(path.join(folder, 'plot.js')));
    await writeFile(path.join(folder, 'plot.js'), changed);
    await writeFile(worker, old.replace(hash, hash.split('').reverse().join(''))
      .replace(oldDigest, digest(changed)));

    await page.reload();
    await pageReport(page);
    const kept = await page.evaluate(async (before) => {
      let names;
      for (;;) {
        names = (await caches.keys()).filter((name) => !before.includes(name));
        if (names.length > 0 && (await caches.keys()).length === 1)
          break;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      const response = await (await caches.open(names[0])).match('plot.js');
      return response.text();
    }, first);
    assert.ok(kept.endsWith('// the next build\n'), 'the new worker kept the old plot.js');
    assert.deepEqual(context.errors, []);
  } finally {
    await context.close();
    await copy.close();
    await rm(folder, { recursive: true, force: true });
  }
});

test('two copies of the site under two paths of one host keep each other\'s offline use', async () => {
  // /a/ this build, /b/ another (its worker's build hash differs), as when two
  // versions are put up side by side.
  const folder = await mkdtemp(path.join(tmpdir(), 'helvarin-two-sites-'));
  const copies = await serveSite(folder);
  const context = await served.chromium.newContext();
  try {
    await cp(site, path.join(folder, 'a'), { recursive: true });
    await cp(site, path.join(folder, 'b'), { recursive: true });
    const worker = path.join(folder, 'b', 'sw.js');
    const text = await readFile(worker, 'utf8');
    const hash = /[0-9a-f]{16}/.exec(text)[0];
    await writeFile(worker, text.replace(hash, hash === '0'.repeat(16) ? '1'.repeat(16) : '0'.repeat(16)));

    const query = `s1=13&b=-33,55&l=151,12&date=${sheetDate}&lang=en`;
    const pages = {};
    for (const copy of ['a', 'b']) {
      const page = await context.newPage();
      await page.goto(`${copies.url}${copy}/?${query}`);
      pages[copy] = { page, online: await pageReport(page) };
      pages[copy].caches = await activatedCaches(page);
    }
    const names = pages.b.caches;
    assert.equal(names.length, 2, `caches: ${names.join(' | ')}`);
    for (const copy of ['a', 'b'])
      assert.equal(names.filter((name) => name.includes(`${copies.url}${copy}/`)).length, 1, names.join(' | '));

    await context.setOffline(true);
    for (const copy of ['a', 'b']) {
      const { page, online } = pages[copy];
      const response = await page.reload();
      assert.ok(response.fromServiceWorker(), `/${copy}/ did not come from its service worker`);
      assertSameReport(await pageReport(page), online, `/${copy}/ reloaded offline`);
    }
    assert.deepEqual(context.errors, []);
  } finally {
    await context.close();
    await copies.close();
    await rm(folder, { recursive: true, force: true });
  }
});

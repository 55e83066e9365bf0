// The service worker: keeps every file of the site so that, after one visit,
// the page opens and computes without a network.
//
// The build (web/assemble_site.py) writes the list of the site's files, each
// with the SHA-256 of its bytes, and a hash of them all in place of the two
// markers below. A new build thus makes a new sw.js, which the browser
// installs beside the old one; it fills a new cache, and on activation the
// caches of older builds are deleted.
//
// Caches belong to the origin, not to the worker: copies of the site under
// two paths of one host (/a/ and /b/) see each other's. So a cache is named by
// the worker's scope as well as by the build, and a worker deletes only those
// of its own scope. (A URL has no space, so "helvarin <scope> " of /a/ is never
// the start of /a/b/'s names.)
const OWN_CACHES = `helvarin ${self.registration.scope} `;
const CACHE = `${OWN_CACHES}@SITE_HASH@`;
const FILES = @SITE_FILES@;
// The name of the earlier builds' caches, which did not say their scope: left
// over from before, they are no one's now.
const UNSCOPED_CACHE = /^helvarin-[0-9a-f]{16}$/;

// The SHA-256 of a response's body, in hex, as the build writes it.
async function digestOf(response) {
  const bytes = new Uint8Array(await crypto.subtle.digest('SHA-256', await response.arrayBuffer()));
  return Array.from(bytes, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// A file of this build as the browser already holds it: on a first visit the
// page has just fetched most of the site, and its copies are in the HTTP
// cache. Taken only when its bytes are this build's (an older build's copy
// may linger there); null when there is none.
async function keptByBrowser(address, digest) {
  try {
    const response = await fetch(new Request(address, { cache: 'only-if-cached', mode: 'same-origin' }));
    if (response.ok && await digestOf(response.clone()) === digest)
      return response;
  } catch {
    // Not in the HTTP cache.
  }
  return null;
}

// The page itself was opened at its address with a query (?lang=en&s1=13),
// kept in the HTTP cache under that address, not under "./".
async function openedAddresses(address) {
  if (address !== './')
    return [address];
  const windows = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
  const scope = new URL(self.registration.scope);
  const pages = windows.map((client) => new URL(client.url))
    .filter((url) => url.origin === scope.origin && url.pathname === scope.pathname)
    .map((url) => url.href);
  return [...new Set([...pages, address])];
}

// One download per file: what the page fetched is taken from the HTTP cache,
// only what it did not (or an outdated copy) from the network, past the
// HTTP cache, so a new build never keeps an old file.
async function fileOfBuild(address, digest) {
  for (const kept of await openedAddresses(address)) {
    const response = await keptByBrowser(kept, digest);
    if (response)
      return response;
  }
  const response = await fetch(new Request(address, { cache: 'reload' }));
  if (!response.ok)
    throw new Error(`${address}: HTTP ${response.status}`);
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const responses = await Promise.all(Object.entries(FILES).map(
      async ([address, digest]) => [address, await fileOfBuild(address, digest)]));
    // All or nothing, as addAll: a cache missing a file is never the build's.
    const cache = await caches.open(CACHE);
    try {
      await Promise.all(responses.map(([address, response]) => cache.put(address, response)));
    } catch (error) {
      await caches.delete(CACHE);
      throw error;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if ((name.startsWith(OWN_CACHES) && name !== CACHE) || UNSCOPED_CACHE.test(name))
        await caches.delete(name);
    await self.clients.claim();
  })());
});

// The digest a file of the site must have (FILES), or undefined for an
// address that is no file of this build. The scope's own address is the page.
function expectedDigest(url) {
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname))
    return undefined;
  return FILES[decodeURIComponent(url.pathname.slice(scope.pathname.length)) || './'];
}

// A file of the site from the cache when what it holds is this build's: a
// copy damaged on the disk or cut short (a CompileError of the module on every
// start, a page left "Loading") is fetched again past the HTTP cache, and kept
// when it is right. Without a network the cached copy is all there is.
async function fromCache(request, expected) {
  const url = new URL(request.url);
  url.search = '';
  const key = new URL(url.pathname.slice(new URL(self.registration.scope).pathname.length) || './',
                      self.registration.scope).href;
  const cache = await caches.open(CACHE);
  const cached = await cache.match(key);
  if (cached && await digestOf(cached.clone()) === expected)
    return cached;
  try {
    const fresh = await fetch(url.href, { cache: 'reload' });
    if (fresh.ok && await digestOf(fresh.clone()) === expected)
      await cache.put(key, fresh.clone());
    return fresh;
  } catch (error) {
    if (cached)
      return cached;
    throw error;
  }
}

// Cache first: a file of the site comes from the cache (checked: fromCache),
// anything else from the network. The address's query (?lang=en) does not make
// another page.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET')
    return;
  const expected = expectedDigest(new URL(event.request.url));
  if (expected) {
    event.respondWith(fromCache(event.request, expected));
    return;
  }
  event.respondWith((async () => {
    const cached = await caches.match(event.request, { cacheName: CACHE, ignoreSearch: true });
    return cached || fetch(event.request);
  })());
});

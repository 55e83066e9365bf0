// The service worker: keeps every file of the site so that, after one visit,
// the page opens and computes without a network.
//
// The build (web/assemble_site.py) writes the list of the site's files and a
// hash of their contents in place of the two markers below. A new build thus
// makes a new sw.js, which the browser installs beside the old one; it fills a
// new cache, and on activation the caches of older builds are deleted.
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

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Past the browser's HTTP cache, so a new build never keeps an old file.
    await cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })));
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

// Cache first: a file of the site comes from the cache, anything else (or a
// file the cache lost) from the network. The address's query (?lang=en) does
// not make another page.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET')
    return;
  event.respondWith((async () => {
    const cached = await caches.match(event.request, { cacheName: CACHE, ignoreSearch: true });
    return cached || fetch(event.request);
  })());
});

// Placed before emscripten's code, at the top level of helvarin-core.js (an ES
// module). Under Node, emscripten 3.1.6's loader still reaches for CommonJS's
// require and __dirname, which an ES module does not have; they are made here
// from import.meta.url. In a browser both stay unused and nothing is imported.
const helvarinInNode = typeof process == 'object' && typeof process.versions == 'object' &&
                       typeof process.versions.node == 'string';
const require = helvarinInNode ? (await import('node:module')).createRequire(import.meta.url) : undefined;
const __dirname = helvarinInNode ? require('node:path').dirname(require('node:url').fileURLToPath(import.meta.url)) : '';

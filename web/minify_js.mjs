// Minifies the site's JavaScript files in place, for a smaller download:
//
//   node minify_js.mjs [--script FILE]... [--library FILE]... [FILE]...
//
// FILEs are ES modules; a --script one is a classic script (the service
// worker); a --library one is someone else's ES module, whose opening comment
// (its licence notice) stays with it. terser (Debian's node-terser) drops the
// other comments and the blanks and shortens the local names; properties, and
// so everything the page and the module say to each other, keep theirs. The
// sources in web/site keep their comments.
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { parseArgs } from 'node:util';

// Debian's node packages live in /usr/share/nodejs, found through NODE_PATH
// by their own requires.
const require = createRequire(import.meta.url);
const { minify } = require(require.resolve('terser', { paths: ['/usr/share/nodejs'] }));

const { values, positionals } = parseArgs({
  options: {
    script: { type: 'string', multiple: true, default: [] },
    library: { type: 'string', multiple: true, default: [] },
  },
  allowPositionals: true,
});
const files = [
  ...values.script.map((file) => [file, false, false]),
  ...values.library.map((file) => [file, true, true]),
  ...positionals.map((file) => [file, true, false]),
];
// The comment at the very start of a file.
const opening = (node, comment) => comment.pos === 0;
for (const [file, module, library] of files) {
  const result = await minify(readFileSync(file, 'utf8'), {
    module,
    ecma: 2020,
    compress: { passes: 2 },
    mangle: true,
    format: { comments: library ? opening : false },
  });
  writeFileSync(file, `${result.code}\n`);
}

// The desktop's GoogleTest suites of the pure C++ (number texts, geometry, the
// magnetic declination), compiled to WebAssembly with the module's settings
// (target wasm_test_suites of web/CMakeLists.txt) and run under Node: the
// browser computes what the desktop computes.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { promisify } from 'node:util';

import { build } from './support.mjs';

const run = promisify(execFile);
const folder = path.join(build, 'wasm-tests');

// The suites the build defines (written when it is configured).
const list = path.join(folder, 'suites.txt');
const suites = existsSync(list) ? readFileSync(list, 'utf8').split('\n').filter(Boolean) : [];

test('the build defines the suites', () => {
  assert.ok(suites.length > 0, `${list} lists no suite: was ${build} configured with GoogleTest's sources?`);
});

for (const suite of suites) {
  test(`${suite} passes as WebAssembly`, async (t) => {
    const program = path.join(folder, `${suite}.js`);
    assert.ok(existsSync(program), `${program} is not built (cmake --build ${build} --target wasm_test_suites)`);
    let output;
    try {
      output = (await run(process.execPath, [program], { maxBuffer: 16 << 20 })).stdout;
    } catch (error) {
      assert.fail(`${suite} failed:\n${(error.stdout || '').split('\n').filter((l) => /FAILED|Failure|error/.test(l)).join('\n')}\n${error.stderr || ''}`);
    }
    const passed = /\[  PASSED  \] (\d+) tests?\./.exec(output);
    assert.ok(passed, `${suite}: no GoogleTest summary`);
    assert.doesNotMatch(output, /\[  FAILED  \]/);
    t.diagnostic(`${passed[1]} GoogleTest tests passed`);
  });
}

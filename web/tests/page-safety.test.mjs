// What the page lets run: its Content-Security-Policy (the site's own files,
// the evaluation the module's glue needs, no plugins, no <base>), kept on load
// and in use without a violation, and none of it to spare; and typed text,
// which the report inside the page holds word for word, never ends the
// report's <script> element, in the page or in a saved copy of it.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { pageAddress, pageReport, sheetDate, siteInBrowserForFile } from './support.mjs';

const served = siteInBrowserForFile();

const policyMeta = 'meta[http-equiv="Content-Security-Policy"]';

// A context whose pages list the policy's violations (window.cspViolations).
async function watchedContext(options) {
  const context = await served.chromium.newContext(options);
  await context.addInitScript(() => {
    window.cspViolations = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.cspViolations.push(`${event.effectiveDirective} ${event.blockedURI} (${event.sourceFile}:${event.lineNumber})`);
    });
  });
  return context;
}

// `body` with a fresh context; `options.serviceWorkers: 'block'` where the
// test serves the page itself, so that no worker asks for it again later.
async function inContext(body, options = {}) {
  const context = await watchedContext(options);
  try {
    await body(context);
  } finally {
    await context.unrouteAll({ behavior: 'ignoreErrors' });
    await context.close();
  }
}

function directives(policy) {
  return Object.fromEntries(policy.split(';').map((part) => part.trim()).filter(Boolean).map((part) => {
    const [name, ...sources] = part.split(/\s+/);
    return [name, sources.sort()];
  }));
}

// Types into an input and leaves it (the change event).
async function type(locator, text) {
  await locator.fill(text);
  await locator.dispatchEvent('change');
}

test('the page has a Content-Security-Policy of its own files, no plugins and no base, before all it loads', async () => {
  await inContext(async (context) => {
    const page = await context.newPage();
    await page.goto(pageAddress(served.server, `date=${sheetDate}`, 'en'));
    await pageReport(page);
    const policies = await page.locator(policyMeta).evaluateAll((metas) => metas.map((meta) => meta.content));
    assert.equal(policies.length, 1, policies.join(' | '));
    assert.deepEqual(directives(policies[0]), {
      'default-src': ["'self'"],
      'script-src': ["'self'", "'unsafe-eval'"],
      'object-src': ["'none'"],
      'base-uri': ["'none'"],
    });
    const before = await page.evaluate((selector) => {
      const meta = document.querySelector(selector);
      return [...document.querySelectorAll('script, link, style')]
        .every((node) => meta.compareDocumentPosition(node) & Node.DOCUMENT_POSITION_FOLLOWING);
    }, policyMeta);
    assert.ok(before, 'the policy comes after something the page loads');
  });
});

test('nothing the page does on load and in use breaks its policy or says an error', async () => {
  await inContext(async (context) => {
    const page = await context.newPage();
    await page.goto(pageAddress(served.server, `s1=13&date=${sheetDate}`, 'ru'));
    await pageReport(page);
    await page.locator('#Edit2').fill('19,2');
    await page.locator('#EditBreadthPlaceGradus').fill('45');
    await page.locator('#inputs .stepper:has(#Edit3) .step.up').click();
    await page.locator('#ComboBox1').click();
    await page.locator('#picker-search').fill('hot BIRD');
    await page.locator('#picker .choice').click();
    await page.locator('#Button2').click();
    await page.locator('#errors .error-row[data-edit="Edit2"] .step.up').click();
    await type(page.locator('#Edit5'), '0,2');
    await page.locator('.language[data-language="en"]').click();
    await pageReport(page);
    await page.locator('#errors-close').click();
    // Offline use: the service worker installed and its cache filled.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await pageReport(page);
    assert.deepEqual(await page.evaluate(() => window.cspViolations), []);
    assert.deepEqual(context.errors, []);
  });
});

// The page as served, with another script-src: the policy's 'unsafe-eval' is
// needed (the module's embind glue makes functions with new Function; its
// WebAssembly alone would do with 'wasm-unsafe-eval').
test('without \'unsafe-eval\' the page cannot start: the policy allows no more than the module needs', async () => {
  for (const scriptSources of ["'self'", "'self' 'wasm-unsafe-eval'"]) {
    await inContext(async (context) => {
      await context.route((url) => url.pathname === '/', async (route) => {
        const response = await route.fetch();
        const body = (await response.text()).replace("script-src 'self' 'unsafe-eval'", `script-src ${scriptSources}`);
        assert.ok(body.includes(`script-src ${scriptSources};`), 'the policy was not replaced');
        await route.fulfill({ response, body });
      });
      const page = await context.newPage();
      await page.goto(pageAddress(served.server, `date=${sheetDate}`, 'en'));
      await page.waitForSelector('body[data-state]', { state: 'attached', timeout: 20000 });
      assert.equal(await page.evaluate(() => document.body.dataset.state), 'failed', scriptSources);
      const violations = await page.evaluate(() => window.cspViolations);
      assert.ok(violations.some((violation) => violation.startsWith('script-src eval')), violations.join(' | '));
    }, { serviceWorkers: 'block' });
  }
});

// Typed where the page keeps the text as typed (a degrees edit of the site),
// a text that would end the report's <script> element and run its own.
const payload = '</script><script>window.helvarinRan = true</script><!--';

test('a typed </script> stays inside the report, and a saved copy of the page runs nothing of it', async () => {
  await inContext(async (context) => {
    const page = await context.newPage();
    await page.goto(pageAddress(served.server, `date=${sheetDate}`, 'en'));
    await pageReport(page);
    await page.locator('#EditBreadthPlaceGradus').fill(payload);
    const report = await pageReport(page);
    assert.equal(report.Form1.controls.EditBreadthPlaceGradus.text, payload, 'the report holds the text as typed');

    // The page as Save page writes it, read back as a document: the same
    // scripts, and the report whole.
    const saved = await page.evaluate(() => `<!DOCTYPE html>${document.documentElement.outerHTML}`);
    const scripts = (html) => page.evaluate((text) => {
      const document = new DOMParser().parseFromString(text, 'text/html');
      return {
        scripts: [...document.scripts].map((script) => script.id || script.getAttribute('src')),
        report: document.getElementById('helvarin-report')?.textContent,
      };
    }, html);
    const live = await page.evaluate(() => [...document.scripts].map((script) => script.id || script.getAttribute('src')));
    const reread = await scripts(saved);
    assert.deepEqual(reread.scripts, live);
    assert.deepEqual(JSON.parse(reread.report), report);

    // And opened as a page, without its policy (which would stop an inline
    // script whatever the report held): nothing of the text runs.
    const copy = `${served.server.url}saved-copy.html`;
    const withoutPolicy = saved.replace(/<meta http-equiv="Content-Security-Policy"[^>]*>/, '');
    assert.notEqual(withoutPolicy, saved, 'the saved copy has no policy to take out');
    await context.route(copy, (route) => route.fulfill({ contentType: 'text/html; charset=utf-8', body: withoutPolicy }));
    const opened = await context.newPage();
    await opened.goto(copy);
    await opened.waitForLoadState('load');
    assert.equal(await opened.evaluate(() => window.helvarinRan), undefined, 'the typed script ran');
  }, { serviceWorkers: 'block' });
});

// How soon the page answers, measured and written down, never asserted:
//   - from the start of the navigation to the first result on the page
//     (helvarinTimings.firstResultSinceNavigationMs), cold (a fresh profile:
//     nothing kept), warm (a reload from the service worker's cache) and on a
//     later visit (the third reload, when the browser also keeps the compiled
//     WebAssembly), and that visit's time from the start of the page's script;
//   - a tap on a step button until the report is rewritten, and until the
//     next frame (when the new values can be painted).
// The figures go to build-web/web-timings.json.
import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';

import {
  assertSameReport, build, desktopReport, pageAddress, pageReport, sheetDate, siteInBrowserForFile, watchConsole,
} from './support.mjs';

const served = siteInBrowserForFile();

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;
const rounded = (value) => Math.round(value * 10) / 10;

test('the time to the first result and to the result of a tap (measured, written to web-timings.json)', async (t) => {
  const runs = 3;
  const taps = 20;
  const cold = [];
  const warm = [];
  const later = [];
  const inPage = [];
  let tapped;
  const site = 's2=28.2&s3=-30,0&b=52,6&l=29,21';
  const address = pageAddress(served.server, `s1=80&${site}&date=${sheetDate}`, 'en');
  const firstResult = (page) => page.evaluate(() => globalThis.helvarinTimings.firstResultSinceNavigationMs);
  for (let run = 0; run < runs; ++run) {
    const context = await served.chromium.newContext();
    try {
      const page = await context.newPage();
      const errors = watchConsole(page);
      await page.goto(address);
      await pageReport(page);
      cold.push(await firstResult(page));
      await page.evaluate(() => navigator.serviceWorker.ready);
      const response = await page.reload();
      assert.ok(response.fromServiceWorker(), 'the reload did not come from the service worker');
      await pageReport(page);
      warm.push(await firstResult(page));
      // Later visits: by now the browser keeps the compiled WebAssembly.
      for (let visit = 0; visit < 2; ++visit) {
        await page.reload();
        await pageReport(page);
      }
      later.push(await firstResult(page));
      inPage.push(await page.evaluate(() => globalThis.helvarinTimings.firstResultMs));

      if (run === runs - 1) {
        // Taps on the left satellite's "+", each clicked in the page and
        // timed there.
        tapped = await page.evaluate(async (taps) => {
          const button = document.querySelector('#inputs .stepper:has(#Edit1) .step.up');
          const report = document.getElementById('helvarin-report');
          const out = { toReport: [], toFrame: [], event: [], unchanged: 0 };
          for (let i = 0; i < taps; ++i) {
            const before = report.textContent;
            const started = performance.now();
            button.click();
            const written = performance.now();
            await new Promise((resolve) => requestAnimationFrame(resolve));
            out.toFrame.push(performance.now() - started);
            out.toReport.push(written - started);
            out.event.push(globalThis.helvarinTimings.lastEventMs);
            if (report.textContent === before)
              ++out.unchanged;
            // Past the frame, so that each tap starts on a quiet page.
            await new Promise((resolve) => setTimeout(resolve, 20));
          }
          return out;
        }, taps);
        assert.equal(tapped.unchanged, 0, 'a tap left the report as it was');
        assertSameReport(await pageReport(page), await desktopReport(`s1=${80 + taps / 10}&${site}&date=${sheetDate}`, 'en'),
                         `after ${taps} taps`);
      }
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }
  for (const value of [...cold, ...warm, ...later])
    assert.ok(Number.isFinite(value), 'the page did not time its first result');

  const figures = {
    chromium: `Debian /usr/bin/chromium ${served.chromium.browser.version()}, headless`,
    runs,
    coldFirstResultMs: rounded(median(cold)),
    warmFirstResultMs: rounded(median(warm)),
    laterVisitFirstResultMs: rounded(median(later)),
    laterVisitFromScriptMs: rounded(median(inPage)),
    coldMs: cold.map(rounded),
    warmMs: warm.map(rounded),
    laterVisitMs: later.map(rounded),
    taps,
    tapToReportMs: rounded(median(tapped.toReport)),
    tapToNextFrameMs: rounded(median(tapped.toFrame)),
    tapEventMeanMs: rounded(mean(tapped.event)),
  };
  await writeFile(path.join(build, 'web-timings.json'), `${JSON.stringify(figures, null, 1)}\n`);
  const summary = `first result: cold ${figures.coldFirstResultMs} ms, warm ${figures.warmFirstResultMs} ms, ` +
    `a later visit ${figures.laterVisitFirstResultMs} ms (${figures.laterVisitFromScriptMs} ms from the page's script) ` +
    `(medians of ${runs}); a tap: ${figures.tapToReportMs} ms to the report, ${figures.tapToNextFrameMs} ms ` +
    `to the next frame (medians of ${taps}), the event itself ${figures.tapEventMeanMs} ms on average`;
  t.diagnostic(summary);
  console.log(`web-timings: ${summary}`);
});

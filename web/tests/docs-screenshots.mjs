// The page's pictures in docs/, as a user sees them (the viewport, not the
// whole page), from the site in build-web/site and Debian's Chromium:
//   node web/tests/docs-screenshots.mjs [OUT-FOLDER]   (default: docs/)
// A phone upright in both languages, light and dark, and with the high
// contrast asked for; a larger phone; a phone
// on its side; a desktop window; a phone with the text at 200 %; the
// per-satellite angles on a phone; and the printed sheet (PDF, then its first
// page as PNG through pdftoppm).
import { execFile } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

import { launchBrowser, pageAddress, pageReport, root, serveSite } from './support.mjs';

const out = path.resolve(process.argv[2] ?? path.join(root, 'docs'));
const date = 'date=2026-12-16';
const views = [
  { name: 'web-360-ru', width: 360, height: 740, language: 'ru' },
  { name: 'web-360-en', width: 360, height: 740, language: 'en' },
  { name: 'web-360-ru-dark', width: 360, height: 740, language: 'ru', colorScheme: 'dark' },
  { name: 'web-360-en-dark', width: 360, height: 740, language: 'en', colorScheme: 'dark' },
  { name: 'web-360-en-contrast', width: 360, height: 740, language: 'en', contrast: true },
  { name: 'web-412-en', width: 412, height: 915, language: 'en' },
  { name: 'web-740x360-en', width: 740, height: 360, language: 'en' },
  { name: 'web-1280-en', width: 1280, height: 800, language: 'en' },
  // The text made twice as large, as a phone's setting does.
  { name: 'web-360-en-text-200', width: 360, height: 740, language: 'en', fontSize: '200%' },
  // The per-satellite angles with their sides.
  { name: 'web-results-360-ru', width: 360, height: 740, language: 'ru', scrollTo: '#results' },
];

const server = await serveSite();
const chromium = await launchBrowser();
try {
  for (const view of views) {
    const context = await chromium.newContext({
      viewport: { width: view.width, height: view.height },
      colorScheme: view.colorScheme ?? 'light',
      hasTouch: view.width < 800,
      isMobile: view.width < 800,
      deviceScaleFactor: 1,
    });
    const page = await context.newPage();
    await page.goto(pageAddress(server, date, view.language));
    await pageReport(page);
    if (view.contrast)
      await page.locator('#contrast').click();
    if (view.fontSize)
      await page.evaluate((size) => { document.documentElement.style.fontSize = size; }, view.fontSize);
    if (view.scrollTo)
      await page.locator(view.scrollTo).evaluate((node) => node.scrollIntoView({ block: 'start' }));
    await page.waitForTimeout(300);
    const file = path.join(out, `${view.name}.png`);
    await page.screenshot({ path: file });
    console.log(file);
    await context.close();
  }
  // The printed sheet with the error search's plot of a set of errors.
  const context = await chromium.newContext();
  const page = await context.newPage();
  await page.goto(pageAddress(server, `${date}&errors=0.5,0.3,-0.2,0.1`, 'en'));
  await pageReport(page);
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  await page.waitForTimeout(300);
  const folder = await mkdtemp(path.join(tmpdir(), 'helvarin-print-'));
  try {
    const pdf = path.join(folder, 'sheet.pdf');
    await page.pdf({ path: pdf, format: 'A4', printBackground: true });
    const png = path.join(out, 'web-printed-en');
    await promisify(execFile)('pdftoppm', ['-png', '-r', '80', '-f', '1', '-l', '1', '-singlefile', pdf, png]);
    console.log(`${png}.png`);
  } finally {
    await rm(folder, { recursive: true, force: true });
    await context.close();
  }
} finally {
  await chromium.close();
  await server.close();
}

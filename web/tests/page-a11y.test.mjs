// The page as assistive technology and the eye read it: axe-core's audit
// (WCAG 2.1 A/AA and best practices) finds nothing on every state a user
// meets: both languages, light and dark, the high contrast, a southern site,
// every satellite below the horizon, the catalogue open, the error search
// open, a message shown, the printed layout.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { axeViolations, pageAddress, pageReport, sheetDate, siteInBrowserForFile } from './support.mjs';

const served = siteInBrowserForFile();

async function opened(query, language, options = {}) {
  const context = await served.chromium.newContext({ viewport: { width: 360, height: 740 }, ...options });
  const page = await context.newPage();
  await page.goto(pageAddress(served.server, `date=${sheetDate}${query ? `&${query}` : ''}`, language));
  await pageReport(page);
  return page;
}

async function assertNoViolations(page, what) {
  const found = await axeViolations(page);
  assert.deepEqual(found, [], `${what}:\n${found.join('\n')}`);
}

for (const { what, query, language, options, step } of [
  { what: 'start-up (ru)', query: '', language: 'ru' },
  { what: 'start-up (en)', query: '', language: 'en' },
  { what: 'dark (en)', query: '', language: 'en', options: { colorScheme: 'dark' } },
  { what: 'dark, the error search open, a southern site (ru)', query: 'errors=0.5,0,0,0&b=-33,55&l=18,25&s1=150',
    language: 'ru', options: { colorScheme: 'dark' } },
  { what: 'high contrast (ru)', query: 'errors=0.5,0,0,0', language: 'ru',
    step: async (page) => page.locator('#contrast').click() },
  { what: 'high contrast in the dark (en)', query: '', language: 'en', options: { colorScheme: 'dark' },
    step: async (page) => page.locator('#contrast').click() },
  { what: 'every satellite below the horizon (en)', query: 'b=-33,55&l=18,25&s1=150&s2=160&s3=170', language: 'en' },
  { what: 'the mount axis open (en)', query: '', language: 'en',
    step: async (page) => page.locator('#results details.axis summary').click() },
  { what: 'printed in the dark (en)', query: 'errors=0.5,0,0,0', language: 'en', options: { colorScheme: 'dark' },
    step: async (page) => page.emulateMedia({ media: 'print' }) },
  { what: 'a southern site with a satellite below the horizon (ru)', query: 'b=-33,55&l=18,25&s1=150', language: 'ru' },
  { what: 'no axis (en)', query: 's1=13&s2=13', language: 'en' },
  { what: 'the error search open (en)', query: 'errors=0.5,0,0,0', language: 'en' },
  { what: 'the catalogue open (en)', query: '', language: 'en',
    step: async (page) => { await page.locator('#ComboBox1').click(); await page.locator('#picker-search').fill('hot'); } },
  { what: 'a message shown (en)', query: 'errors=0,0,0,0', language: 'en',
    step: async (page) => { await page.locator('#Form2-Edit2').fill('99'); await page.locator('#Form2-Edit2').press('Enter'); await page.locator('#message[open]').waitFor(); } },
  { what: 'printed (ru)', query: '', language: 'ru', step: async (page) => page.emulateMedia({ media: 'print' }) },
  { what: 'the alignment assistant, advice and its settings open (en)',
    query: 'reference=0.091,0.708,0.851&mast-tilt=0.3&rates=0.5,1,0.8', language: 'en',
    step: async (page) => { await page.locator('#alignment-next').click(); await page.locator('#alignment summary').click(); } },
  { what: 'the alignment assistant, unreliable, in the dark (ru)', query: 's1=13&s2=19.2&s3=-0,8&b=52&reference=0.3,-0.2,0.5',
    language: 'ru', options: { colorScheme: 'dark' } },
  { what: 'the alignment assistant, a refused setting and two rounds (ru)', query: 'reference=0,0,0', language: 'ru',
    step: async (page) => {
      await page.locator('#alignment-measured').click();
      await page.locator('#alignment summary').click();
      await page.locator('#alignment-dish').fill('0');
      await page.locator('#alignment-dish').press('Tab');
    } },
]) {
  test(`axe finds nothing: ${what}`, async () => {
    const page = await opened(query, language, options);
    await step?.(page);
    await assertNoViolations(page, what);
    await page.context().close();
  });
}

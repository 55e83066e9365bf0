// A screenshot of the built page as a user sees it in a browser window of a
// given size (the viewport, not the whole page):
//   node web/tests/screenshot.mjs OUT.png WIDTH HEIGHT [QUERY] [--scroll=ID]
// QUERY is the address's query (a link's presets and options, lang=...);
// --scroll=ID scrolls the element with that id to the top first (errors,
// sheet). Uses the site in build-web/site and Debian's Chromium.
import { launchBrowser, pageReport, serveSite } from './support.mjs';

const [out, width, height, ...rest] = process.argv.slice(2);
if (!out || !Number(width) || !Number(height)) {
  console.error('usage: node web/tests/screenshot.mjs OUT.png WIDTH HEIGHT [QUERY] [--scroll=ID]');
  process.exit(2);
}
const query = rest.find((arg) => !arg.startsWith('--')) ?? '';
const scroll = rest.find((arg) => arg.startsWith('--scroll='))?.slice('--scroll='.length);

const server = await serveSite();
const chromium = await launchBrowser();
try {
  const context = await chromium.newContext({ viewport: { width: Number(width), height: Number(height) } });
  const page = await context.newPage();
  await page.goto(`${server.url}?${query}`);
  await pageReport(page);
  if (scroll)
    await page.evaluate((id) => document.getElementById(id).scrollIntoView({ block: 'start' }), scroll);
  // The sheet's plot is drawn once it comes into view.
  await page.waitForTimeout(300);
  await page.screenshot({ path: out });
  console.log(out);
} finally {
  await chromium.close();
  await server.close();
}

// The page's setups section in docs/, as a user sees it on a phone with a
// setup and a named site kept in the browser:
//   node web/tests/setups-screenshots.mjs [OUT-FOLDER]   (default: docs/)
import path from 'node:path';

import { launchBrowser, pageAddress, pageReport, root, serveSite } from './support.mjs';

const out = path.resolve(process.argv[2] ?? path.join(root, 'docs'));
const views = [
  { name: 'web-setups-360-en', language: 'en' },
  { name: 'web-setups-360-ru', language: 'ru' },
  { name: 'web-setups-360-en-dark', language: 'en', colorScheme: 'dark' },
];

const server = await serveSite();
const chromium = await launchBrowser();
try {
  for (const view of views) {
    const context = await chromium.newContext({ viewport: { width: 360, height: 740 }, colorScheme: view.colorScheme ?? 'light' });
    const page = await context.newPage();
    await page.goto(pageAddress(server, 's1=13&s2=19.2&s3=-0.8&b=48.53&l=2.21&date=2026-12-16', view.language));
    await pageReport(page);
    await page.waitForSelector('body[data-setups="ready"]');
    const ru = view.language === 'ru';
    await page.locator('#setup-name').fill(ru ? 'Париж, крыша' : 'Paris, roof');
    await page.locator('#setup-notes').fill(ru ? 'Мачта у трубы; второй день' : 'Mast by the chimney; second day');
    await page.locator('#setup-save').click();
    await page.locator('#site-name').fill(ru ? 'Париж' : 'Paris');
    await page.locator('#site-save').click();
    await page.waitForFunction(() => document.querySelectorAll('#sites-list li').length === 1);
    await page.evaluate(() => document.getElementById('setups').scrollIntoView({ block: 'start' }));
    await page.waitForTimeout(300);
    await page.screenshot({ path: path.join(out, `${view.name}.png`) });
    console.log(path.join(out, `${view.name}.png`));
    await context.close();
  }
} finally {
  await chromium.close();
  await server.close();
}

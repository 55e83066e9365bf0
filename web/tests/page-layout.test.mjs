// The page on phones (360 × 740, 412 × 915, on its side 740 × 360) and a desktop
// screen (1280 × 800), in both
// languages: nothing wider than the screen, every control a finger can hit
// (44 px), screenshots into build-web/screenshots, and the field sheet
// printed on exactly one A4 page.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { promisify } from 'node:util';

import { build, pageAddress, pageReport, sheetDate, siteInBrowserForFile, watchConsole } from './support.mjs';

const screenshots = path.join(build, 'screenshots');
const touch = 44;
let context;
const served = siteInBrowserForFile(async () => {
  await mkdir(screenshots, { recursive: true });
  context = await served.chromium.newContext();
});

// What is wrong with the page's layout now: a page wider than the window, and
// every visible control in the header, the main part and the open dialogs
// smaller than a fingertip (a check box by its label's box).
async function assertLaidOut(page, where) {
  const faults = await layoutFaults(page, touch);
  assert.ok(faults.length === 0, `${where}:\n  ${faults.join('\n  ')}`);
}

function layoutFaults(page, minimum) {
  return page.evaluate((minimum) => {
    const faults = [];
    const width = document.documentElement.scrollWidth;
    if (width > innerWidth)
      faults.push(`the page is ${width} px wide in a window of ${innerWidth}`);
    const controls = document.querySelectorAll(['header', 'main', 'dialog[open]']
      .flatMap((part) => ['button', 'input', 'select', 'summary', 'a[href]'].map((control) => `${part} ${control}`))
      .join(', '));
    for (const control of controls) {
      if (!control.checkVisibility({ visibilityProperty: true }) || control.type === 'hidden')
        continue;
      const target = control.type === 'checkbox' || control.type === 'radio' ? control.closest('label') : control;
      const box = target.getBoundingClientRect();
      const name = `${control.tagName.toLowerCase()}${control.id ? `#${control.id}` : ''}` +
        `${control.className ? `.${String(control.className).replaceAll(' ', '.')}` : ''} "${control.textContent.trim().slice(0, 30)}"`;
      const wide = control.tagName === 'BUTTON' || control.type === 'checkbox';
      if (box.height < minimum || (wide && box.width < minimum))
        faults.push(`${name}: ${box.width.toFixed(1)} × ${box.height.toFixed(1)} px`);
    }
    return faults;
  }, minimum);
}

for (const viewport of [{ width: 360, height: 740 }, { width: 412, height: 915 }, { width: 740, height: 360 },
                       { width: 1280, height: 800 }]) {
  test(`at ${viewport.width} × ${viewport.height} nothing is wider than the screen and every control is ${touch} px`, async () => {
    const page = await context.newPage();
    const errors = watchConsole(page);
    try {
      await page.setViewportSize(viewport);
      for (const language of ['en', 'ru']) {
        const where = `${viewport.width} px, ${language}`;
        await page.goto(pageAddress(served.server, `date=${sheetDate}`, language));
        await pageReport(page);
        await assertLaidOut(page, where);
        await page.screenshot({ path: path.join(screenshots, `page-${viewport.width}-${language}.png`), fullPage: true });

        // Everything at once: a link's notes, the error search open, long
        // warnings (satellites below the horizon).
        await page.goto(pageAddress(served.server, `b=75&l=29&foo=1&errors=0.1,0,0,0&date=${sheetDate}`, language));
        await pageReport(page);
        assert.equal(await page.locator('#notices').isVisible(), true);
        assert.equal(await page.locator('#errors').isVisible(), true);
        await assertLaidOut(page, `${where}, the error search open`);

        // The dialogs: the catalogue with every row, and a message.
        await page.locator('#errors-close').click();
        await page.locator('#ComboBox1').click();
        assert.equal(await page.locator('#picker').isVisible(), true);
        await assertLaidOut(page, `${where}, the catalogue open`);
        await page.keyboard.press('Escape');
        await page.locator('#Button2').click();
        await page.locator('#Edit5').fill('x');
        await page.locator('#Edit5').dispatchEvent('change');
        assert.equal(await page.locator('#message').isVisible(), true);
        await assertLaidOut(page, `${where}, a message open`);
      }
      assert.deepEqual(errors, []);
    } finally {
      await page.close();
    }
  });
}

// The number of pages of a PDF: poppler's pdfinfo when it is there, else the
// page objects counted (Chromium writes them uncompressed).
async function pdfPages(file, bytes) {
  if (existsSync('/usr/bin/pdfinfo')) {
    const { stdout } = await promisify(execFile)('/usr/bin/pdfinfo', [file]);
    return Number(/^Pages:\s+(\d+)/m.exec(stdout)[1]);
  }
  return (bytes.toString('latin1').match(/\/Type\s*\/Page(?![a-zA-Z])/g) ?? []).length;
}

test('printed, the field sheet fills exactly one A4 page', async () => {
  const page = await context.newPage();
  const errors = watchConsole(page);
  try {
    await page.emulateMedia({ media: 'print' });
    // The start-up, and a sheet with every warning and the error search's
    // plot, in both languages.
    for (const [name, query] of [['start', ''], ['warnings', 'b=75&l=29&errors=0.5,0.2,0,0']]) {
      for (const language of ['en', 'ru']) {
        await page.goto(pageAddress(served.server, `${query ? `${query}&` : ''}date=${sheetDate}`, language));
        await pageReport(page);
        assert.equal(await page.locator('#sheet').isVisible(), true);
        assert.equal(await page.locator('header').isVisible(), false, 'the header is printed');
        // Every table's right border within the printed width: a collapsed
        // border lies half outside its table's box, and the page cuts what
        // passes its edge.
        const cut = await page.evaluate(() => [...document.querySelectorAll('#sheet table')]
          .filter((table) => table.checkVisibility())
          .filter((table) => {
            const cells = table.rows[0].cells;
            const border = parseFloat(getComputedStyle(cells[cells.length - 1]).borderRightWidth);
            const edge = document.getElementById('sheet').getBoundingClientRect().right;
            return table.getBoundingClientRect().right + border / 2 > edge;
          })
          .map((table) => table.id));
        assert.deepEqual(cut, [], `${name} ${language}: tables whose right border the printed page cuts`);
        const file = path.join(screenshots, `sheet-${name}-${language}.pdf`);
        const bytes = await page.pdf({ format: 'A4' });
        await writeFile(file, bytes);
        assert.equal(await pdfPages(file, bytes), 1, `${file}`);
      }
    }
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

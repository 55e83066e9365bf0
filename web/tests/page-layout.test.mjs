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

// Two frames after a change: the layout and the resize observers have run.
const settled = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(
  () => requestAnimationFrame(resolve))));

// With the browser's text made larger (its root font size, which every size
// of the page follows), nothing runs past a phone's screen and the roof's
// numbers stay apart.
for (const scale of ['150%', '200%']) {
  test(`with the text at ${scale} nothing is wider than a 360 px screen and the roof's numbers do not overlap`, async () => {
    const page = await context.newPage();
    const errors = watchConsole(page);
    try {
      await page.setViewportSize({ width: 360, height: 740 });
      for (const language of ['en', 'ru']) {
        await page.goto(pageAddress(served.server, `date=${sheetDate}`, language));
        await pageReport(page);
        await page.evaluate((size) => { document.documentElement.style.fontSize = size; }, scale);
        await settled(page);
        const faults = await page.evaluate(() => {
          const out = [];
          if (document.documentElement.scrollWidth > innerWidth)
            out.push(`the page is ${document.documentElement.scrollWidth} px wide`);
          const roof = document.getElementById('roof').getBoundingClientRect();
          const numbers = [...document.querySelectorAll('#roof .number, #roof .rotation, #roof .minutes')]
            .filter((node) => node.textContent.trim())
            .map((node) => ({ text: node.textContent, box: node.getBoundingClientRect() }));
          for (const [i, a] of numbers.entries()) {
            if (a.box.left < roof.left || a.box.right > roof.right)
              out.push(`"${a.text}" runs out of the roof's panel`);
            for (const b of numbers.slice(i + 1)) {
              const apart = a.box.right <= b.box.left || b.box.right <= a.box.left ||
                a.box.bottom <= b.box.top || b.box.bottom <= a.box.top;
              if (!apart)
                out.push(`"${a.text}" overlaps "${b.text}"`);
            }
          }
          return out;
        });
        assert.deepEqual(faults, [], `${scale}, ${language}`);
      }
      assert.deepEqual(errors, []);
    } finally {
      await page.close();
    }
  });
}

// The per-satellite angles fit a 360 px screen; where a table cannot fit
// (the text made twice as large), a line under it says so.
test('the per-satellite table fits a phone, and a table wider than its place says so', async () => {
  const page = await context.newPage();
  const errors = watchConsole(page);
  const region = page.locator('.table-scroll:has(#satellite-table)');
  const cue = page.locator('.table-scroll:has(#satellite-table) + .table-cue');
  try {
    await page.setViewportSize({ width: 360, height: 740 });
    for (const [language, cueText] of [['en', 'The table is wider than the screen: scroll it sideways.'],
                                        ['ru', 'Таблица шире экрана: прокрутите ее вбок.']]) {
      await page.goto(pageAddress(served.server, `date=${sheetDate}`, language));
      await pageReport(page);
      await settled(page);
      const [scroll, width] = await region.evaluate((node) => [node.scrollWidth, node.clientWidth]);
      assert.ok(scroll <= width, `${language}: the table is ${scroll} px wide in ${width}`);
      assert.equal(await cue.isVisible(), false, `${language}: a cue under a table that fits`);
      // The sides of the rotations and azimuths are shown beside them.
      assert.deepEqual(await page.locator('#satellite-table tr:nth-child(4) td').evaluateAll(
        (cells) => cells.map((cell) => cell.dataset.side)), language === 'en' ? ['E', 'W', 'W'] : ['В', 'З', 'З']);

      await page.evaluate(() => { document.documentElement.style.fontSize = '200%'; });
      await settled(page);
      assert.equal(await cue.isVisible(), true, `${language}: no cue under a table wider than its place`);
      assert.equal(await cue.textContent(), cueText);
    }
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

// The field sheet is laid out before it comes into view: the page keeps its
// height as it is scrolled to, and a tap there reaches the sheet's buttons.
test('the field sheet keeps its place as it comes into view, and a tap there reaches it', async () => {
  const page = await context.newPage();
  const errors = watchConsole(page);
  try {
    await page.setViewportSize({ width: 360, height: 740 });
    await page.goto(pageAddress(served.server, `date=${sheetDate}`, 'en'));
    await pageReport(page);
    await settled(page);
    // The sheet's own height (the footer below it grows by a line once the
    // page is kept offline).
    const sheetHeight = () => page.evaluate(() => document.getElementById('sheet').getBoundingClientRect().height);
    const before = await page.evaluate(() => ({
      height: document.getElementById('sheet').getBoundingClientRect().height,
      top: document.getElementById('sheet-print').getBoundingClientRect().top + scrollY,
    }));
    await page.evaluate((top) => scrollTo(0, top - 200), before.top);
    await settled(page);
    const after = await page.evaluate(() => {
      const button = document.getElementById('sheet-print').getBoundingClientRect();
      const hit = document.elementFromPoint(button.left + button.width / 2, button.top + button.height / 2);
      return { height: document.getElementById('sheet').getBoundingClientRect().height, top: button.top + scrollY,
               hit: hit?.id };
    });
    assert.equal(after.height, before.height, 'the sheet changed its height');
    assert.equal(after.top, before.top, 'the sheet moved');
    assert.equal(after.hit, 'sheet-print');

    // The same after a tap far above it, with the sheet out of view.
    await page.evaluate(() => scrollTo(0, 0));
    await page.locator('#inputs .stepper:has(#Edit1) .step.up').click();
    await settled(page);
    const height = await sheetHeight();
    await page.evaluate((top) => scrollTo(0, top - 200), before.top);
    await settled(page);
    assert.equal(await sheetHeight(), height, 'the sheet changed its height after a tap');
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

// After "measured again": the satellites and the site greyed out with the
// reason above them, and a way to change them again; the sheet printed and
// copied with the mount's bearings and the assistant's rounds.
test('after "measured again" the greyed inputs say why, and the sheet prints and copies the bearings and the rounds', async () => {
  const copying = await served.chromium.newContext({ permissions: ['clipboard-read', 'clipboard-write'] });
  try {
    const page = await copying.newPage();
    await page.goto(pageAddress(served.server, `reference=0.3,0.2,0.1&date=${sheetDate}`, 'en'));
    await pageReport(page);
    await page.locator('#alignment-measured').click();
    const report = await pageReport(page);
    assert.ok(report.Alignment, 'no round');
    const greyed = () => page.locator('#inputs').evaluate((node) => node.disabled);
    assert.equal(await greyed(), true);
    const note = page.locator('#inputs-locked');
    assert.equal(await note.isVisible(), true);
    assert.equal(await note.locator('p').textContent(), 'While the error search is open, the satellites and the site stay as they are.');
    const [noteBox, satellitesBox] = [await note.boundingBox(), await page.locator('#satellites').boundingBox()];
    assert.ok(satellitesBox.y - (noteBox.y + noteBox.height) < 30, 'the reason is not beside the satellites');

    const rounds = page.locator('#sheet-alignment-rounds tr');
    // The same rounds as the assistant's own table.
    assert.deepEqual(await rounds.allTextContents(), await page.locator('#alignment-rounds tr').allTextContents());
    assert.ok(await rounds.count() >= 2, 'no round on the sheet');
    const mount = await page.locator('#sheet-mount tr').allTextContents();
    assert.ok(mount.some((row) => row.startsWith('Mount azimuth by compass')), mount.join(' | '));
    await page.locator('#sheet-copy').click();
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.match(copied, /Mount azimuth by compass/);
    assert.ok(copied.includes(await page.locator('#sheet-alignment-rounds tr:nth-child(2)').evaluate(
      (row) => row.cells[1].textContent)), 'the rounds are not copied');

    await page.emulateMedia({ media: 'print' });
    assert.equal(await page.locator('#sheet-alignment').isVisible(), true, 'the rounds are not printed');
    assert.equal(await page.locator('#sheet-mount').isVisible(), true);
    const bytes = await page.pdf({ format: 'A4' });
    const file = path.join(screenshots, 'sheet-rounds-en.pdf');
    await writeFile(file, bytes);
    assert.equal(await pdfPages(file, bytes), 1, file);
    await page.emulateMedia({ media: 'screen' });

    // The way back: the error search closed from beside the inputs.
    await page.locator('#inputs-unlock').click();
    assert.equal(await greyed(), false);
    assert.equal(await note.isVisible(), false);
    assert.equal(await page.locator('#errors').isVisible(), false);
    assert.deepEqual(copying.errors, []);
  } finally {
    await copying.close();
  }
});

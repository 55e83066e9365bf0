// The page readable in the sun and by ear: the plots' labels at least 12 CSS
// px on a 360 px screen and 4.5:1 against their ground, a legend under each
// plot, the printed plot saying which errors it shows; the system's dark
// theme and the high-contrast switch (remembered) keep every text at 4.5:1;
// Copy and Share say how it went beside the button; only the main result is
// announced; the plots have names.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { pageAddress, pageReport, sheetDate, siteInBrowserForFile } from './support.mjs';

const served = siteInBrowserForFile();
const phone = { width: 360, height: 740 };

async function opened(query, language, options = {}) {
  const context = await served.chromium.newContext({ viewport: phone, ...options });
  const page = await context.newPage();
  await page.goto(pageAddress(served.server, `date=${sheetDate}${query ? `&${query}` : ''}`, language));
  await pageReport(page);
  return page;
}

// Every label of a plot: its text, its font size on the screen (CSS px) and
// the contrast of its colour against its ground (WCAG 2).
function plotLabels(page, id) {
  return page.evaluate((id) => {
    const svg = document.getElementById(id);
    const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
    const rgb = (colour) => {
      const hex = /^#([0-9a-f]{6})$/i.exec(colour.trim());
      const value = parseInt(hex[1], 16);
      return [(value >> 16) & 255, (value >> 8) & 255, value & 255];
    };
    const luminance = (c) => {
      const [r, g, b] = c.map((v) => {
        const s = v / 255;
        return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    return [...svg.querySelectorAll('text')].map((text) => {
      const ground = text.previousElementSibling;
      const [a, b] = [luminance(rgb(text.getAttribute('fill'))), luminance(rgb(ground.getAttribute('fill')))];
      return {
        text: text.textContent,
        px: parseFloat(getComputedStyle(text).fontSize) * scale,
        contrast: (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05),
      };
    });
  }, id);
}

function assertReadable(labels, where) {
  assert.ok(labels.length > 5, `${where}: ${labels.length} labels`);
  const small = labels.filter((label) => label.px < 12 - 1e-6);
  const pale = labels.filter((label) => label.contrast < 4.5);
  assert.deepEqual(small, [], `${where}: labels under 12 px`);
  assert.deepEqual(pale, [], `${where}: labels under 4.5:1`);
}

for (const contrast of [false, true]) {
  test(`at 360 px the plots' labels are 12 px or more and 4.5:1${contrast ? ' (high contrast)' : ''}`, async () => {
    const page = await opened('errors=0.5,0,0,0', 'en');
    if (contrast)
      await page.locator('#contrast').click();
    assertReadable(await plotLabels(page, 'plot'), 'the error search\'s plot');
    // The sheet is laid out only once it nears the view, so the plot's place
    // moves as it is (the sun's part above it included): scroll to it again
    // until it is seen and drawn.
    for (let tries = 0; tries < 20; ++tries) {
      await page.locator('#sheet-plot').scrollIntoViewIfNeeded();
      if (await page.evaluate(() => document.querySelectorAll('#sheet-plot text').length > 0))
        break;
      await page.waitForTimeout(100);
    }
    await page.waitForFunction(() => document.querySelectorAll('#sheet-plot text').length > 0);
    assertReadable(await plotLabels(page, 'sheet-plot'), 'the sheet\'s plot');
    await page.context().close();
  });
}

// A plot drawn anew in a tap (an error's step) keeps the labels' size for the width its place
// had: asking the browser for the width then would lay the whole page out in
// the middle of the tap's writes. The labels fit again when the width changes.
test('a plot redrawn by a tap measures nothing on the page, and its labels fit again when its width changes', async () => {
  const page = await opened('errors=0.5,0,0,0', 'en');
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
  await page.evaluate(() => {
    globalThis.plotMeasures = 0;
    const measure = Element.prototype.getBoundingClientRect;
    Element.prototype.getBoundingClientRect = function measured() {
      if (this instanceof SVGSVGElement)
        ++globalThis.plotMeasures;
      return measure.call(this);
    };
    document.querySelector('#plot > g').dataset.old = 'yes';
  });
  await page.locator('.error-row[data-error="AxisElevation"] .step.up').click();
  assert.equal(await page.evaluate(() => document.querySelector('#plot > g').dataset.old), undefined,
               'the tap drew the plot anew');
  assert.equal(await page.evaluate(() => globalThis.plotMeasures), 0);
  assertReadable(await plotLabels(page, 'plot'), 'the redrawn plot');
  const sizeAt360 = await page.evaluate(() => document.querySelector('#plot text').getAttribute('font-size'));
  await page.setViewportSize({ width: 720, height: 740 });
  await page.waitForFunction((before) => document.querySelector('#plot text').getAttribute('font-size') !== before,
                             sizeAt360);
  assertReadable(await plotLabels(page, 'plot'), 'the plot at 720 px');
  await page.context().close();
});

test('each plot has a name and a legend; the sheet\'s plot says which errors it shows', async () => {
  const page = await opened('errors=0.5,0,0,-0.2', 'en');
  for (const id of ['plot', 'sheet-plot']) {
    const svg = page.locator(`#${id}`);
    assert.equal(await svg.getAttribute('role'), 'img');
    const name = await svg.evaluate((node) => node.getAttribute('aria-label') ||
      document.getElementById(node.getAttribute('aria-labelledby'))?.textContent);
    assert.match(name, /arc/i, id);
    const legend = await svg.evaluate((node) => [...node.closest('figure').querySelectorAll('.legend li')].map((li) => li.textContent));
    assert.equal(legend.length, 4, `${id}: ${legend.join(' | ')}`);
    assert.match(legend.join(' '), /geostationary arc/);
  }
  assert.equal(await page.locator('#sheet-plot-caption').textContent(),
               'The plot shows the installation errors: mast tilt +0.50°, declination -0.20°');
  const clean = await opened('', 'ru');
  assert.equal(await clean.locator('#sheet-plot-caption').textContent(), 'На графике установка без ошибок');
  await page.context().close();
  await clean.context().close();
});

// The colour of a text and the colour of what is behind it (the nearest
// ancestor with a background), for every visible text of the main part.
function lowContrastTexts(page) {
  return page.evaluate(() => {
    const rgb = (css) => css.match(/[\d.]+/g).slice(0, 4).map(Number);
    const luminance = ([r, g, b]) => [r, g, b].map((v) => {
      const s = v / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    }).reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
    const ground = (node) => {
      for (let at = node; at; at = at.parentElement) {
        const colour = rgb(getComputedStyle(at).backgroundColor);
        if (colour.length < 4 || colour[3] > 0)
          return colour;
      }
      return [255, 255, 255];
    };
    const faults = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const element = node.parentElement;
      if (!node.textContent.trim() || element.closest('svg, script') || !element.checkVisibility())
        continue;
      const a = luminance(rgb(getComputedStyle(element).color));
      const b = luminance(ground(element));
      const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
      if (ratio < 4.5)
        faults.push(`${element.tagName}#${element.id}.${element.className} "${node.textContent.trim().slice(0, 30)}": ${ratio.toFixed(2)}`);
    }
    return faults;
  });
}

test('the system\'s dark theme darkens the page and keeps every text at 4.5:1', async () => {
  const page = await opened('errors=0.5,0,0,0&b=-33,55&l=18,25&s1=150', 'en', { colorScheme: 'dark' });
  const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  assert.equal(background, 'rgb(13, 17, 23)');
  const card = await page.locator('#roof').evaluate((node) => getComputedStyle(node).backgroundColor);
  assert.notEqual(card, 'rgb(255, 255, 255)');
  assert.deepEqual(await lowContrastTexts(page), []);
  await page.context().close();
});

test('the high-contrast switch makes the page black on white, keeps every text at 4.5:1 and is remembered', async () => {
  const page = await opened('errors=0.5,0,0,0', 'ru', { colorScheme: 'dark' });
  const button = page.locator('#contrast');
  assert.equal(await button.getAttribute('aria-pressed'), 'false');
  await button.click();
  assert.equal(await button.getAttribute('aria-pressed'), 'true');
  const colours = () => page.evaluate(() => [getComputedStyle(document.body).backgroundColor,
                                             getComputedStyle(document.body).color]);
  assert.deepEqual(await colours(), ['rgb(255, 255, 255)', 'rgb(0, 0, 0)']);
  assert.deepEqual(await lowContrastTexts(page), []);
  await page.reload();
  await pageReport(page);
  assert.equal(await page.evaluate(() => document.documentElement.classList.contains('high-contrast')), true);
  assert.equal(await page.locator('#contrast').getAttribute('aria-pressed'), 'true');
  await page.locator('#contrast').click();
  await page.reload();
  await pageReport(page);
  assert.equal(await page.evaluate(() => document.documentElement.classList.contains('high-contrast')), false);
  await page.context().close();
});

// How far (px) `feedback` is from `button`, both as the screen shows them.
function distance(page, button, feedback) {
  return page.evaluate(([button, feedback]) => {
    const a = document.querySelector(button).getBoundingClientRect();
    const b = document.querySelector(feedback).getBoundingClientRect();
    return Math.max(0, b.top - a.bottom, a.top - b.bottom);
  }, [button, feedback]);
}

test('Copy says "copied" beside its button', async () => {
  const page = await opened('', 'ru', { permissions: ['clipboard-read', 'clipboard-write'] });
  await page.locator('#sheet-copy').click();
  const feedback = page.locator('#sheet-feedback');
  await feedback.waitFor({ state: 'visible' });
  assert.equal(await feedback.textContent(), 'Лист скопирован');
  assert.ok(await distance(page, '#sheet-copy', '#sheet-feedback') < 60);
  assert.match(await page.evaluate(() => navigator.clipboard.readText()), /^Лист установщика/);
  assert.equal(await page.locator('#status').textContent(), '');
  await page.context().close();
});

test('a copy the browser refuses says why beside the button', async () => {
  const page = await opened('', 'en');
  // As a browser that has no clipboard for the page, or denies it.
  await page.evaluate(() => {
    Object.defineProperty(navigator.clipboard, 'writeText', {
      value: () => Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError')),
    });
  });
  await page.locator('#sheet-copy').click();
  const feedback = page.locator('#sheet-feedback');
  await feedback.waitFor({ state: 'visible' });
  assert.equal(await feedback.textContent(), 'Could not copy: Write permission denied.');
  assert.ok(await distance(page, '#sheet-copy', '#sheet-feedback') < 60);
  await page.context().close();
});

test('Share uses the phone\'s share sheet where there is one, else copies and says so under the header', async () => {
  const page = await opened('s1=13', 'en', { permissions: ['clipboard-read', 'clipboard-write'] });
  await page.locator('#share').click();
  const feedback = page.locator('#share-feedback');
  await feedback.waitFor({ state: 'visible' });
  assert.equal(await feedback.textContent(), 'The link to this state is copied');
  assert.ok(await distance(page, '#share', '#share-feedback') < 60);
  await page.evaluate(() => {
    globalThis.shared = [];
    navigator.share = (data) => {
      globalThis.shared.push(data.url);
      return Promise.resolve();
    };
  });
  await page.locator('#share').click();
  assert.deepEqual(await page.evaluate(() => globalThis.shared), [page.url()]);
  await page.context().close();
});

test('only the main result is announced, not the whole results card', async () => {
  const page = await opened('', 'en');
  const live = await page.evaluate(() => [...document.querySelectorAll('[aria-live], [role="status"], [role="alert"]')]
    .filter((node) => node.closest('#results')).map((node) => node.id));
  assert.deepEqual(live, ['LabelUgol']);
  assert.equal(await page.locator('#results').getAttribute('aria-live'), null);
  await page.context().close();
});

test('the link\'s QR code opens beside Share, named, with the link beneath it', async () => {
  const page = await opened('s1=13', 'en');
  await page.locator('#show-qr').click();
  assert.equal(await page.locator('#qr').isVisible(), true);
  assert.equal(await page.locator('#qr-link').textContent(), page.url());
  const code = page.getByRole('img', { name: 'QR code of the link to this state' });
  assert.equal(await code.count(), 1);
  const d = await code.locator('path').getAttribute('d');
  assert.ok(d.startsWith('M'), d.slice(0, 20));
  await page.context().close();
});

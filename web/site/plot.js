// The program's drawings as SVG. The core draws the error window's plot on a
// recording canvas (pixels, lines, rectangles, ellipses and opaque texts, in
// the order drawn); this turns the recording into SVG elements, one path per
// colour for each run of single pixels.
const SVG = 'http://www.w3.org/2000/svg';

// The texts' font: the recording lays texts out at 6 pixels a character.
const FONT_SIZE = 10;
const CHARACTER_WIDTH = 6;
// A label is never drawn smaller than this many CSS pixels, however narrow
// the plot is on the screen, nor with less contrast against its ground.
export const LABEL_MIN_PX = 12;
export const LABEL_MIN_CONTRAST = 4.5;

function element(name, attributes) {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes))
    node.setAttribute(key, String(value));
  return node;
}

function characters(text) {
  return [...text].length;
}

function drawItem(svg, item) {
  switch (item.kind) {
  case 'pixels':
    // Each colour's pixels come as path data of unit squares.
    for (const [colour, d] of Object.entries(item.paths))
      svg.append(element('path', { d, fill: colour }));
    break;
  case 'line':
    // From the first point up to the last, whose pixel the canvas leaves out;
    // through the pixels' centres.
    svg.append(element('line', {
      x1: item.x1 + 0.5, y1: item.y1 + 0.5, x2: item.x2 + 0.5, y2: item.y2 + 0.5,
      stroke: item.pen, 'stroke-width': 1,
    }));
    break;
  case 'rectangle': {
    // The box's right and bottom edges are outside it.
    const width = Math.max(0, item.x2 - item.x1 - 1);
    const height = Math.max(0, item.y2 - item.y1 - 1);
    svg.append(element('rect', {
      x: item.x1 + 0.5, y: item.y1 + 0.5, width, height, fill: item.brush, stroke: item.pen, 'stroke-width': 1,
    }));
    break;
  }
  case 'ellipse':
    svg.append(element('ellipse', {
      cx: (item.x1 + item.x2) / 2, cy: (item.y1 + item.y2) / 2,
      rx: Math.max(0, (item.x2 - item.x1 - 1) / 2), ry: Math.max(0, (item.y2 - item.y1 - 1) / 2),
      fill: item.brush, stroke: item.pen, 'stroke-width': 1,
    }));
    break;
  case 'text': {
    // Laid out by fitLabels once the plot's size on the screen is known.
    const label = element('g', { class: 'label', 'data-x': item.x, 'data-y': item.y,
                                'data-colour': item.colour, 'data-ground': item.ground });
    label.append(element('rect', { fill: item.ground }));
    const text = element('text', {
      fill: item.colour, 'font-family': 'DejaVu Sans Mono, Menlo, Consolas, monospace',
      lengthAdjust: 'spacingAndGlyphs',
    });
    text.textContent = item.text;
    label.append(text);
    svg.append(label);
    break;
  }
  default:
    break;
  }
}

// --- readable labels --------------------------------------------------------------

// "#rrggbb" as [r, g, b] (0..255).
function rgb(colour) {
  const hex = /^#([0-9a-f]{6})$/i.exec(colour);
  if (!hex)
    return null;
  const value = parseInt(hex[1], 16);
  return [(value >> 16) & 255, (value >> 8) & 255, value & 255];
}

// The relative luminance and contrast ratio of WCAG 2.
function luminance([r, g, b]) {
  const linear = (c) => {
    const s = c / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

export function contrastRatio(a, b) {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

function hex([r, g, b]) {
  return `#${[r, g, b].map((c) => Math.round(c).toString(16).padStart(2, '0')).join('')}`;
}

// The label's colour, darkened (on a light ground) or lightened (on a dark
// one) in steps until it stands out from its ground: the plot keeps its
// colours' meaning, only deeper. The high contrast makes every label black
// or white.
function readableColour(colour, ground, highContrast) {
  const back = rgb(ground);
  let fore = rgb(colour);
  if (!back || !fore)
    return colour;
  const towards = luminance(back) > 0.18 ? [0, 0, 0] : [255, 255, 255];
  if (highContrast)
    return hex(towards);
  for (let step = 0; step < 20 && contrastRatio(fore, back) < LABEL_MIN_CONTRAST + 0.1; ++step)
    fore = fore.map((c, i) => c + (towards[i] - c) * 0.15);
  return hex(fore);
}

// Lays the labels out for the plot's present width: the font at least
// LABEL_MIN_PX on the screen, each label grown about its recorded place and
// kept inside the plot, in a colour readable on its ground. The plot's width
// on the screen is the one its size watcher last saw: asking the browser for
// it in the middle of an event's writes would make it lay the whole page out
// then, and again once the event is done.
export function fitLabels(svg) {
  const [, , width, height] = (svg.getAttribute('viewBox') || '0 0 521 313').split(' ').map(Number);
  const shown = shownWidths.get(svg) ?? svg.getBoundingClientRect().width;
  if (!shown)
    return;
  // A little over the least, so that the browser's rounding of the size
  // never takes it under.
  const size = Math.max(FONT_SIZE, (LABEL_MIN_PX + 0.1) * width / shown);
  const highContrast = document.documentElement.classList.contains('high-contrast');
  // The labels drawn last (the marks' over the grid's) are laid out first; a
  // label that would cover one already placed is left out rather than drawn
  // over it unreadably.
  const placed = [];
  for (const label of [...svg.querySelectorAll('g.label')].reverse()) {
    const text = label.querySelector('text');
    const box = label.querySelector('rect');
    const count = characters(text.textContent);
    const recordedWidth = count * CHARACTER_WIDTH;
    const boxWidth = count * size * 0.6;
    const boxHeight = size * 1.3;
    const x = Math.min(Math.max(0, Number(label.dataset.x) + (recordedWidth - boxWidth) / 2), width - boxWidth);
    const y = Math.min(Math.max(0, Number(label.dataset.y) + (FONT_SIZE + 3 - boxHeight) / 2), height - boxHeight);
    Object.entries({ x, y, width: boxWidth, height: boxHeight }).forEach(([key, value]) => box.setAttribute(key, value));
    Object.entries({ x, y: y + size, 'font-size': size, textLength: boxWidth }).forEach(([key, value]) =>
      text.setAttribute(key, value));
    text.setAttribute('fill', readableColour(label.dataset.colour, label.dataset.ground, highContrast));
    const covers = placed.some((other) => x < other.x + other.width && other.x < x + boxWidth &&
                                          y < other.y + other.height && other.y < y + boxHeight);
    label.toggleAttribute('display', false);
    if (covers)
      label.setAttribute('display', 'none');
    else
      placed.push({ x, y, width: boxWidth, height: boxHeight });
  }
}

// Every plot drawn, laid out again when its width on the screen changes
// (the watcher reports each plot's width once it is first laid out, and at
// every change after; a plot's new drawing keeps the width of the old).
const drawn = new Set();
const shownWidths = new WeakMap();
const resized = 'ResizeObserver' in globalThis
  ? new ResizeObserver((entries) => entries.forEach((entry) => {
    shownWidths.set(entry.target, entry.borderBoxSize?.[0]?.inlineSize ?? entry.target.getBoundingClientRect().width);
    fitLabels(entry.target);
  }))
  : null;

// The labels of every plot again (after the theme changed).
export function refitPlots() {
  drawn.forEach(fitLabels);
}

// Replaces what `svg` shows with `drawing` ({width, height, items}).
export function drawPlot(svg, drawing) {
  const fragment = document.createDocumentFragment();
  const holder = element('g', { 'shape-rendering': 'crispEdges' });
  for (const item of drawing.items)
    drawItem(holder, item);
  fragment.append(holder);
  svg.setAttribute('viewBox', `0 0 ${drawing.width} ${drawing.height}`);
  svg.replaceChildren(fragment);
  if (!drawn.has(svg)) {
    drawn.add(svg);
    resized?.observe(svg);
  }
  fitLabels(svg);
}

// What each line and mark of the plots is: list items, in the page's
// language (`text` gives a page text by its key).
export function plotLegend(text) {
  return [['arc', 'legendArc'], ['sweep', 'legendSweep'], ['marks', 'legendMarks'], ['grid', 'legendGrid']]
    .map(([key, words]) => {
      const item = document.createElement('li');
      const swatch = Object.assign(document.createElement('span'), { className: `key ${key}` });
      swatch.setAttribute('aria-hidden', 'true');
      item.append(swatch, Object.assign(document.createElement('span'), { textContent: text(words) }));
      return item;
    });
}

// The program's drawings as SVG. The core draws the error window's plot on a
// recording canvas (pixels, lines, rectangles, ellipses and opaque texts, in
// the order drawn); this turns the recording into SVG elements, one path per
// colour for each run of single pixels.
const SVG = 'http://www.w3.org/2000/svg';

// The texts' font: the recording lays texts out at 6 pixels a character.
const FONT_SIZE = 10;
const CHARACTER_WIDTH = 6;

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
    const width = characters(item.text) * CHARACTER_WIDTH;
    svg.append(element('rect', { x: item.x, y: item.y, width, height: FONT_SIZE + 3, fill: item.ground }));
    const text = element('text', {
      x: item.x, y: item.y + FONT_SIZE, fill: item.colour, 'font-size': FONT_SIZE,
      'font-family': 'DejaVu Sans Mono, Menlo, Consolas, monospace', textLength: width,
      lengthAdjust: 'spacingAndGlyphs',
    });
    text.textContent = item.text;
    svg.append(text);
    break;
  }
  default:
    break;
  }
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
}

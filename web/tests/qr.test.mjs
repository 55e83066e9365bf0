// The page's QR code of a text (the site's qr_code.js, made by the vendored
// QR Code generator), read back by an independent decoder (jsQR): the path is
// drawn into a picture here, the way the page's SVG shows it, and the decoder
// must find the very bytes that went in.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import jsQRModule from 'jsqr';

import { site } from './support.mjs';

const jsQR = jsQRModule.default ?? jsQRModule;

let qrCodeOf;

before(async () => {
  ({ qrCodeOf } = await import(pathToFileURL(path.join(site, 'qr_code.js')).href));
});

const QuietZone = 4;
const PixelsPerModule = 4;
const Rectangle = /M(\d+),(\d+)h(\d+)v1h-(\d+)z/g;

function qrCode(text) {
  return qrCodeOf(text);
}

// The path's rectangles as {x, y, width} in modules, checking that the path
// is nothing but one-module-high rectangles.
function rectangles(pathText) {
  const found = [...pathText.matchAll(Rectangle)];
  assert.equal(found.map((m) => m[0]).join(''), pathText, 'the path is only runs of modules');
  return found.map((m) => {
    assert.equal(m[3], m[4], `the run closes where it began: ${m[0]}`);
    return { x: Number(m[1]), y: Number(m[2]), width: Number(m[3]) };
  });
}

// The symbol as RGBA pixels, white around the dark runs; `light` lists
// modules (symbol coordinates, without the quiet zone) painted over in white.
function picture(code, light = []) {
  const side = code.size * PixelsPerModule;
  const pixels = new Uint8ClampedArray(side * side * 4).fill(255);
  const paint = (x, y, width, value) => {
    for (let py = y * PixelsPerModule; py < (y + 1) * PixelsPerModule; ++py)
      for (let px = x * PixelsPerModule; px < (x + width) * PixelsPerModule; ++px)
        pixels.fill(value, (py * side + px) * 4, (py * side + px) * 4 + 3);
  };
  for (const run of rectangles(code.path)) {
    assert.ok(run.x >= QuietZone && run.y >= QuietZone, 'the quiet zone stays light');
    assert.ok(run.x + run.width <= code.size - QuietZone && run.y < code.size - QuietZone, 'the quiet zone stays light');
    paint(run.x, run.y, run.width, 0);
  }
  for (const [x, y] of light)
    paint(x + QuietZone, y + QuietZone, 1, 255);
  return { pixels, side };
}

function decode(code, light = []) {
  const { pixels, side } = picture(code, light);
  return jsQR(pixels, side, side, { inversionAttempts: 'dontInvert' });
}

function assertReadsBack(text, light = []) {
  const code = qrCode(text);
  const read = decode(code, light);
  assert.ok(read, `a decoder finds the code of ${Buffer.byteLength(text)} bytes`);
  assert.deepEqual(Buffer.from(read.binaryData), Buffer.from(text, 'utf8'));
  assert.equal(read.data, text);
  assert.equal(code.size, 17 + 4 * read.version + 2 * QuietZone, 'the size counts the quiet zone');
  return read;
}

// Text of the link's own characters, different at every place.
function linkLike(length) {
  const alphabet = 'abcdefghijklmnopqrstuvwxyz0123456789=&,.-?/:';
  let seed = length + 1;
  let text = '';
  while (text.length < length) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    text += alphabet[seed % alphabet.length];
  }
  return text;
}

const texts = [
  ['empty', ''],
  ['short', 'Helvarin'],
  ['a link of the page', 'http://127.0.0.1:8080/?s1=80&s2=28.2&s3=-30&b=52,6&l=29,21&lang=ru'],
  ['a long link of the page', 'http://127.0.0.1:8080/?s1=80&s2=28.2&s3=-30&b=52,6&l=29,21&lang=ru&errors=0,0,0,0.5&date=2026-12-16&step=0,1&green=0,5&pink=1'],
  ['Cyrillic UTF-8', 'Поляризация: наклон мачты 0,5°, склонение оси — 7°'],
  ['500 bytes', linkLike(500)],
  ['1,000 bytes', linkLike(1000)],
];

for (const [name, text] of texts) {
  test(`a decoder reads back the code of ${name}`, () => {
    assertReadsBack(text);
  });
}

// The longest text each size holds, found through the encoder itself.
function longestOfSize(size) {
  let low = 0, high = 2331;
  while (low < high) {
    const middle = Math.ceil((low + high) / 2);
    if (qrCode('a'.repeat(middle)).size <= size)
      low = middle;
    else
      high = middle - 1;
  }
  return low;
}

test('a decoder reads back a full symbol of every version, 1 to 40', () => {
  for (let version = 1; version <= 40; ++version) {
    const size = 17 + 4 * version + 2 * QuietZone;
    const text = linkLike(longestOfSize(size));
    assert.equal(qrCode(text).size, size, `${text.length} bytes`);
    assert.equal(assertReadsBack(text).version, version);
  }
});

test('a text too long for the largest symbol gives no code', () => {
  assert.deepEqual(qrCode('a'.repeat(2332)), { size: 0, path: '' });
  assert.equal(qrCode('a'.repeat(2331)).size, 185);
});

// The modules of the format information's two copies (around the top left
// finder; split between the other two), and of the version information's.
const topLeftFormat = [
  ...[0, 1, 2, 3, 4, 5, 7, 8].map((x) => [x, 8]),
  ...[0, 1, 2, 3, 4, 5, 7].map((y) => [8, y]),
];
const splitFormat = (side) => [
  ...Array.from({ length: 8 }, (_, i) => [side - 1 - i, 8]),
  ...Array.from({ length: 7 }, (_, i) => [8, side - 1 - i]),
];
const versionBlock = (side, corner) =>
  Array.from({ length: 18 }, (_, i) => (corner === 'top right' ? [side - 11 + (i % 3), Math.floor(i / 3)]
                                                               : [Math.floor(i / 3), side - 11 + (i % 3)]));

test('either copy of the format information alone tells the decoder the mask', () => {
  for (const text of ['', texts[2][1], linkLike(300)]) {
    const side = qrCode(text).size - 2 * QuietZone;
    assertReadsBack(text, topLeftFormat);
    assertReadsBack(text, splitFormat(side));
  }
});

test('either copy of the version information alone tells the decoder the version', () => {
  for (const length of [200, 1000, 2000]) {
    const text = linkLike(length);
    const side = qrCode(text).size - 2 * QuietZone;
    assertReadsBack(text, versionBlock(side, 'top right'));
    assertReadsBack(text, versionBlock(side, 'bottom left'));
  }
});

// The format information around the top left finder (row 8 rightwards,
// column 8 upwards), unmasked: the level in bits 14 and 13, the mask in 12 to
// 10.
function formatOf(code) {
  const dark = new Set(rectangles(code.path).flatMap((run) =>
    Array.from({ length: run.width }, (_, i) => `${run.x + i - QuietZone},${run.y - QuietZone}`)));
  const places = [...topLeftFormat.slice(0, 8), ...topLeftFormat.slice(8).reverse()];
  const bits = places.reduce((value, [x, y]) => value * 2 + (dark.has(`${x},${y}`) ? 1 : 0), 0);
  const format = bits ^ 0b101010000010010;
  return { level: ['M', 'L', 'H', 'Q'][format >> 13], mask: (format >> 10) & 7 };
}

const maskOf = (code) => formatOf(code).mask;

// Level M whatever the length: a short link that a stronger level would fit in
// the same version keeps M too, and so the size the longer ones have.
test('every symbol is of error correction level M', () => {
  for (const text of ['', 'Helvarin', texts[2][1], linkLike(14), linkLike(300), linkLike(2331)])
    assert.equal(formatOf(qrCode(text)).level, 'M', `${text.length} bytes`);
});

test('a decoder reads back symbols of each of the eight masks', () => {
  const textOfMask = new Map();
  for (let length = 1; textOfMask.size < 8 && length < 400; ++length) {
    const text = linkLike(length);
    const mask = maskOf(qrCode(text));
    if (!textOfMask.has(mask))
      textOfMask.set(mask, text);
  }
  assert.deepEqual([...textOfMask.keys()].sort(), [0, 1, 2, 3, 4, 5, 6, 7]);
  for (const text of textOfMask.values())
    assertReadsBack(text);
});

// The encoder is someone else's under the MIT licence, whose notice goes with
// every copy: the site's minified one opens with it.
test('the site\'s copy of the QR Code generator carries its licence notice', async () => {
  const library = await readFile(path.join(site, 'qrcodegen.js'), 'utf8');
  const notice = library.slice(0, library.indexOf('*/') + 2);
  assert.ok(notice.startsWith('/*'), library.slice(0, 80));
  assert.match(notice, /Copyright \(c\) Project Nayuki\. \(MIT License\)/);
  assert.match(notice, /Permission is hereby granted, free of charge/);
  assert.match(notice, /The above copyright notice and this permission notice shall be included/);
});

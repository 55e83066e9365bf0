// The page's catalogue against the Qt catalogue it comes from: every message
// of translations/helvarin_en.ts, read by an XML parser of its own (not the
// converter's), must be in the JSON with its source and translation unchanged.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { promisify } from 'node:util';

import { DOMParser } from '@xmldom/xmldom';

import { root, site } from './support.mjs';

const run = promisify(execFile);
const converter = path.join(root, 'tools', 'web-catalogue');
const tsFile = path.join(root, 'translations', 'helvarin_en.ts');

function childrenNamed(element, name) {
  return Array.from(element.childNodes).filter((node) => node.nodeType === 1 && node.nodeName === name);
}

// The messages of a .ts as [context, source, translation, attributes].
async function readTs(file) {
  const text = await readFile(file, 'utf8');
  const errors = [];
  const document = new DOMParser({ onError: (level, message) => errors.push(`${level}: ${message}`) })
    .parseFromString(text, 'text/xml');
  assert.deepEqual(errors.filter((e) => !e.startsWith('warning')), [], `${file} is not well-formed XML`);
  const ts = document.documentElement;
  assert.equal(ts.nodeName, 'TS');
  const messages = [];
  for (const context of childrenNamed(ts, 'context')) {
    const name = childrenNamed(context, 'name')[0].textContent;
    for (const message of childrenNamed(context, 'message')) {
      const source = childrenNamed(message, 'source')[0].textContent;
      const translation = childrenNamed(message, 'translation')[0];
      messages.push({
        context: name,
        source,
        translation: translation ? translation.textContent : '',
        type: translation ? translation.getAttribute('type') : null,
      });
    }
  }
  return { language: ts.getAttribute('language'), messages };
}

async function convert(...tsFiles) {
  const folder = await mkdtemp(path.join(tmpdir(), 'helvarin-catalogue-'));
  const output = path.join(folder, 'catalogue.json');
  const flags = tsFiles.filter((a) => a.startsWith('--'));
  try {
    await run('python3', [converter, ...flags, output, ...tsFiles.filter((a) => !a.startsWith('--'))]);
    return JSON.parse(await readFile(output, 'utf8'));
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// The contexts the page's sources name, found here by a reading of their own:
// every quoted word of the module's C++ and the site's scripts.
async function namedInPageSources() {
  const named = new Set();
  const walk = async (folder) => {
    for (const entry of await readdir(folder, { withFileTypes: true })) {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory())
        await walk(file);
      else if (/\.(cpp|h|js)$/.test(entry.name))
        for (const match of (await readFile(file, 'utf8')).matchAll(/["']([A-Za-z]\w*)["']/g))
          named.add(match[1]);
    }
  };
  for (const folder of ['base', 'geometry', 'core', 'web/bindings', 'web/site'])
    await walk(path.join(root, folder));
  return named;
}

// Every context the page names is served with every message of it, unchanged;
// what only the desktop shows (its command-line help, its keys and windows) is
// left out of the phone's download.
test('every message of helvarin_en.ts that the page can show is in the site\'s catalogue, unchanged', async () => {
  const { language, messages } = await readTs(tsFile);
  assert.equal(language, 'en');
  const catalogue = JSON.parse(await readFile(path.join(site, 'catalogue.json'), 'utf8'));
  assert.deepEqual(Object.keys(catalogue), ['en']);
  const english = catalogue.en;
  const named = await namedInPageSources();
  let count = 0;
  const leftOut = new Set();
  for (const m of messages) {
    // The Qt catalogue is complete (a desktop test holds it so).
    assert.notEqual(m.translation, '', `${m.context}: ${JSON.stringify(m.source)} has no English`);
    assert.ok(m.type !== 'vanished' && m.type !== 'obsolete', `${m.context}: ${JSON.stringify(m.source)} is ${m.type}`);
    if (!named.has(m.context)) {
      assert.ok(!Object.hasOwn(english, m.context), `context ${m.context} is named by no page source`);
      leftOut.add(m.context);
      continue;
    }
    assert.ok(Object.hasOwn(english, m.context), `no context ${m.context}`);
    assert.ok(Object.hasOwn(english[m.context], m.source), `${m.context}: ${JSON.stringify(m.source)} missing`);
    assert.equal(english[m.context][m.source], m.translation, `${m.context}: ${JSON.stringify(m.source)}`);
    ++count;
  }
  // And nothing else: as many entries as messages.
  const entries = Object.values(english).reduce((n, c) => n + Object.keys(c).length, 0);
  assert.equal(entries, count);
  assert.ok(count > 100, `only ${count} messages`);
  for (const context of ['TForm1', 'TForm2', 'FieldSheet', 'helvarin', 'Vector', 'Page', 'Alignment', 'Setup'])
    assert.ok(Object.hasOwn(english, context), `context ${context}`);
  for (const context of ['Usage', 'Keys'])
    assert.ok(leftOut.has(context), `the desktop's ${context} is left out`);
});

test('line breaks, blanks, quotes and apostrophes come through as they are', async () => {
  const english = (await convert(tsFile)).en;
  assert.equal(english.Vector['.\nФайл "Vector", функция "OsFindingReal".'], '.\nFile "Vector", function "OsFindingReal".');
  assert.equal(english.TForm1['Лев.\n\n\n'], 'Left\n\n\n');
  assert.equal(english.TForm1["'%1' принят как %2"], "'%1' taken as %2");
  assert.equal(english.Vector['Отрицательный дискриминант D= '], 'Negative discriminant D= ');
  assert.equal(english.Vector[' радиан'], ' radians');
  assert.equal(english.TForm2['+: сигнал сильнее всего, когда зеркало наклонено к оси; −: от оси'],
               '+: the signal is strongest with the dish tilted toward the axis; −: away from it');
});

test('the catalogue the site serves is the one the .ts makes now', async () => {
  const served = JSON.parse(await readFile(path.join(site, 'catalogue.json'), 'utf8'));
  assert.deepEqual(served, await convert('--page-only'));
});

test('the converter refuses what the JSON cannot hold, and leaves out what lrelease leaves out', async () => {
  const folder = await mkdtemp(path.join(tmpdir(), 'helvarin-ts-'));
  try {
    const ts = (body) => `<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n` +
      `<TS version="2.1" language="en" sourcelanguage="ru">\n<context>\n    <name>C</name>\n${body}</context>\n</TS>\n`;
    const write = async (name, body) => {
      const file = path.join(folder, name);
      await writeFile(file, ts(body));
      return file;
    };
    const plural = await write('plural.ts', '<message numerus="yes"><source>%n шт.</source>' +
      '<translation><numerusform>%n pc.</numerusform><numerusform>%n pcs.</numerusform></translation></message>\n');
    await assert.rejects(convert(plural), /plural forms/);
    const comment = await write('comment.ts', '<message><source>Лев.</source><comment>side</comment>' +
      '<translation>Left</translation></message>\n');
    await assert.rejects(convert(comment), /comment/);
    const mixed = await write('mixed.ts',
      '<message><source>А &amp; Б</source><translation>A &amp; B</translation></message>\n' +
      '<message><source>Пусто</source><translation type="unfinished"></translation></message>\n' +
      '<message><source>Старое</source><translation type="vanished">Old</translation></message>\n' +
      '<message><source>Черновик</source><translation type="unfinished">Draft</translation></message>\n');
    assert.deepEqual(await convert(mixed), { en: { C: { 'А & Б': 'A & B', 'Черновик': 'Draft' } } });
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
});

// The page: the program's C++ core (helvarin-core.js and its WebAssembly)
// holds both windows and the field sheet; the page hands it the user's events
// and shows what it says. Nothing is calculated here: every number and every
// text of the results comes from the core, in the language chosen.
//
// After every event the core's state is read once (program.state()) and the
// whole page is brought up to it; the state's report, the desktop's
// "helvarin --report=json", is kept in <script id="helvarin-report">.
import createHelvarin from './helvarin-core.js';
import './page_texts.js';
import { catalogueText, chooseLanguage, currentLanguage, fillText, loadCatalogue, tr, useLanguage } from './i18n.js';
import { drawPlot, plotLegend, refitPlots } from './plot.js';
import { showRoof } from './roof.js';
import { attachSignKey } from './sign_key.js';
import {
  buildSetups, carriedSetup, keepWorkingState, keptWorkingState, reopenSetup, reopenSetupOf, workingSetup,
  writeWorkingState,
} from './setups.js';
import { buildAlignment, showAlignment } from './alignment.js';
import { qrCodeOf } from './qr_code.js';

const PAGE_TEXTS = globalThis.HelvarinPageTexts;

const $ = (id) => document.getElementById(id);

// A text of the page in the language in use.
function text(key) {
  return tr('Page', PAGE_TEXTS[key]);
}

// What the page keeps between events.
const app = {
  core: null,
  program: null,
  forms: null,      // the windows' designed controls (tools/web-forms)
  formsText: '',
  rows: [],         // the satellite catalogue: [{text, longitude}]
  state: null,      // the core's last state
  languageAsked: null, // the language the address or the user chose, if any
  messages: [],     // the program's messages not yet shown
  picking: -1,      // the satellite whose catalogue is open
  siteForm: 'dm',
  timings: {},
};
globalThis.helvarinTimings = app.timings;

// --- the core -------------------------------------------------------------------

// The program for `language`, started from `query` ([[key, value], ...] as an
// address gives them). The link's notes and a refused option are shown above
// the page, in the program's language (made first, it brings its texts).
// With `carried` (carriedSetup), the program before hands over its working
// state (reopenSetupOf): the setup of its state, the rounds with their
// assessments.
function makeProgram(query, language, carried = null) {
  const earlier = app.program;
  app.program = null;
  if (earlier && !carried)
    earlier.delete();
  useLanguage(language);
  document.documentElement.lang = currentLanguage();
  // The catalogue's text is made once: a language switch makes a program anew.
  app.catalogueText ??= catalogueText();
  app.program = new app.core.Program(app.formsText, app.catalogueText, currentLanguage(), todayIso());
  const link = JSON.parse(app.core.linkArguments(JSON.stringify(query)));
  const outcome = JSON.parse(app.program.start(JSON.stringify(link.arguments)));
  showNotices([...link.notes, ...outcome.notes], outcome.refusal);
  if (earlier && carried) {
    reopenSetupOf(earlier, carried);
    earlier.delete();
  }
  return link;
}

// Today's date where the page runs, as the desktop takes its local date.
function todayIso() {
  const now = new Date();
  const pad = (n) => String(n).padStart(2, '0');
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
}

// Runs `event` on the program and shows the state it leaves.
function act(event) {
  const started = performance.now();
  const answer = event(app.program);
  app.timings.lastCoreEventMs = performance.now() - started;
  refresh();
  app.timings.lastEventMs = performance.now() - started;
  return answer;
}

// --- the state shown --------------------------------------------------------------

// The browser's time zone on the sheet's date (at its noon), minutes ahead of
// UTC: the sun's times are told in it.
function keepLocalUtcOffset() {
  const [year, month, day] = app.program.date().split('-').map(Number);
  app.program.setLocalUtcOffset(-new Date(year, month - 1, day, 12).getTimezoneOffset());
}

function refresh() {
  const started = performance.now();
  keepLocalUtcOffset();
  const stateText = app.program.state();
  const read = performance.now();
  const state = JSON.parse(stateText);
  // The rounds' table and chart come only when they changed: the ones shown
  // stay (the same objects, which tells the sections they need no redrawing).
  if (state.alignment.rounds === null && app.state) {
    state.alignment.rounds = app.state.alignment.rounds;
    state.alignment.chart = app.state.alignment.chart;
  }
  app.state = state;
  $('helvarin-report').textContent = app.program.reportText();
  showRoof(state.roof);
  showMain(state);
  showErrors(state);
  showAlignment(state);
  showSheet(state);
  app.timings.lastStateMs = read - started;
  app.timings.lastShowMs = performance.now() - read;
  keepAddress();
  keepWorkingState(state, app.languageAsked);
  for (const message of state.messages)
    app.messages.push(message);
  if (state.failure)
    app.messages.push({ caption: 'Helvarin', text: fillText(text('failure'), [state.failure]) });
  showNextMessage();
  document.body.dataset.state = 'ready';
}

// An input's value as the program holds it, unless it already shows it (a
// value being typed stays as typed).
function setValue(input, value) {
  if (input.value !== value)
    input.value = value;
}

function setText(id, value) {
  const node = $(id);
  if (node && node.textContent !== value)
    node.textContent = value;
}

function markInvalid(input, invalid) {
  input.classList.toggle('invalid', invalid);
  input.setAttribute('aria-invalid', invalid ? 'true' : 'false');
}

function showMain(state) {
  const controls = state.report.Form1.controls;
  const marks = state.marks;
  for (let i = 0; i < 3; ++i) {
    const n = i + 1;
    setText(`Label${n}`, controls[`Label${n}`].text);
    const edit = $(`Edit${n}`);
    setValue(edit, controls[`Edit${n}`].text);
    showReason(edit, marks.satellites[i] ? '' : state.reasons.satellites[i]);
    const row = controls[`ComboBox${n}`].itemIndex;
    setText(`ComboBox${n}-name`, row >= 0 ? app.rows[row].text : text('notInCatalogue'));
    const warning = $(`LabelGorisont${n}`);
    warning.hidden = !controls[`LabelGorisont${n}`].visible;
    setText(`LabelGorisont${n}`, controls[`LabelGorisont${n}`].text);
  }
  showSite(state);
  for (const id of ['LabelUgol', 'LabelUgolOS', 'LabelMaxDeviationCone', 'LabelHorisont', 'LabelVertical',
                    'LabelNS', 'LabelX0', 'LabelY0', 'LabelZ0'])
    setText(id, controls[id].text);
  showResultsCard(state);
  const open = marks.errorWindowOpen;
  $('inputs').disabled = open;
  $('inputs-locked').hidden = !open;
  $('Button2').disabled = !marks.axis || open;
  $('no-axis').hidden = marks.axis;
  if (document.activeElement?.form !== $('site-decimal')) {
    setValue($('decimal-latitude'), marks.siteDegrees[0]);
    setValue($('decimal-longitude'), marks.siteDegrees[1]);
  }
}

// The results card's cone angle, its per-satellite table and the axis.
function showResultsCard(state) {
  const controls = state.report.Form1.controls;
  const roof = state.roof;
  // A cone angle with every satellite below the horizon sets nothing: it
  // loses its weight and says so.
  const allBelow = roof.satellites.every((satellite) => satellite.warning);
  $('LabelUgol').classList.toggle('doubtful', allBelow);
  $('all-below').hidden = !allBelow;
  setText('all-below', allBelow ? text('allBelow') : '');
  setText('MemoTekstTop', state.satelliteAngles.title);
  setText('Memo4', controls.Memo4.lines.map((line) => line.trim()).join(' '));
  fillTable($('satellite-table'), state.satelliteAngles.rows);
  nameSatelliteColumns($('satellite-table'), roof.satellites, state.satelliteAngles.sides);
  setText('axis-vector', roof.axis);
}

// The memos' columns keep the window's texts; beside them (drawn by the style
// sheet from data attributes, so that the cells hold the window's words) the
// satellite's name heads its column, and its rotation and azimuth say their
// side of the meridian.
function nameSatelliteColumns(table, satellites, sides) {
  if (table.rows.length < 2)
    return;
  satellites.forEach((satellite, i) => {
    const heading = table.rows[0].cells[i + 1];
    if (heading && heading.dataset.name !== satellite.name)
      heading.dataset.name = satellite.name;
  });
  sides.forEach((row, r) => row.forEach((side, c) => {
    const cell = table.rows[r]?.cells[c];
    if (cell && cell.tagName === 'TD' && (cell.dataset.side ?? '') !== side)
      cell.dataset.side = side;
  }));
}

// The site's angles as the core offers them for entry: the hemisphere chosen
// beside each, and unsigned degrees and minutes, each marked with the reason
// when what was typed is not used.
function showSite(state) {
  const controls = state.report.Form1.controls;
  for (const [angle, key] of [['BreadthPlace', 'latitude'], ['LongitudePlace', 'longitude']]) {
    const entry = state.siteEntry[key];
    setText(`Label${angle}`, controls[`Label${angle}`].text);
    setValue($(`${angle}-hemisphere`), entry.negative ? 'negative' : 'positive');
    for (const [part, value, mark] of [['Gradus', entry.degrees, entry.degreesMark],
                                       ['Minut', entry.minutes, entry.minutesMark]]) {
      setText(`Label${angle}${part}`, controls[`Label${angle}${part}`].text);
      const edit = $(`Edit${angle}${part}`);
      setValue(edit, value);
      showReason(edit, mark);
    }
  }
}

// The place under an input for the reason its text is not used.
function reasonFor(input) {
  input.setAttribute('aria-describedby', `${input.id}-reason`);
  return Object.assign(document.createElement('p'), { id: `${input.id}-reason`, className: 'reason', hidden: true });
}

// An input marked with the reason its text is not used (shown under it), or
// cleared of both.
function showReason(input, reason) {
  markInvalid(input, Boolean(reason));
  const note = $(`${input.id}-reason`);
  note.hidden = !reason;
  setText(note.id, reason);
}

// `lines` as the elements `tag` of `holder`, one each; the page is left as it
// is where they are what it shows already.
function showLines(holder, tag, lines) {
  const shown = holder.children;
  if (shown.length === lines.length && lines.every((line, i) => shown[i].textContent === line))
    return;
  holder.replaceChildren(...lines.map((line) => Object.assign(document.createElement(tag), { textContent: line })));
}

// A table of `rows` (arrays of texts; the first row the headings, the first
// cell of each row its heading). Cells are rewritten in place while the
// table keeps its shape.
function fillTable(table, rows, headingRow = true) {
  const shaped = table.rows.length === rows.length &&
    rows.every((cells, r) => table.rows[r].cells.length === cells.length);
  if (!shaped) {
    // Built apart and put in at once; a table of many rows (thousands of
    // rounds) is too long a list to spread into one call.
    const fresh = document.createDocumentFragment();
    rows.forEach((cells, r) => {
      const row = document.createElement('tr');
      cells.forEach((cell, c) => {
        const heading = headingRow && r === 0;
        // The corner above the rows' headings heads nothing.
        const corner = heading && c === 0 && !cell;
        const node = document.createElement((heading || c === 0) && !corner ? 'th' : 'td');
        if (node.tagName === 'TH')
          node.scope = heading ? 'col' : 'row';
        row.append(node);
      });
      fresh.append(row);
    });
    table.replaceChildren(fresh);
  }
  rows.forEach((cells, r) => cells.forEach((cell, c) => {
    const node = table.rows[r].cells[c];
    if (node.textContent !== cell)
      node.textContent = cell;
  }));
}

function showErrors(state) {
  const section = $('errors');
  const open = state.marks.errorWindowOpen;
  const wasOpen = !section.hidden;
  section.hidden = !open;
  if (!open)
    return;
  const controls = state.report.Form2.controls;
  for (const row of document.querySelectorAll('.error-row')) {
    setText(errorId(row.dataset.label), controls[row.dataset.label].text);
    setValue($(errorId(row.dataset.edit)), controls[row.dataset.edit].text);
  }
  for (const id of ['Label5', 'Label6', 'Label7', 'Label8', 'Label9', 'Label10', 'Label11'])
    setText(id, controls[id].text);
  setText('mast-tilt-sign', state.alignment.mastTiltSign);
  // A simulation not made says why, above the plot that shows the arc alone.
  $('simulation-note').hidden = !state.reasons.simulation;
  setText('simulation-note', state.reasons.simulation);
  const step = $('ComboBoxTochost');
  setValue(step, controls.ComboBoxTochost.text);
  showReason(step, state.marks.step ? '' : state.reasons.step);
  const list = $('steps');
  if (list.options.length !== state.marks.stepItems.length ||
      [...list.options].some((option, i) => option.value !== state.marks.stepItems[i])) {
    list.replaceChildren(...state.marks.stepItems.map((item) => Object.assign(document.createElement('option'),
                                                                           { value: item })));
  }
  for (const [i, id] of ['Edit5', 'Edit6'].entries()) {
    setValue($(id), controls[id].text);
    markInvalid($(id), !state.marks.thresholds[i]);
  }
  for (const id of ['CheckBox1', 'CheckBox2', 'CheckBox3'])
    $(id).checked = controls[id].checked;
  if (state.plot)
    drawPlot($('plot'), state.plot);
  if (!wasOpen)
    section.scrollIntoView({ block: 'start' });
}

function showSheet(state) {
  const sheet = state.sheet;
  setText('sheet-title', sheet.title);
  showLines($('sheet-lines'), 'p', sheet.lines);
  fillTable($('sheet-mount'), [sheet.mount.columns, ...sheet.mount.rows]);
  // The scrolling tables, named as their first headings name them.
  $('sheet-mount-region').setAttribute('aria-label', sheet.mount.columns[0]);
  $('sheet-satellites-region').setAttribute('aria-label', sheet.satellites.columns[0]);
  fillTable($('sheet-satellites'), [sheet.satellites.columns, ...sheet.satellites.rows]);
  showSatelliteBlocks($('sheet-satellite-blocks'), sheet.satellites);
  setText('sheet-plot-caption', state.sheetPlotCaption);
  showLines($('sheet-warnings'), 'li', sheet.warnings);
  showSun(sheet.sun);
  showSheetAlignment(sheet.alignment, sheet.title);
  if (document.activeElement !== $('sheet-date'))
    setValue($('sheet-date'), state.marks.date);
  app.sheetPlotStale = true;
  if (app.sheetPlotInView)
    drawSheetPlot();
}

// The sun's part of the sheet: the day's moments (as the satellite table,
// wide or a block per satellite), the passages through the beam, the arc days.
function showSun(sun) {
  setText('sheet-sun-title', sun.title);
  showLines($('sheet-sun-lines'), 'p', sun.lines);
  $('sheet-sun-moments-region').setAttribute('aria-label', sun.moments.columns[0]);
  fillTable($('sheet-sun-moments'), [sun.moments.columns, ...sun.moments.rows]);
  showSatelliteBlocks($('sheet-sun-moment-blocks'), sun.moments);
  setText('sheet-sun-transits-title', sun.transitsTitle);
  $('sheet-sun-transits-region').setAttribute('aria-label', sun.transitsTitle);
  fillTable($('sheet-sun-transits'), [sun.transits.columns, ...sun.transits.rows]);
  showRowBlocks($('sheet-sun-transit-blocks'), sun.transits);
  showLines($('sheet-sun-arc'), 'p', sun.arc);
}

// The alignment assistant's rounds on the sheet (printed with it), once
// there are any.
function showSheetAlignment(alignment, sheetTitle) {
  $('sheet-alignment').hidden = alignment.rounds.rows.length === 0;
  showLines($('sheet-alignment-lines'), 'p', alignment.lines);
  // Named apart from the assistant's own table of the rounds.
  $('sheet-alignment-rounds-region').setAttribute('aria-label', `${sheetTitle}: ${text('rounds')}`);
  fillTable($('sheet-alignment-rounds'), [alignment.rounds.columns, ...alignment.rounds.rows]);
}

// A table as one small table per row (its first two cells as the caption,
// then heading and value), for a screen too narrow for all its columns.
function showRowBlocks(holder, table) {
  if (holder.children.length !== table.rows.length) {
    holder.replaceChildren(...table.rows.map(() => {
      const block = document.createElement('table');
      block.className = 'table';
      block.append(document.createElement('caption'), document.createElement('tbody'));
      return block;
    }));
  }
  table.rows.forEach((cells, i) => {
    const block = holder.children[i];
    const caption = `${cells[0]}: ${cells[1]}`;
    if (block.caption.textContent !== caption)
      block.caption.textContent = caption;
    fillTable(block.tBodies[0], table.columns.slice(2).map((heading, j) => [heading, cells[j + 2]]), false);
  });
}

// The sheet's satellite table as one small table per satellite (rows: what,
// value), for a screen too narrow for four columns.
function showSatelliteBlocks(holder, table) {
  const names = table.columns.slice(1);
  if (holder.children.length !== names.length) {
    holder.replaceChildren(...names.map(() => {
      const block = document.createElement('table');
      block.className = 'table';
      block.append(document.createElement('caption'), document.createElement('tbody'));
      return block;
    }));
  }
  names.forEach((name, i) => {
    const block = holder.children[i];
    if (block.caption.textContent !== name)
      block.caption.textContent = name;
    fillTable(block.tBodies[0], table.rows.map((cells) => [cells[0], cells[i + 1]]), false);
  });
}

// The sheet's plot takes the longest to draw of all the page shows; it is
// drawn when it comes into view, and before the sheet is printed.
function drawSheetPlot() {
  if (!app.sheetPlotStale || !app.program)
    return;
  app.sheetPlotStale = false;
  drawPlot($('sheet-plot'), JSON.parse(app.program.sheetPlot()));
}

// A table wider than its place says so under it (the page's text), so that
// a column off the screen is never missed. Watched as the tables and their
// places change size, after layout, so that no tap waits on it.
function watchWideTables() {
  if (!('ResizeObserver' in window))
    return;
  const regions = [...document.querySelectorAll('.table-scroll')];
  const cues = new Map(regions.map((region) => {
    const cue = Object.assign(document.createElement('p'), { className: 'table-cue', hidden: true });
    cue.dataset.text = 'tableWider';
    cue.textContent = text('tableWider');
    region.after(cue);
    return [region, cue];
  }));
  const check = (region) => {
    const wider = region.clientWidth > 0 && region.scrollWidth > region.clientWidth + 1;
    const cue = cues.get(region);
    if (cue.hidden === wider)
      cue.hidden = !wider;
  };
  const observer = new ResizeObserver((entries) => {
    for (const entry of entries)
      check(entry.target.closest('.table-scroll'));
  });
  for (const region of regions) {
    observer.observe(region);
    if (region.firstElementChild)
      observer.observe(region.firstElementChild);
  }
}

function watchSheetPlot() {
  window.addEventListener('beforeprint', drawSheetPlot);
  window.matchMedia('print').addEventListener('change', (event) => {
    if (event.matches)
      drawSheetPlot();
  });
  if (!('IntersectionObserver' in window)) {
    app.sheetPlotInView = true;
    drawSheetPlot();
    return;
  }
  new IntersectionObserver((entries) => {
    app.sheetPlotInView = entries.some((entry) => entry.isIntersecting);
    if (app.sheetPlotInView)
      drawSheetPlot();
  }, { rootMargin: '200px' }).observe($('sheet-plot'));
}

// --- the address -------------------------------------------------------------------

// The link of the current state: the core's query, and the language when one
// was chosen.
function currentLink(state = app.state) {
  const params = new URLSearchParams();
  for (const [key, value] of state.link)
    params.append(key, value);
  if (app.languageAsked)
    params.set('lang', app.languageAsked);
  const url = new URL(location.href);
  url.search = params.toString().replaceAll('%2C', ',');
  url.hash = '';
  return url.toString();
}

// The address follows the state, so that a reload (or the home-screen icon
// after one) keeps the satellites and the site. Rewriting it costs the
// browser more than a recalculation (and it refuses a flood of rewrites), so
// while the user keeps tapping it is written once they pause.
const addressPause = 250;

function keepAddress() {
  clearTimeout(app.addressTimer);
  app.addressTimer = setTimeout(writeAddress, addressPause);
}

function writeAddress() {
  clearTimeout(app.addressTimer);
  app.addressTimer = undefined;
  if (!app.state)
    return;
  const link = currentLink(app.state);
  if (link !== location.href) {
    history.replaceState(null, '', link);
    rememberWritten(location.search);
  }
}

// The addresses this tab's page wrote lately (in the tab's session storage,
// which a reload keeps and another tab does not see): a reload may come
// before the address has caught up with the last change, and is still this
// page's own.
const WRITTEN = `helvarin-written-addresses ${new URL('./', location.href).pathname}`;

function writtenHere() {
  try {
    const written = JSON.parse(sessionStorage.getItem(WRITTEN));
    return Array.isArray(written) ? written : [];
  } catch {
    return [];
  }
}

function rememberWritten(search) {
  try {
    sessionStorage.setItem(WRITTEN, JSON.stringify([...writtenHere().filter((one) => one !== search), search].slice(-20)));
  } catch {
    // A browser that keeps nothing: a reload then resumes only the bare address and its own link.
  }
}

// --- messages and notices -------------------------------------------------------------

function showNextMessage() {
  const dialog = $('message');
  if (dialog.open || app.messages.length === 0)
    return;
  const message = app.messages.shift();
  setText('message-caption', message.caption);
  setText('message-text', message.text);
  dialog.showModal();
}

function showNotices(notes, refusal) {
  const box = $('notices');
  const lines = [...notes];
  if (refusal)
    lines.unshift(refusal);
  box.hidden = lines.length === 0;
  if (lines.length === 0) {
    box.replaceChildren();
    return;
  }
  const title = Object.assign(document.createElement('strong'), { textContent: text('fromLink') });
  const list = document.createElement('ul');
  for (const line of lines)
    list.append(Object.assign(document.createElement('li'), { textContent: line }));
  const close = Object.assign(document.createElement('button'), {
    type: 'button', className: 'action secondary', textContent: text('close'),
  });
  close.addEventListener('click', () => { box.hidden = true; });
  box.replaceChildren(title, list, close);
  box.classList.toggle('refused', Boolean(refusal));
}

// --- building the controls -------------------------------------------------------------

function button(label, className, onClick) {
  const node = document.createElement('button');
  node.type = 'button';
  node.className = className;
  node.textContent = label;
  node.addEventListener('click', onClick);
  return node;
}

// − [input] +: the two buttons step, as the window's up-down does; holding
// one down repeats the step. `names` ([decrease, increase] page-text keys)
// say what the buttons change, where the input's label alone does not.
function stepper(input, step, labelledBy, names = ['decrease', 'increase']) {
  const box = document.createElement('div');
  box.className = 'stepper';
  const down = button('−', 'step down', () => {});
  const up = button('+', 'step up', () => {});
  for (const [node, delta] of [[down, -1], [up, 1]]) {
    node.dataset.delta = String(delta);
    node.dataset.text = names[delta < 0 ? 0 : 1];
    node.setAttribute('aria-label', text(names[delta < 0 ? 0 : 1]));
    if (labelledBy)
      node.setAttribute('aria-describedby', labelledBy);
    repeatWhileHeld(node, () => step(delta));
  }
  box.append(down, input, up);
  return box;
}

// A click steps once; a press held longer repeats the step.
function repeatWhileHeld(node, action) {
  let timer = null;
  let repeated = false;
  const stop = () => {
    clearTimeout(timer);
    timer = null;
  };
  node.addEventListener('pointerdown', (event) => {
    if (event.button !== 0)
      return;
    repeated = false;
    const again = (delay) => {
      timer = setTimeout(() => {
        repeated = true;
        action();
        again(80);
      }, delay);
    };
    again(450);
  });
  for (const name of ['pointerup', 'pointerleave', 'pointercancel'])
    node.addEventListener(name, stop);
  node.addEventListener('click', () => {
    if (!repeated)
      action();
    repeated = false;
  });
}

// A number's entry opens the decimal keypad (digits and a separator); one
// whose value may be negative is marked signed, and the sign key (sign_key.js)
// gives it the minus that some phones' keypads lack.
function textInput(id, { signed = true } = {}) {
  const input = document.createElement('input');
  input.type = 'text';
  input.id = id;
  input.inputMode = 'decimal';
  if (signed)
    input.dataset.signed = '';
  input.autocomplete = 'off';
  input.spellcheck = false;
  input.setAttribute('enterkeyhint', 'done');
  return input;
}

// The satellites (and the reference satellites) as the core names them.
function sides() {
  return [app.core.Side.Left, app.core.Side.Centre, app.core.Side.Right];
}

function buildSatellites() {
  for (const holder of document.querySelectorAll('.satellite')) {
    const i = Number(holder.dataset.index);
    const side = sides()[i];
    const n = i + 1;
    const label = document.createElement('label');
    label.id = `Label${n}`;
    label.htmlFor = `Edit${n}`;
    const edit = textInput(`Edit${n}`);
    edit.addEventListener('input', () => act((p) => p.typeSatellite(side, edit.value)));
    // Left with text it cannot use, the edit shows the longitude computed.
    edit.addEventListener('change', () => act((p) => p.leaveSatellite(side)));
    const row = document.createElement('div');
    row.className = 'satellite-row';
    row.append(stepper(edit, (delta) => act((p) => p.stepSatellite(side, delta)), label.id));
    const pick = button('', 'pick', () => openPicker(i));
    pick.id = `ComboBox${n}`;
    pick.setAttribute('aria-haspopup', 'dialog');
    const name = document.createElement('span');
    name.id = `ComboBox${n}-name`;
    pick.append(name);
    pick.title = text('pick');
    row.append(pick);
    const warning = document.createElement('p');
    warning.id = `LabelGorisont${n}`;
    warning.className = 'warning';
    warning.hidden = true;
    holder.replaceChildren(label, row, reasonFor(edit), warning);
  }
}

// The site by angle: a caption, the hemisphere beside it, and unsigned
// degrees and minutes with their steppers, each with room for the reason a
// typed text is not used.
function buildSite() {
  const { SiteAngle, AnglePart } = app.core;
  for (const holder of document.querySelectorAll('.site-angle')) {
    const angle = holder.dataset.angle;
    const latitude = angle === 'BreadthPlace';
    const siteAngle = latitude ? SiteAngle.Latitude : SiteAngle.Longitude;
    const head = document.createElement('div');
    head.className = 'site-head';
    const caption = document.createElement('p');
    caption.id = `Label${angle}`;
    caption.className = 'caption';
    const hemisphere = hemisphereChoice(angle, latitude);
    head.append(caption, hemisphere);
    const parts = document.createElement('div');
    parts.className = 'site-parts';
    const edits = [];
    // A whole site pasted into the degrees is taken as pasted into the
    // site's own field, and said there.
    const typeSite = () => {
      const pasted = act((p) => p.typeSiteAngle(siteAngle, hemisphere.value === 'negative',
                                                edits[0].value, edits[1].value));
      if (pasted)
        showPasteOutcome(JSON.parse(pasted));
    };
    const word = latitude ? 'Latitude' : 'Longitude';
    for (const [part, anglePart, unit] of [['Gradus', AnglePart.Degrees, 'Degrees'],
                                           ['Minut', AnglePart.Minutes, 'Minutes']]) {
      const edit = textInput(`Edit${angle}${part}`, { signed: false });
      edit.inputMode = 'numeric';
      edit.setAttribute('aria-labelledby', `Label${angle} Label${angle}${part}`);
      edit.addEventListener('input', typeSite);
      edits.push(edit);
      const label = document.createElement('span');
      label.id = `Label${angle}${part}`;
      label.className = 'unit';
      const reason = reasonFor(edit);
      const group = document.createElement('div');
      group.className = 'site-part';
      group.append(stepper(edit, (delta) => act((p) => p.stepSiteAngle(siteAngle, anglePart, delta)), null,
                           [`decrease${word}${unit}`, `increase${word}${unit}`]), label, reason);
      parts.append(group);
    }
    hemisphere.addEventListener('change', typeSite);
    holder.replaceChildren(head, parts);
  }
  for (const tab of document.querySelectorAll('.site-form'))
    tab.addEventListener('click', () => showSiteForm(tab.dataset.form));
  // The decimal fields: each marked with its own reason; a whole site pasted
  // into either is taken whole, and the reading said.
  const decimal = [$('decimal-latitude'), $('decimal-longitude')];
  for (const input of decimal)
    input.closest('label').after(reasonFor(input));
  $('site-decimal').addEventListener('submit', (event) => {
    event.preventDefault();
    const typed = JSON.parse(act((p) => p.typeSiteDecimal(decimal[0].value, decimal[1].value)));
    showReason(decimal[0], typed.latitude);
    showReason(decimal[1], typed.longitude);
    $('locate-status').textContent = typed.text;
    if (typed.taken)
      decimal.forEach((input, i) => setValue(input, app.state.marks.siteDegrees[i]));
  });
  buildSitePaste();
  $('locate').addEventListener('click', locate);
  showSiteForm('dm');
}

// The field for a site pasted from a map or a phone. A paste (or Enter, or
// leaving the field) is read at once and refused with the reason; typed a key
// at a time it is taken as soon as it reads, and refused only when finished.
function buildSitePaste() {
  const input = $('paste-site');
  input.closest('label').after(reasonFor(input));
  const paste = (finished) => {
    const outcome = JSON.parse(act((p) => p.pasteSite(input.value)));
    showPasteOutcome(outcome.taken || (finished && input.value.trim()) ? outcome : { taken: false, text: '' });
  };
  input.addEventListener('input', (event) => paste(/^insertFrom(Paste|Drop)/.test(event.inputType ?? '')));
  input.addEventListener('change', () => paste(true));
  $('site-paste').addEventListener('submit', (event) => {
    event.preventDefault();
    paste(true);
  });
}

// The reading of a pasted site beside its field, or the field marked with
// the reason it was refused.
function showPasteOutcome(outcome) {
  showReason($('paste-site'), outcome.taken ? '' : outcome.text);
  $('paste-site-note').textContent = outcome.taken ? outcome.text : '';
}

// North or south beside the latitude, east or west beside the longitude: the
// sign the unsigned degrees and minutes go with.
function hemisphereChoice(angle, latitude) {
  const choice = document.createElement('select');
  choice.id = `${angle}-hemisphere`;
  choice.className = 'hemisphere';
  choice.setAttribute('aria-labelledby', `Label${angle}`);
  for (const [value, key] of [['positive', latitude ? 'north' : 'east'], ['negative', latitude ? 'south' : 'west']])
    choice.append(Object.assign(document.createElement('option'), { value, textContent: text(key) }));
  for (const option of choice.options)
    option.dataset.text = option.value === 'positive' ? (latitude ? 'north' : 'east') : (latitude ? 'south' : 'west');
  return choice;
}

function showSiteForm(form) {
  app.siteForm = form;
  $('site-dm').hidden = form !== 'dm';
  $('site-decimal').hidden = form !== 'decimal';
  for (const tab of document.querySelectorAll('.site-form'))
    tab.setAttribute('aria-selected', tab.dataset.form === form ? 'true' : 'false');
}

// The device's position, asked for only now (the browser asks the user).
function locate() {
  const status = $('locate-status');
  if (!('geolocation' in navigator)) {
    status.textContent = text('locationUnsupported');
    return;
  }
  status.textContent = text('locating');
  navigator.geolocation.getCurrentPosition((position) => {
    const { latitude, longitude, accuracy } = position.coords;
    act((p) => p.setSiteDegrees(latitude, longitude));
    status.textContent = fillText(text('located'), [Math.round(accuracy)]);
  }, (error) => {
    const reasons = { 1: 'locationDenied', 2: 'locationUnavailable', 3: 'locationTimeout' };
    status.textContent = fillText(text('locationFailed'), [reasons[error.code] ? text(reasons[error.code]) : error.message]);
  }, { enableHighAccuracy: true, timeout: 20000, maximumAge: 60000 });
}

// The element of an error-window control: the error window's Label1..4 and
// Edit1..4 share their names with the main window's, so theirs carry the
// window's name in front.
function errorId(name) {
  return /^(Label|Edit)[1-4]$/.test(name) ? `Form2-${name}` : name;
}

function buildErrors() {
  for (const row of document.querySelectorAll('.error-row')) {
    const caption = document.createElement('label');
    caption.id = errorId(row.dataset.label);
    caption.htmlFor = errorId(row.dataset.edit);
    const edit = textInput(errorId(row.dataset.edit));
    edit.addEventListener('change', () => typeErrorValues(Boolean(row.dataset.reference)));
    const unit = Object.assign(document.createElement('span'), { className: 'unit', textContent: '°' });
    const line = document.createElement('div');
    line.className = 'error-line';
    const step = row.dataset.reference
      ? (p, delta) => p.stepReferenceDeviation(app.core.Side[row.dataset.reference], delta)
      : (p, delta) => p.stepError(app.core.ErrorInput[row.dataset.error], delta);
    line.append(stepper(edit, (delta) => act((p) => step(p, delta)), caption.id), unit);
    row.replaceChildren(caption, line);
  }
  const step = $('ComboBoxTochost');
  step.closest('label').after(reasonFor(step));
  step.addEventListener('change', () => {
    const row = app.state.marks.stepItems.indexOf(step.value);
    act((p) => (row >= 0 ? p.pickStep(row) : p.typeStep(step.value)));
  });
  const { Zone, PlotOption } = app.core;
  for (const [zone, id] of [[Zone.Green, 'Edit5'], [Zone.Pink, 'Edit6']])
    $(id).addEventListener('change', () => act((p) => p.typeThreshold(zone, $(id).value)));
  for (const [option, id] of [[PlotOption.Grid, 'CheckBox1'], [PlotOption.RotationMarks, 'CheckBox2'],
                              [PlotOption.ReferenceMarks, 'CheckBox3']])
    $(id).addEventListener('change', () => act((p) => p.setPlotOption(option, $(id).checked)));
  $('Button2').addEventListener('click', () => act((p) => p.openErrorWindow()));
  $('errors-close').addEventListener('click', () => {
    act((p) => p.closeErrorWindow());
    $('results').scrollIntoView({ block: 'start' });
  });
  // Beside the greyed-out satellites and site: the way to change them again.
  $('inputs-unlock').addEventListener('click', () => act((p) => p.closeErrorWindow()));
}

// Errors or deviations typed: all four errors (or all three deviations) as
// the fields show them, read and taken by the core as the command line's
// --errors and --reference are; the core says what it refuses.
function typeErrorValues(reference) {
  const ids = reference ? ['EditReper1', 'EditReper2', 'EditReper3']
    : ['Form2-Edit1', 'Form2-Edit2', 'Form2-Edit3', 'Form2-Edit4'];
  const texts = ids.map((id) => $(id).value);
  const refusal = act((p) => (reference ? p.typeReferenceDeviations(...texts) : p.typeErrors(...texts)));
  if (refusal) {
    app.messages.push({ caption: $('errors-title').textContent, text: refusal });
    showNextMessage();
  }
}

function buildSheet() {
  $('sheet-date').addEventListener('change', () => {
    // A date the core does not take (outside 1900..2100) gives way to the one
    // in force, so the field never shows a date the sheet is not made for.
    if ($('sheet-date').value && !act((p) => p.setDate($('sheet-date').value)))
      setValue($('sheet-date'), app.state.marks.date);
  });
  $('sheet-print').addEventListener('click', () => window.print());
  $('sheet-copy').addEventListener('click', async () => {
    await copyText(app.state.sheet.plain, text('sheetCopied'), $('sheet-feedback'));
  });
}

// Copies `value` and says how it went in `feedback`, beside the button that
// was pressed: `done`, or why it could not be copied.
async function copyText(value, done, feedback) {
  try {
    if (!navigator.clipboard)
      throw new Error(text('noClipboard'));
    await navigator.clipboard.writeText(value);
    showFeedback(feedback, done, false);
    return true;
  } catch (error) {
    showFeedback(feedback, fillText(text('copyFailed'), [error?.message || String(error)]), true);
    return false;
  }
}

// A short word beside a button; it goes after a while, as a toast does.
function showFeedback(node, words, failed) {
  node.textContent = words;
  node.classList.toggle('failed', failed);
  clearTimeout(node.feedbackTimer);
  node.feedbackTimer = setTimeout(() => { node.textContent = ''; }, failed ? 15000 : 5000);
}

// Share: the phone's own share sheet where the browser has one, else the
// link copied; and its QR code for another phone to scan.
async function shareLink() {
  writeAddress();
  const link = currentLink();
  const feedback = $('share-feedback');
  if (navigator.share) {
    try {
      await navigator.share({ title: document.title, url: link });
      return;
    } catch (error) {
      if (error?.name === 'AbortError')
        return;
    }
  }
  if (!(await copyText(link, text('linkCopied'), feedback)))
    feedback.textContent = `${feedback.textContent} ${text('linkShown')} ${link}`;
}

// The link's QR code in a dialog.
function showQrCode() {
  writeAddress();
  const link = currentLink();
  const code = qrCodeOf(link);
  const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
  svg.setAttribute('viewBox', `0 0 ${code.size} ${code.size}`);
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', text('qrTitle'));
  svg.setAttribute('shape-rendering', 'crispEdges');
  const path = document.createElementNS('http://www.w3.org/2000/svg', 'path');
  path.setAttribute('d', code.path);
  path.setAttribute('fill', '#000');
  svg.append(path);
  $('qr-code').replaceChildren(svg);
  setText('qr-link', link);
  $('qr').showModal();
}

// --- the catalogue picker ----------------------------------------------------------------

// The catalogue's rows, built once: a search only picks which of them the
// list holds, and in which order.
function buildPicker() {
  app.pickerRows = app.rows.map((row, i) => {
    const item = document.createElement('li');
    const choice = button(row.text, 'choice', () => pickRow(i));
    choice.dataset.row = String(i);
    item.append(choice);
    return item;
  });
  app.pickerNone = Object.assign(document.createElement('li'), { className: 'hint' });
  const search = $('picker-search');
  search.addEventListener('input', fillPicker);
  search.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter')
      return;
    // The first match is the one meant; the form would close the picker.
    event.preventDefault();
    const first = $('picker-list').querySelector('.choice');
    if (first)
      pickRow(Number(first.dataset.row));
  });
  $('picker-above').addEventListener('change', fillPicker);
  $('picker').addEventListener('close', () => { app.picking = -1; });
}

function pickRow(row) {
  const side = sides()[app.picking];
  $('picker').close();
  act((p) => p.pickSatellite(side, row));
}

function openPicker(index) {
  app.picking = index;
  const search = $('picker-search');
  search.value = '';
  search.placeholder = text('findSatellite');
  search.setAttribute('aria-label', text('findSatellite'));
  const current = app.state.report.Form1.controls[`ComboBox${index + 1}`].itemIndex;
  app.pickerRows.forEach((item, i) => {
    const choice = item.firstChild;
    choice.classList.toggle('current', i === current);
    if (i === current)
      choice.setAttribute('aria-current', 'true');
    else
      choice.removeAttribute('aria-current');
  });
  fillPicker();
  $('picker').showModal();
  app.pickerRows[current]?.scrollIntoView({ block: 'center' });
  search.focus();
}

// The rows the core finds for the search (and the horizon, when asked), in
// its order.
function fillPicker() {
  const found = JSON.parse(app.program.searchCatalogue($('picker-search').value, $('picker-above').checked));
  app.pickerNone.textContent = text('noMatch');
  $('picker-list').replaceChildren(...(found.length ? found.map((row) => app.pickerRows[row]) : [app.pickerNone]));
}

// --- the page's own texts ----------------------------------------------------------------

function showPageTexts() {
  for (const node of document.querySelectorAll('[data-text]')) {
    if (node.classList.contains('step'))
      node.setAttribute('aria-label', text(node.dataset.text));
    else
      node.textContent = text(node.dataset.text);
  }
  const form1 = app.forms.TForm1;
  const form2 = app.forms.TForm2;
  const formText = (context, control) => (control.translate ? tr(context, control.text) : control.text);
  setText('Button2', formText('TForm1', form1.Button2));
  setText('ButtonFieldSheet', formText('TForm1', form1.ButtonFieldSheet));
  setText('errors-title', formText('TForm2', form2.windowTitle));
  for (const id of ['GroupBox1', 'GroupBox2'])
    setText(id, form2[id].titleTranslate ? tr('TForm2', form2[id].title) : form2[id].title);
  for (const id of ['CheckBox1', 'CheckBox2', 'CheckBox3'])
    setText(`${id}-text`, formText('TForm2', form2[id]));
  document.title = `Helvarin — ${formText('TForm1', form1.windowTitle).trim()}`;
  for (const node of document.querySelectorAll('.language')) {
    node.setAttribute('aria-pressed', node.dataset.language === currentLanguage() ? 'true' : 'false');
    node.title = text('language');
  }
  for (const legend of document.querySelectorAll('.plot-legend'))
    legend.replaceChildren(...plotLegend(text));
  $('sheet-plot').setAttribute('aria-label', text('plot'));
}

// The high contrast for bright sun: a class on <html>, kept for the next visit.
const contrastKey = 'helvarin-high-contrast';

function useHighContrast(on) {
  document.documentElement.classList.toggle('high-contrast', on);
  $('contrast').setAttribute('aria-pressed', on ? 'true' : 'false');
  try {
    if (on)
      localStorage.setItem(contrastKey, '1');
    else
      localStorage.removeItem(contrastKey);
  } catch {
    // A browser that keeps nothing: the switch holds for this visit.
  }
  // The plots' labels take their colours from the contrast asked for.
  refitPlots();
}

function storedHighContrast() {
  try {
    return localStorage.getItem(contrastKey) === '1';
  } catch {
    return false;
  }
}


function switchLanguage(language) {
  if (language === currentLanguage())
    return;
  app.languageAsked = language;
  const open = app.state.marks.errorWindowOpen;
  // What the link does not carry (the assistant's rounds and settings, the
  // setup's name and notes) comes over as the state's setup; a long record's
  // rounds keep their assessments: only their texts change.
  makeProgram(app.state.link, language, carriedSetup(app.state));
  // The link opens the error window when it was opened once; it stays as it was.
  if (!open)
    app.program.closeErrorWindow();
  showPageTexts();
  refresh();
  // The address (with the language) once the switch is on screen: rewriting
  // it costs the browser as much as the switch itself.
  afterNextFrame(writeAddress);
}

// Runs `action` once the next frame has been painted.
function afterNextFrame(action) {
  requestAnimationFrame(() => setTimeout(action, 0));
}

// --- start -----------------------------------------------------------------------------

async function fetchText(name) {
  const response = await fetch(new URL(name, import.meta.url));
  if (!response.ok)
    throw new Error(`${name}: HTTP ${response.status}`);
  return response.text();
}

// The language the address asks for (?lang=ru|en), if it asks.
function askedLanguage(query) {
  // As the core reads a link: the last lang=, in any letter case.
  const asked = query.filter(([key]) => key.toLowerCase() === 'lang').pop()?.[1]?.toLowerCase();
  return asked === 'ru' || asked === 'en' ? asked : null;
}

async function main() {
  const started = performance.now();
  const query = [...new URLSearchParams(location.search)];
  const kept = keptWorkingState();
  const resumed = kept && resumes(query, kept) ? kept : null;
  app.languageAsked = askedLanguage(query) ?? resumed?.language ?? null;
  // "Loading…" in the language the page will speak (the style sheet shows
  // the one of <html lang>), and the contrast asked for last time.
  document.documentElement.lang = chooseLanguage(app.languageAsked);
  useHighContrast(storedHighContrast());
  // The page's own texts in the language from the start, so that even a page
  // that cannot start says so in it.
  app.catalogueLoaded = loadCatalogue().then(() => useLanguage(chooseLanguage(app.languageAsked)));
  const [core, formsText] = await Promise.all([
    createHelvarin().then((module) => {
      app.timings.moduleReadyMs = performance.now() - started;
      return module;
    }),
    fetchText('forms.json'), app.catalogueLoaded]);
  app.core = core;
  app.formsText = formsText;
  app.forms = JSON.parse(formsText);
  app.rows = JSON.parse(core.catalogue());
  // A state resumed starts from its own link (the address's, or the one kept
  // when the address carries none).
  makeProgram(resumed ? resumed.link : query, chooseLanguage(app.languageAsked));
  app.timings.programMadeMs = performance.now() - started;
  buildSatellites();
  buildSite();
  buildErrors();
  attachSignKey();
  buildPicker();
  buildSheet();
  const tell = (message) => { app.messages.push({ caption: 'Helvarin', text: message }); showNextMessage(); };
  buildSetups({
    core: () => app.core, program: () => app.program, act, text, fill: fillText, tell,
    changed: () => keepWorkingState(app.state, app.languageAsked),
  });
  if (resumed) {
    const refusal = reopenSetup(resumed.setup);
    if (refusal)
      tell(fillText(text('workingNotResumed'), [refusal]));
  } else if (kept?.setup) {
    offerEarlierWork(kept);
  }
  buildAlignment({ core, act, state: () => app.state, text, fillText, reasonFor, showReason, setValue, setText,
                   fillTable, workingSetup, reopenSetup });
  showPageTexts();
  refresh();
  writeAddress();
  watchSheetPlot();
  watchWideTables();
  app.timings.firstResultMs = performance.now() - started;
  app.timings.firstResultSinceNavigationMs = performance.now();
  performance.mark('helvarin-first-result');
  setText('version', `Helvarin ${core.version()} · GPL-3.0-or-later`);

  for (const node of document.querySelectorAll('.language'))
    node.addEventListener('click', () => switchLanguage(node.dataset.language));
  $('share').addEventListener('click', shareLink);
  // The results as the desktop's "helvarin --report" prints them, to paste
  // into a message or a note.
  $('copy-report').addEventListener('click', () =>
    copyText(app.program.textReport(), text('reportCopied'), $('report-feedback')));
  $('show-qr').addEventListener('click', showQrCode);
  $('contrast').addEventListener('click', () => useHighContrast(!document.documentElement.classList.contains('high-contrast')));
  // A phone's user switches away at any moment: the address is written then.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden')
      keepEverything();
  });
  window.addEventListener('pagehide', keepEverything);
  $('message').addEventListener('close', showNextMessage);
}

// The address and the working state written now: the tab may be gone next.
function keepEverything() {
  writeAddress();
  if (app.state)
    writeWorkingState(app.state, app.languageAsked);
}

// Whether the page opened at `query` comes back to the working state `kept`:
// when the address carries no state (the home-screen icon, a new tab, a
// bookmark of the bare address: a language alone is none), the very state it
// was kept from, or an address this tab's page wrote (a reload: the page keeps
// its link in the address). A link that carries another state opens as that
// link says.
function resumes(query, kept) {
  const carried = query.filter(([key]) => key.toLowerCase() !== 'lang');
  return carried.length === 0 || JSON.stringify(carried) === JSON.stringify(kept.link) ||
    writtenHere().includes(location.search);
}

// A link opened in place of a working state that held more than a link (the
// assistant's rounds, a setup's name or notes): the earlier work is offered
// back above the page until it is taken back or the page is left.
function offerEarlierWork(kept) {
  const box = $('earlier-work');
  box.hidden = false;
  $('earlier-work-back').addEventListener('click', () => {
    box.hidden = true;
    // Made anew from its own link, as a reload would.
    const refusal = act(() => {
      makeProgram(kept.link, currentLanguage());
      return reopenSetup(kept.setup);
    });
    if (refusal) {
      app.messages.push({ caption: 'Helvarin', text: fillText(text('workingNotResumed'), [refusal]) });
      showNextMessage();
    }
  }, { once: true });
}

// The service worker keeps every file of the site for use without a network.
function registerServiceWorker() {
  if (!('serviceWorker' in navigator))
    return;
  navigator.serviceWorker.register('./sw.js').then(() => navigator.serviceWorker.ready).then(() => {
    setText('offline', text('offline'));
  }).catch((error) => {
    console.warn('Helvarin works online only: the service worker was refused:', error);
  });
}

main().catch(async (error) => {
  const reason = String(error && error.message || error);
  await app.catalogueLoaded?.catch(() => {});
  document.body.dataset.state = 'failed';
  $('status').textContent = fillText(text('failedToStart'), [reason]);
  console.error(error);
}).finally(registerServiceWorker);

// The alignment assistant's section: the deviations measured at the reference
// satellites and the mast's lean, "measured again" for the next round, the
// advice one action at a time in large type (the next with a tap), its notes
// and warnings, the rounds and the chart of their worst loss, and the dish's
// settings. Every text and number comes from the core's state
// (state.alignment, the session's texts; the error window's fields for the
// deviations and the mast); every typed text goes to the core as typed.

const SVG = 'http://www.w3.org/2000/svg';

// The section shows the latest rounds: a table of thousands of rows (a long
// record imported) takes the browser seconds to lay out, and a phone's chart
// has room for a few dozen bars. The file, the sheet and the report keep them all.
const SHOWN_ROUNDS = 100;
const CHART_ROUNDS = 30;
const $ = (id) => document.getElementById(id);

// What the section keeps between states: which action is shown, for which round.
const shown = { rounds: -1, headline: '', action: 0, chart: '', table: null };

// The settings as the core names them, with their fields (several texts go
// together: the rates, the arc's ends).
function settingFields(core) {
  return [
    { setting: core.AlignmentSetting.Dish, ids: ['alignment-dish'], key: 'dish' },
    { setting: core.AlignmentSetting.Band, ids: ['alignment-band'], key: 'band' },
    { setting: core.AlignmentSetting.TargetLoss, ids: ['alignment-loss'], key: 'loss' },
    { setting: core.AlignmentSetting.Rates, ids: ['alignment-rate-0', 'alignment-rate-1', 'alignment-rate-2'],
      key: 'rates' },
    { setting: core.AlignmentSetting.Arc, ids: ['alignment-arc-0', 'alignment-arc-1'], key: 'arc' },
  ];
}

// The section's events; `page` gives the page's own helpers:
// {core, act, state(), text, fillText, reasonFor, showReason, setValue, setText, fillTable, workingSetup(),
// reopenSetup(setup)}.
export function buildAlignment(page) {
  const { core, act } = page;
  shown.page = page;
  // The reason a typed text is refused, under its field.
  for (const input of document.querySelectorAll('#alignment input[type="text"]'))
    input.closest('label').after(page.reasonFor(input));
  for (const { setting, ids } of settingFields(core)) {
    for (const id of ids) {
      $(id).addEventListener('change', () => {
        const texts = ids.map((other) => $(other).value);
        const refusal = act((program) => program.setAlignmentSetting(setting, JSON.stringify(texts)));
        for (const other of ids)
          page.showReason($(other), refusal);
      });
    }
  }
  $('alignment-mast-tilt').addEventListener('change', () => {
    const refusal = act((program) => program.setAlignmentSetting(core.AlignmentSetting.MastTilt,
                                                                  JSON.stringify([$('alignment-mast-tilt').value])));
    page.showReason($('alignment-mast-tilt'), refusal);
  });
  // A deviation typed stays as typed until it is measured with (another
  // event must not put the error search's value back).
  for (let i = 0; i < 3; ++i)
    $(`alignment-deviation-${i}`).addEventListener('input', (event) => { event.target.dataset.typed = 'yes'; });
  $('alignment-measured').addEventListener('click', measuredAgain);
  $('alignment-new').addEventListener('click', newInstallation);
  $('alignment-undo-button').addEventListener('click', undoNewInstallation);
  $('alignment-next').addEventListener('click', () => {
    ++shown.action;
    showAction(shown.page.state().alignment);
  });
}

// "New installation" forgets the rounds at once, and offers them back: the
// state before it is kept until anything else changes.
function newInstallation() {
  const page = shown.page;
  const before = page.workingSetup(page.state());
  page.act((program) => program.alignmentNewInstallation());
  shown.undo = { before, link: JSON.stringify(page.state().link), rounds: 0 };
  $('alignment-undo').hidden = false;
  $('alignment-undo-button').focus();
}

function undoNewInstallation() {
  const page = shown.page;
  const undo = shown.undo;
  hideUndo();
  if (undo)
    page.act(() => page.reopenSetup(undo.before));
  $('alignment-new').focus();
}

function hideUndo() {
  shown.undo = null;
  $('alignment-undo').hidden = true;
}

// "Measured again": the deviations as typed go to the error search (opened
// for them, as the desktop opens its window), then the next round.
function measuredAgain() {
  const page = shown.page;
  const fields = [0, 1, 2].map((i) => $(`alignment-deviation-${i}`));
  let typedRefusal = '';
  const refusal = page.act((program) => {
    if (!page.state().marks.errorWindowOpen && !program.openErrorWindow())
      return program.alignmentMeasuredAgain('');
    typedRefusal = program.typeReferenceDeviations(...fields.map((field) => field.value));
    return typedRefusal || program.alignmentMeasuredAgain('');
  });
  // A deviation the error search refuses is marked; any other refusal (no
  // axis) is said above the advice.
  for (const field of fields) {
    page.showReason(field, typedRefusal);
    if (!typedRefusal)
      delete field.dataset.typed;
  }
  setRefusal(typedRefusal ? '' : refusal);
  // The error search opens beside it, but the installer reads the advice.
  $('alignment').scrollIntoView({ block: 'start' });
}

function setRefusal(refusal) {
  $('alignment-refusal').hidden = !refusal;
  shown.page.setText('alignment-refusal', refusal || '');
}

// The section after an event.
export function showAlignment(state) {
  const page = shown.page;
  const alignment = state.alignment;
  const form2 = state.report.Form2.controls;
  page.setText('alignment-how', alignment.howToMeasure);
  page.setText('alignment-mast-tilt-sign', alignment.mastTiltSign);
  page.setText('alignment-dish-line', alignment.dish);
  page.setText('alignment-measured', alignment.measuredAgain);
  state.roof.satellites.forEach((satellite, i) => {
    page.setText(`alignment-deviation-${i}-label`, page.fillText(page.text('deviationAt'), [satellite.longitude]));
    const field = $(`alignment-deviation-${i}`);
    if (document.activeElement !== field && !field.classList.contains('invalid') && !field.dataset.typed)
      page.setValue(field, form2[`EditReper${i + 1}`].text);
  });
  const tilt = $('alignment-mast-tilt');
  if (document.activeElement !== tilt && !tilt.classList.contains('invalid'))
    page.setValue(tilt, form2.Edit1.text);
  $('alignment-measured').disabled = !state.marks.axis;
  for (const { ids, key } of settingFields(page.core)) {
    const texts = Array.isArray(alignment.settings[key]) ? alignment.settings[key] : [alignment.settings[key]];
    ids.forEach((id, i) => {
      const field = $(id);
      if (document.activeElement !== field && !field.classList.contains('invalid'))
        page.setValue(field, texts[i]);
    });
  }
  // The undo of a new installation holds while nothing else has changed.
  if (shown.undo && (JSON.stringify(state.link) !== shown.undo.link || alignment.rounds.count > 0))
    hideUndo();
  page.setText('alignment-headline', alignment.headline);
  // A new round (or new advice) starts again from its first action.
  // The core sends the latest rounds' rows, and how many there are in all.
  const rounds = alignment.rounds.count;
  if (rounds !== shown.rounds || alignment.headline !== shown.headline) {
    shown.rounds = rounds;
    shown.headline = alignment.headline;
    shown.action = 0;
    if (rounds === 0)
      setRefusal('');
  }
  showAction(alignment);
  page.setText('alignment-notes', alignment.notes.join(' '));
  $('alignment-warnings').replaceChildren(...alignment.warnings.map((line) =>
    Object.assign(document.createElement('li'), { textContent: line })));
  $('alignment-rounds-region').hidden = rounds === 0;
  $('alignment-rounds-title').hidden = rounds === 0;
  // Without rounds there is nothing to forget, and the rounds' table and chart,
  // which keep it away from "measured again", are not there.
  $('alignment-new').hidden = rounds === 0;
  // The table and the chart are redone only when the core sent them anew
  // (the rounds, the settings or the language changed): with many rounds
  // they are most of the section's work.
  if (alignment.rounds === shown.table)
    return;
  shown.table = alignment.rounds;
  const latest = alignment.rounds.rows.slice(-SHOWN_ROUNDS);
  $('alignment-rounds-latest').hidden = rounds <= SHOWN_ROUNDS;
  page.setText('alignment-rounds-latest', rounds > SHOWN_ROUNDS
    ? page.fillText(page.text('latestRounds'), [String(SHOWN_ROUNDS), String(rounds)]) : '');
  if (rounds > 0)
    page.fillTable($('alignment-rounds'), [alignment.rounds.columns, ...latest], true);
  // Laid out and drawn only when it changed: with many rounds it is the
  // largest drawing of the section.
  const chart = JSON.stringify({ ...alignment.chart, points: alignment.chart.points.slice(-CHART_ROUNDS) });
  if (chart !== shown.chart) {
    shown.chart = chart;
    drawChart(JSON.parse(page.core.lossChart(chart)));
  }
}

// One action at a time; the last one offers the first again.
function showAction(alignment) {
  const page = shown.page;
  const actions = alignment.actions;
  $('alignment-step').hidden = actions.length === 0;
  if (actions.length === 0)
    return;
  const index = shown.action % actions.length;
  page.setText('alignment-step-count', page.fillText(page.text('actionOf'), [String(index + 1), String(actions.length)]));
  page.setText('alignment-action', actions[index].text);
  $('alignment-next').hidden = actions.length === 1;
  page.setText('alignment-next', page.text(index + 1 < actions.length ? 'nextAction' : 'firstAction'));
}

function svg(name, attributes, text) {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes))
    node.setAttribute(key, value);
  if (text !== undefined)
    node.textContent = text;
  return node;
}

// The chart as the core lays it out: decades, the tolerance's line, a bar
// per round (green within the tolerance, red beyond it, a dash without a fit).
function drawChart(chart) {
  const page = shown.page;
  const holder = $('alignment-chart');
  page.setText('alignment-chart-caption', chart.Title || '');
  holder.closest('figure').hidden = !chart.Bars || chart.Bars.length === 0;
  if (!chart.Bars)
    return;
  const left = 44;
  const right = 196;
  const top = 8;
  const bottom = 126;
  const yOf = (height) => bottom - height * (bottom - top);
  // One fragment: thousands of rounds are too many nodes to spread into one call.
  const nodes = document.createDocumentFragment();
  for (const tick of chart.Ticks) {
    const y = yOf(tick.Height);
    nodes.append(svg('line', { x1: left, x2: right, y1: y, y2: y, class: 'chart-grid' }));
    nodes.append(svg('text', { x: left - 4, y: y + 4, 'text-anchor': 'end', class: 'chart-label' }, tick.Text));
  }
  const pitch = Math.min(28, (right - left) / Math.max(1, chart.Bars.length));
  chart.Bars.forEach((bar, i) => {
    const x = left + i * pitch + pitch * 0.2;
    const width = pitch * 0.6;
    if (bar.Known) {
      const y = yOf(bar.Height);
      nodes.append(svg('rect', { x, y: Math.min(y, bottom - 2), width, height: Math.max(2, bottom - y),
                               class: bar.Within ? 'chart-bar within' : 'chart-bar beyond' }));
    } else {
      nodes.append(svg('text', { x: x + width / 2, y: bottom - 4, 'text-anchor': 'middle', class: 'chart-label' }, '—'));
    }
    nodes.append(svg('text', { x: x + width / 2, y: bottom + 14, 'text-anchor': 'middle', class: 'chart-label' },
                   bar.Round));
  });
  const y = yOf(chart.TargetHeight);
  nodes.append(svg('line', { x1: left, x2: right, y1: y, y2: y, class: 'chart-target' }));
  nodes.append(svg('text', { x: right + 4, y: y + 4, class: 'chart-label chart-target-label' }, chart.TargetText));
  nodes.append(svg('line', { x1: left, x2: right, y1: bottom, y2: bottom, class: 'chart-axis' }));
  nodes.append(svg('line', { x1: left, x2: left, y1: top, y2: bottom, class: 'chart-axis' }));
  holder.replaceChildren(nodes);
}

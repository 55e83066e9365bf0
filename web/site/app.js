// The page: loads the program's C++ core (helvarin-core.js, WebAssembly
// inside), computes the start-up geometry and the magnetic declination, and
// shows them; the same values go into the JSON report at the end of the page.
import createHelvarin from './helvarin-core.js';
import { chooseLanguage, currentLanguage, fillText, loadLanguage, tr } from './i18n.js';

// The start-up site of the desktop program, 52°6' N 29°21' E, and the date the
// declination is shown for (a decimal year as the model reads it: 16 December 2026).
const site = { latitude: 52.1, longitude: 29.35 };
const date = { text: '2026-12-16', decimalYear: 2026 + 349 / 365 };

const report = { ok: false, timings: {} };

function writeReport() {
  document.getElementById('helvarin-report').textContent = JSON.stringify(report, null, 1);
}

function show(id, text) {
  const element = document.getElementById(id);
  element.textContent = text;
  element.dataset.state = 'done';
}

// Degrees east (positive) or west, with the desktop's "° В" / "° З" marks.
function eastWest(core, degrees) {
  const value = core.formatNumber(Math.round(Math.abs(degrees) * 100) / 100);
  return fillText(tr('FieldSheet', degrees < 0 ? '%1° З' : '%1° В'), [value]);
}

async function main() {
  const started = performance.now();
  const [core, language] = await Promise.all([createHelvarin(), loadLanguage(chooseLanguage())]);
  report.timings.moduleReadyMs = performance.now() - started;
  document.documentElement.lang = language;
  // Numbers are written as in the desktop's locale: a decimal comma in Russian.
  core.setDecimalSeparator(language === 'ru' ? ',' : '.');

  const cone = core.coneOfStartUp();
  const coneText = core.coneOfStartUpText();
  document.getElementById('cone-label').textContent = tr('FieldSheet', 'Угол конуса');
  show('cone', coneText);
  report.timings.firstValueMs = performance.now() - started;
  performance.mark('helvarin-first-value');

  const declination = core.declinationAt(date.decimalYear, site.latitude, site.longitude);
  show('declination', fillText(tr('FieldSheet', 'Дата: %1. Магнитное склонение (%2): %3 (%4)'),
                               [date.text, 'WMM2025', eastWest(core, declination),
                                core.formatNumber(Math.round(declination * 1e4) / 1e4)]));

  document.getElementById('version').textContent = core.version();
  document.getElementById('status').textContent = '';
  Object.assign(report, {
    ok: Number.isFinite(cone) && Number.isFinite(declination),
    version: core.version(),
    language: currentLanguage(),
    coneOfStartUp: cone,
    coneOfStartUpText: coneText,
    declination: { date: date.text, decimalYear: date.decimalYear, ...site, degrees: declination },
  });
  report.timings.allValuesMs = performance.now() - started;
  writeReport();
}

// The service worker keeps every file of the site for use without a network.
function registerServiceWorker() {
  if (!('serviceWorker' in navigator))
    return;
  navigator.serviceWorker.register('./sw.js').catch((error) => {
    console.warn('Helvarin works online only: the service worker was refused:', error);
  });
}

main().catch((error) => {
  report.error = String(error && error.message || error);
  writeReport();
  document.getElementById('status').textContent = `Helvarin could not start: ${report.error}`;
  console.error(error);
}).finally(registerServiceWorker);

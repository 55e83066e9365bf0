// Setups and named sites on the page: kept in the browser (IndexedDB, one
// transaction per write, so a write is whole or not at all), listed to open
// again, and "Export" / "Import" of the very file the desktop reads and writes.
// The file's text is the core's (Program::SetupFileText, OpenSetup): the page
// only carries it. The working state (the setup file of the state as it
// stands) is kept in the browser as it changes, so that a reload, a new tab,
// the home-screen icon and a language switch come back to it.

const DATABASE = 'helvarin';
const VERSION = 1;
const SETUPS = 'setups';
const SITES = 'sites';

// The page's hooks into app.js: the program, an event run and shown, the
// page's texts, a message to show.
let page = null;
let database = null;

const $ = (id) => document.getElementById(id);

// Opened at whatever version it has (a new one is made with both stores).
// A database that lacks a store (made by something else, or damaged) is
// opened again one version up, which makes the missing stores.
function openDatabase() {
  if (!globalThis.indexedDB)
    return Promise.reject(new Error('IndexedDB'));
  const open = (version) => new Promise((resolve, reject) => {
    const request = version ? indexedDB.open(DATABASE, version) : indexedDB.open(DATABASE);
    request.onupgradeneeded = () => {
      const db = request.result;
      for (const store of [SETUPS, SITES]) {
        if (!db.objectStoreNames.contains(store))
          db.createObjectStore(store, { keyPath: 'name' });
      }
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
    request.onblocked = () => reject(new Error('blocked'));
  });
  return open().then((db) => {
    if ([SETUPS, SITES].every((store) => db.objectStoreNames.contains(store)))
      return db;
    const version = db.version + 1;
    db.close();
    return open(version);
  });
}

// One record written (or deleted) in one transaction: done once it commits.
function write(store, record, remove = false) {
  return new Promise((resolve, reject) => {
    const transaction = database.transaction(store, 'readwrite');
    const objects = transaction.objectStore(store);
    if (remove)
      objects.delete(record);
    else
      objects.put(record);
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error || new Error('aborted'));
  });
}

// Every record of `store` with its key: [{key, value}].
function readAll(store) {
  return new Promise((resolve, reject) => {
    const transaction = database.transaction(store, 'readonly');
    const objects = transaction.objectStore(store);
    const keys = objects.getAllKeys();
    const values = objects.getAll();
    transaction.oncomplete = () => resolve(keys.result.map((key, i) => ({ key, value: values.result[i] })));
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error || new Error('aborted'));
  });
}

// A record as the page writes it: a name (its key) and the file's text.
function wellFormed(record) {
  const value = record.value;
  return value !== null && typeof value === 'object' && typeof value.name === 'string' &&
    typeof value.text === 'string' && value.name === record.key;
}

// A key as a person reads it (a damaged record's may be anything a key can be).
function keyText(key) {
  if (typeof key === 'string')
    return key;
  try {
    return JSON.stringify(key) ?? String(key);
  } catch {
    return String(key);
  }
}

// The setup's name and notes as they stand. The fields show them, but a text
// field cannot hold a line break and a text area gives CR LF back as LF: what
// an opened file holds is kept here, exactly, until the user edits a field.
const current = { name: '', notes: '' };

function setupName() {
  return current.name;
}

function showNameAndNotes(name, notes) {
  current.name = name;
  current.notes = notes;
  $('setup-name').value = name;
  $('setup-notes').value = notes;
}

// A file name a file system takes: no separators, reserved or control
// characters, and short enough (the name inside the file stays whole).
const LONGEST_FILE_NAME = 100;

function fileNameOf(name) {
  const safe = [...(name || page.text('setupUntitled')).replace(/[\\/:*?"<>|\u0000-\u001f\u007f]/g, '_')];
  const shortened = safe.length > LONGEST_FILE_NAME ? `${safe.slice(0, LONGEST_FILE_NAME).join('')}…` : safe.join('');
  return `${shortened}.helvarin.json`;
}

// The name and notes of the setup just opened, in their fields.
function showOpened() {
  const opened = JSON.parse(page.program().openedSetup());
  if (opened)
    showNameAndNotes(opened.name, opened.notes);
}

// Opens a setup's text through the core; its error (naming the file and
// what is wrong) is told and nothing changes.
function openText(text, fileName) {
  const error = page.act((program) => program.openSetup(text, fileName));
  if (error) {
    page.tell(error);
    return false;
  }
  showOpened();
  return true;
}

function feedback(words, failed = false) {
  const node = $('setups-feedback');
  node.textContent = words;
  node.classList.toggle('failed', failed);
}

// What was saved, and what the save must tell beside it (deviations that
// could not be fitted, written as typed).
function withSaveNote(words) {
  const note = page.program().setupSaveNote();
  return [words, note].filter(Boolean).join(' ');
}

async function saveSetup() {
  const name = setupName();
  if (!name.trim()) {
    feedback(page.text('setupNameNeeded'), true);
    $('setup-name').focus();
    return;
  }
  const text = page.program().setupFileText(name, current.notes);
  const refused = page.core().setupFileError(text, fileNameOf(name));
  if (refused) {
    feedback(page.fill(page.text('setupNotSaved'), [refused]), true);
    return;
  }
  try {
    await write(SETUPS, { name, text, saved: new Date().toISOString() });
    feedback(withSaveNote(page.fill(page.text('setupSaved'), [name])));
  } catch (error) {
    feedback(page.fill(page.text('setupNotSaved'), [error?.message || String(error)]), true);
  }
  await showLists();
}

async function saveSite() {
  const name = $('site-name').value.trim();
  if (!name) {
    feedback(page.text('siteNameNeeded'), true);
    $('site-name').focus();
    return;
  }
  try {
    await write(SITES, { name, text: page.program().namedSiteText(name) });
    feedback(page.fill(page.text('siteSaved'), [name]));
  } catch (error) {
    feedback(page.fill(page.text('setupNotSaved'), [error?.message || String(error)]), true);
  }
  await showLists();
}

// The file as the core writes it, byte for byte (the name and notes as they
// stand, with their blanks and line breaks), under a file name a file system
// takes; a file that the program could not open again (a name beyond its
// limit) is refused with the reason.
function exportSetup() {
  try {
    const name = setupName();
    const text = page.program().setupFileText(name, current.notes);
    const refused = page.core().setupFileError(text, fileNameOf(name));
    if (refused) {
      feedback(page.fill(page.text('exportFailed'), [refused]), true);
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
    link.download = fileNameOf(name);
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    feedback(withSaveNote(''));
  } catch (error) {
    feedback(page.fill(page.text('exportFailed'), [error?.message || String(error)]), true);
  }
}

// The file's bytes go to the core as they are: it reads them as UTF-8 and
// says so when they are not, as the desktop does.
async function importSetup(input) {
  const file = input.files?.[0];
  input.value = '';
  if (!file)
    return;
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (openText(bytes, file.name))
    feedback(page.fill(page.text('setupOpened'), [file.name]));
}

function listItem(label, onOpen, onRemove) {
  const item = document.createElement('li');
  const open = Object.assign(document.createElement('button'), { type: 'button', className: 'action secondary', textContent: label });
  open.addEventListener('click', onOpen);
  const remove = Object.assign(document.createElement('button'), { type: 'button', className: 'action secondary remove', textContent: '×' });
  remove.setAttribute('aria-label', page.fill(page.text('removeNamed'), [label]));
  remove.addEventListener('click', onRemove);
  item.append(open, remove);
  return item;
}

// Removes one record by its key and shows the lists again; a failure is said.
async function removeRecord(store, key) {
  try {
    await write(store, key, true);
  } catch (error) {
    feedback(page.fill(page.text('notRemoved'), [error?.message || String(error)]), true);
  }
  await showLists();
}

// Records the page cannot read (written by something else, or damaged) are
// left out of the lists and named, with a button that removes them.
function showDamaged(damaged) {
  const box = $('setups-damaged');
  box.hidden = damaged.length === 0;
  if (damaged.length === 0) {
    box.replaceChildren();
    return;
  }
  const names = damaged.map(({ key }) => `"${keyText(key)}"`).join(', ');
  const words = Object.assign(document.createElement('p'), { textContent: page.fill(page.text('damagedRecords'), [names]) });
  const remove = Object.assign(document.createElement('button'), {
    type: 'button', className: 'action secondary', textContent: page.text('removeDamaged'),
  });
  remove.addEventListener('click', async () => {
    for (const { store, key } of damaged) {
      try {
        await write(store, key, true);
      } catch (error) {
        feedback(page.fill(page.text('notRemoved'), [error?.message || String(error)]), true);
      }
    }
    await showLists();
  });
  box.replaceChildren(words, remove);
}

async function showLists() {
  if (!database)
    return;
  const byName = (a, b) => a.value.name.localeCompare(b.value.name);
  const damaged = [];
  const readable = async (store) => (await readAll(store)).filter((record) => {
    if (wellFormed(record))
      return true;
    damaged.push({ store, key: record.key });
    return false;
  }).sort(byName);
  let setups;
  let sites;
  try {
    setups = await readable(SETUPS);
    sites = await readable(SITES);
  } catch (error) {
    feedback(page.fill(page.text('notListed'), [error?.message || String(error)]), true);
    return;
  }
  $('setups-list').replaceChildren(...setups.map(({ key, value }) => listItem(value.name, () => {
    if (openText(value.text, value.name))
      feedback(page.fill(page.text('setupOpened'), [value.name]));
  }, () => removeRecord(SETUPS, key))));
  $('sites-list').replaceChildren(...sites.map(({ key, value }) => listItem(value.name, () => {
    if (page.act((program) => program.pickNamedSite(value.text)))
      feedback(page.fill(page.text('siteOpened'), [value.name]));
  }, () => removeRecord(SITES, key))));
  $('setups-list-empty').hidden = setups.length > 0;
  $('sites-list-empty').hidden = sites.length > 0;
  showDamaged(damaged);
}

// --- the working state ----------------------------------------------------------------

// The working state: the link of the state, the language chosen and, when
// the state holds more than a link carries (the assistant's rounds, a name or
// notes, a setup opened with fields of its own), its setup file (with the name
// and notes). A link alone brings its state back exactly (a satellite as it
// was written); a setup file brings back all the rest.
// Kept in localStorage, which writes at once, so that it is there even when
// the tab is closed right after a change.
// Copies of the site under two paths of one host share the storage: each
// keeps its own, by its folder.
const WORKING = `helvarin-working-state ${new URL('./', location.href).pathname}`;
const working = { timer: undefined, failed: false };

// Whether `state` holds more than its link carries.
function beyondLink(state) {
  return current.name !== '' || current.notes !== '' || state.alignment.rounds.count > 0 ||
    JSON.parse(page.program().openedSetup()) !== null;
}

// The current state's setup file: what a program made anew from the state's
// link (a language switch, "new installation" undone) opens to come back to
// all of it; null when the link carries it all.
export function workingSetup(state) {
  if (!beyondLink(state))
    return null;
  return { text: page.program().setupFileText(current.name, current.notes), name: current.name };
}

// What of the state a program made anew in another language takes from the
// program before (reopenSetupOf): null when the link carries it all. The
// program holds its setup now, read while its language is still in force.
export function carriedSetup(state) {
  if (!beyondLink(state))
    return null;
  page.program().holdWorkingSetup(current.name, current.notes);
  return { name: current.name };
}

// Opens in the program the setup `earlier` holds, with the rounds'
// assessments; the refusal's text, or empty.
export function reopenSetupOf(earlier, carried) {
  const error = page.program().openSetupOf(earlier, fileNameOf(carried.name));
  if (!error)
    showOpened();
  return error;
}

// Opens a setup carried over (null: nothing to open); the refusal's text, or empty.
export function reopenSetup(carried) {
  if (!carried)
    return '';
  const error = page.program().openSetup(carried.text, fileNameOf(carried.name));
  if (!error)
    showOpened();
  return error;
}

// Writes the working state of `state` now.
export function writeWorkingState(state, language) {
  clearTimeout(working.timer);
  working.timer = undefined;
  if (!page)
    return;
  try {
    const started = performance.now();
    const setup = workingSetup(state);
    localStorage.setItem(WORKING, JSON.stringify({ link: state.link, language, setup: setup?.text ?? null,
                                                   name: setup?.name ?? '' }));
    if (globalThis.helvarinTimings)
      globalThis.helvarinTimings.lastWorkingStateMs = performance.now() - started;
    working.failed = false;
  } catch (error) {
    // Said once, not on every change; the next write that succeeds clears it.
    if (!working.failed)
      feedback(page.fill(page.text('workingNotKept'), [error?.message || String(error)]), true);
    working.failed = true;
  }
}

// Keeps the working state once the user pauses (a setup file with many
// rounds takes a while to write).
export function keepWorkingState(state, language) {
  clearTimeout(working.timer);
  working.timer = setTimeout(() => writeWorkingState(state, language), 300);
}

// The working state kept last, or null (none, or not one this page wrote).
export function keptWorkingState() {
  try {
    const kept = JSON.parse(localStorage.getItem(WORKING));
    const pairs = (list) => Array.isArray(list) && list.every((pair) => Array.isArray(pair) && pair.length === 2 &&
      pair.every((part) => typeof part === 'string'));
    if (kept && (kept.setup === null || typeof kept.setup === 'string') && typeof kept.name === 'string' &&
        pairs(kept.link)) {
      return { link: kept.link, language: kept.language === 'ru' || kept.language === 'en' ? kept.language : null,
               setup: kept.setup === null ? null : { text: kept.setup, name: kept.name } };
    }
  } catch {
    // Nothing kept, or a browser that keeps nothing.
  }
  return null;
}

// Wires the section; `hooks`: {core(), program(), act(event), text(key), fill(text, values), tell(message),
// changed()}.
export async function buildSetups(hooks) {
  page = hooks;
  $('setup-save').addEventListener('click', saveSetup);
  $('site-save').addEventListener('click', saveSite);
  $('setup-export').addEventListener('click', exportSetup);
  $('setup-import').addEventListener('change', (event) => importSetup(event.target));
  $('setup-import-button').addEventListener('click', () => $('setup-import').click());
  // A field edited by the user holds what they typed.
  $('setup-name').addEventListener('input', () => {
    current.name = $('setup-name').value;
    page.changed();
  });
  $('setup-notes').addEventListener('input', () => {
    current.notes = $('setup-notes').value;
    page.changed();
  });
  try {
    database = await openDatabase();
  } catch (error) {
    // Without storage (a private window that refuses it) Export and Import
    // still work.
    for (const id of ['setup-save', 'site-save'])
      $(id).disabled = true;
    feedback(page.fill(page.text('noStorage'), [error?.message || String(error)]), true);
    return;
  }
  await showLists();
  document.body.dataset.setups = 'ready';
}

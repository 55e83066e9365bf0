// Setups and named sites on the page: kept in the browser (IndexedDB, one
// transaction per write, so a write is whole or not at all), listed to open
// again, and "Export" / "Import" of the very file the desktop reads and writes.
// The file's text is the core's (Program::SetupFileText, OpenSetup): the page
// only carries it.

const DATABASE = 'helvarin';
const VERSION = 1;
const SETUPS = 'setups';
const SITES = 'sites';

// The page's hooks into app.js: the program, an event run and shown, the
// page's texts, a message to show.
let page = null;
let database = null;

const $ = (id) => document.getElementById(id);

function openDatabase() {
  if (!globalThis.indexedDB)
    return Promise.reject(new Error('IndexedDB'));
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(DATABASE, VERSION);
    request.onupgradeneeded = () => {
      const db = request.result;
      for (const store of [SETUPS, SITES]) {
        if (!db.objectStoreNames.contains(store))
          db.createObjectStore(store, { keyPath: 'name' });
      }
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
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

function readAll(store) {
  return new Promise((resolve, reject) => {
    const request = database.transaction(store, 'readonly').objectStore(store).getAll();
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function setupName() {
  return $('setup-name').value.trim();
}

function fileNameOf(name) {
  return `${(name || page.text('setupUntitled')).replace(/[\\/:*?"<>|]/g, '_')}.helvarin.json`;
}

// The name and notes of the setup just opened, in their fields.
function showOpened() {
  const opened = JSON.parse(page.program().openedSetup());
  if (opened) {
    $('setup-name').value = opened.name;
    $('setup-notes').value = opened.notes;
  }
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

async function saveSetup() {
  const name = setupName();
  if (!name) {
    feedback(page.text('setupNameNeeded'), true);
    $('setup-name').focus();
    return;
  }
  const text = page.program().setupFileText(name, $('setup-notes').value);
  try {
    await write(SETUPS, { name, text, saved: new Date().toISOString() });
    feedback(page.fill(page.text('setupSaved'), [name]));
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

function exportSetup() {
  const name = setupName();
  const text = page.program().setupFileText(name, $('setup-notes').value);
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
  link.download = fileNameOf(name);
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

async function importSetup(input) {
  const file = input.files?.[0];
  input.value = '';
  if (!file)
    return;
  const bytes = new Uint8Array(await file.arrayBuffer());
  // The core reads the bytes as UTF-8 and refuses what is not; a lone
  // replacement of bad bytes here would hide that.
  let text;
  try {
    text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    text = String.fromCharCode(0xFFFF); // no UTF-8 the core takes
  }
  if (openText(text, file.name))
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

async function showLists() {
  if (!database)
    return;
  const byName = (a, b) => a.name.localeCompare(b.name);
  const setups = (await readAll(SETUPS)).sort(byName);
  const sites = (await readAll(SITES)).sort(byName);
  $('setups-list').replaceChildren(...setups.map((record) => listItem(record.name, () => {
    if (openText(record.text, record.name))
      feedback(page.fill(page.text('setupOpened'), [record.name]));
  }, async () => {
    await write(SETUPS, record.name, true);
    await showLists();
  })));
  $('sites-list').replaceChildren(...sites.map((record) => listItem(record.name, () => {
    if (page.act((program) => program.pickNamedSite(record.text)))
      feedback(page.fill(page.text('siteOpened'), [record.name]));
  }, async () => {
    await write(SITES, record.name, true);
    await showLists();
  })));
  $('setups-list-empty').hidden = setups.length > 0;
  $('sites-list-empty').hidden = sites.length > 0;
}

// The opened setup as the current state's file, for a program made anew (a
// language switch) to open again: what the link does not carry (the
// assistant's rounds, the setup's name and notes) is kept. Null when none was
// opened.
export function carriedSetup() {
  if (!page || !JSON.parse(page.program().openedSetup()))
    return null;
  return { text: page.program().setupFileText(setupName(), $('setup-notes').value), name: setupName() };
}

export function reopenSetup(carried) {
  page.program().openSetup(carried.text, fileNameOf(carried.name));
}

// Wires the section; `hooks`: {program(), act(event), text(key), fill(text, values), tell(message)}.
export async function buildSetups(hooks) {
  page = hooks;
  $('setup-save').addEventListener('click', saveSetup);
  $('site-save').addEventListener('click', saveSite);
  $('setup-export').addEventListener('click', exportSetup);
  $('setup-import').addEventListener('change', (event) => importSetup(event.target));
  $('setup-import-button').addEventListener('click', () => $('setup-import').click());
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

// The page's texts: the program writes every text in Russian, its own
// language, and looks the English up in catalogue.json, which the build makes
// from the Qt catalogue translations/helvarin_en.ts (tools/web-catalogue), so
// the page and the desktop say the same things. The same catalogue goes into
// the program's core, which makes its own texts in the language chosen here.

let catalogue = {};
let messages = {};
let language = 'ru';

// The language to show: the one the address asks for (?lang=ru|en), else the
// first of the browser's languages that is Russian or English, else English,
// as the desktop program chooses from the system's.
export function chooseLanguage(asked, preferred = navigator.languages || []) {
  if (asked === 'ru' || asked === 'en')
    return asked;
  for (const tag of preferred) {
    const primary = String(tag).toLowerCase().split('-')[0];
    if (primary === 'ru' || primary === 'en')
      return primary;
  }
  return 'en';
}

// Reads the catalogue (once). One that cannot be read leaves the Russian
// texts only.
export async function loadCatalogue(url = new URL('catalogue.json', import.meta.url)) {
  const response = await fetch(url);
  if (!response.ok)
    throw new Error(`catalogue.json: HTTP ${response.status}`);
  catalogue = await response.json();
  return catalogue;
}

export function catalogueText() {
  return JSON.stringify(catalogue);
}

// Shows `wanted` from now on; Russian needs no catalogue. A language the
// catalogue lacks leaves Russian.
export function useLanguage(wanted) {
  language = wanted === 'ru' || !catalogue[wanted] ? 'ru' : wanted;
  messages = language === 'ru' ? {} : catalogue[language];
  return language;
}

export function currentLanguage() {
  return language;
}

// `source` (the Russian text) in the language in use; as Qt's translate().
export function tr(context, source) {
  const inContext = messages[context];
  return inContext && Object.hasOwn(inContext, source) ? inContext[source] : source;
}

// `text` with its places %1 ... %9 filled with `values` in one pass, so that
// a value holding "%2" stays as it is (as FillText in the C++).
export function fillText(text, values) {
  return text.replace(/%([1-9])/g, (place, digit) => {
    const i = Number(digit) - 1;
    return i < values.length ? String(values[i]) : place;
  });
}

// The page's texts: the program writes every text in Russian, its own
// language, and looks the English up in catalogue.json, which the build makes
// from the Qt catalogue translations/helvarin_en.ts (tools/web-catalogue), so
// the page and the desktop say the same things.

let messages = {};
let language = 'ru';

// The language to show: ?lang=ru|en in the address first, then the browser's
// preference; Russian unless English is asked for.
export function chooseLanguage(search = location.search, preferred = navigator.languages || []) {
  const asked = new URLSearchParams(search).get('lang');
  if (asked === 'ru' || asked === 'en')
    return asked;
  for (const tag of preferred) {
    const primary = String(tag).toLowerCase().split('-')[0];
    if (primary === 'ru')
      return 'ru';
    if (primary === 'en')
      return 'en';
  }
  return 'ru';
}

// Loads the catalogue of `wanted`; Russian needs none. A catalogue that
// cannot be read leaves the Russian texts.
export async function loadLanguage(wanted) {
  language = 'ru';
  messages = {};
  if (wanted === 'ru')
    return language;
  const response = await fetch(new URL('catalogue.json', import.meta.url));
  if (!response.ok)
    throw new Error(`catalogue.json: HTTP ${response.status}`);
  const catalogue = await response.json();
  if (catalogue[wanted]) {
    messages = catalogue[wanted];
    language = wanted;
  }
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

// The sign key. A number's entry opens the decimal keypad on a phone, and
// that of some phones (the iPhone's among them) has no minus: so an entry
// whose value may be negative shows a ± key at its end while it has the
// focus on a touch screen, and a tap turns the sign of what is written there,
// as typing it would. The key never takes the focus (the keypad stays open);
// keyboards that type a minus need it not, and it is hidden from them and
// from screen readers.

// A hemisphere's letter and the other one (English and Russian, either case).
const otherHemisphere = new Map([
  ['E', 'W'], ['W', 'E'], ['e', 'w'], ['w', 'e'], ['N', 'S'], ['S', 'N'], ['n', 's'], ['s', 'n'],
  ['В', 'З'], ['З', 'В'], ['в', 'з'], ['з', 'в'], ['С', 'Ю'], ['Ю', 'С'], ['с', 'ю'], ['ю', 'с'],
]);

// `text` with its sign turned: a leading minus (or a plus) taken away (made a
// minus), a hemisphere's letter before or after the number swapped for the
// other one, and otherwise a minus put in front (a lone minus on an empty
// entry, as typing one leaves it).
export function withSignTurned(text) {
  const lead = text.match(/^\s*/)[0];
  const rest = text.slice(lead.length);
  if (rest.startsWith('-') || rest.startsWith('\u2212'))
    return lead + rest.slice(1);
  if (rest.startsWith('+'))
    return `${lead}-${rest.slice(1)}`;
  const body = rest.trimEnd();
  const last = body.slice(-1);
  if (otherHemisphere.has(last) && /\d/.test(body))
    return lead + body.slice(0, -1) + otherHemisphere.get(last) + rest.slice(body.length);
  if (otherHemisphere.has(rest.charAt(0)))
    return lead + otherHemisphere.get(rest.charAt(0)) + rest.slice(1);
  return `${lead}-${rest}`;
}

// Shows the key beside every focused entry marked data-signed in `root`.
export function attachSignKey(root = document) {
  const key = document.createElement('button');
  key.type = 'button';
  key.className = 'sign-key';
  key.textContent = '±';
  key.tabIndex = -1;
  key.setAttribute('aria-hidden', 'true');
  key.hidden = true;
  document.body.append(key);
  const touch = window.matchMedia('(pointer: coarse)');
  let entry = null;
  let turned = false;

  const place = () => {
    if (!entry)
      return;
    const box = entry.getBoundingClientRect();
    key.style.top = `${box.top + window.scrollY + (box.height - key.offsetHeight) / 2}px`;
    key.style.left = `${box.right + window.scrollX - key.offsetWidth - 2}px`;
  };
  const hide = () => {
    // A value turned by the key alone is used when the entry is left, as a
    // typed one is.
    if (entry && turned)
      entry.dispatchEvent(new Event('change', { bubbles: true }));
    entry = null;
    turned = false;
    key.hidden = true;
  };

  root.addEventListener('focusin', (event) => {
    const target = event.target;
    if (target === entry)
      return;
    hide();
    if (target instanceof HTMLInputElement && target.hasAttribute('data-signed') && touch.matches) {
      entry = target;
      key.hidden = false;
      place();
    }
  });
  root.addEventListener('focusout', (event) => {
    if (event.target === entry && event.relatedTarget !== key)
      hide();
  });
  // Pressed, the key keeps the entry's focus and its keypad open.
  for (const name of ['pointerdown', 'mousedown'])
    key.addEventListener(name, (event) => event.preventDefault());
  key.addEventListener('click', () => {
    if (!entry)
      return;
    entry.value = withSignTurned(entry.value);
    turned = true;
    entry.dispatchEvent(new Event('input', { bubbles: true }));
    entry.focus();
    place();
  });
  window.addEventListener('resize', place);
  window.visualViewport?.addEventListener('resize', place);
  root.addEventListener('input', place);
}

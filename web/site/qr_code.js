// The QR code of a text (the page's link, the whole state of a setup), so that
// one phone's screen can be scanned by another: the text's UTF-8 bytes in byte
// mode, error correction level M (a screen reflects, a thumb covers a corner),
// the smallest version that holds them, and the mask of the lowest penalty.
// The symbol is made by Nayuki's QR Code generator (qrcodegen.js, copied into
// the site from its npm package when the site is built).
import qrcodegen from './qrcodegen.js';

// The light margin around the symbol, in modules, that a reader needs.
export const QuietZone = 4;

const { QrCode, QrSegment } = qrcodegen;

// The symbol of the text, or null when the text is longer than the largest
// symbol holds (2,331 bytes).
function symbolOf(text) {
  const bytes = Array.from(new TextEncoder().encode(text));
  try {
    // Versions 1 to 40, the mask chosen by its penalty, and the level kept at
    // M even where a higher one would fit the same version.
    return QrCode.encodeSegments([QrSegment.makeBytes(bytes)], QrCode.Ecc.MEDIUM, 1, 40, -1, false);
  } catch (error) {
    if (error instanceof RangeError)
      return null;
    throw error;
  }
}

// What the page draws: {size: modules on a side with the quiet zone on both
// sides, path: the dark modules as one SVG path in module units, each
// horizontal run of them one rectangle ("M4,4h3v1h-3z")}, so that a viewBox of
// size × size shows the whole symbol; {size: 0, path: ''} for a text too long.
export function qrCodeOf(text) {
  const symbol = symbolOf(text);
  if (!symbol)
    return { size: 0, path: '' };
  const runs = [];
  for (let y = 0; y < symbol.size; ++y) {
    for (let x = 0; x < symbol.size; ++x) {
      if (!symbol.getModule(x, y))
        continue;
      const start = x;
      while (x + 1 < symbol.size && symbol.getModule(x + 1, y))
        ++x;
      const width = x - start + 1;
      runs.push(`M${start + QuietZone},${y + QuietZone}h${width}v1h-${width}z`);
    }
  }
  return { size: symbol.size + 2 * QuietZone, path: runs.join('') };
}

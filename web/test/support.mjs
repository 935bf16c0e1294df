// support: what the browser tests share. The site served on 127.0.0.1, the
// system's Chromium, the canvas read back as palette colours, files of the
// program's folder, and the 8 x 8 font's glyphs from its source.
import {readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';
import {serve} from '../serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const W = 640, H = 480;

// The screen's 16 colours, 0xRRGGBB.
export const PALETTE = [
  0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
  0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff,
];

export const SITE = process.env.JEUVIE_SITE || join(here, '../../build/web');

// A served site (the built one unless told), a browser and a fresh page;
// close() ends all three. Options go to the browser's context;
// newPage(options) opens the page in a context of its own (a phone's
// viewport and touch screen, say). A browser in French unless told (the
// page follows the browser's language): the tests of the French page.
export const FRENCH = {locale: 'fr-FR'}, ENGLISH = {locale: 'en-US'};
export async function openSite(folder = SITE, options = {}) {
  const server = await serve(folder);
  const browser = await chromium.launch({
    executablePath: process.env.JEUVIE_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox'],
  });
  const context = await browser.newContext({viewport: {width: 1400, height: 1100}, ...FRENCH, ...options});
  const errors = [];
  const url = (path) => `http://127.0.0.1:${server.address().port}/${path}`;
  const newPage = async (options) => {
    const page = await (options ? await browser.newContext({...FRENCH, ...options}) : context).newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    return page;
  };
  return {
    url, newPage, errors, context, server,
    close: async () => { await browser.close(); server.close(); },
  };
}

// The canvas as one palette index a pixel ([y * 640 + x]); -1 for a colour
// outside the palette.
export async function screen(page) {
  const hex = await page.evaluate(() => {
    const data = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480).data;
    let out = '';
    for (let i = 0; i < data.length; i += 4)
      out += ((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]).toString(16).padStart(6, '0') + ',';
    return out;
  });
  return hex.split(',').slice(0, W * H).map((v) => PALETTE.indexOf(parseInt(v, 16)));
}

// The pixels of a picture that differ from what expected(x, y) says (a colour,
// or undefined for "anything") inside a rectangle, as "x,y: got g, want w".
export function differences(pixels, expected, x1 = 0, y1 = 0, x2 = W - 1, y2 = H - 1) {
  const wrong = [];
  for (let y = y1; y <= y2; y++)
    for (let x = x1; x <= x2; x++) {
      const want = expected(x, y);
      if (want !== undefined && pixels[y * W + x] !== want) wrong.push(`${x},${y}: got ${pixels[y * W + x]}, want ${want}`);
    }
  return wrong;
}

// A file of the program's folder as text, or null while it does not exist.
export async function programFile(page, name) {
  return page.evaluate((n) => {
    try {
      return new TextDecoder().decode(Module.jeuvieIO.readFile(n));
    } catch (e) {
      return null;
    }
  }, name);
}

// A phone: 390 x 844, touch, the mobile viewport.
export const PHONE = {viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true};

// Screen pixel (x, y) on the page, at the centre of its scaled square: the
// pixel the page maps that point back to.
export async function at(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  return {x: box.x + ((x + 0.5) * box.width) / W, y: box.y + ((y + 0.5) * box.height) / H};
}

// Waits until the program's folder holds this file, not empty.
export async function waitForFile(page, name, timeout = 30000) {
  await page.waitForFunction((n) => {
    try {
      return Module.jeuvieIO.readFile(n).length > 0;
    } catch (e) {
      return false;
    }
  }, name, {timeout});
}

export async function waitForText(page, selector, text, timeout = 30000) {
  await page.waitForFunction(
    ([s, t]) => document.querySelector(s).textContent.includes(t), [selector, text], {timeout});
}

// The 8 x 8 font's glyphs, read from its source: code -> 8 rows of 8 booleans.
export function font8x8() {
  const source = readFileSync(join(here, '../../src/platform/picture/font8x8.cpp'), 'utf8');
  const glyphs = new Map();
  const picture = /\{0x([0-9A-Fa-f]{2}),[^\n]*\n((?:\s*"[.#]{7}"\s*\n?){7})/g;
  for (const m of source.matchAll(picture)) {
    const rows = [...m[2].matchAll(/"([.#]{7})"/g)].map((r) => [...(r[1] + '.')].map((c) => c === '#'));
    rows.push(new Array(8).fill(false));
    glyphs.set(parseInt(m[1], 16), rows);
  }
  return glyphs;
}

// Is (x, y) a pixel that outtextxy(ox, oy, text) lights?
export function textPixel(glyphs, text, ox, oy, x, y) {
  const i = Math.floor((x - ox) / 8);
  if (y < oy || y >= oy + 8 || x < ox || i >= text.length) return false;
  const rows = glyphs.get(text.charCodeAt(i));
  return !!rows && rows[y - oy][(x - ox) % 8];
}

// --- the text screen: 80 x 25 cells of 8 x 16 pixels from y = 40, black above
// and below, light grey (7) on black; the cursor an underline on rows 13 and
// 14 of its cell, shown or not as the blink has it.
export const TEXT_TOP = 40, COLUMNS = 80, ROWS = 25;
const CURSOR_ROWS = [13, 14];

// The 8 x 16 font's glyphs, read from its source: 256 arrays of 16 row bytes.
export function font8x16() {
  const source = readFileSync(join(here, '../../src/platform/picture/font8x16.cpp'), 'utf8');
  const glyphs = [...source.matchAll(/\{((?:\s*0x[0-9A-Fa-f]{2},?){16})\s*\},\s*\/\/ 0x([0-9a-f]{2})/g)]
    .map((m) => [parseInt(m[2], 16), [...m[1].matchAll(/0x([0-9A-Fa-f]{2})/g)].map((b) => parseInt(b[1], 16))]);
  const font = new Array(256);
  for (const [code, rows] of glyphs) font[code] = rows;
  return font;
}

// What the text screen must show for these rows of text (code page 437 as
// char codes below 256): the colour of (x, y), or undefined on the cursor's
// rows of its cell, which blink.
export function textScreenPicture(font, rows, cursor) {
  return (x, y) => {
    if (y < TEXT_TOP || y >= TEXT_TOP + ROWS * 16) return 0;
    const row = Math.floor((y - TEXT_TOP) / 16), column = Math.floor(x / 8), line = (y - TEXT_TOP) % 16;
    if (cursor && cursor[0] === row && cursor[1] === column && CURSOR_ROWS.includes(line)) return undefined;
    const text = rows[row] || '';
    const code = column < text.length ? text.charCodeAt(column) : 0x20;
    return font[code][line] & (0x80 >> (x % 8)) ? 7 : 0;
  };
}

// The text the screen shows, read cell by cell: each cell must be exactly one
// glyph in light grey on black (its cursor rows may be lit); a cell that is
// not shows as '\ufffd'. Rows come without their trailing blanks.
export function readTextScreen(font, pixels) {
  const byBitmap = new Map();
  const order = [...Array(95).keys()].map((i) => i + 0x20).concat([...Array(256).keys()]);
  for (const code of order) {
    const key = font[code].join(',');
    if (!byBitmap.has(key)) byBitmap.set(key, code);
  }
  const rows = [];
  for (let row = 0; row < ROWS; row++) {
    let text = '';
    for (let column = 0; column < COLUMNS; column++) {
      const bits = [];
      let clean = true, cursorLit = true;
      for (let line = 0; line < 16; line++) {
        let byte = 0;
        for (let x = 0; x < 8; x++) {
          const colour = pixels[(TEXT_TOP + row * 16 + line) * W + column * 8 + x];
          if (colour === 7) byte |= 0x80 >> x;
          else if (colour !== 0) clean = false;
        }
        if (CURSOR_ROWS.includes(line) && byte !== 0xff) cursorLit = false;
        bits.push(byte);
      }
      let code = clean ? byBitmap.get(bits.join(',')) : undefined;
      if (code === undefined && clean && cursorLit) {
        // Under the cursor: any glyph whose other rows match.
        const other = (b, i) => CURSOR_ROWS.includes(i) || b === bits[i];
        code = order.find((c) => font[c].every(other));
      }
      text += code === undefined ? '\ufffd' : String.fromCharCode(code);
    }
    rows.push(text.replace(/ +$/, ''));
  }
  return rows;
}

// Waits until the screen's row shows exactly this text at its start, checked
// in the page on every frame against the font's pixels.
export async function waitForRow(page, font, row, text, timeout = 30000) {
  const glyphs = [...text].map((c) => font[c.charCodeAt(0)]);
  await page.waitForFunction(([top, glyphs]) => {
    const canvas = document.getElementById('canvas');
    if (!document.getElementById('ecran').classList.contains('graphique')) return false;
    const data = canvas.getContext('2d').getImageData(0, top, glyphs.length * 8, 16).data;
    for (let i = 0; i < glyphs.length; i++)
      for (let line = 0; line < 13; line++)
        for (let x = 0; x < 8; x++) {
          const lit = (glyphs[i][line] & (0x80 >> x)) !== 0;
          const p = 4 * (line * glyphs.length * 8 + i * 8 + x);
          if ((data[p] === 0xaa) !== lit || data[p + 1] !== data[p]) return false;
        }
    return true;
  }, [TEXT_TOP + row * 16, glyphs], {timeout, polling: 'raf'});
}

// The rows a text written from the top of a cleared screen leaves, as the
// PC's teletype output lays it out ('\n' a new line, a full row goes on to the
// next), and where the cursor ends.
export function teletype(text) {
  const rows = [''];
  for (const c of text) {
    if (c === '\n') rows.push('');
    else {
      if (rows[rows.length - 1].length === COLUMNS) rows.push('');
      rows[rows.length - 1] += c;
    }
  }
  let row = rows.length - 1, column = rows[row].length;
  if (column === COLUMNS) [row, column] = [row + 1, 0];
  return {rows, cursor: [row, column]};
}

// Reads the screen until test(rows) holds; fails with what the screen shows.
export async function waitForScreen(page, font, test, what, timeout = 30000) {
  const end = Date.now() + timeout;
  let rows = [];
  for (;;) {
    rows = readTextScreen(font, await screen(page));
    if (test(rows)) return rows;
    if (Date.now() > end) throw new Error(`the screen never showed ${what}:\n${rows.join('\n')}`);
    await page.waitForTimeout(100);
  }
}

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

// A served site, a browser and a fresh page; close() ends all three.
export async function openSite() {
  const server = await serve(process.env.JEUVIE_SITE || join(here, '../../build/web'));
  const browser = await chromium.launch({
    executablePath: process.env.JEUVIE_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox'],
  });
  const context = await browser.newContext({viewport: {width: 1400, height: 1100}});
  const errors = [];
  const url = (path) => `http://127.0.0.1:${server.address().port}/${path}`;
  const newPage = async () => {
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    return page;
  };
  return {
    url, newPage, errors,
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

export async function waitForText(page, selector, text, timeout = 10000) {
  await page.waitForFunction(
    ([s, t]) => document.querySelector(s).textContent.includes(t), [selector, text], {timeout});
}

// The 8 x 8 font's glyphs, read from its source: code -> 8 rows of 8 booleans.
export function font8x8() {
  const source = readFileSync(join(here, '../../src/platform/graphics/font8x8.cpp'), 'utf8');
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

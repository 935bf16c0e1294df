// The gallery's page in headless Chromium: the greeting goes with a key, a
// click sets a check box, typing in a text field shows the letters typed.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {differences, font8x8, openSite, screen, textPixel} from './support.mjs';

let site, page;
before(async () => {
  site = await openSite();
  page = await site.newPage();
  await page.goto(site.url('galerie.html'));
  await page.waitForFunction(() => document.getElementById('ecran').classList.contains('graphique'));
  await page.waitForTimeout(300);
  await page.keyboard.press('Enter');  // the greeting waits for any key
  await page.waitForTimeout(300);
});
after(async () => { await site.close(); });

// Screen pixel (x, y) on the page, at the centre of its scaled square.
async function at(x, y) {
  const box = await page.locator('#canvas').boundingBox();
  return {x: box.x + ((x + 0.5) * box.width) / 640, y: box.y + ((y + 0.5) * box.height) / 480};
}

async function click(x, y) {
  const p = await at(x, y);
  await page.mouse.move(p.x, p.y);
  await page.waitForTimeout(100);
  await page.mouse.down();
  await page.waitForTimeout(150);
  await page.mouse.up();
  await page.waitForTimeout(150);
}

// The pointer away from what a test reads.
async function pointerAway() {
  const p = await at(300, 470);
  await page.mouse.move(p.x, p.y);
  await page.waitForTimeout(200);
}

test('a click on the first check box draws its cross', async () => {
  const [x1, y1, x2, y2] = [24, 44, 34, 54];
  const box = (cross) => (x, y) => {
    if (x === x1 || x === x2 || y === y1 || y === y2) return 0;
    const onCross = x - x1 === y - y1 || x2 - x === y - y1;
    return cross && onCross ? 0 : 15;
  };
  await pointerAway();
  const before = await screen(page);
  assert.deepEqual(differences(before, box(false), x1, y1, x2, y2), [], 'cleared at first');
  await click(29, 49);
  await pointerAway();
  const after = await screen(page);
  assert.deepEqual(differences(after, box(true), x1, y1, x2, y2), [], 'set after the click');
});

test('typing in the letters field shows the letters, in black on white', async () => {
  const [x1, y1, x2, y2] = [96, 192, 96 + 8 * 12 + 10, 192 + 17];
  await click(150, 200);
  await page.keyboard.type('Abc');
  await page.keyboard.press('Enter');
  await pointerAway();
  const glyphs = font8x8();
  const field = (x, y) => {
    if (x === x1 || x === x2 || y === y1 || y === y2) return 0;
    return textPixel(glyphs, 'Abc', x1 + 5, y1 + 5, x, y) ? 0 : 15;
  };
  const pixels = await screen(page);
  const wrong = differences(pixels, field, x1, y1, x2, y2);
  assert.deepEqual(wrong.slice(0, 10), [], `${wrong.length} pixels differ`);
  assert.deepEqual(site.errors, []);
});

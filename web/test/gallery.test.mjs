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

async function click(x, y, button = 'left') {
  const p = await at(x, y);
  await page.mouse.move(p.x, p.y);
  await page.waitForTimeout(100);
  await page.mouse.down({button});
  await page.waitForTimeout(150);
  await page.mouse.up({button});
  await page.waitForTimeout(150);
}

// The pointer away from what a test reads.
async function pointerAway() {
  const p = await at(300, 470);
  await page.mouse.move(p.x, p.y);
  await page.waitForTimeout(200);
}

// The gallery's check boxes: 11 x 11 from these corners, the first cleared
// and the second set at the start. Only the left button flips one.
const CLICKS = [
  {what: 'a right click leaves the second box set', box: [24, 60], button: 'right', before: true, after: true},
  {what: 'a left click sets the first box', box: [24, 44], button: 'left', before: false, after: true},
  {what: 'a left click clears it again', box: [24, 44], button: 'left', before: true, after: false},
];

// A box's pixels: a black edge, white inside, the black cross when set.
const checkBox = ([x1, y1], set) => (x, y) => {
  const [x2, y2] = [x1 + 10, y1 + 10];
  if (x === x1 || x === x2 || y === y1 || y === y2) return 0;
  return set && (x - x1 === y - y1 || x2 - x === y - y1) ? 0 : 15;
};

for (const {what, box, button, before: set, after: setAfter} of CLICKS) {
  test(`check boxes: ${what}`, async () => {
    const [x1, y1] = box;
    await pointerAway();
    assert.deepEqual(differences(await screen(page), checkBox(box, set), x1, y1, x1 + 10, y1 + 10), [], 'before');
    await click(x1 + 5, y1 + 5, button);
    await pointerAway();
    assert.deepEqual(differences(await screen(page), checkBox(box, setAfter), x1, y1, x1 + 10, y1 + 10), [], 'after');
  });
}

// A box's state read from its pixels: true set, false cleared, null neither.
async function boxState(box) {
  const pixels = await screen(page);
  const [x1, y1] = box;
  for (const set of [true, false])
    if (differences(pixels, checkBox(box, set), x1, y1, x1 + 10, y1 + 10).length === 0) return set;
  return null;
}

test('a button let go outside the screen is let go: the next click flips the box', async () => {
  const box = [24, 44];
  const p = await at(box[0] + 5, box[1] + 5);
  await page.mouse.move(p.x, p.y);
  await page.waitForTimeout(100);
  await page.mouse.down();
  await page.waitForTimeout(150);
  const outside = await page.locator('#canvas').boundingBox();
  await page.mouse.move(outside.x + outside.width / 2, outside.y + outside.height + 40, {steps: 5});
  await page.waitForTimeout(150);
  await page.mouse.up();
  await page.waitForTimeout(150);
  await pointerAway();
  const state = await boxState(box);
  assert.notEqual(state, null, 'the box shows set or cleared');
  await click(box[0] + 5, box[1] + 5);
  await pointerAway();
  assert.equal(await boxState(box), !state);
});

// Edits of the letters field, one after the other: each starts with the
// cursor at 0 and ends with Enter; the field then shows its contents in
// black on white.
const EDITS = [
  {what: 'letters typed', keys: [...'Abc'], shows: 'Abc'},
  {
    what: 'Right, Left and Delete (extended keys) blank the third letter',
    keys: ['ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowLeft', 'Delete'],
    shows: 'Ab',
  },
];

test('edits in the letters field show what was typed, extended keys included', async () => {
  const [x1, y1, x2, y2] = [96, 192, 96 + 8 * 12 + 10, 192 + 17];
  const glyphs = font8x8();
  for (const {what, keys, shows} of EDITS) {
    await click(150, 200);
    for (const key of keys) await page.keyboard.press(key);
    await page.keyboard.press('Enter');
    await pointerAway();
    const field = (x, y) => {
      if (x === x1 || x === x2 || y === y1 || y === y2) return 0;
      return textPixel(glyphs, shows, x1 + 5, y1 + 5, x, y) ? 0 : 15;
    };
    const wrong = differences(await screen(page), field, x1, y1, x2, y2);
    assert.deepEqual(wrong.slice(0, 10), [], `${what}: ${wrong.length} pixels differ`);
  }
  assert.deepEqual(site.errors, []);
});

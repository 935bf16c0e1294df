// The gallery's page in headless Chromium: the greeting goes with a key, a
// click sets a check box, typing in a text field shows the letters typed; on
// a phone, the keys bar's Enter passes the greeting, a tap sets a box and a
// long press drags the window that the right button drags.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {PHONE, at, differences, font8x8, openSite, screen, textPixel} from './support.mjs';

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

async function click(x, y, button = 'left') {
  const p = await at(page, x, y);
  await page.mouse.move(p.x, p.y);
  await page.waitForTimeout(100);
  await page.mouse.down({button});
  await page.waitForTimeout(150);
  await page.mouse.up({button});
  await page.waitForTimeout(150);
}

// The pointer away from what a test reads.
async function pointerAway() {
  const p = await at(page, 300, 470);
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
  const p = await at(page, box[0] + 5, box[1] + 5);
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

// --- on a phone ------------------------------------------------------------------------

// A finger through the browser's touch input: down on screen pixel from,
// held there holdMs, slid to screen pixel to, lifted.
async function slide(phone, from, to, holdMs) {
  const cdp = await phone.context().newCDPSession(phone);
  const [p, q] = [await at(phone, ...from), await at(phone, ...to)];
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});
  await touch('touchStart', [p]);
  await phone.waitForTimeout(holdMs);
  for (let i = 1; i <= 8; i++) {
    await touch('touchMove', [{x: p.x + ((q.x - p.x) * i) / 8, y: p.y + ((q.y - p.y) * i) / 8}]);
    await phone.waitForTimeout(40);
  }
  await touch('touchEnd', []);
  await phone.waitForTimeout(300);
}

// The movable window, 180 x 70 from (352, 222) at the start: a frame 6
// pixels thick, blue (1) and black in a checker starting blue at its corner,
// that also closes its title bar (the rows 24 and 25 from the top); cyan (3)
// inside below the title bar. Read over its left part, away from the
// pointer, which the finger leaves at (440, 330) and which is drawn from
// there to the right and down.
const WINDOW = [352, 222];
const windowAt = ([x1, y1]) => (x, y) => {
  if (x >= 440 && y >= 330 && x < 460 && y < 355) return undefined;
  if (x < x1 || x > x1 + 80 || y < y1 || y > y1 + 60) return undefined;
  const [dx, dy] = [x - x1, y - y1];
  if (dx < 6 || dy < 6 || dy === 24 || dy === 25) return (dx + dy) % 2 === 0 ? 1 : 0;
  return dy > 25 ? 3 : undefined;  // the title's letters above
};

// Gestures on the title bar, one after the other: only the right button
// (the long press) drags the window.
const GESTURES = [
  {what: 'a finger that slides at once is the left button: the window stays', hold: 0, window: WINDOW},
  {what: 'a long press then a slide is the right button: the window follows', hold: 800, window: [392, 322]},
];

test('on a phone: Entrée on the keys bar passes the greeting, a tap sets a box, a long press drags the window', async () => {
  const phone = await site.newPage(PHONE);
  await phone.goto(site.url('galerie.html'));
  await phone.waitForFunction(() => document.getElementById('ecran').classList.contains('graphique'));
  await phone.waitForTimeout(300);
  const enter = phone.getByRole('button', {name: 'Entrée', exact: true});
  assert.ok(await enter.isVisible(), 'the keys bar shows on a touch screen');
  await enter.tap();
  await phone.waitForTimeout(300);

  // Tapped near its bottom right corner: the pointer, drawn from there to
  // the right and down, leaves the rest of the box to be read.
  const box = [24, 44], tap = [32, 52];
  const boxPixels = async (set) => differences(await screen(phone), (x, y) =>
    (x >= tap[0] && y >= tap[1] ? undefined : checkBox(box, set)(x, y)), box[0], box[1], box[0] + 10, box[1] + 10);
  assert.deepEqual(await boxPixels(false), [], 'cleared at the start');
  const p = await at(phone, ...tap);
  await phone.touchscreen.tap(p.x, p.y);
  await phone.waitForTimeout(300);
  assert.deepEqual(await boxPixels(true), [], 'the tap set the box');

  for (const {what, hold, window} of GESTURES) {
    await slide(phone, [400, 230], [440, 330], hold);
    const pixels = await screen(phone);
    const wrong = differences(pixels, windowAt(window), 336, 206, 628, 424);
    assert.deepEqual(wrong.slice(0, 10), [], `${what}: ${wrong.length} pixels differ`);
    if (window !== WINDOW) {
      const gone = differences(pixels, () => 0, WINDOW[0], WINDOW[1], window[0] - 1, WINDOW[1] + 60);
      assert.deepEqual(gone, [], `${what}: nothing left where it was`);
    }
  }
  assert.deepEqual(site.errors, []);
});

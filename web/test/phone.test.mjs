// The pages on a phone held upright (390 x 844, touch) in headless Chromium:
// the screen zoomed by a double tap (the game), « Zoom » or a pinch (the
// editor) to whole pixels at least twice the fitted size, touches still
// mapped to the pixel under the finger, a finger dragging the view (in the
// editor, a drag from a cell paints), F2 on the keys bar saving under a new
// name; sideways the picture takes the whole height, the keys bar beside it;
// upright a line suggests turning the phone, once.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {PHONE, W, H, at, font8x16, openSite, programFile, screen, waitForScreen} from './support.mjs';

const font = font8x16();
let site;
before(async () => { site = await openSite(); });
after(async () => { await site.close(); });

// The editor's grid: 12-pixel cells from (4, 24), 39 a row; a live cell's
// circle of radius 4 is white at the points on its axes: those left of and
// above its centre, where the pointer left on it (its tip at the centre)
// covers none.
const centre = (c) => [4 + 12 * (c % 39) + 6, 24 + 12 * Math.floor(c / 39) + 6];
async function liveCells(page, cells) {
  const pixels = await screen(page);
  return cells.filter((c) => {
    const [x, y] = centre(c);
    return [[-4, 0], [0, -4]].every(([dx, dy]) => pixels[(y + dy) * W + x + dx] === 15);
  });
}

// The picture's window and the canvas in CSS pixels, and the canvas's smoothing.
const view = (page) => page.evaluate(() => {
  const box = (el) => { const r = el.getBoundingClientRect(); return {x: r.x, y: r.y, width: r.width, height: r.height}; };
  const canvas = document.getElementById('canvas');
  return {vue: box(document.getElementById('vue')), canvas: box(canvas), rendering: getComputedStyle(canvas).imageRendering};
});

// The picture's pixel the page maps a client point to.
const pictureAt = (v, x, y) => [Math.floor(((x - v.canvas.x) * W) / v.canvas.width),
  Math.floor(((y - v.canvas.y) * H) / v.canvas.height)];

// Fingers through the browser's touch events: each step a list of points
// (the first touches down, the others move), then all lift.
async function touch(page, steps) {
  const cdp = await page.context().newCDPSession(page);
  for (let i = 0; i <= steps.length; i++) {
    const type = i === 0 ? 'touchStart' : i < steps.length ? 'touchMove' : 'touchEnd';
    const points = i < steps.length ? steps[i].map(([x, y], id) => ({x, y, id})) : [];
    await cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});
    await page.waitForTimeout(40);
  }
  await cdp.detach();
}
// One finger from a to b in n moves.
const slide = (a, b, n = 8) => [...Array(n + 1).keys()].map((i) => [[a[0] + ((b[0] - a[0]) * i) / n, a[1] + ((b[1] - a[1]) * i) / n]]);

async function openPage(path, options = PHONE) {
  const page = await site.newPage(options);
  await page.goto(site.url(path));
  await page.waitForFunction(() => document.getElementById('ecran').classList.contains('graphique'));
  await page.waitForTimeout(300);
  return page;
}

function assertZoomed(v, scale, what) {
  assert.deepEqual([v.canvas.width, v.canvas.height], [W * scale, H * scale], `${what}: ${scale} CSS px a pixel`);
  assert.equal(v.rendering, 'pixelated', `${what}: whole pixels, never smoothed`);
  assert.ok(v.vue.width <= 390 && v.vue.x >= 0, `${what}: the window stays on the phone's screen`);
}

test('the game: a double tap zooms to 2 CSS px a pixel around the finger, text lines of 32 px; again goes back', async () => {
  const page = await openPage('jeu.html');
  await waitForScreen(page, font, (rows) => rows.join('\n').includes('Votre choix :'), 'the menu');
  const fitted = await view(page);
  assert.ok(fitted.canvas.width < 391, `fitted at ${fitted.canvas.width} px`);
  const p = await at(page, 200, 300);
  const under = pictureAt(fitted, p.x, p.y);
  await page.touchscreen.tap(p.x, p.y);
  await page.waitForTimeout(100);
  await page.touchscreen.tap(p.x, p.y);
  await page.waitForTimeout(200);
  const zoomed = await view(page);
  assertZoomed(zoomed, 2, 'double tap');
  assert.ok((16 * zoomed.canvas.height) / H >= 12, 'a text line of 16 pixels at least 12 CSS px');
  assert.deepEqual([zoomed.vue.width, zoomed.vue.height], [fitted.vue.width, fitted.vue.height], 'the window keeps its size');
  assert.deepEqual(pictureAt(zoomed, p.x, p.y), under, 'the pixel under the finger stays under it');
  assert.equal(await page.getAttribute('#zoom', 'aria-pressed'), 'true');

  // A finger's drag pans the view by as much as it moved.
  await touch(page, slide([p.x, p.y], [p.x + 60, p.y + 40]));
  const panned = await view(page);
  assert.deepEqual([panned.canvas.x - zoomed.canvas.x, panned.canvas.y - zoomed.canvas.y], [60, 40]);

  await page.touchscreen.tap(p.x, p.y);
  await page.waitForTimeout(100);
  await page.touchscreen.tap(p.x, p.y);
  await page.waitForTimeout(200);
  assert.deepEqual((await view(page)).canvas, fitted.canvas, 'back to the fitted picture');
  assert.deepEqual(site.errors, []);
  await page.close();
});

test('the editor at zoom: cells of 24 CSS px, a tap sets the cell under the finger, a drag from the panel pans, a drag from a cell paints', async () => {
  const page = await openPage('editeur.html');
  // The pointer on the bottom right (the panel's corner), then « Zoom » around it.
  const corner = await at(page, 600, 440);
  await page.touchscreen.tap(corner.x, corner.y);
  await page.waitForTimeout(200);
  await page.tap('#zoom');
  await page.waitForTimeout(200);
  let v = await view(page);
  assertZoomed(v, 2, '« Zoom »');
  assert.equal((12 * v.canvas.width) / W, 24, 'a cell 24 CSS px');
  // The window at the picture's bottom right corner: the panel shows, not the grid's left.
  assert.equal(v.canvas.x + v.canvas.width, v.vue.x + v.vue.width);
  assert.equal(v.canvas.y + v.canvas.height, v.vue.y + v.vue.height);

  // From the panel (x 484 and right, off the grid) a drag to the right pans.
  const panel = await at(page, 560, 400);
  await touch(page, slide([panel.x, panel.y], [panel.x + 150, panel.y + 100]));
  const before = v;
  v = await view(page);
  assert.deepEqual([v.canvas.x - before.canvas.x, v.canvas.y - before.canvas.y], [150, 100], 'the view followed the finger');
  assert.deepEqual(await liveCells(page, [...Array(39 * 29).keys()]), [], 'the drag painted nothing');

  // A tap on a cell now in view sets that one cell.
  const cell = 25 * 39 + 33;  // row 25, column 33
  const c = await at(page, ...centre(cell));
  assert.ok(c.x > v.vue.x + 30 && c.x < v.vue.x + v.vue.width - 30 && c.y > v.vue.y + 30 && c.y < v.vue.y + v.vue.height - 30,
    `the cell is well inside the window (${c.x}, ${c.y})`);
  await page.touchscreen.tap(c.x, c.y);
  await page.waitForTimeout(300);
  assert.deepEqual(await liveCells(page, [...Array(39 * 29).keys()]), [cell]);

  // A drag that starts on a cell paints the row it crosses, and pans nothing.
  v = await view(page);
  const from = await at(page, ...centre(cell - 39)), to = await at(page, ...centre(cell - 39 + 3));
  await touch(page, slide([from.x, from.y], [to.x, to.y]));
  await page.waitForTimeout(300);
  assert.deepEqual((await view(page)).canvas, v.canvas, 'the view stayed');
  assert.deepEqual(await liveCells(page, [...Array(39 * 29).keys()]), [cell - 39, cell - 38, cell - 37, cell - 36, cell]);

  await page.tap('#zoom');
  await page.waitForTimeout(200);
  assert.ok((await view(page)).canvas.width < 391, 'the same button goes back');
  assert.equal(await page.getAttribute('#zoom', 'aria-pressed'), 'false');
  assert.deepEqual(site.errors, []);
  await page.close();
});

test('the editor: two fingers spreading zoom where they are, pinching go back; a double tap is two clicks', async () => {
  const page = await openPage('editeur.html');
  const fitted = await view(page);
  const m = await at(page, 240, 200);
  await touch(page, [...Array(7).keys()].map((i) => [[m.x - 20 - 10 * i, m.y], [m.x + 20 + 10 * i, m.y]]));
  await page.waitForTimeout(200);
  const zoomed = await view(page);
  assertZoomed(zoomed, 2, 'the pinch');
  const [x, y] = pictureAt(zoomed, m.x, m.y);
  assert.ok(Math.abs(x - 240) <= 1 && Math.abs(y - 200) <= 1, `the point between the fingers stays: ${x}, ${y}`);
  assert.deepEqual(await liveCells(page, [...Array(39 * 29).keys()]), [], 'the fingers set no cell');
  await touch(page, [...Array(7).keys()].map((i) => [[m.x - 80 + 10 * i, m.y], [m.x + 80 - 10 * i, m.y]]));
  await page.waitForTimeout(200);
  assert.deepEqual((await view(page)).canvas, fitted.canvas);

  // Not zoomed, two quick taps on a cell: on, then off again.
  const cell = 14 * 39 + 19, c = await at(page, ...centre(cell));
  await page.touchscreen.tap(c.x, c.y);
  await page.waitForTimeout(300);
  assert.deepEqual(await liveCells(page, [cell]), [cell]);
  await page.touchscreen.tap(c.x, c.y);
  await page.waitForTimeout(300);
  assert.deepEqual(await liveCells(page, [cell]), []);
  assert.deepEqual((await view(page)).canvas, fitted.canvas, 'no zoom');
  await page.close();
});

test('F2 « Enregistrer sous » on the editor\'s keys bar opens the save dialog: the pattern saved under a new name', async () => {
  const page = await openPage('editeur.html');
  const names = await page.$$eval('#touches button', (bs) => bs.map((b) => [b.textContent, b.getAttribute('aria-label'), b.title]));
  assert.ok(names.some(([t, n, title]) => t === 'F2' && n.includes('Enregistrer sous') && title === 'Enregistrer sous'), `${names}`);
  const cell = 14 * 39 + 19, c = await at(page, ...centre(cell));
  await page.touchscreen.tap(c.x, c.y);
  await page.waitForTimeout(300);
  await page.tap('#touches button[title="Enregistrer sous"]');
  await page.waitForTimeout(300);
  await page.keyboard.type('neuf.rle');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('liste').textContent.includes('neuf.rle'));
  assert.match(await programFile(page, 'neuf.rle'), /^x = 39, y = 29, rule = B345678\/S2:P39,29\n/);
  const game = await openPage('jeu.html');
  const keys = await game.$$eval('#touches button', (bs) => bs.map((b) => b.textContent));
  assert.ok(!keys.includes('F2'), 'the game, which has no F2, shows none');
  assert.ok(keys.includes('Zoom'));
  await page.close();
  await game.close();
});

test('upright, a line suggests turning the phone once; sideways the picture takes the whole height, the keys bar beside it', async () => {
  const context = await site.newPage(PHONE).then((p) => p.context());
  const page = await context.newPage();
  await page.goto(site.url('jeu.html'));
  const line = page.locator('#tourner');
  assert.ok(await line.isVisible(), 'suggested at the first visit');
  assert.match(await line.textContent(), /^Tournez le téléphone/);
  await line.tap();
  assert.equal(await line.isVisible(), false, 'a tap takes it away');
  await page.reload();
  await page.waitForTimeout(300);
  assert.equal(await line.isVisible(), false, 'said once');

  const fresh = await openPage('jeu.html', {...PHONE, viewport: {width: 844, height: 390}});
  assert.equal(await fresh.locator('#tourner').isVisible(), false, 'not suggested sideways');
  const v = await view(fresh);
  assert.deepEqual([v.canvas.y, v.canvas.height], [0, 390], 'the whole height');
  const bar = await fresh.locator('#touches').boundingBox();
  assert.ok(bar.x >= v.canvas.x + v.canvas.width, `the keys bar beside it (at ${bar.x})`);
  assert.ok(bar.y + bar.height <= 390, 'the keys bar on the screen');

  // Full screen, the same: the hint and the keys bar beside the picture.
  await fresh.tap('#plein-ecran');
  await fresh.waitForFunction(() => document.fullscreenElement === document.getElementById('ecran'));
  await fresh.waitForTimeout(200);
  const full = await view(fresh), fullBar = await fresh.locator('#touches').boundingBox();
  assert.equal(full.canvas.height, 390, 'full screen: the whole height');
  assert.ok(fullBar.x >= full.canvas.x + full.canvas.width && fullBar.x + fullBar.width <= 844 &&
            fullBar.y >= 0 && fullBar.y + fullBar.height <= 390, `full screen: the keys bar beside it, whole (${JSON.stringify(fullBar)})`);
  await fresh.close();
  await context.close();
});

// The game's page on screens of every size in headless Chromium: the whole
// picture inside the window on a phone, upright, sideways and full screen,
// a whole factor where one fits; and the game played with a phone's keyboard,
// whose keys come through the page's text input.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {PHONE, W, H, at, font8x16, openSite, waitForScreen} from './support.mjs';

const font = font8x16();
const shows = (text) => (rows) => rows.join('\n').includes(text);
let site;
before(async () => { site = await openSite(); });
after(async () => { await site.close(); });

async function openGame(options, settings = '') {
  const page = await site.newPage(options);
  await page.goto(site.url('jeu.html?' + settings));
  await waitForScreen(page, font, shows('Votre choix :'), 'the menu');
  return page;
}

// Where the picture is, its CSS scale and smoothing, and the window's size.
const placed = (page) => page.evaluate(() => {
  const canvas = document.getElementById('canvas'), box = canvas.getBoundingClientRect();
  return {
    left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width, height: box.height,
    rendering: getComputedStyle(canvas).imageRendering, innerWidth, innerHeight,
  };
});

function assertInside(box, width, height, what) {
  assert.deepEqual([box.innerWidth, box.innerHeight], [width, height], `${what}: the page is not zoomed out`);
  assert.ok(box.left >= 0 && box.top >= 0, `${what}: at ${box.left}, ${box.top}`);
  assert.ok(box.right <= width && box.bottom <= height, `${what}: ends at ${box.right}, ${box.bottom}`);
  assert.ok(Math.abs(box.width / box.height - W / H) < 0.01, `${what}: ${box.width} x ${box.height} is not 4:3`);
}

// Each size, the page loaded at it or turned to it. smallest: the share of
// the window's width (upright) or height (sideways) the picture takes at
// least; scale: the whole factor expected.
const SIZES = [
  {what: 'a phone upright', options: PHONE, size: [390, 844], smallest: {width: 0.9}},
  {what: 'a phone turned sideways', options: PHONE, size: [390, 844], turn: [844, 390], smallest: {height: 0.6}},
  {what: 'a desktop at 1920 x 1080', options: {viewport: {width: 1920, height: 1080}}, size: [1920, 1080], scale: 2},
  {what: 'a desktop at 1280 x 800', options: {viewport: {width: 1280, height: 800}}, size: [1280, 800], scale: 1},
];

for (const {what, options, size, turn, smallest, scale} of SIZES) {
  test(`the whole picture fits the window: ${what}`, async () => {
    const page = await openGame(options);
    let [width, height] = size;
    if (turn) {
      [width, height] = turn;
      await page.setViewportSize({width, height});
      await page.waitForTimeout(200);
    }
    const box = await placed(page);
    assertInside(box, width, height, what);
    if (smallest?.width) assert.ok(box.width >= smallest.width * width, `${box.width} px wide`);
    if (smallest?.height) assert.ok(box.height >= smallest.height * height, `${box.height} px high`);
    if (scale) {
      assert.deepEqual([box.width, box.height], [W * scale, H * scale]);
      assert.equal(box.rendering, 'pixelated', 'a whole factor is never smoothed');
    }
    await page.close();
  });
}

test('full screen on a phone, upright and sideways: the whole picture inside, nothing off the edge', async () => {
  const page = await openGame(PHONE);
  await page.tap('#plein-ecran');
  await page.waitForFunction(() => document.fullscreenElement === document.getElementById('ecran'));
  await page.waitForTimeout(200);
  const upright = await placed(page);
  assertInside(upright, 390, 844, 'upright');
  assert.equal(upright.width, 390, 'as wide as the screen');
  await page.setViewportSize({width: 844, height: 390});
  await page.waitForTimeout(200);
  assertInside(await placed(page), 844, 390, 'sideways');
  assert.ok(await page.locator('#touches').isVisible(), 'the keys bar stays in full screen');
});

test('the keys bar shows on a touch screen only', async () => {
  const desktop = await openGame({viewport: {width: 1280, height: 800}});
  assert.equal(await desktop.locator('#touches').isVisible(), false);
  const phone = await openGame(PHONE);
  assert.equal(await phone.locator('#touches').isVisible(), true);
  const names = await phone.$$eval('#touches button', (bs) => bs.map((b) => b.getAttribute('aria-label') || b.textContent));
  for (const name of ['Clavier', 'Entrée', 'Échap', 'Flèche gauche', 'Flèche haut', 'Flèche bas', 'Flèche droite',
    'Suppr', 'F11', 'F12', 'Pause', 'Ctrl+D'])
    assert.ok(names.includes(name), `${name} in ${names}`);
});

// The game's dialogue typed on a phone's keyboard: a tap on the screen
// brings it (the text input takes the focus); its characters arrive as
// inserted text, as an Android keyboard sends them (key code 229), Backspace
// and Enter as keys.
const TYPED = [
  {what: '0 and Enter start a game', steps: [['insert', '0'], ['press', 'Enter']], shows: 'Voulez-vous le faire (o/n) :'},
  {what: 'a 7 taken back with Backspace, then 2 and Enter: About', steps: [
    ['insert', '7'], ['press', 'Backspace'], ['insert', '2'], ['press', 'Enter']], shows: 'A PROPOS DU JEU DE LA VIE'},
];

for (const {what, steps, shows: text} of TYPED) {
  test(`the phone's keyboard: ${what}`, async () => {
    const page = await openGame(PHONE, 'JEUVIE_DELAY_SCALE=0&JEUVIE_CLOCK=47');
    const p = await at(page, 320, 240);
    await page.touchscreen.tap(p.x, p.y);
    await page.waitForFunction(() => document.activeElement.id === 'saisie');
    for (const [how, keys] of steps) {
      if (how === 'insert') await page.keyboard.insertText(keys);
      else await page.keyboard.press(keys);
      await page.waitForTimeout(100);
    }
    await waitForScreen(page, font, shows(text), text);
    assert.equal(await page.inputValue('#saisie'), '', 'nothing left in the input');
    assert.deepEqual(site.errors, []);
  });
}

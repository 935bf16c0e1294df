// The editor's page in headless Chromium: a pattern drawn and saved there
// loads in the game's page with choice 1; "Lien" puts the start pattern in
// the address and copies it; a #motif= address opens its pattern; a bad one
// is refused without harm; Shift+Tab takes the save dialog's frame back to
// « Annuler », and a name in .rle saves RLE; the browser's paste and
// « Coller » bring a pattern in, Ctrl+C copies the start out.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {
  at, differences, font8x16, font8x8, openSite, PHONE, programFile, screen, textPixel, waitForFile,
  waitForScreen, waitForText,
} from './support.mjs';

const glyphs = font8x8(), font = font8x16();
const shows = (text) => (rows) => rows.join('\n').includes(text);
let site;
before(async () => { site = await openSite(); });
after(async () => { await site.close(); });

// The editor's grid: 12-pixel cells from (4, 24), a live cell a white circle
// of radius 4 at the cell's centre, an empty one none.
const centre = (c) => [4 + 12 * (c % 39) + 6, 24 + 12 * Math.floor(c / 39) + 6];

// The four points of each cell's circle that lie on its axes: white for the
// live cells, black for the others.
function gridPicture(live) {
  const points = new Map();
  for (let c = 0; c < 39 * 29; c++) {
    const [x, y] = centre(c);
    const colour = live.includes(c) ? 15 : 0;
    for (const [dx, dy] of [[4, 0], [-4, 0], [0, 4], [0, -4]]) points.set(`${x + dx},${y + dy}`, colour);
  }
  return (x, y) => points.get(`${x},${y}`);
}

async function expectGrid(page, live) {
  const wrong = differences(await screen(page), gridPicture(live), 4, 24, 472, 372);
  assert.deepEqual(wrong.slice(0, 10), [], `${wrong.length} pixels differ`);
}

async function click(page, x, y) {
  const p = await at(page, x, y);
  await page.mouse.move(p.x, p.y);
  await page.waitForTimeout(100);
  await page.mouse.down();
  await page.waitForTimeout(100);
  await page.mouse.up();
  await page.waitForTimeout(100);
}

// The pointer over the empty bottom of the screen, away from the grid.
async function pointerAway(page) {
  const p = await at(page, 600, 440);
  await page.mouse.move(p.x, p.y);
  await page.waitForTimeout(200);
}

async function openEditor(address = 'editeur.html') {
  const page = await site.newPage();
  await page.goto(site.url(address));
  await page.waitForFunction(() => document.getElementById('ecran').classList.contains('graphique'));
  await page.waitForTimeout(300);
  await pointerAway(page);
  return page;
}

const startRle = (page) => page.evaluate(() => Module.jeuvieIO.exportedText('jeuvie_editeur_lien'));

async function traceLines(page, name) {
  const text = await programFile(page, name);
  return text === null ? [] : text.split('\n').filter((l) => l !== '');
}

test('a pattern drawn and saved in the editor loads in the game\'s page with choice 1', async () => {
  const page = await openEditor();
  const cross = [526, 564, 565, 566, 604];
  for (const c of cross) await click(page, ...centre(c));
  await pointerAway(page);
  await expectGrid(page, cross);

  await page.keyboard.press('Control+S');  // no name yet: the save dialog asks
  await page.waitForTimeout(300);
  await page.keyboard.type('dessin.txt');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('liste').textContent.includes('dessin.txt'));
  assert.equal(await programFile(page, 'dessin.txt'), cross.join(' ') + ' ');

  await page.goto(site.url('jeu.html?JEUVIE_DELAY_SCALE=0&JEUVIE_TRACE=trace-editeur.txt'));
  await waitForText(page, '#liste', 'dessin.txt');
  await waitForScreen(page, font, shows('Votre choix :'), 'the menu');
  await page.keyboard.type('1');
  await page.keyboard.press('Enter');
  await waitForScreen(page, font, shows('Donnez le nom du fichier a charger :'), 'the name asked');
  await page.keyboard.type('dessin.txt');
  await page.keyboard.press('Enter');
  await waitForFile(page, 'trace-editeur.txt');
  const lines = await traceLines(page, 'trace-editeur.txt');
  assert.equal(lines[0], cross.join(' ') + ' ', 'the game starts from the pattern drawn');
  assert.deepEqual(site.errors, []);
});

// A glider: its 3 x 3 box centred, top-left at column 18, row 13.
const GLIDER = 'x = 3, y = 3\nbo$2bo$3o!\n';
const GLIDER_CELLS = [13 * 39 + 19, 14 * 39 + 20, 15 * 39 + 18, 15 * 39 + 19, 15 * 39 + 20];

test('a #motif= address opens its pattern; Lien puts the start in the address and copies it', async () => {
  const page = await openEditor('editeur.html#motif=' + encodeURIComponent(GLIDER));
  await expectGrid(page, GLIDER_CELLS);
  assert.equal(await programFile(page, 'lien.rle'), GLIDER, 'the link\'s pattern is a file of the folder');
  await waitForText(page, '#etat-lien', 'lien.rle');

  await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], {origin: site.url('')});
  await click(page, ...centre(0));  // one more cell, top left
  await pointerAway(page);
  await page.click('#lien');
  await waitForText(page, '#etat-lien', 'Lien copié');
  const rle = await startRle(page);
  assert.match(rle, /^x = 39, y = 29/);
  const address = page.url();
  assert.equal(address, site.url('editeur.html#motif=' + encodeURIComponent(rle)));
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), address);

  // The address opens the same start, where it was drawn.
  const again = await openEditor(address.slice(site.url('').length));
  await expectGrid(again, [0, ...GLIDER_CELLS]);
  assert.equal(await startRle(again), rle);
  assert.equal(await programFile(again, 'lien-2.rle'), rle, 'lien.rle kept, the new link beside it');
  assert.deepEqual(site.errors, []);
});

test('Recommencer starts the editor again on the address\'s pattern, and Lien works again', async () => {
  const page = await openEditor('editeur.html#motif=' + encodeURIComponent(GLIDER));
  await expectGrid(page, GLIDER_CELLS);
  await page.keyboard.press('Escape');  // the editor asks whether to quit: Enter says yes
  await page.waitForTimeout(300);
  await page.keyboard.press('Enter');
  await waitForText(page, '#etat', 'Le programme est terminé (code 0)');
  await page.click('#lien');
  await waitForText(page, '#etat-lien', 'Le programme est terminé : pas de lien.');

  await page.click('#recommencer');
  await page.waitForFunction(() => Module.calledRun && document.getElementById('etat').textContent === 'Le programme tourne.');
  await page.waitForTimeout(300);
  await pointerAway(page);
  await expectGrid(page, GLIDER_CELLS);
  await page.click('#lien');
  await page.waitForFunction(() => !document.getElementById('etat-lien').textContent.includes('terminé'));
  assert.equal(page.url(), site.url('editeur.html#motif=' + encodeURIComponent(await startRle(page))));
  assert.deepEqual(site.errors, []);
});

test('where the browser does not let the page copy, Lien says so and leaves the link in the address', async () => {
  const page = await site.newPage();
  await page.addInitScript(() => Object.defineProperty(navigator, 'clipboard', {value: undefined}));
  await page.goto(site.url('editeur.html#motif=' + encodeURIComponent(GLIDER)));
  await page.waitForFunction(() => document.getElementById('ecran').classList.contains('graphique'));
  await page.click('#lien');
  await waitForText(page, '#etat-lien', 'ne permet pas de le copier');
  assert.equal(page.url(), site.url('editeur.html#motif=' + encodeURIComponent(await startRle(page))));
});

// The clipboard. The browser's paste event (Ctrl+V) brings its text to the
// editor whole, which places the pattern at the cursor: centred, the cursor
// unmoved; Ctrl+C puts the start's RLE on the clipboard; on a phone the keys
// bar's « Coller » reads the clipboard, as the browser allows.
const pasteEvent = (page, text) => page.evaluate((t) => {
  const data = new DataTransfer();
  data.setData('text/plain', t);
  const event = new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true});
  document.getElementById('canvas').dispatchEvent(event);
  return event.defaultPrevented;
}, text);

test('a paste event places its pattern at the cursor, and Ctrl+C copies the start as RLE', async () => {
  const page = await openEditor();
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], {origin: site.url('')});
  await page.focus('#canvas');
  assert.equal(await pasteEvent(page, GLIDER), true, 'the page takes the paste for the program');
  await page.waitForTimeout(300);
  await expectGrid(page, GLIDER_CELLS);

  await page.keyboard.press('Control+C');
  await page.waitForFunction((want) => navigator.clipboard.readText().then((t) => t === want),
                             await startRle(page));
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
               'x = 39, y = 29, rule = B345678/S2:P39,29\n13$19bo$20bo$18b3o!\n');

  // The clipboard's own text, by Ctrl+V, after Delete cleared the grid: a
  // plaintext row, centred.
  await page.keyboard.press('Delete');
  await page.evaluate(() => navigator.clipboard.writeText('!\nOOO\n'));
  await page.keyboard.press('Control+V');
  await page.waitForTimeout(300);
  await expectGrid(page, [564, 565, 566]);
  assert.deepEqual(site.errors, []);
});

// Without the clipboard's API the copy goes through the browser's copy
// command, whose copy event carries the text: another page reads it back.
test('without the clipboard\'s API Ctrl+C still copies, through the copy command', async () => {
  const page = await site.newPage();
  await page.addInitScript(() => Object.defineProperty(navigator, 'clipboard', {value: undefined}));
  await page.goto(site.url('editeur.html#motif=' + encodeURIComponent(GLIDER)));
  await page.waitForFunction(() => document.getElementById('ecran').classList.contains('graphique'));
  await page.waitForTimeout(300);
  const reader = await site.newPage();
  await reader.context().grantPermissions(['clipboard-read', 'clipboard-write'], {origin: site.url('')});
  await reader.goto(site.url('index.html'));
  await reader.evaluate(() => navigator.clipboard.writeText('avant'));
  await page.bringToFront();
  await page.focus('#canvas');
  await page.keyboard.press('Control+C');
  await page.waitForTimeout(300);
  await reader.bringToFront();
  assert.equal(await reader.evaluate(() => navigator.clipboard.readText()),
               'x = 39, y = 29, rule = B345678/S2:P39,29\n13$19bo$20bo$18b3o!\n');
  assert.doesNotMatch(await page.textContent('#etat'), /ne laisse pas/);
});

test('on a phone « Coller » pastes the clipboard\'s pattern, and shows only on the editor\'s page', async () => {
  const page = await site.newPage(PHONE);
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], {origin: site.url('')});
  await page.goto(site.url('editeur.html'));
  await page.waitForFunction(() => document.getElementById('ecran').classList.contains('graphique'));
  await page.waitForFunction(() => !document.getElementById('coller').hidden);
  const away = await at(page, 600, 440);  // the pointer off the grid: a tap on bare screen
  await page.touchscreen.tap(away.x, away.y);
  await page.evaluate((t) => navigator.clipboard.writeText(t), GLIDER);
  await page.tap('#coller');
  await page.waitForTimeout(300);
  await expectGrid(page, GLIDER_CELLS);

  const game = await site.newPage(PHONE);
  await game.goto(site.url('jeu.html'));
  await game.waitForFunction(() => window.Module && Module.calledRun);
  await game.waitForTimeout(300);
  assert.equal(await game.locator('#coller').isVisible(), false, 'the game takes no pastes');
  assert.deepEqual(site.errors, []);
});

// Bad links. Those the page refuses write nothing and start an empty grid;
// the one that passes the page's bounds reaches the RLE reader alone, which
// refuses it with the editor's message.
const BAD = [
  {what: 'too long an address', hash: 'x%20%3D%201' + 'b'.repeat(9000), why: 'adresse trop longue'},
  {what: 'a broken encoding', hash: 'x%20%3D%201%E0%A4%A', why: 'adresse mal encodée'},
  {what: 'a text that is no RLE (the game\'s list of indices)', hash: '565%20566%20567', why: 'pas de motif RLE (x = …)'},
  {what: 'a control character', hash: 'x%20%3D%201%00', why: 'caractère inattendu'},
  {what: 'a pattern longer than the board allows', hash: encodeURIComponent('x = 1, y = 1\n' + 'b'.repeat(4100)),
   why: 'motif trop long'},
  {what: 'markup in an RLE the reader refuses',
   hash: encodeURIComponent('x = 3, y = 3\n<img src=x onerror="window.pris=1">!'), reader: true},
];

const folder = (page) => page.evaluate(() => Module.jeuvieIO.listFiles());

for (const {what, hash, why} of BAD) {
  test(`a bad #motif= is refused without harm: ${what}`, async () => {
    const before = site.errors.length;
    const kept = await folder(await openEditor());
    const page = await openEditor('editeur.html#motif=' + hash);
    if (why) {
      await waitForText(page, '#etat-lien', `Lien refusé (${why})`);
      assert.deepEqual(await folder(page), kept, 'nothing written');
    } else {
      // The reader's reason, black on the editor's dialog in two lines from
      // (130, 196), 12 pixels apart; OK puts it away.
      const lines = ['Donn\x82e non valide, ligne 2, colonne 1 :', 'caract\x8are inconnu \xae < \xaf'];
      const shown = await screen(page);
      lines.forEach((text, i) => {
        const y0 = 196 + 12 * i;
        const lit = (x, y) => textPixel(glyphs, text, 130, y0, x, y);
        const wrong = differences(shown, (x, y) => (lit(x, y) ? 0 : undefined),
                                  130, y0, 130 + 8 * text.length - 1, y0 + 7);
        assert.deepEqual(wrong.slice(0, 10), [], `line ${i + 1}: ${wrong.length} pixels differ`);
      });
      await page.keyboard.press('Enter');
      await page.waitForTimeout(300);
    }
    await expectGrid(page, []);
    assert.equal(await startRle(page), 'x = 39, y = 29, rule = B345678/S2:P39,29\n!\n');
    assert.equal(await page.evaluate(() => window.pris), undefined, 'nothing of the link was run');
    assert.equal(await page.evaluate(() => document.querySelectorAll('img').length), 0);
    assert.deepEqual(site.errors.slice(before), []);
  });
}

test('the index and the game\'s page link the editor\'s page', async () => {
  const page = await site.newPage();
  for (const from of ['index.html', 'jeu.html']) {
    await page.goto(site.url(from));
    await Promise.all([page.waitForURL(/editeur\.html/), page.click('#lien-editeur')]);
  }
});

// Shift and an arrow moves the whole pattern one cell, r turns it a quarter
// clockwise about its box's centre; the population's curve stands under the
// status lines, the generation shown marked under it in yellow from x = 8.
test('Shift and the arrows move the pattern, r turns it, and the curve marks the generation shown', async () => {
  const page = await openEditor('editeur.html#motif=' + encodeURIComponent(GLIDER));
  await expectGrid(page, GLIDER_CELLS);
  await page.keyboard.press('Shift+ArrowRight');
  await page.keyboard.press('Shift+ArrowUp');
  await page.waitForTimeout(300);
  const moved = GLIDER_CELLS.map((c) => c + 1 - 39);
  await expectGrid(page, moved);
  await page.keyboard.press('r');
  await page.waitForTimeout(300);
  const cell = (r, c) => r * 39 + c;
  await expectGrid(page, [cell(12, 19), cell(13, 19), cell(13, 21), cell(14, 19), cell(14, 20)]);
  let shown = await screen(page);
  const px = (x, y) => shown[y * 640 + x];
  assert.equal(px(8, 457), 14, 'generation 0 marked');
  assert.equal(px(8, 453), 14, 'its bar yellow');
  assert.equal(px(300, 454), 8, 'the base line');
  await page.keyboard.press(' ');
  await page.waitForTimeout(300);
  shown = await screen(page);
  assert.equal(px(8, 457), 0, 'generation 1 marked further right');
  assert.equal(px(8, 453), 10, 'generation 0\'s bar light green');
  assert.deepEqual(site.errors, []);
});

// « Annuler » of the save dialog spans (263, 270) to (334, 285); the yellow
// frame of the keys stands 2 and 3 pixels outside it.
function cancelFramed(pixels) {
  const wrong = [];
  for (const m of [2, 3]) {
    for (let x = 263 - m; x <= 334 + m; x++)
      for (const y of [270 - m, 285 + m]) if (pixels[y * 640 + x] !== 14) wrong.push(`${x},${y}`);
  }
  return wrong;
}

test('Shift+Tab takes the save dialog\'s frame to « Annuler »; a name in .rle saves RLE', async () => {
  const page = await openEditor();
  await page.keyboard.press('x');  // the centre cell
  await page.keyboard.press('F2');
  await page.waitForTimeout(300);
  await page.keyboard.type('croix.rle');
  await page.keyboard.press('Shift+Tab');
  await page.waitForTimeout(300);
  assert.deepEqual(cancelFramed(await screen(page)).slice(0, 10), []);
  await page.keyboard.press('Enter');  // « Annuler »: nothing saved
  await page.waitForTimeout(300);
  assert.equal(await programFile(page, 'croix.rle'), null);
  await page.keyboard.press('F2');
  await page.waitForTimeout(300);
  await page.keyboard.type('croix.rle');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('liste').textContent.includes('croix.rle'));
  assert.match(await programFile(page, 'croix.rle'), /^x = 39, y = 29, rule = B345678\/S2:P39,29\n/);
  assert.deepEqual(site.errors, []);
});

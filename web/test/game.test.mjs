// The game's page in headless Chromium: the menu, About, a known game drawn
// where the window draws it, the end of the program, pattern files kept
// across a reload, opened from the disk and downloaded, F12's picture.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {PALETTE, differences, openSite, programFile, screen, waitForText} from './support.mjs';

const MENU =
  '\n\nBienvenue dans le jeu de la vie ! \n\n Que voulez-vous faire ? \n0 - Lancer le jeu' +
  '\n1 - Charger\n2 - A Propos \n9 - Quitter\n\nVotre choix : ';
const PROMPT = 'Votre choix : ';

let site;
before(async () => { site = await openSite(); });
after(async () => { await site.close(); });

async function openGame(settings) {
  const page = await site.newPage();
  await page.goto(site.url('jeu.html?' + settings));
  await waitForText(page, '#texte', PROMPT);
  return page;
}

async function answer(page, line) {
  await page.keyboard.type(line);
  await page.keyboard.press('Enter');
}

const consoleText = (page) => page.textContent('#texte');
const count = (text, part) => text.split(part).length - 1;

async function waitForPrompts(page, n, timeout = 15000) {
  await page.waitForFunction(
    ([p, k]) => document.getElementById('texte').textContent.split(p).length - 1 >= k,
    [PROMPT, n], {timeout});
}

async function traceLines(page, name) {
  const text = await programFile(page, name);
  return text === null ? [] : text.split('\n').filter((l) => l !== '');
}

// The grid and its marks as the game draws them: white grid lines, a white
// circle of radius 5 in each live cell's square, black everywhere else.
function gridPicture(live) {
  const alive = new Set(live);
  return (x, y) => {
    const onVertical = (x - 8) % 16 === 0 && x >= 8 && x <= 632 && y >= 7 && y <= 471;
    const onHorizontal = (y - 7) % 16 === 0 && y >= 7 && y <= 471 && x >= 9 && x <= 631;
    if (onVertical || onHorizontal) return 15;
    if (x < 8 || x > 632 || y < 7 || y > 471) return 0;
    const c = Math.floor((x - 8) / 16), r = Math.floor((y - 7) / 16);
    const dx = x - (16 + 16 * c), dy = y - (15 + 16 * r);
    if (!alive.has(r * 39 + c)) return 0;
    if ((Math.abs(dx) === 5 && dy === 0) || (Math.abs(dy) === 5 && dx === 0)) return 15;
    if (Math.abs(dx) > 5 || Math.abs(dy) > 5 || (Math.abs(dx) <= 2 && Math.abs(dy) <= 2)) return 0;
    return undefined;  // the rest of the outline's arcs
  };
}

test('the page shows the menu, and the About screen until Enter', async () => {
  const page = await openGame('');
  assert.equal(await consoleText(page), MENU);
  await answer(page, '2');
  await waitForText(page, '#texte', 'Appuyez sur Entree pour revenir au menu...');
  assert.match(await consoleText(page), /A PROPOS DU JEU DE LA VIE[^]*donne naissance a {5}une cellule\./);
  assert.equal(count(await consoleText(page), PROMPT), 1, 'About waits for Enter');
  await page.keyboard.press('Enter');
  await waitForPrompts(page, 2);
  assert.ok((await consoleText(page)).endsWith(MENU));
});

test('a known game is drawn where the window draws it; Pause holds it; F12 downloads it', async () => {
  const page = await openGame('JEUVIE_DELAY_SCALE=0.2&JEUVIE_CLOCK=5&JEUVIE_TRACE=trace.txt');
  await answer(page, '0');
  await page.waitForFunction(() => {
    try {
      return new TextDecoder().decode(Module.jeuvieIO.readFile('trace.txt')).split('\n').length > 3;
    } catch (e) {
      return false;
    }
  }, null, {timeout: 10000});
  await page.keyboard.press('Pause');
  await page.waitForTimeout(300);
  const held = await traceLines(page, 'trace.txt');
  const pixels = await screen(page);
  await page.waitForTimeout(1000);
  assert.deepEqual(await traceLines(page, 'trace.txt'), held, 'Pause holds the game');

  const live = held[held.length - 1].trim().split(' ').map(Number);
  assert.ok(live.length > 0);
  const wrong = differences(pixels, gridPicture(live));
  assert.deepEqual(wrong.slice(0, 10), [], `${wrong.length} pixels differ`);

  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('F12')]);
  assert.match(download.suggestedFilename(), /^jeuvie-\d{8}-\d{6}\.png$/);
  const png = await (await download.createReadStream()).toArray();
  const shot = await page.evaluate(async (bytes) => {
    const image = await createImageBitmap(new Blob([new Uint8Array(bytes)], {type: 'image/png'}));
    const c = new OffscreenCanvas(image.width, image.height).getContext('2d');
    c.drawImage(image, 0, 0);
    return [image.width, image.height, Array.from(c.getImageData(0, 0, image.width, image.height).data)];
  }, [...Buffer.concat(png)]);
  assert.deepEqual(shot.slice(0, 2), [640, 480]);
  const shotDiff = [];
  for (let i = 0; i < pixels.length; i++) {
    const rgb = (shot[2][4 * i] << 16) | (shot[2][4 * i + 1] << 8) | shot[2][4 * i + 2];
    if (rgb !== PALETTE[pixels[i]]) shotDiff.push(i);
  }
  assert.deepEqual(shotDiff.slice(0, 10), [], 'the PNG is the screen');

  await page.keyboard.press('Pause');
  await waitForPrompts(page, 2);
  const lines = await traceLines(page, 'trace.txt');
  assert.ok(lines.length > held.length && lines.length <= 21, `${lines.length} pictures`);
  assert.ok(lines[0].split(' ').includes('565'), 'the random start holds the centre');
});

test('9 ends the program and the page says so', async () => {
  const page = await openGame('');
  await answer(page, '9');
  await waitForText(page, '#etat', 'Le programme est terminé (code 0)');
  assert.deepEqual(site.errors, []);
});

test('a saved pattern stays after a reload, is listed, downloads and loads with 1', async () => {
  const page = await openGame('JEUVIE_DELAY_SCALE=0&JEUVIE_CLOCK=47');
  await answer(page, '0');
  await waitForText(page, '#texte', 'Voulez-vous le faire (o/n) : ');
  await answer(page, 'o');
  await waitForText(page, '#texte', 'Donnez le nom du fichier a sauvegarder : ');
  await answer(page, 'motif.txt');
  await waitForPrompts(page, 2);
  const saved = await programFile(page, 'motif.txt');
  assert.match(saved, /^(\d+ )+$/);
  assert.ok(saved.split(' ').includes('565'));

  await page.goto(site.url('jeu.html?JEUVIE_DELAY_SCALE=0&JEUVIE_TRACE=trace2.txt'));
  await waitForText(page, '#texte', PROMPT);
  await waitForText(page, '#liste', 'motif.txt');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#liste a')]);
  assert.equal(download.suggestedFilename(), 'motif.txt');
  assert.equal(Buffer.concat(await (await download.createReadStream()).toArray()).toString(), saved);

  await answer(page, '1');
  await waitForText(page, '#texte', 'Donnez le nom du fichier a charger : ');
  await answer(page, 'motif.txt');
  await waitForPrompts(page, 2);
  const lines = await traceLines(page, 'trace2.txt');
  assert.equal(lines[0], saved, 'the loaded game starts from the saved pattern');
  assert.ok(!(await consoleText(page)).includes('(o/n)'), 'no save offer after a loaded game');
});

const OPENED = [
  {name: 'croix.txt', content: '565\n526\n604\n566\n564\n', taken: true},
  {name: 'deux mots.txt', content: '565\n', taken: false},
  {name: 'un-nom-bien-trop-long-pour-29.txt', content: '565\n', taken: false},
];

test('a pattern file opened from the disk goes into the program\'s folder, plain names only', async () => {
  const page = await openGame('JEUVIE_DELAY_SCALE=0&JEUVIE_TRACE=trace3.txt');
  for (const {name, content, taken} of OPENED) {
    await page.setInputFiles('#ouvrir', {name, mimeType: 'text/plain', buffer: Buffer.from(content)});
    await waitForText(page, '#etat', taken ? 'copié' : 'Nom refusé');
    assert.equal(await programFile(page, name), taken ? content : null, name);
  }
  await answer(page, '1');
  await answer(page, 'croix.txt');
  await waitForPrompts(page, 2);
  assert.equal((await traceLines(page, 'trace3.txt'))[0], '526 564 565 566 604 ');
});

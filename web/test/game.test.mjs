// The game's page in headless Chromium: the menu, About, a known game drawn
// where the window draws it, the end of the program, pattern files kept
// across a reload, opened from the disk and downloaded, F12's picture.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync, readdirSync} from 'node:fs';
import {
  PALETTE, differences, font8x16, openSite, programFile, readTextScreen, screen, teletype,
  textScreenPicture, waitForFile, waitForScreen, waitForText,
} from './support.mjs';

const MENU =
  '\n\nBienvenue dans le jeu de la vie ! \n\n Que voulez-vous faire ? \n0 - Lancer le jeu' +
  '\n1 - Charger\n2 - A Propos \n9 - Quitter\n\nVotre choix : ';
const ABOUT =
  '\n\n                      A PROPOS DU JEU DE LA VIE\n\n' +
  'Le jeu se joue sur une grille de 39 colonnes et 29 lignes.\n' +
  'A chaque generation, toutes les cellules changent en meme temps :\n\n' +
  '1 - Une cellule vivante survit si elle a exactement deux voisines.\n' +
  '2 - Une cellule vivante qui a moins ou plus de deux voisines meurt.\n' +
  '3 - Une case vide qui a trois voisines ou plus donne naissance a     une cellule.\n\n' +
  'Appuyez sur Entree pour revenir au menu...';
const font = font8x16();

let site;
before(async () => { site = await openSite(); });
after(async () => { await site.close(); });

// The menu alone on a cleared screen, as at the start and after About or a game.
const shown = (rows) => rows.join('\n').replace(/ +(?=\n|$)/g, '').replace(/\n+$/, '');
const menuAlone = (rows) => shown(rows) === shown(teletype(MENU).rows);
const waitForMenu = (page) => waitForScreen(page, font, menuAlone, 'the menu alone');
const shows = (text) => (rows) => rows.join('\n').includes(text);

async function openGame(settings) {
  const page = await site.newPage();
  await page.goto(site.url('jeu.html?' + settings));
  await waitForMenu(page);
  return page;
}

async function answer(page, line) {
  await page.keyboard.type(line);
  await page.keyboard.press('Enter');
}

async function traceLines(page, name) {
  const text = await programFile(page, name);
  return text === null ? [] : text.split('\n').filter((l) => l !== '');
}

// The trace once it stopped growing for longer than a picture's time at
// JEUVIE_DELAY_SCALE=0.2 (440 ms): however late a loaded machine takes the
// Pause key, the game is held from then on.
async function settledTrace(page, name, timeout = 30000) {
  const end = Date.now() + timeout;
  let lines = await traceLines(page, name);
  for (;;) {
    await page.waitForTimeout(500);
    const now = await traceLines(page, name);
    if (now.length === lines.length) return now;
    if (Date.now() > end) throw new Error(`the trace still grows: ${now.length} pictures`);
    lines = now;
  }
}

// The whole canvas against the text screen that a text written on a cleared
// screen must leave.
async function expectText(page, text) {
  const {rows, cursor} = teletype(text);
  const wrong = differences(await screen(page), textScreenPicture(font, rows, cursor));
  assert.deepEqual(wrong.slice(0, 10), [], `${wrong.length} pixels differ`);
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

test('the canvas shows the menu, and the About screen until Enter', async () => {
  const page = await openGame('');
  await expectText(page, MENU);
  await page.keyboard.type('7');
  await page.keyboard.press('Backspace');  // the line is edited as on the PC
  await answer(page, '2');
  await waitForScreen(page, font, shows('Appuyez sur Entree pour revenir au menu...'), 'About');
  await page.waitForTimeout(200);
  await expectText(page, ABOUT);
  await page.keyboard.press('Enter');
  await waitForMenu(page);
  await expectText(page, MENU);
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
  }, null, {timeout: 30000});
  await page.keyboard.press('Pause');
  const held = await settledTrace(page, 'trace.txt');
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

  await page.click('#pause');  // the page's button resumes as the key does
  await waitForMenu(page);
  const lines = await traceLines(page, 'trace.txt');
  assert.ok(lines.length > held.length && lines.length <= 21, `${lines.length} pictures`);
  assert.ok(lines[0].split(' ').includes('565'), 'the random start holds the centre');
});

const ENDS = [
  {what: '9 at the menu', keys: ['9', 'Enter'], status: 0},
  {what: 'Ctrl+D at the menu, the end of input', keys: ['Control+D'], status: 0},
  {what: 'an index past the grid in a pattern file', file: ['trop.txt', '565 1131 '],
   keys: ['1', 'Enter', ...'trop.txt', 'Enter'], status: 1, shows: 'Donnee non valide !'},
  {what: 'a folder named as the pattern file is no file, then Ctrl+D',
   keys: ['1', 'Enter', ...'/tmp', 'Enter', 'Control+D'], status: 0, shows: 'Fichier non valide !'},
];

for (const {what, file, keys, status, shows: text} of ENDS) {
  test(`the page says when the program ends: ${what}`, async () => {
    const page = await openGame('');
    if (file) {
      await page.setInputFiles('#ouvrir', {name: file[0], mimeType: 'text/plain', buffer: Buffer.from(file[1])});
      await waitForText(page, '#etat', 'copié');
    }
    for (const key of keys) await page.keyboard.press(key);
    await waitForText(page, '#etat', `Le programme est terminé (code ${status})`);
    if (text) await waitForScreen(page, font, shows(text), text, 2000);
    assert.deepEqual(site.errors, []);
  });
}

test('the button and F11 put the screen in full screen, scaled by a whole factor, and back; after a button the keys are the program\'s', async () => {
  const page = await openGame('');
  await page.click('#plein-ecran');
  await page.waitForFunction(() => document.fullscreenElement === document.getElementById('ecran'));
  const scaled = await page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    return [box.width / 640, box.height / 480, innerWidth, innerHeight];
  });
  assert.equal(scaled[0], scaled[1]);
  assert.equal(scaled[0], Math.max(1, Math.floor(Math.min(scaled[2] / 640, scaled[3] / 480))));
  await page.keyboard.press('F11');
  await page.waitForFunction(() => document.fullscreenElement === null);
  await expectText(page, MENU);  // no key reached the program
  await page.click('#pause');
  await page.click('#pause');
  await answer(page, '2');  // after a button the keys are the program's again
  await waitForScreen(page, font, shows('A PROPOS DU JEU DE LA VIE'), 'About');
});

test('a saved pattern stays after a reload, is listed, downloads and loads with 1', async () => {
  const page = await openGame('JEUVIE_DELAY_SCALE=0&JEUVIE_CLOCK=47');
  await answer(page, '0');
  await waitForScreen(page, font, shows('Voulez-vous le faire (o/n) :'), 'the save offer');
  await answer(page, 'o');
  await waitForScreen(page, font, shows('Donnez le nom du fichier a sauvegarder :'), 'the name asked');
  await answer(page, 'motif.txt');
  await waitForScreen(page, font, (rows) => rows.filter((r) => r).pop() === 'Votre choix :', 'the menu');
  const saved = await programFile(page, 'motif.txt');
  assert.match(saved, /^(\d+ )+$/);
  assert.ok(saved.split(' ').includes('565'));

  await page.goto(site.url('jeu.html?JEUVIE_DELAY_SCALE=0&JEUVIE_TRACE=trace2.txt'));
  await waitForMenu(page);
  await waitForText(page, '#liste', 'motif.txt');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#liste a')]);
  assert.equal(download.suggestedFilename(), 'motif.txt');
  assert.equal(Buffer.concat(await (await download.createReadStream()).toArray()).toString(), saved);

  await answer(page, '1');
  await waitForScreen(page, font, shows('Donnez le nom du fichier a charger :'), 'the name asked');
  await answer(page, 'motif.txt');
  await waitForMenu(page);
  const lines = await traceLines(page, 'trace2.txt');
  assert.equal(lines[0], saved, 'the loaded game starts from the saved pattern');
  await page.waitForTimeout(300);
  assert.ok(menuAlone(readTextScreen(font, await screen(page))), 'no save offer after a loaded game');
});

// The catalogue's cells, as the game's RLE writer writes the whole board.
function catalogueCells(name) {
  const text = readFileSync(new URL(`../../data/motifs/${name}`, import.meta.url), 'utf8');
  const runs = text.split('\n').filter((l) => l && !l.startsWith('#')).slice(1).join('');
  const cells = [];
  let row = 0, column = 0;
  for (const [, count, tag] of runs.matchAll(/(\d*)([bo$!])/g)) {
    const n = count ? Number(count) : 1;
    if (tag === '$') row += n, column = 0;
    else if (tag === 'b') column += n;
    else if (tag === 'o') for (let k = 0; k < n; k++) cells.push(row * 39 + column++);
  }
  return cells.join(' ') + ' ';
}

test('choice 1 finds a pattern of the catalogue by its name alone', async () => {
  const page = await openGame('JEUVIE_DELAY_SCALE=0&JEUVIE_TRACE=catalogue.txt');
  await answer(page, '1');
  await waitForScreen(page, font, shows('Donnez le nom du fichier a charger :'), 'the name asked');
  await answer(page, 'vaisseau.rle');
  await waitForMenu(page);
  const lines = await traceLines(page, 'catalogue.txt');
  assert.equal(lines.length, 21, 'the spaceship lives through the whole game');
  assert.equal(lines[0], catalogueCells('vaisseau.rle'));
  await page.close();
});

test('with the stdio console the page shows the dialogue as text and echoes the line typed', async () => {
  const page = await site.newPage();
  await page.goto(site.url('jeu.html?JEUVIE_CONSOLE=stdio'));
  await waitForText(page, '#texte', 'Votre choix : ');
  assert.equal(await page.textContent('#texte'), MENU);
  await answer(page, 'x');
  await waitForText(page, '#texte', 'Erreur de frappe');
  assert.equal(await page.textContent('#texte'), MENU + 'x\n\n\nErreur de frappe ! \n' + MENU);
  await answer(page, '9');
  await waitForText(page, '#etat', 'Le programme est terminé (code 0)');
});

test('the index links both pages, and a setting refused is said on the page', async () => {
  const page = await site.newPage();
  await page.goto(site.url('index.html'));
  await Promise.all([page.waitForURL(/jeu\.html/), page.click('#lien-jeu')]);
  await page.goBack();
  await Promise.all([page.waitForURL(/galerie\.html/), page.click('#lien-galerie')]);
  await page.goto(site.url('jeu.html?JEUVIE_DELAY_SCALE=vite'));
  await waitForMenu(page);
  await answer(page, '0');
  await waitForText(page, '#etat', 'JEUVIE_DELAY_SCALE');
});

// Files opened from the disk, one after the other, and the plain names they
// go into the program's folder under.
const OPENED = [
  {name: 'croix.txt', content: '565\n526\n604\n566\n564\n', plain: 'croix.txt'},
  {name: 'deux mots.txt', content: '565\n', plain: 'deux_mots.txt'},
  {name: 'un-nom-bien-trop-long-pour-29.txt', content: '566\n', plain: 'un-nom-bien-trop-long-pou.txt'},
];

test('a pattern file opened from the disk goes into the program\'s folder under a plain name', async () => {
  const page = await openGame('JEUVIE_DELAY_SCALE=0&JEUVIE_TRACE=trace3.txt');
  for (const {name, content, plain} of OPENED) {
    await page.setInputFiles('#ouvrir', {name, mimeType: 'text/plain', buffer: Buffer.from(content)});
    await waitForText(page, '#etat', `« ${name} » copié`);
    if (plain !== name) assert.match(await page.textContent('#etat'), new RegExp(`sous le nom « ${plain} »`));
    assert.equal(await programFile(page, plain), content, name);
    if (plain !== name) assert.equal(await programFile(page, name), null, `${name}: no file under its own name`);
  }
  await answer(page, '1');
  await answer(page, 'croix.txt');
  await waitForMenu(page);
  assert.equal((await traceLines(page, 'trace3.txt'))[0], '526 564 565 566 604 ');
});

// Files opened one after the other into an empty folder, each with its own
// content unless said: the name each is kept under, and the kept name it
// found in its way (taken: nothing is replaced, both are kept).
const LONG = 'a'.repeat(29);
const KEPT = [
  {name: 'é.rle', kept: 'e.rle'},
  {name: 'e.rle', kept: 'e-2.rle', taken: 'e.rle'},
  {name: '★.rle', kept: 'motif.rle'},
  {name: '日本.rle', kept: 'motif-2.rle', taken: 'motif.rle'},
  {name: 'motif.rle', kept: 'motif-3.rle', taken: 'motif.rle'},
  {name: 'motif (2).rle', kept: 'motif_2.rle'},
  {name: 'motif-2.rle', kept: 'motif-2-2.rle', taken: 'motif-2.rle'},
  {name: LONG, kept: LONG},
  {name: LONG + 'b', kept: 'a'.repeat(27) + '-2', taken: LONG},
  {name: 'cœur.rle', kept: 'coeur.rle'},
  {name: 'coeur.rle', kept: 'coeur-2.rle', taken: 'coeur.rle'},
  // The same bytes again under a name already holding them: nothing new to keep.
  {name: 'motif.rle', kept: 'motif-3.rle', same: 'motif.rle'},
];

test('a file opened under a name already taken never replaces the kept one: both are kept, the status says under which name', async () => {
  const page = await site.newPage({viewport: {width: 1400, height: 1100}});  // a folder of its own
  await page.goto(site.url('jeu.html'));
  await waitForMenu(page);
  const contents = new Map();
  for (const [i, {name, kept, taken, same}] of KEPT.entries()) {
    const content = same ? contents.get(kept) : `x = ${i + 1}, y = 1\n${i + 1}o!\n`;
    await page.evaluate(() => { document.getElementById('etat').textContent = ''; });
    await page.setInputFiles('#ouvrir', {name, mimeType: 'text/plain', buffer: Buffer.from(content)});
    await page.waitForFunction(() => document.getElementById('etat').textContent !== '');
    const said = await page.textContent('#etat');
    if (same) {
      assert.equal(said, `Fichier « ${name} » déjà dans le dossier du programme sous le nom « ${kept} » : rien n'est remplacé.`);
    } else if (taken) {
      assert.equal(said, `Fichier « ${name} » copié dans le dossier du programme sous le nom « ${kept} » : ` +
                         `« ${taken} » y est déjà et reste tel quel.`);
    } else {
      assert.equal(said, `Fichier « ${name} » copié dans le dossier du programme` +
                         (kept === name ? '.' : ` sous le nom « ${kept} ».`));
    }
    contents.set(kept, content);
  }
  for (const [kept, content] of contents) assert.equal(await programFile(page, kept), content, kept);
  await page.waitForFunction((n) => document.querySelectorAll('#liste li').length === n, contents.size);
  assert.deepEqual(await page.$$eval('#liste li', (items) => items.map((i) => i.textContent)),
                   [...contents.keys()].sort());
  await page.click('#jouer');  // the last kept name, not the one it was opened under
  await waitForText(page, '#etat', 'Le motif « motif-3.rle » se joue.');
  assert.deepEqual(site.errors, []);
});

// A pattern saved with the end typed ahead: the program takes the name and
// the 9 that follows without waiting for the user in between, and ends.
const AHEAD = [
  {
    console: 'window',
    waitFor: (page, text) => waitForScreen(page, font, shows(text), text),
    typeAhead: (page, text) => page.evaluate((text) => {
      for (const c of text) Module.jeuvieIO.pushEvent(...(c === '\n' ? [3, 13] : [5, c.codePointAt(0)]));
    }, text),
  },
  {
    console: 'stdio',
    waitFor: (page, text) => waitForText(page, '#texte', text),
    typeAhead: (page, text) => page.evaluate((text) => Module.jeuvieIO.typeLine(new TextEncoder().encode(text)), text),
  },
];

for (const {console, waitFor, typeAhead} of AHEAD) {
  test(`a pattern saved with the end typed ahead is still there after a reload: ${console} console`, async () => {
    const page = await site.newPage();
    await page.goto(site.url(`jeu.html?JEUVIE_CONSOLE=${console}&JEUVIE_DELAY_SCALE=0&JEUVIE_CLOCK=47`));
    await waitFor(page, 'Votre choix :');
    await answer(page, '0');
    await waitFor(page, 'Voulez-vous le faire (o/n) :');
    await answer(page, 'o');
    await waitFor(page, 'Donnez le nom du fichier a sauvegarder :');
    const name = `vite-${console}.txt`;
    await typeAhead(page, `${name}\n9\n`);
    await waitForText(page, '#etat', 'Le programme est terminé (code 0)');
    const saved = await programFile(page, name);
    assert.match(saved, /^(\d+ )+$/);

    await page.goto(site.url('jeu.html'));
    await waitForMenu(page);
    assert.equal(await programFile(page, name), saved);
  });
}

// A trace named by the address: a link may start a new file of the program's
// folder, but not write outside it nor append to a file kept there.
const TRACES = [
  {what: 'a file kept in the folder', trace: 'garde.txt', kept: '565 566 567 ', why: 'le fichier existe deja'},
  {what: 'a path out of the folder', trace: '../dehors.txt', why: 'un nom simple attendu'},
  {what: 'a path into another folder', trace: '/tmp/trace.txt', why: 'un nom simple attendu'},
];

for (const {what, trace, kept, why} of TRACES) {
  test(`a trace named by the address is refused: ${what}`, async () => {
    const page = await site.newPage();
    if (kept) {
      await page.goto(site.url('jeu.html'));
      await page.setInputFiles('#ouvrir', {name: trace, mimeType: 'text/plain', buffer: Buffer.from(kept)});
      await waitForText(page, '#etat', 'copié');
      await page.waitForFunction(() => document.getElementById('liste').textContent.includes('garde.txt'));
    }
    await page.goto(site.url('jeu.html?JEUVIE_DELAY_SCALE=0&JEUVIE_CLOCK=47&JEUVIE_TRACE=' + encodeURIComponent(trace)));
    await waitForMenu(page);
    await answer(page, '0');
    await waitForScreen(page, font, shows('Voulez-vous le faire (o/n) :'), 'the save offer');
    const said = await page.textContent('#etat');
    assert.equal(said, `JEUVIE_TRACE=${trace} inutilisable (${why}) : aucune trace ecrite`);
    const written = await page.evaluate((path) => {
      try {
        return new TextDecoder().decode(FS.readFile(path));
      } catch (e) {
        return null;
      }
    }, trace.startsWith('/') ? trace : '/jeuvie/' + trace);
    assert.equal(written, kept ?? null);

    // A warning alone is no dialogue on the text console: the monitor keeps
    // the program's last picture.
    await answer(page, 'n');
    await waitForScreen(page, font, (rows) => rows.filter((r) => r).pop() === 'Votre choix :', 'the menu');
    await answer(page, '9');
    await waitForText(page, '#etat', 'Le programme est terminé (code 0)');
    assert.ok(await page.evaluate(() => document.getElementById('ecran').classList.contains('graphique')));
  });
}

// --- what the page says around the screen ------------------------------------------------

const hintSays = (page, text) => waitForText(page, '#indice', text);

// The dialogue walked through, one step after the other: what is typed, what
// the screen shows then, what the hint under it says.
const DIALOGUE = [
  {keys: [], screen: 'Votre choix :', hint: 'Tapez un chiffre puis Entrée'},
  {keys: ['2', 'Enter'], screen: 'Appuyez sur Entree pour revenir au menu...', hint: 'Appuyez sur Entrée pour revenir au menu'},
  {keys: ['Enter'], screen: 'Votre choix :', hint: 'Tapez un chiffre puis Entrée'},
  {keys: ['1', 'Enter'], screen: 'Donnez le nom du fichier a charger :', hint: 'Tapez le nom du fichier puis Entrée'},
];

test('the hint under the screen says what to type at each step; the live region holds the screen\'s words', async () => {
  const page = await openGame('');
  const region = () => page.textContent('#lecture');
  await page.waitForFunction(() => document.getElementById('lecture').textContent.includes('Votre choix :'));
  assert.equal(await region(), shown(teletype(MENU).rows).replace(/^\n+/, ''), 'the menu, row by row');
  assert.equal(await page.getAttribute('#lecture', 'aria-live'), 'polite');
  for (const {keys, screen: text, hint} of DIALOGUE) {
    for (const key of keys) await page.keyboard.press(key);
    await waitForScreen(page, font, (rows) => rows.filter((r) => r).pop().startsWith(text), text);
    await hintSays(page, hint);
    await page.waitForFunction((t) => document.getElementById('lecture').textContent.includes(t), text);
  }
  assert.ok((await region()).includes('Le jeu se joue sur une grille de 39 colonnes et 29 lignes.') === false,
            'About is gone from the region with About');
});

test('Pause shows its sign and changes its button while the program is held, and back', async () => {
  const page = await openGame('');
  const sign = page.locator('#signe-pause');
  assert.equal(await sign.isVisible(), false);
  assert.equal(await page.getAttribute('#pause', 'aria-pressed'), 'false');
  for (const [press, paused] of [[() => page.click('#pause'), true], [() => page.keyboard.press('Pause'), false],
    [() => page.keyboard.press('Pause'), true], [() => page.click('#pause'), false]]) {
    await press();
    await page.waitForFunction((p) => document.getElementById('pause').getAttribute('aria-pressed') === String(p), paused);
    assert.equal(await sign.isVisible(), paused);
    if (paused) {
      assert.equal(await sign.textContent(), 'En pause');
      assert.equal(await page.textContent('#pause'), 'Reprendre (Pause)');
      await hintSays(page, 'En pause');
    } else {
      assert.equal(await page.textContent('#pause'), 'Pause');
    }
  }
});

test('after 9 "Recommencer" starts the program again, without a reload, as often as asked', async () => {
  const page = await openGame('');
  await page.evaluate(() => { window.sansRechargement = true; });
  for (let round = 0; round < 2; round++) {
    assert.equal(await page.isVisible('#recommencer'), false);
    await answer(page, '9');
    await waitForText(page, '#etat', 'Le programme est terminé (code 0)');
    await hintSays(page, 'Recommencer');
    await page.click('#recommencer');
    await waitForMenu(page);
    await expectText(page, MENU);
  }
  await answer(page, '2');  // the program takes keys again
  await waitForScreen(page, font, shows('A PROPOS DU JEU DE LA VIE'), 'About');
  assert.equal(await page.evaluate(() => window.sansRechargement), true, 'the page was not reloaded');
  assert.deepEqual(site.errors, []);
});

// Names of files opened from the disk and the plain names the folder takes.
const NAMES = [
  ['mon motif (1).txt', 'mon_motif_1.txt'],
  ['croix.txt', 'croix.txt'],
  ['été à Noël.rle', 'ete_a_Noel.rle'],
  ['un-nom-bien-trop-long-pour-29.txt', 'un-nom-bien-trop-long-pou.txt'],
  ['a'.repeat(40), 'a'.repeat(29)],
  ['.cache', 'cache'],
  ['-moins.txt', 'moins.txt'],
  ['(1).txt', '1.txt'],
  ['日本.txt', 'motif.txt'],
  ['a.b c.lif', 'a.b_c.lif'],
  ['motif.T X T', 'motif.T_X_T'],
  ['cœur, Æther, Straße.rle', 'coeur_AEther_Strasse.rle'],
];

test('an opened file\'s name becomes a plain name of at most 29 characters', async () => {
  const page = await openGame('');
  const got = await page.evaluate((names) => names.map((n) => JeuviePage.plainName(n)), NAMES.map(([n]) => n));
  assert.deepEqual(got.map((plain, i) => [NAMES[i][0], plain]), NAMES);
  for (const plain of got) assert.match(plain, /^[A-Za-z0-9][A-Za-z0-9._-]{0,28}$/);
});

test('a file named "mon motif (1).txt" opens and plays with "Jouer ce motif"', async () => {
  const page = await openGame('JEUVIE_DELAY_SCALE=0&JEUVIE_TRACE=trace-jouer.txt');
  assert.equal(await page.isVisible('#jouer'), false);
  await page.setInputFiles('#ouvrir', {name: 'mon motif (1).txt', mimeType: 'text/plain',
    buffer: Buffer.from('565\n526\n604\n566\n564\n')});
  await waitForText(page, '#etat', 'sous le nom « mon_motif_1.txt »');
  await page.click('#jouer');
  await waitForFile(page, 'trace-jouer.txt');
  await waitForMenu(page);
  assert.equal((await traceLines(page, 'trace-jouer.txt'))[0], '526 564 565 566 604 ');
});

// The catalogue as its files say it: each name with its first #C line.
const CATALOGUE = new URL('../../data/motifs/', import.meta.url);
const cataloguePatterns = () => readdirSync(CATALOGUE).filter((n) => !n.startsWith('.')).sort().map((name) => {
  const first = readFileSync(new URL(name, CATALOGUE), 'utf8').split('\n').find((l) => l.startsWith('#C '));
  return {name, line: first.slice(3)};
});

test('the catalogue is listed below the player\'s files, and « Jouer » plays a pattern at choice 1', async () => {
  const page = await openGame('JEUVIE_DELAY_SCALE=0&JEUVIE_TRACE=trace-catalogue.txt');
  const listed = await page.$$eval('#liste-catalogue li', (items) => items.map((li) => ({
    name: li.querySelector('code').textContent, line: li.querySelector('span').textContent,
    button: li.querySelector('button').textContent,
  })));
  const expected = cataloguePatterns();
  assert.ok(expected.length >= 18);
  assert.deepEqual(listed, expected.map((p) => ({...p, button: 'Jouer'})));
  const below = await page.evaluate(() => !!(document.getElementById('fichiers')
    .compareDocumentPosition(document.getElementById('catalogue')) & Node.DOCUMENT_POSITION_FOLLOWING));
  assert.ok(below, 'the catalogue comes after the player\'s files');
  await page.click('#liste-catalogue li:has(code:text-is("periode2.rle")) button');
  await waitForText(page, '#etat', 'Le motif « periode2.rle » se joue.');
  await waitForFile(page, 'trace-catalogue.txt');
  await waitForMenu(page);
  assert.equal((await traceLines(page, 'trace-catalogue.txt'))[0], '564 565 566 ');
});

test('the page\'s buttons have names and show their focus; the screen is a labelled picture', async () => {
  const page = await openGame('');
  const unnamed = await page.$$eval('button, input, a', (all) => all.filter((el) => {
    const label = el.closest('label');
    return !(el.getAttribute('aria-label') || el.textContent.trim() || (label && label.textContent.trim()));
  }).map((el) => el.outerHTML));
  assert.deepEqual(unnamed, []);
  assert.equal(await page.getAttribute('#canvas', 'role'), 'img');
  assert.match(await page.getAttribute('#canvas', 'aria-label'), /écran/);
  await page.focus('#plein-ecran');
  await page.keyboard.press('Tab');  // to Pause, by the keyboard: its focus shows
  const outline = await page.evaluate(() => {
    const style = getComputedStyle(document.activeElement);
    return [document.activeElement.id, style.outlineStyle, parseFloat(style.outlineWidth)];
  });
  assert.equal(outline[0], 'pause');
  assert.notEqual(outline[1], 'none');
  assert.ok(outline[2] >= 2, `outline ${outline[2]} px`);
});

// The page's language in headless Chromium: English for a browser in English,
// French otherwise; the switch « English / Français » and its memory across
// a reload; the game's own words drawn in English on the canvas from the
// catalogue en.mo; no French left in the English pages' visible texts, the
// keys bar on a touch screen included.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {ENGLISH, FRENCH, PHONE, font8x16, openSite, teletype, waitForScreen, waitForText} from './support.mjs';

const font = font8x16();
const MENU_EN =
  '\n\nWelcome to the game of life! \n\n What do you want to do? \n0 - Start the game' +
  '\n1 - Load\n2 - About \n9 - Quit\n\nYour choice: ';
const MENU_FR =
  '\n\nBienvenue dans le jeu de la vie ! \n\n Que voulez-vous faire ? \n0 - Lancer le jeu' +
  '\n1 - Charger\n2 - A Propos \n9 - Quitter\n\nVotre choix : ';

let site;
before(async () => { site = await openSite(); });
after(async () => { await site.close(); });

const shown = (rows) => rows.join('\n').replace(/ +(?=\n|$)/g, '').replace(/\n+$/, '');
const menuAlone = (menu) => (rows) => shown(rows) === shown(teletype(menu).rows);

async function open(path, options) {
  const page = await site.newPage(options);
  await page.goto(site.url(path));
  return page;
}

// What a person reads on the page: its visible text, names, pictures' texts
// and titles, outside what is marked as French (the switch's « Français », a
// pattern file's own comment).
async function readable(page) {
  return page.evaluate(() => {
    const french = (el) => el.closest('[lang="fr"]') && el.closest('[lang="fr"]') !== document.documentElement;
    const texts = [document.title];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
      const el = n.parentElement;
      if (french(el) || el.closest('script, style, [hidden]')) continue;
      if (el.closest('#lecture') || el.getClientRects().length) texts.push(n.data);
    }
    document.querySelectorAll('[aria-label], [alt], [title]').forEach((el) => {
      if (french(el)) return;
      ['aria-label', 'alt', 'title'].forEach((a) => el.hasAttribute(a) && texts.push(el.getAttribute(a)));
    });
    return texts.join('\n');
  });
}

// Marks of French: its accented letters and guillemets, and its small words.
const FRENCH_WORDS = /[éèêàâçùôîœ«»]|\b(le|la|les|des|du|un|une|et|est|ou|pour|dans|sur|vos|votre|puis)\b/i;
function assertNoFrench(text, what) {
  const lines = text.split('\n').filter((l) => FRENCH_WORDS.test(l));
  assert.deepEqual(lines, [], `${what}: French left`);
}

test('a browser in English: the game in English, its menu drawn in English, no French left', async () => {
  const page = await open('jeu.html', ENGLISH);
  const rows = await waitForScreen(page, font, menuAlone(MENU_EN), 'the English menu');
  assert.equal(shown(rows), shown(teletype(MENU_EN).rows));
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  assert.equal(await page.title(), 'The game of life');
  assert.equal(await page.getAttribute('#langue-en', 'aria-pressed'), 'true');
  assert.equal(await page.getAttribute('#langue-fr', 'aria-pressed'), 'false');
  await waitForText(page, '#indice', 'Type a digit then Enter');
  await waitForText(page, '#lecture', 'Your choice:');
  assert.equal(await page.textContent('#plein-ecran'), 'Full screen (F11)');
  await waitForText(page, '#etat', 'The program is running.');
  assertNoFrench(await readable(page), 'jeu.html');

  // About's words, then the menu again: the program speaks English throughout.
  await page.keyboard.type('2');
  await page.keyboard.press('Enter');
  await waitForText(page, '#indice', 'Press Enter to go back to the menu.');
  await page.keyboard.press('Enter');
  await waitForScreen(page, font, menuAlone(MENU_EN), 'the English menu again');

  // A file opened from the disk: the status line and « Jouer ce motif » in English.
  const file = {mimeType: 'text/plain', buffer: Buffer.from('x = 3, y = 1\n3o!\n')};
  await page.setInputFiles('#ouvrir', {name: 'mon motif.rle', ...file});
  await waitForText(page, '#etat', 'File “mon motif.rle” copied into the program\'s folder as “mon_motif.rle”.');
  await page.setInputFiles('#ouvrir', {name: 'mon_motif.rle', ...file});
  await waitForText(page, '#etat', 'File “mon_motif.rle” already in the program\'s folder as “mon_motif.rle”: nothing is replaced.');
  assert.equal(await page.textContent('#jouer'), 'Play this pattern');

  // Pause: the button and the sign.
  await page.click('#pause');
  await waitForText(page, '#pause', 'Resume (Pause)');
  assert.equal(await page.textContent('#signe-pause'), 'Paused');
  assertNoFrench(await readable(page), 'jeu.html paused');
  assert.deepEqual(site.errors, []);
  await page.context().close();
});

test('a browser in French: the page and the game say what they said', async () => {
  const page = await open('jeu.html', FRENCH);
  await waitForScreen(page, font, menuAlone(MENU_FR), 'the French menu');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr');
  assert.equal(await page.title(), 'Jeu de la vie');
  assert.equal(await page.getAttribute('#langue-fr', 'aria-pressed'), 'true');
  await waitForText(page, '#indice', 'Tapez un chiffre puis Entrée');
  assert.equal(await page.textContent('#plein-ecran'), 'Plein écran (F11)');
  assert.equal(await page.textContent('#fichiers h2'), 'Vos fichiers');
  assert.equal(await page.textContent('#langue'), 'English / Français');
  await page.context().close();
});

test('the other languages: the first of English and French the browser names, else French', async () => {
  const cases = [
    [{locale: 'de-DE'}, 'fr'],
    [{locale: 'en-GB'}, 'en'],
    [{locale: 'es-ES'}, 'fr'],
  ];
  for (const [options, want] of cases) {
    const page = await open('index.html', options);
    assert.equal(await page.evaluate(() => document.documentElement.lang), want, options.locale);
    await page.context().close();
  }
  // German first, English second: English.
  const page = await site.newPage({locale: 'de-DE'});
  await page.addInitScript(() => Object.defineProperty(navigator, 'languages', {get: () => ['de-DE', 'en-US', 'fr']}));
  await page.goto(site.url('index.html'));
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  await page.context().close();
});

test('the switch: its choice kept across reloads, over the browser\'s language', async () => {
  const page = await open('index.html', FRENCH);
  assert.equal(await page.textContent('h1'), 'Le jeu de la vie');
  await Promise.all([page.waitForNavigation(), page.click('#langue-en')]);
  assert.equal(await page.textContent('h1'), 'The game of life');
  assert.equal(await page.getAttribute('#langue-en', 'aria-pressed'), 'true');
  await page.reload();
  assert.equal(await page.textContent('h1'), 'The game of life', 'kept after a reload');
  // The other pages of the site follow, and the program with them.
  await page.goto(site.url('jeu.html'));
  await waitForScreen(page, font, menuAlone(MENU_EN), 'the English menu');
  await Promise.all([page.waitForNavigation(), page.click('#langue-fr')]);
  await waitForScreen(page, font, menuAlone(MENU_FR), 'the French menu');
  await page.reload();
  await waitForScreen(page, font, menuAlone(MENU_FR), 'the French menu after a reload');
  await page.context().close();
});

test('the English index, editor and gallery: no French left', async () => {
  for (const path of ['index.html', 'editeur.html', 'galerie.html']) {
    const page = await open(path, ENGLISH);
    if (path !== 'index.html') await waitForText(page, '#etat', 'The program is running.');
    assertNoFrench(await readable(page), path);
    await page.context().close();
  }
});

test('a phone in English: the keys bar, its names and the turning line in English', async () => {
  const page = await open('editeur.html', {...PHONE, ...ENGLISH});
  await waitForText(page, '#etat', 'The program is running.');
  const keys = await page.$$eval('#touches button:not([hidden])', (bs) => bs.map((b) => b.textContent));
  for (const k of ['Keyboard', 'Zoom', 'Enter', 'Esc', 'Del', 'F2']) assert.ok(keys.includes(k), `${k} in ${keys}`);
  assert.equal(await page.getAttribute('#touches button[title]', 'title'), 'Save as');
  assert.equal(await page.textContent('#tourner'), 'Turn the phone: sideways, the screen is larger and the keys beside it.');
  assertNoFrench(await readable(page), 'the editor on a phone');
  await page.context().close();
});

test('offline in English: the worker keeps langue.js and en.mo, and the game speaks English with the network cut', async () => {
  const sw = await (await fetch(site.url('sw.js'))).text();
  for (const name of ['langue.js', 'en.mo']) assert.match(sw, new RegExp(`'${name.replace('.', '\\.')}': \\{size: \\d+`));
  const context = await (await site.newPage(ENGLISH)).context();
  const page = context.pages()[0];
  const asked = [];
  page.on('request', (r) => asked.push(new URL(r.url()).pathname.slice(1)));
  await page.goto(site.url('jeu.html'));
  await waitForScreen(page, font, menuAlone(MENU_EN), 'the English menu');
  assert.ok(asked.includes('en.mo'), 'the English page fetches its catalogue');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30000});
  await context.setOffline(true);
  try {
    await page.reload();
    await waitForScreen(page, font, menuAlone(MENU_EN), 'the English menu offline');
  } finally {
    await context.setOffline(false);
  }
  await context.close();

  // A French page never asks for it.
  const french = await open('jeu.html', FRENCH);
  const frenchAsked = [];
  french.on('request', (r) => frenchAsked.push(new URL(r.url()).pathname.slice(1)));
  await french.reload();
  await waitForScreen(french, font, menuAlone(MENU_FR), 'the French menu');
  assert.ok(!frenchAsked.includes('en.mo'), frenchAsked.join(' '));
  await french.context().close();
});

test('the catalogue missing: the English page runs the program in French, silently', async () => {
  const page = await site.newPage(ENGLISH);
  await page.route('**/en.mo', (route) => route.fulfill({status: 404, body: ''}));
  await page.goto(site.url('jeu.html'));
  await waitForScreen(page, font, menuAlone(MENU_FR), 'the French menu');
  await waitForText(page, '#etat', 'The program is running.');
  assert.deepEqual(site.errors, []);
  await page.context().close();
});

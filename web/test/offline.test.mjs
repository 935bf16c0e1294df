// The site kept by the browser: after one visit, every page loads and plays
// with the network cut; the manifest and its icons make it installable; a
// changed site replaces the kept one at the next visit; the index shows each
// program with its picture; files that are not the build's are never kept,
// and a page whose program cannot start says so and loads again.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, unlinkSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';
import {SITE, differences, font8x16, openSite, screen, waitForRow} from './support.mjs';

const font = font8x16();
const source = fileURLToPath(new URL('../', import.meta.url));

let site;
before(async () => { site = await openSite(); });
after(async () => { await site.close(); });

// Once the page is served by the site's worker, which kept the whole site.
async function keptBy(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30000});
}

const cacheNames = (page) => page.evaluate(() => caches.keys());
const menu = (page) => waitForRow(page, font, 10, 'Votre choix :');

// The game's grid: white lines every 16 pixels from (8, 7) to (632, 471),
// black around it; inside the squares, anything.
function gridLines(x, y) {
  if (x < 8 || x > 632 || y < 7 || y > 471) return 0;
  if (((x - 8) % 16 === 0) || ((y - 7) % 16 === 0)) return 15;
  return undefined;
}

async function waitForGrid(page, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const wrong = differences(await screen(page), gridLines);
    if (wrong.length === 0) return;
    if (Date.now() > end) assert.fail(`the grid is not drawn: ${wrong.length} pixels differ, ${wrong.slice(0, 5)}`);
    await page.waitForTimeout(100);
  }
}

// The share of the canvas a program has drawn on (not black).
const drawn = (page) => screen(page).then((pixels) => pixels.filter((p) => p !== 0).length / pixels.length);

test('after one visit the game plays, and every page loads, with the network cut', async () => {
  const page = await site.newPage();
  await page.goto(site.url('jeu.html'));
  await keptBy(page);
  const kept = await page.evaluate(async () => {
    const cache = await caches.open((await caches.keys())[0]);
    return (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1));
  });
  // The worker itself the browser keeps with its registration.
  const files = readdirSync(SITE).filter((name) => name !== 'sw.js');
  assert.deepEqual(kept.sort(), ['', ...files].sort(), 'every file of the site is kept');

  await site.context.setOffline(true);
  try {
    assert.equal(await page.evaluate(() => fetch('absent.txt').then(() => 'answered', () => 'no network')),
                 'no network');
    await page.goto(site.url('jeu.html?JEUVIE_DELAY_SCALE=0.2'));
    await menu(page);
    await page.keyboard.type('0');
    await page.keyboard.press('Enter');
    await waitForGrid(page);

    for (const program of ['galerie.html', 'editeur.html']) {
      await page.goto(site.url(program));
      await page.waitForFunction(() => document.getElementById('ecran').classList.contains('graphique'),
                                 null, {timeout: 30000});
      await page.waitForTimeout(300);
      assert.ok(await drawn(page) > 0.02, `${program} draws its screen`);
    }
    for (const index of ['', 'index.html']) {
      await page.goto(site.url(index));
      const pictures = await page.$$eval('img', (images) => images.map((i) => [i.naturalWidth, i.naturalHeight]));
      assert.deepEqual(pictures, [[640, 480], [640, 480], [640, 480]], `${index || '/'} and its pictures`);
    }
  } finally {
    await site.context.setOffline(false);
  }
  assert.deepEqual(site.errors, []);
});

// What a PNG's header says: its signature and its IHDR's width and height.
function pngSize(bytes) {
  const signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
  assert.deepEqual([...bytes.subarray(0, 8)], signature, 'a PNG signature');
  assert.equal(bytes.toString('latin1', 12, 16), 'IHDR');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

// The icon as drawn for a size s: grid lines of t = s / 32 pixels starting
// every (s - t) / 4 pixels, light grey, the four edges lines; in each of the
// 4 x 4 squares, at its middle, a white disc for a live cell of the glider,
// black for the others.
const GLIDER = ['.o..', '..o.', 'ooo.', '....'];
function iconPoints(s) {
  const t = Math.floor(s / 32), pitch = (s - t) / 4;
  const start = (k) => Math.floor(k * pitch);
  const middle = (k) => Math.floor((start(k) + t + start(k + 1)) / 2);
  const points = [[0, 0, 0xaaaaaa], [s - 1, s - 1, 0xaaaaaa], [start(2), s - 1, 0xaaaaaa]];
  GLIDER.forEach((row, r) => [...row].forEach((cell, c) =>
    points.push([middle(c), middle(r), cell === 'o' ? 0xffffff : 0x000000])));
  return points;
}

test('the manifest makes the site installable: its fields, its icons at 192 and 512 pixels', async () => {
  const page = await site.newPage();
  await page.goto(site.url('jeu.html'));
  await keptBy(page);
  const answer = await page.request.get(site.url('manifest.webmanifest'));
  assert.equal(answer.headers()['content-type'], 'application/manifest+json');
  const manifest = await answer.json();
  assert.equal(manifest.name, 'Le jeu de la vie');
  assert.ok(manifest.short_name.length > 0 && manifest.short_name.length <= 13, manifest.short_name);
  assert.deepEqual([manifest.display, manifest.lang, manifest.start_url, manifest.scope],
                   ['standalone', 'fr', 'index.html', './']);
  for (const name of ['index.html', 'jeu.html', 'galerie.html', 'editeur.html']) {
    await page.goto(site.url(name));
    const head = await page.evaluate(() => [document.querySelector('link[rel=manifest]')?.getAttribute('href'),
                                            document.querySelector('meta[name=theme-color]')?.content]);
    assert.deepEqual(head, ['manifest.webmanifest', manifest.theme_color], name);
  }
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);

  assert.deepEqual(manifest.icons.map((i) => [i.sizes, i.type]), [['192x192', 'image/png'], ['512x512', 'image/png']]);
  for (const icon of manifest.icons) {
    const got = await page.request.get(site.url(icon.src));
    assert.equal(got.headers()['content-type'], 'image/png');
    const bytes = await got.body();
    const size = Number(icon.sizes.split('x')[0]);
    assert.deepEqual(pngSize(bytes), [size, size], icon.src);
    const colours = await page.evaluate(async ([data, points]) => {
      const image = await createImageBitmap(new Blob([new Uint8Array(data)], {type: 'image/png'}));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return points.map(([x, y]) => {
        const [r, g, b] = context.getImageData(x, y, 1, 1).data;
        return (r << 16) | (g << 8) | b;
      });
    }, [[...bytes], iconPoints(size)]);
    assert.deepEqual(colours, iconPoints(size).map((p) => p[2]), `${icon.src} at ${iconPoints(size).map((p) => p.slice(0, 2))}`);
  }

  // Chromium's own verdict; a test's browser context is a private window.
  const cdp = await page.context().newCDPSession(page);
  const {errors} = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);
});

const PROGRAMS = [
  {link: '#lien-jeu', page: 'jeu.html', program: 'jeuvie'},
  {link: '#lien-editeur', page: 'editeur.html', program: 'jeuvie-editeur'},
  {link: '#lien-galerie', page: 'galerie.html', program: 'galerie'},
];

test('the index links each program with its picture and a line on what it is', async () => {
  const page = await site.newPage();
  for (const {link, page: target, program} of PROGRAMS) {
    await page.goto(site.url('index.html'));
    const item = await page.$eval(link, (a) => ({
      href: a.getAttribute('href'),
      picture: [...a.querySelectorAll('img')].map((i) => [i.complete, i.naturalWidth, i.naturalHeight, i.alt !== '']),
      line: a.closest('li').querySelector('p')?.textContent.trim() ?? '',
    }));
    assert.equal(item.href, target);
    assert.deepEqual(item.picture, [[true, 640, 480, true]], `${link}'s picture`);
    assert.ok(item.line.length > 10, `${link}'s line`);
    await Promise.all([page.waitForURL(new RegExp(target)), page.click(`${link} img`)]);
    assert.equal(await page.evaluate(() => document.body.dataset.program), program);
  }
});

test('the game\'s page, its scripts and wasm, the worker, the manifest and icons weigh at most 150 KB gzipped', async () => {
  const page = await site.newPage();
  const asked = new Set();
  page.on('request', (r) => asked.add(new URL(r.url()).pathname.slice(1)));
  await page.goto(site.url('jeu.html'));
  await menu(page);
  for (const name of ['sw.js', 'manifest.webmanifest', 'icone-192.png', 'icone-512.png']) asked.add(name);
  assert.ok(asked.has('jeuvie.wasm') && asked.has('jeuvie.js'), [...asked].join(' '));
  const bytes = [...asked].reduce((sum, name) => sum + gzipSync(readFileSync(join(SITE, name)), {level: 9}).length, 0);
  assert.ok(bytes <= 150 * 1024, `${bytes} bytes gzipped for ${[...asked].join(' ')}`);
});

// --- a new version of the site: a copy of it served, changed and its worker
// written again as the build writes it.
const version = (folder) => readFileSync(join(folder, 'sw.js'), 'utf8').match(/VERSION = '([0-9a-f]+)'/)[1];

function change(folder, name, marker) {
  const file = join(folder, name);
  writeFileSync(file, readFileSync(file, 'utf8').replace('</body>', `<!-- ${marker} --></body>`));
  execFileSync('cmake', [`-DSITE=${folder}`, `-DTEMPLATE=${join(source, 'sw.js.in')}`, '-P', join(source, 'worker.cmake')]);
  return version(folder);
}

async function until(test, what, timeout = 30000) {
  const end = Date.now() + timeout;
  while (!test()) {
    if (Date.now() > end) assert.fail(`never: ${what}`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

const shows = (page, marker) => page.evaluate((m) => document.body.innerHTML.includes(`<!-- ${m} -->`), marker);
const waitForCaches = (page, names) => page.waitForFunction(
  (want) => caches.keys().then((got) => JSON.stringify(got) === JSON.stringify(want)), names, {timeout: 30000});

// The site's worker looks for a new version now; the state its new worker
// ends in (activated, or redundant when it could not be installed).
const update = (page) => page.evaluate(() => new Promise((done) => {
  navigator.serviceWorker.getRegistration().then((registration) => {
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker.addEventListener('statechange', () => {
        if (worker.state === 'activated' || worker.state === 'redundant') done(worker.state);
      });
    });
    registration.update();
  });
}));

test('a changed site replaces the kept one at the next visit; a page in use runs on; a version not kept whole leaves the one before', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'jeuvie-site-'));
  cpSync(SITE, folder, {recursive: true});
  const copy = await openSite(folder);
  try {
    const page = await copy.newPage();
    let loads = 0;
    page.on('load', () => loads++);
    await page.goto(copy.url('jeu.html'));
    await keptBy(page);
    const first = version(folder);
    assert.deepEqual(await cacheNames(page), [`jeuvie-${first}`]);

    // The next visit, the page as yet untouched: the new version is kept,
    // the old one deleted, and the page reloads on the new one.
    const second = change(folder, 'jeu.html', 'second');
    assert.notEqual(second, first);
    loads = 0;
    await page.goto(copy.url('jeu.html'));
    await waitForCaches(page, [`jeuvie-${second}`]);
    await until(() => loads === 2, 'one load on the old version, one on the new');
    await menu(page);
    assert.ok(await shows(page, 'second'));

    // A page in use is left running the version it started with.
    await page.keyboard.type('2');
    const third = change(folder, 'jeu.html', 'third');
    assert.equal(await update(page), 'activated');
    await waitForCaches(page, [`jeuvie-${third}`]);
    await page.waitForTimeout(500);
    assert.equal(loads, 2, 'no reload of a page in use');
    assert.ok(await shows(page, 'second'));

    // A version with a file missing is not installed: the one before stays, whole.
    change(folder, 'jeu.html', 'fourth');
    unlinkSync(join(folder, 'galerie.png'));
    assert.equal(await update(page), 'redundant');
    assert.deepEqual(await cacheNames(page), [`jeuvie-${third}`]);

    await copy.context.setOffline(true);
    await page.goto(copy.url('jeu.html'));
    await menu(page);
    assert.ok(await shows(page, 'third'), 'offline, the page is the last version kept');
    await copy.context.setOffline(false);
    assert.deepEqual(copy.errors, []);
  } finally {
    await copy.close();
    rmSync(folder, {recursive: true, force: true});
  }
});

// --- files that are not the build's: a server halfway through an upload, an
// answer spoilt on its way, the browser's store spoilt. The site's copy is
// served through tamper(): rules.set(path, answer) answers that path so
// until rules.delete(path) (answer.once: the next request only).
function tamper(server) {
  const [serveFile] = server.listeners('request');
  const rules = new Map();
  server.removeAllListeners('request');
  server.on('request', (request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname.slice(1);
    const rule = rules.get(path);
    if (!rule) return serveFile(request, response);
    if (rule.once) rules.delete(path);
    rule.answer(request, response);
  });
  return rules;
}

const TYPES = {js: 'text/javascript', wasm: 'application/wasm'};
// Bytes served in place of the file, which a host may let the browser keep an hour.
const served = (name, bytes) => ({
  answer: (request, response) => {
    response.writeHead(200, {'Content-Type': TYPES[name.split('.').pop()], 'Cache-Control': 'max-age=3600'});
    response.end(bytes);
  },
});
const cutShort = (folder, name) => served(name, readFileSync(join(folder, name)).subarray(0, 40000));
// The wasm's header, and 0xff, an unknown section, for the rest.
const spoilt = (folder, name) => {
  const bytes = Buffer.from(readFileSync(join(folder, name)));
  bytes.fill(0xff, 8);
  return served(name, bytes);
};
const missing = {answer: (request, response) => response.writeHead(404).end()};
const cut = {answer: (request) => request.socket.destroy()};

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');
// Once the page offers « Recharger »; fails with what its status line says.
async function failed(page, timeout = 20000) {
  try {
    await page.waitForFunction(() => document.getElementById('recharger')?.hidden === false, null, {timeout});
  } catch {
    assert.fail(`no « Recharger »; the status line says: ${await page.textContent('#etat')}`);
  }
}

async function siteCopy() {
  const folder = mkdtempSync(join(tmpdir(), 'jeuvie-site-'));
  cpSync(SITE, folder, {recursive: true});
  const copy = await openSite(folder);
  return {folder, copy, rules: tamper(copy.server),
          close: async () => { await copy.close(); rmSync(folder, {recursive: true, force: true}); }};
}

// A fresh browser's first visit, its program's files not the build's: the
// page says so with « Recharger », which plays once the server is right.
const UNSTARTED = [
  {what: 'the wasm cut short (an upload halfway)', name: 'jeuvie.wasm', answer: cutShort, said: /CompileError/},
  {what: 'the wasm spoilt', name: 'jeuvie.wasm', answer: spoilt, said: /CompileError/},
  {what: 'the wasm missing', name: 'jeuvie.wasm', answer: () => missing},
  {what: 'the wasm\'s connection cut', name: 'jeuvie.wasm', answer: () => cut},
  {what: 'the script missing', name: 'jeuvie.js', answer: () => missing, said: /jeuvie\.js/},
  {what: 'the script cut short', name: 'jeuvie.js', answer: cutShort, said: /SyntaxError/},
];

for (const {what, name, answer, said} of UNSTARTED) {
  test(`a program that cannot start says so, and « Recharger » plays once the server is right: ${what}`, async () => {
    const {folder, copy, rules, close} = await siteCopy();
    try {
      rules.set(name, answer(folder, name));
      const page = await copy.newPage();
      await page.goto(copy.url('jeu.html'));
      await failed(page);
      const status = await page.textContent('#etat');
      assert.match(status, /^Le programme n'a pas pu démarrer \(.+\)\. « Recharger » le charge à nouveau\.$/);
      if (said) assert.match(status, said);
      assert.equal(await page.textContent('#recharger'), 'Recharger');
      assert.match(await page.textContent('#indice'), /Recharger/);
      rules.delete(name);
      await Promise.all([page.waitForEvent('load'), page.click('#recharger')]);
      await menu(page);
      // The site kept (this page may be served by its worker only from the next visit on).
      await page.evaluate(() => navigator.serviceWorker.ready);
      assert.equal(await kept(page, name), sha256(readFileSync(join(folder, name))), 'the good file kept');
    } finally {
      await close();
    }
  });
}

// The cache's jeuvie.wasm in place of the kept one: with the wasm's header
// and 0xff after it, the size kept.
const spoilCache = (page) => page.evaluate(async () => {
  const cache = await caches.open((await caches.keys())[0]);
  const kept = await cache.match('jeuvie.wasm');
  const bytes = new Uint8Array(await kept.arrayBuffer());
  bytes.fill(0xff, 8);
  await cache.put('jeuvie.wasm', new Response(bytes, {headers: kept.headers}));
});
// The SHA-256 of a file the site's cache keeps.
const kept = (page, name) => page.evaluate(async (name) => {
  const cache = await caches.open((await caches.keys())[0]);
  const digest = await crypto.subtle.digest('SHA-256', await (await cache.match(name)).arrayBuffer());
  return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');
}, name);
const keptWasm = (page) => kept(page, 'jeuvie.wasm');

test('a kept file spoilt in the browser\'s store is taken from the network and kept again; spoilt there too, « Recharger » plays once the server is right', async () => {
  const {folder, copy, rules, close} = await siteCopy();
  try {
    const good = sha256(readFileSync(join(folder, 'jeuvie.wasm')));
    const page = await copy.newPage();
    await page.goto(copy.url('jeu.html'));
    await keptBy(page);
    await menu(page);

    // Spoilt in the store, and once on the network: the next answer is good.
    await spoilCache(page);
    rules.set('jeuvie.wasm', {...spoilt(folder, 'jeuvie.wasm'), once: true});
    await page.goto(copy.url('jeu.html'));
    await menu(page);
    assert.equal(await keptWasm(page), good, 'the good wasm kept again');
    await copy.context.setOffline(true);
    await page.goto(copy.url('jeu.html'));
    await menu(page);
    await copy.context.setOffline(false);

    // Spoilt in the store, and on the server until it is put right.
    await spoilCache(page);
    rules.set('jeuvie.wasm', spoilt(folder, 'jeuvie.wasm'));
    await page.goto(copy.url('jeu.html'));
    await failed(page);
    assert.match(await page.textContent('#etat'), /^Le programme n'a pas pu démarrer \(.*CompileError/);
    rules.delete('jeuvie.wasm');
    await Promise.all([page.waitForEvent('load'), page.click('#recharger')]);
    await menu(page);
    assert.equal(await keptWasm(page), good, 'the good wasm kept again');
  } finally {
    await close();
  }
});

// The site's worker looks for a new version now, as update() does; or, when
// the browser is already installing one, that one: the state it ends in.
const newVersion = (page) => page.evaluate(() => new Promise((done) => {
  navigator.serviceWorker.getRegistration().then((registration) => {
    const follow = (worker) => worker.addEventListener('statechange', () => {
      if (worker.state === 'activated' || worker.state === 'redundant') done(worker.state);
    });
    if (registration.installing) return follow(registration.installing);
    registration.addEventListener('updatefound', () => follow(registration.installing));
    registration.update();
  });
}));

// Once the look for a new version that the browser makes a second after a
// visit is over.
async function quiet(page) {
  await page.waitForTimeout(1500);
  await page.waitForFunction(() => navigator.serviceWorker.getRegistration().then((r) => !r.installing),
                             null, {timeout: 30000});
}

// A wasm that compiles as the one before and is not its bytes: a custom
// section "v2" after it.
const nextWasm = (bytes) => Buffer.concat([bytes, Buffer.from([0, 3, 2, 0x76, 0x32])]);

test('a kept site visited during an upload (its new list, the old or a cut wasm) plays the version kept; the new one is kept once its files are the build\'s', async () => {
  const {folder, copy, rules, close} = await siteCopy();
  try {
    const page = await copy.newPage();
    await page.goto(copy.url('jeu.html'));
    await keptBy(page);
    const first = version(folder);

    // The new version as built: its wasm, its page, its worker; the server
    // still has the old wasm, then half of the new one.
    const old = readFileSync(join(folder, 'jeuvie.wasm'));
    writeFileSync(join(folder, 'jeuvie.wasm'), nextWasm(old));
    const second = change(folder, 'jeu.html', 'second');
    for (const answer of [served('jeuvie.wasm', old), cutShort(folder, 'jeuvie.wasm')]) {
      rules.set('jeuvie.wasm', answer);
      assert.equal(await newVersion(page), 'redundant');
      assert.deepEqual(await cacheNames(page), [`jeuvie-${first}`]);
    }
    await page.goto(copy.url('jeu.html'));
    await menu(page);
    assert.equal(await shows(page, 'second'), false, 'the version kept');

    // The upload done, once the browser's own look for a new version after
    // that visit (still on the cut wasm) is over.
    await quiet(page);
    rules.delete('jeuvie.wasm');
    assert.equal(await newVersion(page), 'activated');
    await waitForCaches(page, [`jeuvie-${second}`]);
    await page.goto(copy.url('jeu.html'));
    await menu(page);
    assert.ok(await shows(page, 'second'));
    assert.equal(await keptWasm(page), sha256(nextWasm(old)));
  } finally {
    await close();
  }
});

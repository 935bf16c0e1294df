// web_bench: the web page's figures, measured in the system's headless
// Chromium on the built site (make web first; run with make bench-web).
//   - the game's download: wasm + JavaScript, gzipped       goal <= 250 KB
//   - the editor's page's, the same                          goal <= 150 KB
//   - page load to the menu, from navigation to the prompt on the canvas  goal <= 1 s
//   - the game's page whole, as the first visit brings it: the page, its
//     scripts and wasm, the service worker, the manifest and the icons,
//     gzipped                                                goal <= 150 KB
//   - the site the worker keeps at that first visit, gzipped
//   - all that first visit downloads, the worker's install included, as the
//     server counts the requests until the worker controls the page: each
//     file gzipped as often as it was asked for (the worker fetches every
//     file again past the HTTP cache, and the site's root as index.html too)
//   - a second load with the network cut, to the menu        goal <= 300 ms
//   - the tab's CPU at the idle menu, over 5 s               goal <= 1 % of a core
//   - the same for the idle gallery (a polling loop of kbhit and the mouse)
//     and the idle editor (the same kind of loop)
import {readdirSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {font8x16, openSite, waitForRow} from '../web/test/support.mjs';

const site = process.env.JEUVIE_SITE || 'build/web';
const gzipped = (name) => gzipSync(readFileSync(join(site, name)), {level: 9}).length;
const kb = (bytes) => (bytes / 1024).toFixed(1);

const download = (program, goal) => {
  const wasm = gzipped(`${program}.wasm`), js = gzipped(`${program}.js`);
  console.log(`download: ${program}.wasm ${kb(wasm)} KB + ${program}.js ${kb(js)} KB = ${kb(wasm + js)} KB gzipped (goal <= ${goal} KB)`);
};
download('jeuvie', 250);
download('jeuvie-editeur', 150);

// Loads from the network: no service worker answers them from its cache.
const browser = await openSite(site, {serviceWorkers: 'block'});
const font = font8x16();
// The menu's prompt on the canvas's text screen, row 10.
const menuShown = (page) => waitForRow(page, font, 10, 'Votre choix :');
const loads = [];
for (let i = 0; i < 5; i++) {
  const page = await browser.newPage();
  const start = Date.now();
  await page.goto(browser.url('jeu.html'));
  await menuShown(page);
  loads.push(Date.now() - start);
  if (i < 4) await page.close();
}
loads.sort((a, b) => a - b);
console.log(`load to the menu: median ${loads[2]} ms, worst ${loads[4]} ms of 5 (goal <= 1000 ms)`);

// The game's first visit, what its page asks for and what the browser fetches
// for the worker and the installed application; then loads from what the
// worker kept.
const kept = await openSite(site);
const served = [];  // every file the server was asked for, in order
kept.server.on('request', (request) => {
  const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname).slice(1);
  served.push(path === '' || path.endsWith('/') ? path + 'index.html' : path);
});
const first = await kept.newPage();
const asked = new Set(['sw.js', 'manifest.webmanifest', 'icone-192.png', 'icone-512.png']);
const pageAsked = [];  // what the page itself asked for, as often as it did
first.on('request', (r) => {
  asked.add(new URL(r.url()).pathname.slice(1));
  pageAsked.push(new URL(r.url()).pathname.slice(1));
});
await first.goto(kept.url('jeu.html'));
await menuShown(first);
const total = (names) => [...names].reduce((sum, name) => sum + gzipped(name), 0);
console.log(`the game's page whole: ${kb(total(asked))} KB gzipped, ${[...asked].join(' ')} (goal <= 150 KB)`);
console.log(`the site kept by the worker: ${kb(total(readdirSync(site)))} KB gzipped`);
await first.evaluate(() => navigator.serviceWorker.ready);
await first.waitForFunction(() => navigator.serviceWorker.controller !== null);
const files = new Set(readdirSync(site));
const fetched = served.filter((name) => files.has(name));  // a refused favicon.ico aside
const sum = (names) => names.reduce((bytes, name) => bytes + gzipped(name), 0);
const pageFetched = pageAsked.filter((name) => files.has(name));
console.log(`the first visit in all: ${kb(sum(fetched))} KB gzipped over ${fetched.length} requests: ` +
            `the page's own ${kb(sum(pageFetched))} KB (${pageFetched.length}), ` +
            `the rest ${kb(sum(fetched) - sum(pageFetched))} KB the worker's install and registration`);
await kept.context.setOffline(true);
const offline = [];
for (let i = 0; i < 5; i++) {
  const start = Date.now();
  await first.goto(kept.url('jeu.html'));
  await menuShown(first);
  offline.push(Date.now() - start);
}
await kept.close();
offline.sort((a, b) => a - b);
console.log(`load to the menu, network cut: median ${offline[2]} ms, worst ${offline[4]} ms of 5 (goal <= 300 ms)`);

// Main-thread busy time of the tab over 5 s, as a share of one core.
async function idleShare(page) {
  await page.waitForTimeout(1000);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const busy = async () =>
    (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const before = await busy(), t0 = Date.now();
  await page.waitForTimeout(5000);
  return (((await busy()) - before) / ((Date.now() - t0) / 1000)) * 100;
}

const game = await browser.newPage();
await game.goto(browser.url('jeu.html'));
await menuShown(game);
console.log(`CPU at the idle menu: ${(await idleShare(game)).toFixed(2)} % of a core (goal <= 1 %)`);

const gallery = await browser.newPage();
await gallery.goto(browser.url('galerie.html'));
await gallery.waitForFunction(() => document.getElementById('ecran').classList.contains('graphique'));
await gallery.waitForTimeout(300);
await gallery.keyboard.press('Enter');
console.log(`CPU at the idle gallery: ${(await idleShare(gallery)).toFixed(2)} % of a core`);

const editor = await browser.newPage();
await editor.goto(browser.url('editeur.html'));
await editor.waitForFunction(() => document.getElementById('ecran').classList.contains('graphique'));
console.log(`CPU at the idle editor: ${(await idleShare(editor)).toFixed(2)} % of a core`);
await browser.close();

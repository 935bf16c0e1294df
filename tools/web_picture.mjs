// web_picture: docs/web.png, the game's page in headless Chromium with a game
// held by Pause a few generations in (make web-picture, after make web).
import {fileURLToPath} from 'node:url';
import {font8x16, openSite, waitForRow} from '../web/test/support.mjs';

const out = fileURLToPath(new URL('../docs/web.png', import.meta.url));
const site = await openSite();
const page = await site.newPage();
await page.setViewportSize({width: 760, height: 720});
await page.goto(site.url('jeu.html?JEUVIE_CLOCK=13&JEUVIE_DELAY_SCALE=0.2&JEUVIE_TRACE=trace.txt'));
await waitForRow(page, font8x16(), 10, 'Votre choix :');
await page.keyboard.type('0');
await page.keyboard.press('Enter');
await page.waitForFunction(() => {
  try {
    return new TextDecoder().decode(Module.jeuvieIO.readFile('trace.txt')).split('\n').length > 6;
  } catch (e) {
    return false;
  }
});
await page.keyboard.press('Pause');
await page.waitForTimeout(300);
await page.screenshot({path: out});
console.log(`web_picture: ${out}`);
await site.close();

// tactile.js: the page on a touch screen. A finger is the mouse: a tap a left
// click, a finger that moves after touching down drags with the left button
// held, a long press the right button (held while the finger stays, and
// dragging with it). The device's own keyboard comes up through a text input
// that is barely there, whose characters reach the program as typed keys;
// a bar of buttons gives the keys a phone keyboard lacks, and « Coller » the
// paste, for a program that takes pastes. Zoomed (loupe.js), a finger drags
// the view instead, except where the page's program takes drags (the
// editor's grid, where a drag paints); a double tap zooms on the game's page,
// two fingers pinching on any, and « Zoom » on the bar. Held upright, a
// phone is told once that sideways its screen is larger.
(function () {
  'use strict';
  var dire = window.JeuvieLangue ? JeuvieLangue.dire : function (french) { return french; };
  var page = window.JeuviePage;
  var ecran = document.getElementById('ecran');
  var canvas = document.getElementById('canvas');
  var texte = document.getElementById('texte');
  var LONG_PRESS_MS = 500, SLOP = 10;  // a finger that moved less than SLOP px did not move
  var DOUBLE_TAP_MS = 350, DOUBLE_TAP_SLOP = 40;  // a second tap that soon and that near zooms
  var PINCH = 1.3;  // the fingers' distance grown (or shrunk) by this much zooms in (or back)

  function sawTouch() {
    if (document.body.classList.contains('tactile')) return;
    document.body.classList.add('tactile');
    page.fit();
  }
  document.addEventListener('touchstart', sawTouch, {passive: true});

  // --- the device's keyboard ---------------------------------------------------------
  var saisie = document.createElement('input');
  saisie.id = 'saisie';
  saisie.dataset.clavier = 'oui';
  saisie.setAttribute('aria-label', dire('Clavier du programme', 'The program\'s keyboard'));
  ['autocomplete', 'autocorrect', 'autocapitalize'].forEach(function (a) { saisie.setAttribute(a, 'off'); });
  saisie.spellcheck = false;
  saisie.enterKeyHint = 'enter';
  ecran.appendChild(saisie);
  var typed = '';  // the input's value already sent as keys

  function showKeyboard() { saisie.focus({preventScroll: true}); }

  // The characters come as input (a phone's keyboard sends its keys as key
  // code 229, and composes words); the other keys come as keys.
  page.keyFromInput = function (event) {
    if (event.isComposing || event.keyCode === 229) return false;
    if (event.key === 'Backspace') return saisie.value === '';
    var altGr = event.getModifierState && event.getModifierState('AltGraph');
    var plain = altGr || !(event.ctrlKey || event.altKey || event.metaKey);
    return !(plain && Array.from(event.key).length === 1);
  };

  saisie.addEventListener('beforeinput', function (event) {
    if (event.inputType !== 'insertLineBreak' && event.inputType !== 'insertParagraph') return;
    event.preventDefault();
    page.pressKey({key: 'Enter'});
  });

  // What changed in the input since the last look: the characters taken
  // back as Backspaces, the new ones as typed. A word being composed stays
  // in the input (the keyboard's suggestions may still change it); any
  // other text is emptied once sent.
  function sendInput(composing) {
    var now = saisie.value, common = 0;
    while (common < typed.length && common < now.length && typed[common] === now[common]) common++;
    Array.from(typed.slice(common)).forEach(function () { page.pressKey({key: 'Backspace'}); });
    page.typeText(now.slice(common));
    typed = now;
    if (!composing) saisie.value = typed = '';
  }
  saisie.addEventListener('input', function (event) { sendInput(event.isComposing); });
  saisie.addEventListener('compositionend', function () { sendInput(false); });

  // --- the finger as the mouse -------------------------------------------------------
  // finger: {id, x, y (where it came down), at: {x, y} (where it is), mode:
  // 'touch' | 'left' | 'right' | 'pan' | 'pinch', drags (a drag there is the
  // program's), timer}; second: the other finger of a pinch, {id, at}.
  var finger = null, second = null, pinchFrom = 0;
  var lastTap = null;  // {time, x, y}

  function ours(event) {
    if (!finger) return null;
    for (var i = 0; i < event.changedTouches.length; i++)
      if (event.changedTouches[i].identifier === finger.id) return event.changedTouches[i];
    return null;
  }

  // The program reads a line or waits for a key: the text screen shows.
  function wantsKeys() { return !page.graphics() || page.run().screenText; }

  // Not zoomed every drag is the program's; zoomed, only one that starts in
  // the page's area for drags (data-trace: x1 y1 x2 y2 of the picture).
  function programDrags(t) {
    if (!page.loupe.zoomed()) return true;
    var area = (document.body.dataset.trace || '').split(' ').map(Number);
    if (area.length !== 4) return false;
    var box = canvas.getBoundingClientRect();
    var x = ((t.clientX - box.left) * page.W) / box.width, y = ((t.clientY - box.top) * page.H) / box.height;
    return x >= area[0] && x < area[2] && y >= area[1] && y < area[3];
  }

  function spread() { return Math.hypot(finger.at.x - second.at.x, finger.at.y - second.at.y); }

  // A second finger before the first has pressed anything: the two pinch.
  function startPinch(t) {
    if (second || (finger.mode !== 'touch' && finger.mode !== 'pan')) return;
    clearTimeout(finger.timer);
    finger.mode = 'pinch';
    second = {id: t.identifier, at: {x: t.clientX, y: t.clientY}};
    pinchFrom = spread();
  }

  function pinched() {
    var ratio = spread() / pinchFrom, zoomed = page.loupe.zoomed();
    if (zoomed ? ratio > 1 / PINCH : ratio < PINCH) return;
    page.loupe.toggleAt((finger.at.x + second.at.x) / 2, (finger.at.y + second.at.y) / 2);
    pinchFrom = spread();
  }

  canvas.addEventListener('touchstart', function (event) {
    event.preventDefault();
    Array.prototype.forEach.call(event.changedTouches, down);
  }, {passive: false});

  function down(t) {
    if (finger) return startPinch(t);
    finger = {id: t.identifier, x: t.clientX, y: t.clientY, at: {x: t.clientX, y: t.clientY}, mode: 'touch',
              drags: programDrags(t)};
    page.mouseAt(t);
    finger.timer = setTimeout(function () {
      finger.mode = 'right';
      page.push(page.BUTTONS, 2);
    }, LONG_PRESS_MS);
  }

  canvas.addEventListener('touchmove', function (event) {
    event.preventDefault();
    if (!finger) return;
    Array.prototype.forEach.call(event.changedTouches, function (c) {
      if (second && c.identifier === second.id) second.at = {x: c.clientX, y: c.clientY};
    });
    var t = ours(event);
    if (finger.mode === 'pinch') {
      if (t) finger.at = {x: t.clientX, y: t.clientY};
      if (second) pinched();
      return;
    }
    if (!t) return;
    var was = finger.at;
    finger.at = {x: t.clientX, y: t.clientY};
    if (finger.mode === 'touch' && Math.hypot(t.clientX - finger.x, t.clientY - finger.y) > SLOP) {
      clearTimeout(finger.timer);
      finger.mode = finger.drags ? 'left' : 'pan';
      if (finger.drags) {  // pressed where the finger came down, then dragged to where it is
        page.mouseAt({clientX: finger.x, clientY: finger.y});
        page.push(page.BUTTONS, 1);
      }
      else was = {x: finger.x, y: finger.y};  // the view moves from where the finger came down
    }
    if (finger.mode === 'pan') return page.loupe.pan(finger.at.x - was.x, finger.at.y - was.y);
    page.mouseAt(t);
  }, {passive: false});

  // The second tap of a double one on the game's page: it zooms, and is no click.
  function doubleTap(t) {
    var now = Date.now(), last = lastTap;
    lastTap = {time: now, x: t.clientX, y: t.clientY};
    if (document.body.dataset.zoom !== 'double' || !last || now - last.time > DOUBLE_TAP_MS ||
        Math.hypot(t.clientX - last.x, t.clientY - last.y) > DOUBLE_TAP_SLOP) return false;
    lastTap = null;
    page.loupe.toggleAt(t.clientX, t.clientY);
    return true;
  }

  // A tap is a press and a release at once: the driver holds a quick click
  // long enough for a program that polls to see the button down.
  function lift(event) {
    event.preventDefault();
    if (second && Array.prototype.some.call(event.changedTouches, function (c) { return c.identifier === second.id; }))
      second = null;
    var t = ours(event);
    if (!t) return;
    clearTimeout(finger.timer);
    var mode = finger.mode;
    finger = null;
    second = null;
    if (mode === 'pinch' || mode === 'pan') return;
    if (mode === 'touch' && event.type === 'touchend') {
      if (doubleTap(t)) return;
      page.push(page.BUTTONS, 1);
      if (wantsKeys()) showKeyboard();
    }
    page.push(page.BUTTONS, 0);
  }
  canvas.addEventListener('touchend', lift, {passive: false});
  canvas.addEventListener('touchcancel', lift, {passive: false});
  texte.addEventListener('click', function () { if (document.body.classList.contains('tactile')) showKeyboard(); });

  // --- the keys bar ------------------------------------------------------------------
  var KEYS = [
    [dire('Entrée', 'Enter'), {key: 'Enter'}], [dire('Échap', 'Esc'), {key: 'Escape'}],
    ['←', {key: 'ArrowLeft'}, dire('Flèche gauche', 'Left arrow')], ['↑', {key: 'ArrowUp'}, dire('Flèche haut', 'Up arrow')],
    ['↓', {key: 'ArrowDown'}, dire('Flèche bas', 'Down arrow')],
    ['→', {key: 'ArrowRight'}, dire('Flèche droite', 'Right arrow')],
    [dire('Suppr', 'Del'), {key: 'Delete'}], ['F1', {key: 'F1'}],
    ['F2', {key: 'F2'}, dire('F2 Enregistrer sous', 'F2 Save as'), 'jeuvie-editeur'],
    ['F11', {key: 'F11'}], ['F12', {key: 'F12'}], ['Pause', {key: 'Pause'}], ['Ctrl+D', {key: 'd', ctrlKey: true}],
  ];  // label, key, name when the label is not, the one program it is for
  var bar = document.createElement('div');
  bar.id = 'touches';
  bar.setAttribute('role', 'toolbar');
  bar.setAttribute('aria-label', dire('Touches du PC', 'The PC\'s keys'));

  function key(label, action, name) {
    var b = document.createElement('button');
    b.type = 'button';
    b.textContent = label;
    if (name) b.setAttribute('aria-label', name);
    // Pressed, the button takes no focus: the device's keyboard stays up.
    b.addEventListener('mousedown', function (event) { event.preventDefault(); });
    b.addEventListener('click', action);
    bar.appendChild(b);
    return b;
  }
  key(dire('Clavier', 'Keyboard'), showKeyboard).id = 'clavier';
  var zoom = key('Zoom', function () { page.loupe.toggle(); });
  zoom.id = 'zoom';
  zoom.setAttribute('aria-pressed', 'false');
  page.on('zoom', function (z) { zoom.setAttribute('aria-pressed', String(z !== 0)); });
  KEYS.forEach(function (k) {
    if (k[3] && k[3] !== document.body.dataset.program) return;
    var b = key(k[0], function () { page.pressKey(k[1]); }, k[2]);
    if (k[0] === 'F2') b.title = dire('Enregistrer sous', 'Save as');
  });

  // « Coller », for a program that takes pastes: a phone has no Ctrl+V. The
  // browser may ask the user first, or refuse.
  var coller = key(dire('Coller', 'Paste'), function () {
    if (!navigator.clipboard || !navigator.clipboard.readText) return cannotRead();
    navigator.clipboard.readText().then(page.paste, cannotRead);
  });
  coller.id = 'coller';
  coller.hidden = true;
  function cannotRead() {
    page.say(dire('Ce navigateur ne laisse pas la page lire le presse-papiers.',
                  'This browser does not let the page read the clipboard.'));
  }
  page.on('pastes', function (taken) { coller.hidden = !taken; });
  page.on('restart', function () { coller.hidden = true; });
  ecran.appendChild(bar);

  // --- upright -----------------------------------------------------------------------
  // Once in this browser, on a touch screen held upright: a line above the
  // screen (never over it, where it would take the touches) suggests turning
  // it. A tap on it, a turn, or 10 s take it away.
  var TURN_SEEN = 'jeuvie-tourner-vu', TURN_MS = 10000;
  var tourner = document.createElement('p');
  tourner.id = 'tourner';
  tourner.setAttribute('role', 'status');
  tourner.textContent = dire('Tournez le téléphone : de côté, l\'écran est plus grand et les touches à côté.',
                             'Turn the phone: sideways, the screen is larger and the keys beside it.');
  tourner.hidden = true;
  ecran.parentNode.insertBefore(tourner, ecran);
  function upright() { return window.innerHeight > window.innerWidth; }
  function firstTime() {
    try {
      if (localStorage.getItem(TURN_SEEN)) return false;
      localStorage.setItem(TURN_SEEN, '1');
    } catch (e) { /* no storage: suggested at each visit */ }
    return true;
  }
  function noTurn() {
    if (tourner.hidden) return;
    tourner.hidden = true;
    page.fit();
  }
  if (page.touchScreen() && upright() && firstTime()) {
    tourner.hidden = false;
    page.fit();
    setTimeout(noTurn, TURN_MS);
  }
  tourner.addEventListener('click', noTurn);
  window.addEventListener('resize', function () { if (!upright()) noTurn(); });
})();

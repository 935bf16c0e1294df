// tactile.js: the page on a touch screen. A finger is the mouse: a tap a left
// click, a finger that moves after touching down drags with the left button
// held, a long press the right button (held while the finger stays, and
// dragging with it). The device's own keyboard comes up through a text input
// that is barely there, whose characters reach the program as typed keys;
// a bar of buttons gives the keys a phone keyboard lacks, and « Coller » the
// paste, for a program that takes pastes.
(function () {
  'use strict';
  var page = window.JeuviePage;
  var ecran = document.getElementById('ecran');
  var canvas = document.getElementById('canvas');
  var texte = document.getElementById('texte');
  var LONG_PRESS_MS = 500, SLOP = 10;  // a finger that moved less than SLOP px did not move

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
  saisie.setAttribute('aria-label', 'Clavier du programme');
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
  var finger = null;  // {id, x, y, mode: 'touch' | 'left' | 'right', timer}

  function ours(event) {
    if (!finger) return null;
    for (var i = 0; i < event.changedTouches.length; i++)
      if (event.changedTouches[i].identifier === finger.id) return event.changedTouches[i];
    return null;
  }

  // The program reads a line or waits for a key: the text screen shows.
  function wantsKeys() { return !page.graphics() || page.run().screenText; }

  canvas.addEventListener('touchstart', function (event) {
    event.preventDefault();
    if (finger) return;  // one finger is the mouse
    var t = event.changedTouches[0];
    finger = {id: t.identifier, x: t.clientX, y: t.clientY, mode: 'touch'};
    page.mouseAt(t);
    finger.timer = setTimeout(function () {
      finger.mode = 'right';
      page.push(page.BUTTONS, 2);
    }, LONG_PRESS_MS);
  }, {passive: false});

  canvas.addEventListener('touchmove', function (event) {
    event.preventDefault();
    var t = ours(event);
    if (!t) return;
    if (finger.mode === 'touch' && Math.hypot(t.clientX - finger.x, t.clientY - finger.y) > SLOP) {
      clearTimeout(finger.timer);
      finger.mode = 'left';
      page.push(page.BUTTONS, 1);  // pressed where the finger came down
    }
    page.mouseAt(t);
  }, {passive: false});

  // A tap is a press and a release at once: the driver holds a quick click
  // long enough for a program that polls to see the button down.
  function lift(event) {
    event.preventDefault();
    var t = ours(event);
    if (!t) return;
    clearTimeout(finger.timer);
    if (finger.mode === 'touch' && event.type === 'touchend') {
      page.push(page.BUTTONS, 1);
      if (wantsKeys()) showKeyboard();
    }
    page.push(page.BUTTONS, 0);
    finger = null;
  }
  canvas.addEventListener('touchend', lift, {passive: false});
  canvas.addEventListener('touchcancel', lift, {passive: false});
  texte.addEventListener('click', function () { if (document.body.classList.contains('tactile')) showKeyboard(); });

  // --- the keys bar ------------------------------------------------------------------
  var KEYS = [
    ['Entrée', {key: 'Enter'}], ['Échap', {key: 'Escape'}],
    ['←', {key: 'ArrowLeft'}, 'Flèche gauche'], ['↑', {key: 'ArrowUp'}, 'Flèche haut'],
    ['↓', {key: 'ArrowDown'}, 'Flèche bas'], ['→', {key: 'ArrowRight'}, 'Flèche droite'],
    ['Suppr', {key: 'Delete'}], ['F1', {key: 'F1'}], ['F11', {key: 'F11'}], ['F12', {key: 'F12'}],
    ['Pause', {key: 'Pause'}], ['Ctrl+D', {key: 'd', ctrlKey: true}],
  ];
  var bar = document.createElement('div');
  bar.id = 'touches';
  bar.setAttribute('role', 'toolbar');
  bar.setAttribute('aria-label', 'Touches du PC');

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
  key('Clavier', showKeyboard).id = 'clavier';
  KEYS.forEach(function (k) { key(k[0], function () { page.pressKey(k[1]); }, k[2]); });

  // « Coller », for a program that takes pastes: a phone has no Ctrl+V. The
  // browser may ask the user first, or refuse.
  var coller = key('Coller', function () {
    if (!navigator.clipboard || !navigator.clipboard.readText) return cannotRead();
    navigator.clipboard.readText().then(page.paste, cannotRead);
  });
  coller.id = 'coller';
  coller.hidden = true;
  function cannotRead() { page.say('Ce navigateur ne laisse pas la page lire le presse-papiers.'); }
  page.on('pastes', function (taken) { coller.hidden = !taken; });
  page.on('restart', function () { coller.hidden = true; });
  ecran.appendChild(bar);
})();

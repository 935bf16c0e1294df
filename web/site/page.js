// page.js: the page around the program. It sizes the screen, turns the page's
// keys and mouse into the program's events, gives the program the browser's
// pastes and the clipboard its copies, shows the console's text while no
// graphics are shown, brings pattern files in and lets the saved ones be
// downloaded, says when the program is paused or has ended, and starts it
// again on demand; says when it cannot start, and loads it again on demand. The program's side is pre.js (JeuvieIO); the touch screen
// (tactile.js) and the hint and the screen's words (indice.js) build on what
// this file offers in window.JeuviePage.
(function () {
  'use strict';
  var W = 640, H = 480;
  var ecran = document.getElementById('ecran');
  var canvas = document.getElementById('canvas');
  var vue = document.getElementById('vue');  // the picture's window: the whole picture, or a part of it zoomed (loupe.js)
  var texte = document.getElementById('texte');
  var etat = document.getElementById('etat');
  var liste = document.getElementById('liste');
  var pauseButton = document.getElementById('pause');
  var commandes = document.getElementById('commandes');
  var run;          // this run of the program: what the page saw of it
  var extensions = [];  // the other scripts' additions to each run's Module.jeuvie
  var listeners = {};

  // Event kinds, as canvas.cpp numbers them.
  var MOVE = 1, BUTTONS = 2, KEY = 3, EXTENDED = 4, CHARACTER = 5, PAUSE = 6, SCREENSHOT = 7;
  var PLAIN_KEYS = {Enter: 13, Backspace: 8, Tab: 9, Escape: 27};
  var EXTENDED_KEYS = {
    ArrowLeft: 75, ArrowRight: 77, ArrowUp: 72, ArrowDown: 80, Home: 71, End: 79,
    PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
    F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
  };
  // Shift and an arrow: the arrow's scan code + 128, as the window and the terminal give it.
  var SHIFTED_ARROWS = {ArrowLeft: 203, ArrowRight: 205, ArrowUp: 200, ArrowDown: 208};
  var TEXT_LINES = 25;
  var langue = window.JeuvieLangue || {langue: 'fr', dire: function (french) { return french; }};
  var dire = langue.dire;

  function io() { return window.Module && Module.jeuvieIO; }
  function push(kind, a, b) { if (io() && !run.ended) io().pushEvent(kind, a, b); }
  function say(message, final) {
    etat.textContent = message;
    etat.classList.toggle('fin', !!final);
  }
  function tell(name, value) {
    (listeners[name] || []).forEach(function (f) { f(value); });
  }
  function graphics() { return ecran.classList.contains('graphique'); }

  function button(id, label, action) {
    var b = document.createElement('button');
    b.type = 'button';
    b.id = id;
    b.textContent = label;
    b.addEventListener('click', action);
    commandes.appendChild(b);
    return b;
  }

  // --- size and full screen ------------------------------------------------------
  // The picture is 640 x 480 times the largest whole factor that fits, never
  // smoothed; where not even 1 fits (a phone) it is scaled down to fit whole.
  // The page's controls go below it, or beside it where that leaves it larger
  // (a wide screen, a phone held sideways); full screen leaves only the hint
  // and the keys bar under it.
  var SIDE = 200, GAP = 16, EDGE = 8;

  function scaleFor(width, height) {
    var s = Math.min(width / W, height / H);
    return s >= 1 ? Math.floor(s) : Math.max(s, 0.1);
  }

  function setScale(s) {
    [vue, canvas, texte].forEach(function (el) {
      el.style.width = W * s + 'px';
      el.style.height = H * s + 'px';
    });
    canvas.classList.toggle('reduit', s < 1);
    ecran.style.width = document.fullscreenElement === ecran ? '' : W * s + 'px';
    texte.style.fontSize = 16 * s * 0.9 + 'px';
    texte.style.lineHeight = (H * s) / TEXT_LINES + 'px';
    scale = s;
    tell('scale', s);
  }
  var scale = 1;  // the picture's CSS pixels per pixel, fitted

  // The height the hint and the keys bar take under the picture (or their
  // width beside it).
  function under(size) {
    return Array.prototype.reduce.call(ecran.children, function (sum, el) {
      if (el === vue || el === texte || getComputedStyle(el).position === 'absolute') return sum;
      return sum + el[size || 'offsetHeight'];
    }, 0);
  }

  function viewHeight() {
    var v = window.visualViewport;
    return v ? Math.round(v.height * v.scale) : window.innerHeight;
  }

  function touchScreen() {
    return document.body.classList.contains('tactile') || matchMedia('(pointer: coarse)').matches;
  }

  // The keys bar (tactile.js) goes under the picture, or at the top of the
  // controls when they are beside it; on a touch screen the hint (indice.js)
  // goes with it, so that a phone held sideways gives the picture its whole
  // height. The height of what moves.
  function barUnder(yes) {
    var panneau = document.getElementById('panneau');
    var moving = [document.getElementById('touches'), touchScreen() && document.getElementById('indice')];
    return moving.filter(Boolean).reduce(function (sum, el) {
      if (yes && el.parentNode !== ecran) {
        if (el.id === 'touches') ecran.appendChild(el);
        else ecran.insertBefore(el, texte.nextSibling);
      }
      if (!yes && el.parentNode !== panneau) panneau.insertBefore(el, el.id === 'touches' ? panneau.firstChild : commandes);
      return sum + el.offsetHeight;
    }, 0);
  }

  function layout() {
    var body = document.body, width = document.documentElement.clientWidth, height = viewHeight();
    var bar = barUnder(true);
    if (document.fullscreenElement === ecran) {
      body.classList.remove('cote');
      // A touch screen sideways: the hint and the keys bar beside the picture.
      var beside = touchScreen() && window.innerWidth > window.innerHeight;
      ecran.classList.toggle('cote', beside);
      if (beside) return scaleFor(window.innerWidth - under('offsetWidth'), window.innerHeight);
      return scaleFor(window.innerWidth, window.innerHeight - under());
    }
    ecran.classList.remove('cote');
    var margin = 2 * parseFloat(getComputedStyle(body).marginLeft);
    body.classList.remove('cote');
    var top = ecran.getBoundingClientRect().top + window.scrollY;
    var below = etat.getBoundingClientRect().bottom - ecran.getBoundingClientRect().bottom;
    var stacked = scaleFor(width - margin, height - top - below - under() - EDGE);
    var edge = touchScreen() ? 0 : EDGE;
    var side = scaleFor(width - margin - GAP - SIDE, height - 2 * edge - (under() - bar));
    body.classList.toggle('cote', side > stacked);
    barUnder(side <= stacked);
    return Math.max(side, stacked);
  }

  // The keys bar wraps with the screen's width, which changes what is left
  // for the picture: a few rounds settle it.
  function fit() {
    for (var round = 0, last = -1; round < 3; round++) {
      var s = layout();
      if (s === last) break;
      setScale(s);
      last = s;
    }
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (ecran.requestFullscreen) ecran.requestFullscreen().catch(function () {});
  }

  window.addEventListener('resize', fit);
  if (window.visualViewport) visualViewport.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);

  // After a button the keys go to the program again, not to the button.
  function backToProgram() {
    if (document.activeElement && document.activeElement.dataset.clavier) return;
    (graphics() ? canvas : texte).focus();
  }

  document.getElementById('plein-ecran').addEventListener('click', function () {
    toggleFullScreen();
    backToProgram();
  });
  pauseButton.addEventListener('click', function () {
    push(PAUSE);
    backToProgram();
  });

  function showPaused(paused) {
    run.paused = paused;
    pauseButton.setAttribute('aria-pressed', String(paused));
    pauseButton.textContent = paused ? dire('Reprendre (Pause)', 'Resume (Pause)') : 'Pause';
    signe.hidden = !paused;
    tell('state');
  }
  var signe = document.createElement('p');
  signe.id = 'signe-pause';
  signe.textContent = dire('En pause', 'Paused');
  signe.hidden = true;
  ecran.appendChild(signe);

  // --- the console's text ----------------------------------------------------------
  function showText(more) {
    run.shown += more;
    var lines = run.shown.split('\n');
    if (lines.length > 200) run.shown = lines.slice(-200).join('\n');
    texte.textContent = run.shown;
    texte.scrollTop = texte.scrollHeight;
    tell('console', run.shown);
  }

  function editLine(event) {
    if (!io() || run.ended) return;
    if (event.key === 'Enter') {
      showText('\n');
      io().typeLine(new TextEncoder().encode(run.line + '\n'));
      run.line = '';
    } else if (event.key === 'Backspace') {
      if (!run.line) return;
      var last = Array.from(run.line).pop();
      run.line = run.line.slice(0, run.line.length - last.length);
      run.shown = run.shown.slice(0, run.shown.length - last.length);
      showText('');
    } else if (Array.from(event.key).length === 1) {
      run.line += event.key;
      showText(event.key);
    }
  }

  // --- keys and mouse ----------------------------------------------------------------
  function programKey(event) {
    var key = event.key;
    if (key === 'F12') return push(SCREENSHOT);
    if (key === 'Pause' || (event.ctrlKey && (key === 'p' || key === 'P'))) return push(PAUSE);
    // AltGr arrives with Ctrl and Alt down: its character is what counts.
    var altGr = event.getModifierState && event.getModifierState('AltGraph');
    // Ctrl and a letter is its control code, as on the PC (Ctrl+D and Ctrl+Z end
    // the input); Ctrl+R stays the browser's reload, except on a page that
    // gives it to its program (the editor's back to the start).
    if (!altGr && event.ctrlKey && !event.altKey && !event.metaKey && /^[a-zA-Z]$/.test(key)) {
      if ((key === 'r' || key === 'R') && document.body.dataset.ctrlR !== 'programme') return false;
      // A program that takes pastes gets Ctrl+V as the browser's paste, with its text.
      if ((key === 'v' || key === 'V') && run.pastes) return false;
      return push(KEY, key.toLowerCase().charCodeAt(0) - 96);
    }
    if (!altGr && (event.ctrlKey || event.altKey || event.metaKey)) return false;
    if (key === 'Tab' && event.shiftKey) return push(EXTENDED, 15);  // the PC's Shift+Tab
    if (key in PLAIN_KEYS) return push(KEY, PLAIN_KEYS[key]);
    if (event.shiftKey && key in SHIFTED_ARROWS) return push(EXTENDED, SHIFTED_ARROWS[key]);
    if (key in EXTENDED_KEYS) return push(EXTENDED, EXTENDED_KEYS[key]);
    if (Array.from(key).length === 1) return push(CHARACTER, key.codePointAt(0));
    return false;
  }

  // A key for the program, from the keyboard, the keys bar or the text input:
  // false when it is not the program's (the browser keeps it).
  function pressKey(event) {
    if (event.key === 'F11') {
      toggleFullScreen();
    } else if (graphics()) {
      if (programKey(event) === false) return false;
    } else if (event.key === 'F12' || event.ctrlKey || event.altKey || event.metaKey) {
      return false;
    } else {
      editLine(event);
    }
    run.keys++;
    tell('key');
    return true;
  }

  // Each character as typed, '\n' as Enter.
  function typeText(text) {
    Array.from(text).forEach(function (c) { pressKey({key: c === '\n' ? 'Enter' : c}); });
  }

  document.addEventListener('keydown', function (event) {
    var target = event.target;
    if (target.dataset && target.dataset.clavier) {
      if (!JeuviePage.keyFromInput(event)) return;  // its characters come as input
    } else if (target instanceof HTMLInputElement || target instanceof HTMLButtonElement) {
      if (event.key !== 'F11') return;
    }
    if (pressKey(event)) event.preventDefault();
  });

  // --- the clipboard -------------------------------------------------------------------
  // The browser's paste (Ctrl+V, its menu) while the program takes pastes and
  // shows its screen: the text goes to the program whole, never typed.
  function paste(text) {
    if (io() && !run.ended) io().pushPaste(text);
  }
  document.addEventListener('paste', function (event) {
    if (!run.pastes || !graphics() || !event.clipboardData) return;
    event.preventDefault();
    paste(event.clipboardData.getData('text/plain'));
  });

  // What the program copies: through the clipboard's API where the browser
  // allows it, else through the copy command, whose copy event carries it.
  var copying = null;
  function copyByCommand(text) {
    copying = text;
    var done = false;
    try {
      done = document.execCommand('copy');
    } catch (e) { /* the browser refuses it outright */ }
    copying = null;
    if (!done) say(dire('Ce navigateur ne laisse pas la page copier : rien n\'est copié.',
                        'This browser does not let the page copy: nothing is copied.'));
  }
  document.addEventListener('copy', function (event) {
    if (copying === null) return;
    event.clipboardData.setData('text/plain', copying);
    event.preventDefault();
  });
  function copy(text) {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return copyByCommand(text);
    navigator.clipboard.writeText(text).catch(function () { copyByCommand(text); });
  }

  function mouseAt(event) {
    var box = canvas.getBoundingClientRect();
    var x = Math.floor(((event.clientX - box.left) * W) / box.width);
    var y = Math.floor(((event.clientY - box.top) * H) / box.height);
    pointer = {x: Math.min(Math.max(x, 0), W - 1), y: Math.min(Math.max(y, 0), H - 1)};
    push(MOVE, pointer.x, pointer.y);
    tell('pointer', pointer);
  }
  var pointer = {x: W / 2, y: H / 2};  // where the page last put the program's mouse

  // A button pressed on the screen holds the mouse, as a desktop window does:
  // its moves and its release outside still reach the program (at the
  // screen's edge), or the program would see that button held for ever.
  var holding = false;
  function buttons(event) {
    mouseAt(event);
    push(BUTTONS, event.buttons & 7);
    holding = (event.buttons & 7) !== 0;
  }

  canvas.addEventListener('mousemove', mouseAt);
  ['mousedown', 'mouseup'].forEach(function (type) {
    canvas.addEventListener(type, function (event) {
      buttons(event);
      canvas.focus();
      event.preventDefault();
    });
  });
  document.addEventListener('mousemove', function (event) {
    if (holding && event.target !== canvas) mouseAt(event);
  });
  document.addEventListener('mouseup', function (event) {
    if (holding && event.target !== canvas) buttons(event);
  });
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  // --- files ---------------------------------------------------------------------------
  function download(blob, name) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  }

  function listFiles(names) {
    if (!liste) return;
    liste.textContent = '';
    names.forEach(function (name) {
      var item = document.createElement('li');
      var link = document.createElement('a');
      link.textContent = name;
      link.href = '#';
      link.addEventListener('click', function (event) {
        event.preventDefault();
        download(new Blob([io().readFile(name)], {type: 'text/plain'}), name);
      });
      item.appendChild(link);
      liste.appendChild(item);
    });
  }

  // A file's name as the program's folder takes it: letters (accents
  // dropped, the Latin letters no accent makes spelt out: œ oe, ß ss),
  // digits, '.', '-' and '_' kept, every run of other characters one '_',
  // starting with a letter or a digit, its extension kept, 29 characters at
  // most. The game's prompt types these names, so nothing beyond ASCII stays.
  var NAME_MAX = 29;
  var SPELT = {'œ': 'oe', 'Œ': 'OE', 'æ': 'ae', 'Æ': 'AE', 'ß': 'ss', 'ø': 'o', 'Ø': 'O',
               'ł': 'l', 'Ł': 'L', 'đ': 'd', 'Đ': 'D'};
  function plainName(name) {
    var plain = function (s) {
      return s.replace(/[œŒæÆßøØłŁđĐ]/g, function (c) { return SPELT[c]; })
        .normalize('NFD').replace(/[\u0300-\u036f]/g, '').replace(/[^A-Za-z0-9._-]+/g, '_');
    };
    var dot = name.lastIndexOf('.');
    var ext = dot > 0 ? '.' + plain(name.slice(dot + 1)).replace(/^[._-]+/, '') : '';
    if (ext === '.') ext = '';
    ext = ext.slice(0, 10);
    var stem = plain(dot > 0 ? name.slice(0, dot) : name).replace(/^[._-]+/, '').replace(/_+$/, '');
    stem = stem.slice(0, NAME_MAX - ext.length).replace(/_+$/, '');
    return (stem || 'motif') + ext;
  }

  // The plain name with "-n" before its extension (n from 2), its stem cut
  // to leave room: motif.rle, motif-2.rle, motif-3.rle...
  function numbered(name, n) {
    if (n === 1) return name;
    var dot = name.lastIndexOf('.');
    var ext = dot > 0 ? name.slice(dot) : '';
    var suffix = '-' + n;
    var stem = name.slice(0, name.length - ext.length).slice(0, NAME_MAX - ext.length - suffix.length);
    return stem.replace(/[._-]+$/, '') + suffix + ext;
  }

  function sameBytes(a, b) {
    if (a.length !== b.length) return false;
    for (var i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  }

  // Where an opened file goes: never over a kept file of another content
  // (distinct names may share a plain name: é.rle and e.rle, ★.rle and
  // 日本.rle), but under the first numbered name free, or the kept file
  // that already holds these bytes. Null once NUMBERED_MAX are taken.
  var NUMBERED_MAX = 999;
  function placeFor(plain, bytes) {
    var names = io().listFiles();
    for (var n = 1; n <= NUMBERED_MAX; n++) {
      var name = numbered(plain, n);
      if (names.indexOf(name) < 0) return {name: name};
      if (sameBytes(io().readFile(name), bytes)) return {name: name, same: true};
    }
    return null;
  }

  // The file into the folder, and the status line says under which name, and
  // why when it is not the file's own.
  function keep(file, bytes) {
    var plain = plainName(file.name), place = placeFor(plain, bytes), name = place && place.name;
    var opened = dire('Fichier « ' + file.name + ' » ', 'File “' + file.name + '” ');
    if (!place) {
      return say(opened + dire('refusé : aucun nom libre pour « ' + plain + ' ».',
                               'refused: no free name for “' + plain + '”.'));
    }
    if (place.same) {
      say(opened + dire('déjà dans le dossier du programme sous le nom « ' + name + ' » : rien n\'est remplacé.',
                        'already in the program\'s folder as “' + name + '”: nothing is replaced.'));
    } else {
      if (!io().writeFile(name, bytes)) return say(dire('Fichier « ' + name + ' » refusé.', 'File “' + name + '” refused.'));
      var renamed = name === file.name ? '.'
        : dire(' sous le nom « ' + name + ' »', ' as “' + name + '”') +
          (name === plain ? '.' : dire(' : « ' + plain + ' » y est déjà et reste tel quel.',
                                       ': “' + plain + '” is there already and stays as it is.'));
      say(opened + dire('copié dans le dossier du programme', 'copied into the program\'s folder') + renamed);
    }
    tell('opened', name);
  }

  var ouvrir = document.getElementById('ouvrir');
  if (ouvrir) {
    ouvrir.addEventListener('change', function () {
      var file = ouvrir.files[0];
      if (!file || !io()) return;
      file.arrayBuffer().then(function (buffer) {
        ouvrir.value = '';
        keep(file, new Uint8Array(buffer));
      });
    });
  }

  // --- the program ---------------------------------------------------------------------
  var recommencer = button('recommencer', dire('Recommencer', 'Start again'), function () { restart(); });
  recommencer.hidden = true;

  // --- a program that cannot start ------------------------------------------------------
  // Its script or its wasm missing, cut short or of another version (a server
  // caught halfway through an upload, a file spoilt on its way): the runtime
  // aborts or the script fails before the program starts, and the page says
  // so instead of loading for ever. « Recharger » fetches the page and its
  // program again past the browser's HTTP cache, then loads the page again:
  // once the server has good files, it plays.
  var recharger = button('recharger', dire('Recharger', 'Reload'), reload);
  recharger.hidden = true;

  function cannotStart(why) {
    if (run.started || run.failed) return;
    run.failed = true;
    say(dire('Le programme n\'a pas pu démarrer (' + why + '). « Recharger » le charge à nouveau.',
             'The program could not start (' + why + '). “Reload” loads it again.'), true);
    recharger.hidden = false;
    tell('state');
  }

  function programSource() {
    var script = document.querySelector('script[src^="jeuvie"]');
    return script ? script.getAttribute('src') : null;
  }

  function reload() {
    var files = [location.href.split('#')[0]], source = programSource();
    if (source) files.push(source, source.replace(/\.js$/, '.wasm'));
    Promise.all(files.map(function (file) {
      return fetch(file, {cache: 'reload'}).then(function (r) { return r.arrayBuffer(); }, function () {});
    })).then(function () { location.reload(); }, function () { location.reload(); });
  }

  // The program's script not loaded (the error of its element, seen on the
  // way down), or failing as it runs (cut short: a syntax error); before the
  // start, an unhandled rejection is the runtime's (its wasm not fetched).
  window.addEventListener('error', function (event) {
    var target = event.target, source = programSource();
    if (!source) return;
    if (target instanceof HTMLScriptElement) {
      if (target.getAttribute('src') === source) cannotStart(source + dire(' non chargé', ' not loaded'));
    } else if (event.filename && event.filename.split(/[?#]/)[0] === new URL(source, location.href).href) {
      cannotStart(event.message);
    }
  }, true);
  window.addEventListener('unhandledrejection', function (event) { cannotStart(String(event.reason)); });

  function pageSide() {
    return {
      program: document.body.dataset.program,
      langue: langue.langue,
      canvas: canvas,
      onScreen: function (shown) {
        ecran.classList.toggle('graphique', shown);
        if (shown && !run.ended && !run.warned) say(dire('Le programme tourne.', 'The program is running.'));
        backToProgram();
        fit();
        tell('state');
      },
      // Standard error (a setting refused, say) shows on the status line too,
      // since the console's text may be on the canvas.
      onOutput: function (text, stream) {
        showText(text);
        if (stream !== 2) {
          run.dialogue = true;
          return;
        }
        run.errorLine += text;
        var end = run.errorLine.lastIndexOf('\n');
        if (end < 0) return;
        var lines = run.errorLine.slice(0, end).split('\n');
        run.errorLine = run.errorLine.slice(end + 1);
        say(lines[lines.length - 1]);
        run.warned = true;
        lines.forEach(function (l) { console.warn(l); });
      },
      onText: function (text) { tell('screen', text); },
      onPause: showPaused,
      onPastes: function (taken) {
        run.pastes = taken;
        tell('pastes', taken);
      },
      onCopy: copy,
      onPrompt: function () {
        if (!run.ended) say(dire('Le programme attend votre réponse.', 'The program is waiting for your answer.'));
      },
      onFiles: listFiles,
      onCatalogue: function (patterns) { tell('catalogue', patterns); },
      onDownload: download,
      onError: function (message) { say(message); },
      onStart: function () {
        run.started = true;
        say(dire('Le programme tourne.', 'The program is running.'));
      },
      onEnd: function (status) {
        run.ended = true;
        // The monitor keeps the program's last picture, unless the dialogue
        // was the text console's: a warning alone is no dialogue.
        if (!run.dialogue) ecran.classList.add('graphique');
        say(dire('Le programme est terminé (code ' + status + '). « Recommencer » le relance.',
                 'The program has ended (code ' + status + '). “Start again” runs it again.'), true);
        showPaused(false);
        recommencer.hidden = false;
        tell('state');
      },
    };
  }

  function newRun() {
    run = {started: false, failed: false, ended: false, warned: false, dialogue: false, paused: false,
           pastes: false, shown: '', line: '', errorLine: '', keys: 0};
    window.Module = {
      jeuvie: pageSide(),
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      onAbort: function (what) { cannotStart(String(what)); },
      onRuntimeInitialized: null,
    };
    extensions.forEach(function (f) { f(Module.jeuvie); });
  }

  // The program once more in a fresh module, as the page's load starts it,
  // once the last run's files are written back to the browser.
  function restart() {
    var last = io();
    if (last && (last.syncing || last.filesChanged)) return setTimeout(restart, 50);
    recommencer.hidden = true;
    texte.textContent = '';
    ecran.classList.remove('graphique');
    say(dire('Chargement…', 'Loading…'));
    newRun();
    tell('restart');
    // The program's script runs again over the old run's globals: each takes
    // a fresh value, except the runtime's "already run" flag, which its
    // declaration leaves as it was.
    window.calledRun = undefined;
    var scripts = document.querySelectorAll('script[src^="jeuvie"]');
    var script = document.createElement('script');
    script.src = scripts[0].getAttribute('src');
    if (scripts.length > 1) scripts[scripts.length - 1].remove();
    document.body.appendChild(script);
    texte.focus();
  }

  window.JeuviePage = {
    W: W, H: H, MOVE: MOVE, BUTTONS: BUTTONS,
    push: push, pressKey: pressKey, typeText: typeText, mouseAt: mouseAt, say: say, fit: fit, paste: paste,
    plainName: plainName, graphics: graphics, tell: tell, touchScreen: touchScreen,
    scale: function () { return scale; },
    pointer: function () { return pointer; },
    run: function () { return run; },
    // The keydown of a text input that brings the phone's keyboard: whether
    // the page takes it as a key (tactile.js says).
    keyFromInput: function () { return true; },
    on: function (name, f) { (listeners[name] = listeners[name] || []).push(f); },
    // f(jeuvie) adds to the page's side of each run, this one and the next.
    extend: function (f) {
      extensions.push(f);
      f(Module.jeuvie);
    },
  };
  newRun();
  fit();
  texte.focus();
})();

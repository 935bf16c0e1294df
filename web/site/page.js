// page.js: the page around the program. It sizes the screen (640 x 480 times
// the largest whole factor that fits), turns the page's keys and mouse into
// the program's events, shows the console's text while no graphics are shown,
// brings pattern files in and lets the saved ones be downloaded, and says
// when the program has ended. The program's side is pre.js (JeuvieIO).
(function () {
  'use strict';
  var W = 640, H = 480;
  var ecran = document.getElementById('ecran');
  var canvas = document.getElementById('canvas');
  var texte = document.getElementById('texte');
  var etat = document.getElementById('etat');
  var liste = document.getElementById('liste');
  var ended = false;
  var warned = false;  // the status line shows a warning, kept until the end

  // Event kinds, as canvas.cpp numbers them.
  var MOVE = 1, BUTTONS = 2, KEY = 3, EXTENDED = 4, CHARACTER = 5, PAUSE = 6, SCREENSHOT = 7;
  var PLAIN_KEYS = {Enter: 13, Backspace: 8, Tab: 9, Escape: 27};
  var EXTENDED_KEYS = {
    ArrowLeft: 75, ArrowRight: 77, ArrowUp: 72, ArrowDown: 80, Home: 71, End: 79,
    PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
    F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
  };
  var TEXT_LINES = 25;

  function io() { return window.Module && Module.jeuvieIO; }
  function push(kind, a, b) { if (io() && !ended) io().pushEvent(kind, a, b); }
  function say(message, final) {
    etat.textContent = message;
    etat.classList.toggle('fin', !!final);
  }

  // --- size and full screen ------------------------------------------------------
  function fit() {
    var full = document.fullscreenElement === ecran;
    var width = full ? window.innerWidth : document.documentElement.clientWidth - 32;
    var height = full ? window.innerHeight : window.innerHeight - 170;
    var scale = Math.max(1, Math.floor(Math.min(width / W, height / H)));
    [canvas, texte].forEach(function (el) {
      el.style.width = W * scale + 'px';
      el.style.height = H * scale + 'px';
    });
    texte.style.fontSize = 16 * scale * 0.9 + 'px';
    texte.style.lineHeight = (H * scale) / TEXT_LINES + 'px';
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (ecran.requestFullscreen) ecran.requestFullscreen().catch(function () {});
  }

  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  // After a button the keys go to the program again, not to the button.
  document.getElementById('plein-ecran').addEventListener('click', function () {
    toggleFullScreen();
    canvas.focus();
  });
  document.getElementById('pause').addEventListener('click', function () {
    push(PAUSE);
    canvas.focus();
  });

  // --- the console's text ----------------------------------------------------------
  var shown = '';
  var dialogue = false;  // the program talked on standard output: the stdio console
  var line = '';
  var errorLine = '';

  function showText(more) {
    shown += more;
    var lines = shown.split('\n');
    if (lines.length > 200) shown = lines.slice(-200).join('\n');
    texte.textContent = shown;
    texte.scrollTop = texte.scrollHeight;
  }

  function editLine(event) {
    if (!io() || ended) return;
    if (event.key === 'Enter') {
      showText('\n');
      io().typeLine(new TextEncoder().encode(line + '\n'));
      line = '';
    } else if (event.key === 'Backspace') {
      if (!line) return;
      var last = Array.from(line).pop();
      line = line.slice(0, line.length - last.length);
      shown = shown.slice(0, shown.length - last.length);
      showText('');
    } else if (Array.from(event.key).length === 1) {
      line += event.key;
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
      return push(KEY, key.toLowerCase().charCodeAt(0) - 96);
    }
    if (!altGr && (event.ctrlKey || event.altKey || event.metaKey)) return false;
    if (key in PLAIN_KEYS) return push(KEY, PLAIN_KEYS[key]);
    if (key in EXTENDED_KEYS) return push(EXTENDED, EXTENDED_KEYS[key]);
    if (Array.from(key).length === 1) return push(CHARACTER, key.codePointAt(0));
    return false;
  }

  document.addEventListener('keydown', function (event) {
    if (event.target instanceof HTMLInputElement || event.target instanceof HTMLButtonElement) {
      if (event.key !== 'F11') return;
    }
    if (event.key === 'F11') {
      toggleFullScreen();
    } else if (ecran.classList.contains('graphique')) {
      if (programKey(event) === false) return;
    } else if (event.key === 'F12' || event.ctrlKey || event.altKey || event.metaKey) {
      return;
    } else {
      editLine(event);
    }
    event.preventDefault();
  });

  function mouseAt(event) {
    var box = canvas.getBoundingClientRect();
    var x = Math.floor(((event.clientX - box.left) * W) / box.width);
    var y = Math.floor(((event.clientY - box.top) * H) / box.height);
    push(MOVE, Math.min(Math.max(x, 0), W - 1), Math.min(Math.max(y, 0), H - 1));
  }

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
      link.addEventListener('click', function () {
        download(new Blob([io().readFile(name)], {type: 'text/plain'}), name);
      });
      item.appendChild(link);
      liste.appendChild(item);
    });
  }

  var ouvrir = document.getElementById('ouvrir');
  if (ouvrir) {
    ouvrir.addEventListener('change', function () {
      var file = ouvrir.files[0];
      if (!file || !io()) return;
      file.arrayBuffer().then(function (buffer) {
        if (io().writeFile(file.name, new Uint8Array(buffer)))
          say('Fichier « ' + file.name + ' » copié dans le dossier du programme.');
        else
          say('Nom refusé : lettres, chiffres, « . », « _ » et « - » seulement, 29 au plus.');
        ouvrir.value = '';
      });
    });
  }

  // --- the program ---------------------------------------------------------------------
  window.Module = {
    jeuvie: {
      program: document.body.dataset.program,
      canvas: canvas,
      onScreen: function (graphics) {
        ecran.classList.toggle('graphique', graphics);
        if (graphics && !ended && !warned) say('Le programme tourne.');
        (graphics ? canvas : texte).focus();
      },
      // Standard error (a setting refused, say) shows on the status line too,
      // since the console's text may be on the canvas.
      onOutput: function (text, stream) {
        showText(text);
        if (stream !== 2) {
          dialogue = true;
          return;
        }
        errorLine += text;
        var end = errorLine.lastIndexOf('\n');
        if (end < 0) return;
        var lines = errorLine.slice(0, end).split('\n');
        errorLine = errorLine.slice(end + 1);
        say(lines[lines.length - 1]);
        warned = true;
        lines.forEach(function (l) { console.warn(l); });
      },
      onPrompt: function () { if (!ended) say('Le programme attend votre réponse.'); },
      onFiles: listFiles,
      onDownload: download,
      onError: function (message) { say(message); },
      onEnd: function (status) {
        ended = true;
        // The monitor keeps the program's last picture, unless the dialogue
        // was the text console's: a warning alone is no dialogue.
        if (!dialogue) ecran.classList.add('graphique');
        say('Le programme est terminé (code ' + status + '). Rechargez la page pour le relancer.', true);
      },
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onRuntimeInitialized: null,
  };
  Module.jeuvie.onStart = function () { say('Le programme tourne.'); };
  fit();
  texte.focus();
})();

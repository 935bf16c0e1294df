// pre.js: the page's side of the platform, built into each web program
// (emscripten --pre-js). The page (page.js) hands over its elements and
// callbacks in Module.jeuvie before the program loads.
//
// - Settings: every JEUVIE_* parameter of the address becomes an environment
//   variable of the program (?JEUVIE_DELAY_SCALE=0&JEUVIE_CLOCK=5).
// - Files: the program's folder /jeuvie is kept in the browser (IDBFS); it is
//   loaded before main starts and written back whenever the program waits for
//   the user and a file has changed since the last write.
// - Screen: the canvas shows each presented picture; the key and mouse events
//   of the page wait in a queue for the backend's pump. The page also hears
//   the text screen's words as they change, and whether the program is paused.
// - Clipboard: the page hears what the program copies and whether it takes
//   pastes; a paste waits whole in its own queue, announced by an event.
// - Standard input: with the stdio console only (the window console reads
//   the canvas's keys itself), the lines the page edits and echoes while the
//   canvas is closed, as the old PC's console echoed them.
// - Catalogue: the page hears the catalogue's patterns, each with its line,
//   once the program's files are in place.
// - Language: the page's (page.langue, 'en' or 'fr') becomes the program's
//   LANG and LANGUAGE; for English the catalogue en.mo, fetched beside the
//   page, goes where the program's langue library looks for it. Without it
//   the program speaks French, as it would without its catalogue installed.
// - Arguments: the page may give the program its arguments (the editor's
//   FICHIER), once the kept files are loaded.
// - The end: main runs as an asynchronous call, whose promise says when the
//   program returned or exited, and with which status.
var JeuvieIO = (function () {
  var W = 640, H = 480;
  var FOLDER = '/jeuvie';
  var PLAIN_NAME = /^[A-Za-z0-9][A-Za-z0-9._-]{0,28}$/;
  var page = Module['jeuvie'] || {};
  var call = function (name) {
    var f = page[name];
    if (typeof f === 'function') f.apply(null, Array.prototype.slice.call(arguments, 1));
  };

  var io = {
    events: [],          // [kind, field, field], as canvas.cpp numbers the kinds
    wake: null,          // the wake-up of a wait for an event
    input: new Uint8Array(0),  // typed bytes the program has not read
    reader: null,        // a read waiting for a line
    graphics: false,     // the canvas shows the program's picture
    filesChanged: false,
    syncing: false,
    notices: [],         // lines for standard error once the program starts
    pastes: [],          // texts pasted, each announced by an event of kind 8
  };

  // --- files -------------------------------------------------------------------
  io.markFiles = function () { io.filesChanged = true; };

  io.listFiles = function () {
    var names = [];
    try {
      FS.readdir(FOLDER).forEach(function (name) {
        var st = FS.stat(FOLDER + '/' + name);
        if (FS.isFile(st.mode)) names.push(name);
      });
    } catch (e) { /* the folder is not there yet */ }
    return names.sort();
  };

  io.readFile = function (name) { return FS.readFile(FOLDER + '/' + name); };

  // The catalogue the program carries (the folder web/CMakeLists.txt embeds
  // it in): each pattern's name and its first #C line, what it does, in
  // name order; choice 1 opens one by its name alone.
  var CATALOGUE = '/usr/share/jeuvie/motifs';
  io.listCatalogue = function () {
    var found = [];
    try {
      FS.readdir(CATALOGUE).forEach(function (name) {
        if (name[0] === '.' || !FS.isFile(FS.stat(CATALOGUE + '/' + name).mode)) return;
        var first = FS.readFile(CATALOGUE + '/' + name, {encoding: 'utf8'}).split(/\r?\n/)
          .filter(function (l) { return /^#[Cc]/.test(l); })[0];
        found.push({name: name, line: first ? first.slice(2).trim() : ''});
      });
    } catch (e) { /* a program without the catalogue */ }
    return found.sort(function (a, b) { return a.name < b.name ? -1 : a.name > b.name ? 1 : 0; });
  };

  // A file from the user's disk into the program's folder. Only a plain name
  // is taken, so that nothing outside the folder can be written.
  io.writeFile = function (name, bytes) {
    if (!PLAIN_NAME.test(name)) return false;
    FS.writeFile(FOLDER + '/' + name, bytes);
    io.markFiles();
    io.idle();
    return true;
  };

  // Writes the folder back to the browser's store when a file changed; once
  // nothing is left to write, lets go of those waiting for it (afterSync).
  var waitingForSync = [];
  io.idle = function () {
    if (io.syncing) return;
    if (!io.filesChanged) {
      var waiting = waitingForSync;
      waitingForSync = [];
      waiting.forEach(function (then) { then(); });
      return;
    }
    io.filesChanged = false;
    io.syncing = true;
    FS.syncfs(false, function (err) {
      io.syncing = false;
      if (err) call('onError', 'Fichiers non enregistrés dans le navigateur : ' + err);
      call('onFiles', io.listFiles());
      io.idle();
    });
  };

  // then() once every file written so far is in the browser's store.
  io.afterSync = function (then) {
    waitingForSync.push(then);
    io.idle();
  };

  function trackWrites() {
    ['close', 'rename', 'unlink'].forEach(function (name) {
      var original = FS[name];
      FS[name] = function (stream) {
        if (name !== 'close' || (stream.flags & 3) !== 0) io.markFiles();
        return original.apply(FS, arguments);
      };
    });
  }

  // --- screen ------------------------------------------------------------------
  io.canvasOpen = function () {
    io.graphics = true;
    call('onScreen', true);
  };

  io.canvasClose = function () {
    io.graphics = false;
    call('onScreen', false);
  };

  // The whole picture is in rgba; only the rectangle given changed.
  io.present = function (rgba, left, top, width, height) {
    var canvas = page.canvas;
    if (!canvas) return;
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, W * H * 4);
    canvas.getContext('2d').putImageData(new ImageData(pixels, W, H), 0, 0, left, top, width, height);
  };

  io.screenText = function (text) { call('onText', text); };
  io.paused = function (paused) { call('onPause', paused); };

  io.downloadPng = function (rgba, name) {
    var shot = document.createElement('canvas');
    shot.width = W;
    shot.height = H;
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, W * H * 4);
    shot.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels), W, H), 0, 0);
    shot.toBlob(function (blob) { call('onDownload', blob, name); }, 'image/png');
  };

  // --- events ------------------------------------------------------------------
  io.pushEvent = function (kind, a, b) {
    io.events.push([kind, a | 0, b | 0]);
    var wake = io.wake;
    if (wake) {
      io.wake = null;
      wake();
    }
  };

  // A paste, whole, for the program (canvas.cpp takes it with its event).
  var PASTE = 8;
  io.pushPaste = function (text) {
    io.pastes.push(text);
    io.pushEvent(PASTE);
  };

  io.takesPastes = function (taken) { call('onPastes', taken); };
  io.copy = function (text) { call('onCopy', text); };

  io.nextEvent = function (fields) {
    var e = io.events.shift();
    if (!e) return 0;
    HEAP32[fields >> 2] = e[1];
    HEAP32[(fields >> 2) + 1] = e[2];
    return e[0];
  };

  io.waitEvent = function (ms, wakeUp) {
    if (io.events.length) {
      wakeUp();
      return;
    }
    io.idle();
    var timer = setTimeout(function () {
      io.wake = null;
      wakeUp();
    }, ms);
    io.wake = function () {
      clearTimeout(timer);
      wakeUp();
    };
  };

  // --- standard input ----------------------------------------------------------
  io.typeLine = function (bytes) {
    var joined = new Uint8Array(io.input.length + bytes.length);
    joined.set(io.input);
    joined.set(bytes, io.input.length);
    io.input = joined;
    var reader = io.reader;
    if (reader) {
      io.reader = null;
      reader();
    }
  };

  // take(bytes) copies what it can and answers how many it took; then wakeUp.
  io.readInput = function (take, wakeUp) {
    var serve = function () {
      var n = take(io.input);
      io.input = io.input.slice(n);
      wakeUp(0);
    };
    if (io.input.length) {
      serve();
      return;
    }
    io.idle();
    call('onPrompt');
    io.reader = serve;
  };

  io.waitingForLine = function () { return io.reader !== null; };

  // The text an exported function of the program answers (a C string), read
  // while the program waits: a direct call, which ccall would turn into a
  // promise of the program's own end.
  io.exportedText = function (name) { return UTF8ToString(Module['_' + name]()); };

  // --- start and end -----------------------------------------------------------
  function settings() {
    new URLSearchParams(location.search).forEach(function (value, key) {
      if (/^JEUVIE_[A-Z_]+$/.test(key)) ENV[key] = value;
    });
  }

  // The French text or its English, in the page's language (page.js's dire).
  function dire(french, english) { return page.langue === 'en' ? english : french; }

  // The trace file is the one setting that names a file, and anyone can make
  // a link: the address may only start a new file of the program's folder,
  // never reach outside it nor append to a pattern kept in the browser.
  // Checked once the kept files are loaded.
  function checkTrace() {
    var name = ENV['JEUVIE_TRACE'];
    if (name === undefined || name === '') return;
    var why = !PLAIN_NAME.test(name) ? dire('un nom simple attendu', 'a plain name expected')
            : io.listFiles().indexOf(name) >= 0 ? dire('le fichier existe deja', 'the file exists already')
            : null;
    if (!why) return;
    delete ENV['JEUVIE_TRACE'];
    io.notices.push('JEUVIE_TRACE=' + name + dire(' inutilisable (' + why + ') : aucune trace ecrite\n',
                                                  ' unusable (' + why + '): no trace written\n'));
  }

  var LOCALE = '/usr/share/locale/en/LC_MESSAGES';
  function language() {
    var english = page.langue === 'en';
    ENV['LANG'] = english ? 'en_US.UTF-8' : 'fr_FR.UTF-8';
    ENV['LANGUAGE'] = english ? 'en' : 'fr';
    if (!english) return;
    addRunDependency('jeuvie-langue');
    fetch('en.mo').then(function (r) {
      if (!r.ok) throw new Error(r.status);
      return r.arrayBuffer();
    }).then(function (bytes) {
      FS.mkdirTree(LOCALE);
      FS.writeFile(LOCALE + '/jeuvie.mo', new Uint8Array(bytes));
    }).catch(function (e) {
      console.warn('en.mo: ' + e);
    }).then(function () { removeRunDependency('jeuvie-langue'); });
  }

  function output(stream) {
    var decoder = new TextDecoder('utf-8');
    return function (byte) {
      if (byte === null) return;
      call('onOutput', decoder.decode(Uint8Array.of(byte), {stream: true}), stream);
    };
  }

  function mountFolder() {
    FS.mkdir(FOLDER);
    FS.mount(IDBFS, {}, FOLDER);
    FS.chdir(FOLDER);
    addRunDependency('jeuvie-files');
    FS.syncfs(true, function (err) {
      if (err) call('onError', dire('Fichiers du navigateur illisibles : ', 'The browser\'s files cannot be read: ') + err);
      call('onFiles', io.listFiles());
      checkTrace();
      removeRunDependency('jeuvie-files');
    });
  }

  function statusOf(e) {
    if (e instanceof ExitStatus) return e.status;
    call('onError', dire('Le programme s\'est arrêté sur une erreur : ', 'The program stopped on an error: ') + e);
    return -1;
  }

  // The page's arguments for the program (the editor's FICHIER), asked once
  // the kept files are loaded, so that the page can write a file first.
  function programArguments() {
    var f = page['arguments'];
    return typeof f === 'function' ? f(io) : [];
  }

  io.start = function () {
    var ended = function (status) { call('onEnd', status); };
    // However the program ends (main returns, or exit while the call is
    // still running, which the runtime then leaves alive), its exit
    // handlers run: the display presents its last picture.
    // The folder is written back then too: a file saved with the end typed
    // ahead was never followed by a wait for the user. The end is told only
    // once it is in the browser's store, so that a page closed or reloaded
    // as soon as it says so keeps the file.
    var finish = function (status) {
      if (!runtimeExited && !ABORT) exitRuntime();
      io.afterSync(function () { ended(status); });
    };
    call('onStart');
    io.notices.forEach(function (line) { call('onOutput', line, 2); });
    try {
      var args = [page.program || 'jeuvie'].concat(programArguments());
      var argv = _malloc(4 * (args.length + 1));
      args.forEach(function (arg, i) { HEAP32[(argv >> 2) + i] = allocateUTF8(arg); });
      HEAP32[(argv >> 2) + args.length] = 0;
      var done = Module['ccall']('main', 'number', ['number', 'number'], [args.length, argv], {async: true});
      done.then(finish, function (e) { finish(statusOf(e)); });
    } catch (e) {
      finish(statusOf(e));
    }
  };

  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    settings();
    language();
    FS.init(null, output(1), output(2));
    trackWrites();
    mountFolder();
  });
  Module['onRuntimeInitialized'] = function () {
    call('onCatalogue', io.listCatalogue());
    io.start();
  };
  return io;
})();
Module['jeuvieIO'] = JeuvieIO;

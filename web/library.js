// library.js: the imports the web build's C++ side calls (emscripten
// --js-library). Each is a thin call into JeuvieIO (pre.js).
//
// fd_read takes the place of the runtime's own: standard input is what the
// user types on the page, one line at a time, and a read that finds nothing
// yields to the browser until a line comes (an asyncify import), instead of
// the runtime's blocking prompt() dialog. The other descriptors read the file
// system as before.
mergeInto(LibraryManager.library, {
  jeuvie_canvas_open: function () {
    JeuvieIO.canvasOpen();
  },

  jeuvie_canvas_present: function (rgba, left, top, width, height) {
    JeuvieIO.present(rgba, left, top, width, height);
  },

  jeuvie_canvas_close: function () {
    JeuvieIO.canvasClose();
  },

  jeuvie_canvas_text: function (text) {
    JeuvieIO.screenText(UTF8ToString(text));
  },

  jeuvie_canvas_paused: function (paused) {
    JeuvieIO.paused(paused !== 0);
  },

  jeuvie_canvas_pastes: function (taken) {
    JeuvieIO.takesPastes(taken !== 0);
  },

  jeuvie_canvas_copy: function (text) {
    JeuvieIO.copy(UTF8ToString(text));
  },

  jeuvie_paste_length: function () {
    return JeuvieIO.pastes.length ? lengthBytesUTF8(JeuvieIO.pastes[0]) : -1;
  },

  jeuvie_paste_take: function (out, size) {
    stringToUTF8(JeuvieIO.pastes.shift(), out, size);
  },

  jeuvie_event_next: function (fields) {
    return JeuvieIO.nextEvent(fields);
  },

  jeuvie_event_wait__deps: ['$Asyncify'],
  jeuvie_event_wait: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      JeuvieIO.waitEvent(ms, wakeUp);
    });
  },

  jeuvie_download_png: function (rgba, name) {
    JeuvieIO.downloadPng(rgba, UTF8ToString(name));
  },

  fd_read__deps: ['$SYSCALLS', '$Asyncify'],
  fd_read__sig: 'iiiii',
  fd_read: function (fd, iov, iovcnt, pnum) {
    if (fd !== 0) {
      // A failed read answers its error number, as the runtime's own does:
      // reading a folder named as a pattern file must not end the program.
      try {
        var stream = SYSCALLS.getStreamFromFD(fd);
        HEAP32[pnum >> 2] = SYSCALLS.doReadv(stream, iov, iovcnt);
        return 0;
      } catch (e) {
        if (!(e instanceof FS.ErrnoError)) throw e;
        return e.errno;
      }
    }
    return Asyncify.handleSleep(function (wakeUp) {
      JeuvieIO.readInput(function (bytes) {
        var done = 0;
        for (var i = 0; i < iovcnt && done < bytes.length; i++) {
          var ptr = HEAP32[(iov + i * 8) >> 2];
          var len = HEAP32[(iov + i * 8 + 4) >> 2];
          var n = Math.min(len, bytes.length - done);
          HEAPU8.set(bytes.subarray(done, done + n), ptr);
          done += n;
        }
        HEAP32[pnum >> 2] = done;
        return done;
      }, wakeUp);
    });
  },
});

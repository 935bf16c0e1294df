// loupe.js: the screen zoomed. The picture's window (#vue) keeps the size the
// page fitted; zoomed, the canvas inside it is drawn larger by a whole number
// of CSS pixels per pixel of the 640 x 480 picture (never smoothed), at least
// twice the fitted size, and the window shows the part of it around the
// program's mouse, following it as it moves. The touch screen (tactile.js)
// pans it with a finger and zooms by a double tap or a pinch; the « Zoom »
// button of the keys bar zooms and goes back. Limitations: one zoomed size;
// the window follows the mouse the page moves, not a cursor the program moves
// by its keys.
(function () {
  'use strict';
  var page = window.JeuviePage;
  var W = page.W, H = page.H;
  var vue = document.getElementById('vue');
  var canvas = document.getElementById('canvas');
  var zoom = 0;              // CSS pixels per picture pixel while zoomed, 0 when not
  var left = 0, top = 0;     // the zoomed canvas's CSS pixels left and above the window
  var shown = {width: 0, height: 0};  // the window's size when last placed
  var FOLLOW_MARGIN = 16;    // CSS pixels the mouse is kept inside the window's edge

  // Whole pixels, at least twice the fitted size: 2 on a phone (0.61 fitted),
  // 4 on a desktop at 2.
  function zoomFor(fitted) { return Math.max(2, Math.ceil(2 * fitted)); }

  function place() {
    var width = W * page.scale(), height = H * page.scale();
    if (!zoom) {
      canvas.style.left = canvas.style.top = '0px';
      return;
    }
    left = Math.min(Math.max(left, 0), W * zoom - width);
    top = Math.min(Math.max(top, 0), H * zoom - height);
    canvas.style.width = W * zoom + 'px';
    canvas.style.height = H * zoom + 'px';
    canvas.style.left = -left + 'px';
    canvas.style.top = -top + 'px';
    canvas.classList.remove('reduit');
  }

  // Zoomed with the picture's point (x, y) at (atX, atY) CSS pixels of the
  // window (its centre unless told), or back to the fitted picture.
  function set(on, x, y, atX, atY) {
    var width = W * page.scale(), height = H * page.scale();
    zoom = on ? zoomFor(page.scale()) : 0;
    vue.classList.toggle('zoome', !!zoom);
    if (!zoom) {
      canvas.style.width = width + 'px';
      canvas.style.height = height + 'px';
      canvas.classList.toggle('reduit', page.scale() < 1);
    } else {
      shown = {width: width, height: height};
      left = (x + 0.5) * zoom - (atX === undefined ? width / 2 : atX);
      top = (y + 0.5) * zoom - (atY === undefined ? height / 2 : atY);
    }
    place();
    page.tell('zoom', zoom);
  }

  // Around the program's mouse, or back.
  function toggle() {
    var p = page.pointer();
    set(!zoom, p.x, p.y);
  }

  // Zoomed where the client point (a finger) is, that point staying under it.
  function toggleAt(clientX, clientY) {
    var box = vue.getBoundingClientRect(), c = canvas.getBoundingClientRect();
    var x = Math.floor(((clientX - c.left) * W) / c.width), y = Math.floor(((clientY - c.top) * H) / c.height);
    set(!zoom, x, y, clientX - box.left, clientY - box.top);
  }

  function pan(dx, dy) {
    if (!zoom) return;
    left -= dx;
    top -= dy;
    place();
  }

  // The mouse near the window's edge: the window moves to keep it inside.
  function follow(p) {
    if (!zoom) return;
    var width = W * page.scale(), height = H * page.scale();
    var margin = Math.min(FOLLOW_MARGIN, width / 4, height / 4);
    var x = (p.x + 0.5) * zoom - left, y = (p.y + 0.5) * zoom - top;
    if (x < margin) left -= margin - x;
    if (x > width - margin) left += x - (width - margin);
    if (y < margin) top -= margin - y;
    if (y > height - margin) top += y - (height - margin);
    place();
  }

  // The page fitted the picture anew (a turn, full screen): zoomed, the same
  // point stays at the window's centre.
  page.on('scale', function () {
    if (zoom) set(true, (left + shown.width / 2) / zoom - 0.5, (top + shown.height / 2) / zoom - 0.5);
  });
  page.on('pointer', follow);
  page.loupe = {
    toggle: toggle, toggleAt: toggleAt, pan: pan, set: set,
    zoomed: function () { return zoom !== 0; },
  };
})();

// hors-ligne.js: the site kept in the browser for playing with no network
// (sw.js, the service worker). It registers the worker once the page has
// loaded, when the page has asked for every file it needs: a new version of
// the site found then is taken at once (the worker deletes the old one's
// cache), and a page nobody has used yet reloads on it; a page in use keeps
// the version it runs until it is next opened.
(function () {
  'use strict';
  if (!('serviceWorker' in navigator)) return;
  var workers = navigator.serviceWorker;
  var older = !!workers.controller;  // a worker served this page: a change of worker is a new version
  var used = false;
  ['keydown', 'pointerdown', 'change'].forEach(function (type) {
    window.addEventListener(type, function () { used = true; }, true);
  });
  workers.addEventListener('controllerchange', function () {
    if (older && !used) location.reload();
  });

  function take(worker) { worker.postMessage('activer'); }

  window.addEventListener('load', function () {
    workers.register('sw.js').then(function (registration) {
      if (registration.waiting) take(registration.waiting);
      registration.addEventListener('updatefound', function () {
        var worker = registration.installing;
        worker.addEventListener('statechange', function () {
          if (worker.state === 'installed') take(worker);
        });
      });
    }, function (error) {
      console.warn('Site hors ligne indisponible : ' + error.message);
    });
  });
})();

// lien.js: the editor's page and its links. "Lien" puts the start pattern in
// the page's address (#motif= and the pattern as RLE, encoded for an
// address) and copies the address; opening such an address opens the
// pattern: its RLE goes into a file of the program's folder, whose name is
// the editor's argument FICHIER.
//
// Anyone can make a link, so the page takes one only within bounds and lets
// nothing but the editor's RLE reader parse it: the address at most
// MAX_ADDRESS characters, the text at most MAX_RLE bytes of printable ASCII
// and line ends, its first line an RLE header (x = ...), so that the reader
// that the content chooses is the RLE one. A link refused is said on the page
// and the editor starts empty; an RLE the reader refuses is said by the
// editor's own message. The text is never shown as markup nor run.
(function () {
  'use strict';
  var dire = window.JeuvieLangue ? JeuvieLangue.dire : function (french) { return french; };
  var PREFIX = '#motif=';
  var MAX_ADDRESS = 8192, MAX_RLE = 4096;
  var etat = document.getElementById('etat-lien');
  var ended = false;

  function say(message) { etat.textContent = message; }

  // The address's pattern: {rle} when taken, {why} when refused, {} for none.
  function fromAddress(hash) {
    if (hash.indexOf(PREFIX) !== 0) return {};
    var encoded = hash.slice(PREFIX.length);
    if (encoded.length > MAX_ADDRESS) return {why: dire('adresse trop longue', 'address too long')};
    var rle;
    try {
      rle = decodeURIComponent(encoded);
    } catch (e) {
      return {why: dire('adresse mal encodée', 'address badly encoded')};
    }
    if (rle.length > MAX_RLE) return {why: dire('motif trop long', 'pattern too long')};
    if (/[^\x20-\x7e\n\r\t]/.test(rle)) return {why: dire('caractère inattendu', 'unexpected character')};
    if (!/^\s*x\s*=/.test(rle)) return {why: dire('pas de motif RLE (x = …)', 'no RLE pattern (x = …)')};
    return {rle: rle};
  }

  // A file of the folder for the link's pattern: lien.rle, or the first
  // lien-N.rle free or already holding the same text, so that no pattern
  // kept in the browser is overwritten.
  function fileFor(io, rle) {
    var names = io.listFiles();
    for (var n = 1; n < 100; n++) {
      var name = n === 1 ? 'lien.rle' : 'lien-' + n + '.rle';
      if (names.indexOf(name) < 0) return name;
      if (new TextDecoder().decode(io.readFile(name)) === rle) return name;
    }
    return null;
  }

  // Each run of the editor (the page's load, "Recommencer") opens the
  // address's pattern.
  JeuviePage.extend(function (jeuvie) {
    ended = false;
    jeuvie['arguments'] = function (io) {
      var link = fromAddress(location.hash);
      if (link.why) {
        say(dire('Lien refusé (' + link.why + ') : l\'éditeur part d\'une grille vide.',
                 'Link refused (' + link.why + '): the editor starts from an empty grid.'));
        return [];
      }
      if (link.rle === undefined) return [];
      var name = fileFor(io, link.rle);
      if (!name || !io.writeFile(name, new TextEncoder().encode(link.rle))) {
        say(dire('Lien non ouvert : plus de place pour lien.rle dans vos fichiers.',
                 'Link not opened: no more room for lien.rle in your files.'));
        return [];
      }
      say(dire('Le motif du lien est dans « ' + name + ' », que l\'éditeur ouvre.',
               'The link\'s pattern is in “' + name + '”, which the editor opens.'));
      return [name];
    };

    var onEnd = jeuvie.onEnd;
    jeuvie.onEnd = function (status) {
      ended = true;
      onEnd(status);
    };
  });

  function copied(address) {
    say(dire('Lien copié : ' + address.length + ' caractères.', 'Link copied: ' + address.length + ' characters.'));
  }

  function notCopied() {
    say(dire('Le lien est dans l\'adresse de la page ; ce navigateur ne permet pas de le copier ici, copiez l\'adresse vous-même.',
             'The link is in the page\'s address; this browser does not let the page copy it, copy the address yourself.'));
  }

  document.getElementById('lien').addEventListener('click', function () {
    document.getElementById('canvas').focus();
    var io = Module.jeuvieIO;
    if (!io || ended || !Module.calledRun) {
      say(ended ? dire('Le programme est terminé : pas de lien.', 'The program has ended: no link.')
                : dire('Le programme démarre encore.', 'The program is still starting.'));
      return;
    }
    var rle = io.exportedText('jeuvie_editeur_lien');
    var address = location.href.split('#')[0] + PREFIX + encodeURIComponent(rle);
    history.replaceState(null, '', address);
    if (!navigator.clipboard || !navigator.clipboard.writeText) return notCopied();
    navigator.clipboard.writeText(address).then(function () { copied(address); }, notCopied);
  });

  // Another link typed in the address bar: the page opens it as it opens one.
  window.addEventListener('hashchange', function () {
    if (location.hash.indexOf(PREFIX) === 0) location.reload();
  });
})();

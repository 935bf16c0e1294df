// indice.js: what the page says about the program's screen. One line under
// the picture says what to do now, read from where the program is: the words
// of its text screen (the menu, a question, About) or the page's program (the
// gallery, the editor). The same words go to a region that screen readers
// read as they change. On the game's page "Jouer ce motif" plays the pattern
// last opened from the disk: it answers the menu with 1 and the file's name;
// the catalogue's list, each pattern with its line, has a "Jouer" for each.
(function () {
  'use strict';
  var page = window.JeuviePage;
  var langue = window.JeuvieLangue || {anglais: false, dire: function (french) { return french; }};
  var dire = langue.dire;
  var ecran = document.getElementById('ecran');
  var program = document.body.dataset.program;
  var touch = page.touchScreen;

  var indice = document.createElement('p');
  indice.id = 'indice';
  ecran.insertBefore(indice, document.getElementById('signe-pause'));
  var lecture = document.createElement('div');
  lecture.id = 'lecture';
  lecture.className = 'invisible';
  lecture.setAttribute('aria-live', 'polite');
  document.body.appendChild(lecture);

  var screen = '';   // the program's words now: its text screen, or the text console's last lines
  // The game's words, in the language it speaks (the page's).
  var MENU = dire('Votre choix :', 'Your choice:');
  var NAME_ASKED = dire('Donnez le nom du fichier a charger :', 'Give the name of the file to load:');

  // The game's questions, by the words on the cursor's line.
  var QUESTIONS = langue.anglais ? [
    [MENU, 'Type a digit then Enter: 0 play, 1 load, 2 about, 9 quit.'],
    ['(y/n)', 'Type y (yes) or n (no) then Enter.'],
    ['name of the file', 'Type the name of the file then Enter.'],
    ['Press Enter', 'Press Enter to go back to the menu.'],
  ] : [
    [MENU, 'Tapez un chiffre puis Entrée : 0 jouer, 1 charger, 2 à propos, 9 quitter.'],
    ['(o/n)', 'Tapez o (oui) ou n (non) puis Entrée.'],
    ['nom du fichier', 'Tapez le nom du fichier puis Entrée.'],
    ['Appuyez sur Entree', 'Appuyez sur Entrée pour revenir au menu.'],
  ];

  function lastLine() {
    var lines = screen.split('\n').filter(function (l) { return l.trim() !== ''; });
    return lines.length ? lines[lines.length - 1] : '';
  }

  function gameHint() {
    if (!screen) return dire('La partie se joue ; Pause la tient.', 'The game is playing; Pause holds it.');
    var line = lastLine();
    for (var i = 0; i < QUESTIONS.length; i++)
      if (line.indexOf(QUESTIONS[i][0]) >= 0) return QUESTIONS[i][1];
    return dire('Répondez au clavier puis Entrée.', 'Answer on the keyboard then Enter.');
  }

  var OWN_HINTS = {
    galerie: function (run) {
      var start = run.keys ? '' : dire('Entrée passe l\'accueil. ', 'Enter skips the welcome. ');
      return start + (touch()
        ? dire('Touchez pour cocher ou choisir ; appui long sur « Déplace-moi » puis glissez : la fenêtre suit.',
               'Touch to tick or choose; a long press on a window\'s title then slide: the window follows.')
        : dire('Clic : cocher, choisir ; bouton droit maintenu sur « Déplace-moi » : déplacer la fenêtre.',
               'Click: tick, choose; the right button held on a window\'s title: move the window.'));
    },
    'jeuvie-editeur': function () {
      return (touch() ? dire('Touchez', 'Touch') : dire('Cliquez', 'Click')) +
        dire(' la grille : une cellule de plus ou de moins ; Entrée : lancer ou arrêter ; F1 : toutes les touches.',
             ' the grid: one cell more or less; Enter: run or stop; F1: all the keys.');
    },
  };

  function hint() {
    var run = page.run();
    if (run.failed) {
      return dire('Le programme n\'a pas pu démarrer : « Recharger » le charge à nouveau.',
                  'The program could not start: “Reload” loads it again.');
    }
    if (run.ended) return dire('Le programme est terminé : « Recommencer » le relance.', 'The program has ended: “Start again” runs it again.');
    if (run.paused) return dire('En pause : Pause pour reprendre.', 'Paused: Pause to go on.');
    if (OWN_HINTS[program]) return OWN_HINTS[program](run);
    var text = gameHint();
    return screen && touch() ? text + dire(' Touchez l\'écran : le clavier vient.', ' Touch the screen: the keyboard comes.') : text;
  }

  function update() { indice.textContent = hint(); }

  // The words, once they settle: a line being typed is read once whole.
  var timer = null;
  function reread() {
    clearTimeout(timer);
    timer = setTimeout(function () { lecture.textContent = screen.replace(/^\n+|\n+$/g, ''); }, 300);
  }

  function heard(text) {
    screen = text;
    page.run().screenText = text;
    update();
    reread();
    answerName();
  }
  page.on('screen', heard);
  page.on('console', function (shown) { heard(shown.split('\n').slice(-25).join('\n')); });
  ['state', 'key', 'restart'].forEach(function (name) { page.on(name, update); });
  page.on('restart', function () { heard(''); });
  document.addEventListener('touchstart', update, {passive: true});

  // --- "Jouer ce motif" ----------------------------------------------------------------
  var opened = null, waiting = null;  // the pattern opened; the name to give when asked
  var jouer = null;

  function answerName() {
    if (!waiting || lastLine().indexOf(NAME_ASKED) < 0) return;
    page.typeText(waiting + '\n');
    waiting = null;
  }

  // The menu answered with 1, and the name given when it is asked.
  function play(name, button) {
    if (page.run().ended || lastLine().indexOf(MENU) < 0)
      return page.say(button + dire(' attend le menu (Votre choix).', ' waits for the menu (Your choice).'));
    waiting = name;
    page.typeText('1\n');
    page.say(dire('Le motif « ' + name + ' » se joue.', 'The pattern “' + name + '” is playing.'));
  }

  var catalogue = document.getElementById('liste-catalogue');
  if (program === 'jeuvie' && catalogue) {
    page.on('catalogue', function (patterns) {
      catalogue.textContent = '';
      patterns.forEach(function (p) {
        var item = document.createElement('li');
        var name = document.createElement('code');
        name.textContent = p.name;
        var line = document.createElement('span');
        line.textContent = p.line;
        line.lang = 'fr';  // the pattern file's own comment, as the file says it
        var button = document.createElement('button');
        button.type = 'button';
        button.textContent = dire('Jouer', 'Play');
        button.setAttribute('aria-label', dire('Jouer ', 'Play ') + p.name);
        button.addEventListener('click', function () { play(p.name, dire('« Jouer »', '“Play”')); });
        item.append(button, ' ', name, ' ', line);
        catalogue.appendChild(item);
      });
    });
  }

  if (program === 'jeuvie' && document.getElementById('ouvrir')) {
    jouer = document.createElement('button');
    jouer.type = 'button';
    jouer.id = 'jouer';
    jouer.textContent = dire('Jouer ce motif', 'Play this pattern');
    jouer.hidden = true;
    document.getElementById('commandes').appendChild(jouer);
    jouer.addEventListener('click', function () { play(opened, dire('« Jouer ce motif »', '“Play this pattern”')); });
    page.on('opened', function (name) {
      opened = name;
      jouer.hidden = false;
      jouer.title = name;
    });
  }
  update();
})();

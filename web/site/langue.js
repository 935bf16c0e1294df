// langue.js: the page's language, English or French. The choice kept in the
// browser (the switch « English / Français » in the header) wins; else the
// browser's languages (navigator.languages), the first of English and French
// they name; French when they name neither. The page's texts are written in
// French; an element with data-en (data-en-html for a text with markup;
// data-en-aria-label, data-en-alt, data-en-title) holds its English, put in place here; the scripts' own
// texts come in pairs through JeuvieLangue.dire(french, english). The
// programs hear the choice from pre.js (their LANG and LANGUAGE) and take
// their words from the catalogue jeuvie.mo. Limitation: a change of language
// reloads the page, since a program chooses its language once, as it starts.
(function () {
  'use strict';
  var KEY = 'jeuvie-langue';

  function kept() {
    try {
      var v = localStorage.getItem(KEY);
      return v === 'en' || v === 'fr' ? v : null;
    } catch (e) {
      return null;  // storage refused (a private window): the browser's languages decide
    }
  }

  function fromBrowser() {
    var names = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    for (var i = 0; i < names.length; i++) {
      var code = String(names[i]).toLowerCase().split('-')[0];
      if (code === 'en' || code === 'fr') return code;
    }
    return 'fr';
  }

  var langue = kept() || fromBrowser();
  var english = langue === 'en';

  function choose(code) {
    try {
      localStorage.setItem(KEY, code);
    } catch (e) { /* not kept: this visit only */ }
    if (code !== langue) location.reload();
  }

  // The page's own texts, as data-en gives them: the element's first text
  // (a label keeps the input it holds) and its named attributes.
  var ATTRIBUTES = ['aria-label', 'alt', 'title'];
  function translate(root) {
    if (!english) return;
    root.querySelectorAll('[data-en]').forEach(function (el) {
      var text = Array.prototype.find.call(el.childNodes, function (n) { return n.nodeType === 3; });
      if (text && el.children.length) text.data = el.dataset.en;
      else el.textContent = el.dataset.en;
    });
    // A text with markup of its own (<code>): the page's, never a user's.
    root.querySelectorAll('[data-en-html]').forEach(function (el) { el.innerHTML = el.dataset.enHtml; });
    ATTRIBUTES.forEach(function (name) {
      root.querySelectorAll('[data-en-' + name + ']').forEach(function (el) {
        el.setAttribute(name, el.getAttribute('data-en-' + name));
      });
    });
  }

  // « English / Français » in the header: the language shown is pressed.
  function addSwitch() {
    var header = document.querySelector('header');
    if (!header) return;
    var box = document.createElement('p');
    box.id = 'langue';
    [['en', 'English'], ['fr', 'Français']].forEach(function (l, i) {
      if (i) box.append(' / ');
      var b = document.createElement('button');
      b.type = 'button';
      b.lang = l[0];
      b.id = 'langue-' + l[0];
      b.textContent = l[1];
      b.setAttribute('aria-pressed', String(l[0] === langue));
      b.addEventListener('click', function () { choose(l[0]); });
      box.appendChild(b);
    });
    header.appendChild(box);
  }

  document.documentElement.lang = langue;
  translate(document);
  addSwitch();

  window.JeuvieLangue = {
    langue: langue,       // 'en' or 'fr'
    anglais: english,
    dire: function (french, englishText) { return english ? englishText : french; },
    traduire: translate,  // the data-en of elements added later
    choisir: choose,
  };
})();

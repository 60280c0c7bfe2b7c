// The screen reader's timing: what the page does, beyond what a page would, so that a screen
// reader that is late on a busy machine still says what a student does. Each workaround here
// says what it mends and which test shows it; with "registro" in the address's query
// (histograma.html?registro) each writes what it does to the console, as "lector: ...".
//  1. The first focus, given twice, two frames after the load (enfocaInicio): the caption
//     heard at the start on a slow machine (web_lector_orca_lento).
//  2. A closing panel kept in the accessibility tree until the focus' move is heard
//     (quedaSaliendo): the line the focus goes back to is said, not silence
//     (web_lector_partes_chromium and _firefox, the caption after "Borrar"; web_lector_orca,
//     back on the step after Alt+D).
//  3. The focus held against a reading that a key stops (sostieneFoco, vigilaFoco): the first
//     key works while Orca reads the page (web_lector_orca, "Ayuda" unavailable after Alt+A).
//  4. Live regions that say a text again, and empty themselves once it is said (dice): each
//     drawing step's notice heard once, after its line, and never met again in browse mode
//     (web_lector_orca, the notice after step 2 and nothing left at Ctrl+End).
Object.assign(Pagina, {
  // The listeners the workarounds need, from the page's start.
  iniciaLector() {
    Pagina.registro = new URLSearchParams(location.search).has('registro');
    // Where the focus has gone once a focus event has been handled (vigilaFoco).
    document.addEventListener('focusout', (ev) => {
      const de = ev.target;
      setTimeout(() => { Pagina.vigilaFoco(de); }, 0);
    });
    // While Alt is held alone, at once: before the command's letter comes.
    document.addEventListener('focusin', (ev) => {
      if (Pagina.altSolo && ev.relatedTarget) Pagina.vigilaFoco(ev.relatedTarget);
    });
    document.addEventListener('pointerdown', () => { Pagina.sostenido = null; }, true);
  },
  // What a workaround does, to the console, where the address asks for it.
  notaLector(texto) {
    if (Pagina.registro) console.info('lector: ' + texto);
  },
  // An element as the log names it.
  nombreLector(e) {
    if (!(e instanceof Element)) return String(e);
    return e.id || (e.getAttribute('role') === 'option' ? e.parentElement.id + ', línea' : '') ||
           e.textContent.trim().slice(0, 40);
  },
  // Where the focus goes once the program has started, if the start-up gave it to nothing: the
  // control the program names for that (the photograph's caption), so that a screen reader
  // reads something. Not in a page that has not the keyboard (a frame of a course page): the
  // focus stays where it is.
  // Given only once the page has loaded and the browser has told a screen reader so, two
  // frames later: a screen reader takes the end of the loading as a new page to read from its
  // top, and a focus given before it (the program may start first on a slow machine) would go
  // unsaid. The program's name, the main part's heading, takes the focus first, and the caption
  // two frames after: a screen reader behind the page (Orca on a busy machine) takes the first
  // focus it meets in a page it has not entered yet as its way in, and says nothing of it.
  enfocaInicio() {
    if (document.readyState !== 'complete') {
      window.addEventListener('load', Pagina.enfocaInicio, {once: true});
      return;
    }
    const libre = function () {
      return document.hasFocus() && !Pagina.terminado;
    };
    const nombre = Pagina.superficie.querySelector('h1');
    Pagina.dosCuadros(() => {
      if (!libre() || document.activeElement !== document.body) return;
      Pagina.notaLector('1: el nombre del programa toma el foco, dos cuadros tras la carga');
      Pagina.quieto = true;
      nombre.focus({preventScroll: true});
      Pagina.quieto = false;
      Pagina.dosCuadros(() => {
        if (libre() && document.activeElement === nombre) Pagina.enfocaPie();
      });
    });
  },
  dosCuadros(f) {
    requestAnimationFrame(() => { requestAnimationFrame(f); });
  },
  // That control takes the focus, if it is shown.
  enfocaPie() {
    const pie = Pagina.respaldo;
    if (!pie || pie.hidden) return;
    Pagina.notaLector('1: ' + Pagina.nombreLector(pie) + ' toma el foco, dos cuadros después');
    // The page opens at its top, with the menu bar, wherever the caption lies.
    Pagina.quieto = true;
    pie.focus({preventScroll: true});
    Pagina.quieto = false;
  },

  // A panel that closes while it has the focus is seen no more at once, but stays in the
  // accessibility tree, out of Tab's reach, until a screen reader has had the focus' move: one
  // told of the removal of what it was reading before that (Firefox tells it first, and Orca
  // takes it ahead of a focus still waiting) moves on silently and then takes the focus' move
  // as its own, saying nothing. The focus' move goes out with the next frame; the removal a
  // while after it.
  quedaSaliendo(e, si) {
    const estado = Pagina.estadoDe(e);
    estado.saliendo = si;
    e.classList.toggle('saliendo', si);
    const partes = Pagina.parteDe(e, 'partes');
    if (partes) partes.classList.toggle('saliendo', si);
    Pagina.ordenTab(e);
    if (!si) return;
    Pagina.notaLector('2: ' + e.id + ' se cierra con el foco: sigue en el árbol hasta que se ' +
                      'oiga adónde va el foco');
    const salida = ++estado.salida;
    requestAnimationFrame(() => {
      requestAnimationFrame(() => {
        setTimeout(() => {
          if (!estado.saliendo || estado.salida !== salida) return;
          Pagina.notaLector('2: ' + e.id + ' deja el árbol');
          e.hidden = true;
          if (partes) partes.hidden = true;
          Pagina.quedaSaliendo(e, false);
        }, Pagina.esperaSalida);
      });
    });
  },
  // ms: time for a screen reader to take in a focus' move on a busy machine (Orca on two busy
  // cores took up to half a second).
  esperaSalida: 1000,
  // A screen reader that is reading the page aloud when a key comes (Orca reads a page from
  // its top once it has loaded) stops there and puts the browser's focus back where it was
  // reading: on the page itself, in the menu bar or where the student was before the command,
  // away from where the student is or where the command put it. Such a move, which no key or
  // click of the student's made, is undone while Alt is held alone (the start of a command's
  // keys, which moves nothing until Alt comes up) and for a moment after a command.
  // antes: what had the focus before the command.
  sostieneFoco(antes) {
    const a = document.activeElement;
    Pagina.sostenido = a && a !== document.body ? a : null;
    Pagina.sostenidoAntes = antes;
    Pagina.sostenidoDesde = performance.now();
  },
  // ms: time for a screen reader on a busy machine to have stopped reading on a key.
  esperaLector: 1500,
  // de: the element that has just lost the focus.
  vigilaFoco(de) {
    if (Pagina.sostenido && performance.now() - Pagina.sostenidoDesde > Pagina.esperaLector)
      Pagina.sostenido = null;
    const s = Pagina.altSolo ? de : Pagina.sostenido;
    const a = document.activeElement;
    const ajeno = !a || a === document.body || Pagina.barra.contains(a) ||
                (!Pagina.altSolo && a === Pagina.sostenidoAntes);
    if (!s || a === s || !ajeno || !document.hasFocus() || !document.contains(s) ||
        Pagina.oculto(s) || Pagina.terminado || Pagina.devolviendo)
      return;
    Pagina.notaLector('3: el foco, movido a ' + Pagina.nombreLector(a) + ' sin tecla ni clic, ' +
                      'vuelve a ' + Pagina.nombreLector(s));
    // The focus' own events, as it goes back, are not watched.
    Pagina.devolviendo = true;
    try {
      s.focus({preventScroll: true});
    } finally {
      Pagina.devolviendo = false;
    }
  },
  // Says a text through the page's live region, again even when it is the same.
  anuncia(texto) { Pagina.dice('anuncio', texto); },
  // What the picture has gained, through the polite live region: said once the screen reader
  // has read the line the step gave the focus to, again even when it is the same.
  anunciaCambio(texto) { Pagina.dice('cambio', texto); },
  // The live region id says texto; a while after, the text leaves the page, so that a screen
  // reader's browse mode does not meet it among the page's elements and read it again. A
  // newer text takes the place of one not yet said.
  dice(id, texto) {
    const r = document.getElementById(id);
    const vez = (Pagina.dichos.get(id) || 0) + 1;
    Pagina.dichos.set(id, vez);
    r.textContent = '';
    // Until it is said (the practice's verdict says it first, diceRespuesta).
    Pagina.porDecir.set(id, texto);
    setTimeout(() => {
      if (Pagina.dichos.get(id) !== vez) return;
      Pagina.porDecir.delete(id);
      Pagina.notaLector('4: ' + id + ' dice «' + texto + '»');
      r.textContent = texto;
      setTimeout(() => {
        if (Pagina.dichos.get(id) === vez) r.textContent = '';
      }, Pagina.esperaAnuncio);
    }, 30);
  },
  // ms: time for a screen reader on a busy machine to have read a live region's new text
  // (Orca takes an atomic region's text when it handles the change, up to a second late).
  esperaAnuncio: 5000,
});

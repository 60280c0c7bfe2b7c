// The screen reader's timing: what the page does so that a screen reader, late on a busy
// machine, hears what a student does: a closing panel kept in the accessibility tree until the
// focus' move is heard, the focus held against a reading stopped by a key, the live regions.
Object.assign(Pagina, {
  // A panel that closes while it has the focus is seen no more at once, but stays in the
  // accessibility tree, out of Tab's reach, until a screen reader has had the focus' move: one
  // told of the removal of what it was reading before that (Firefox tells it first, and Orca
  // takes it ahead of a focus still waiting) moves on silently and then takes the focus' move
  // as its own, saying nothing. The focus' move goes out with the next frame; the removal a
  // while after it.
  quedaSaliendo(e, si) {
    e.saliendo = si;
    e.classList.toggle('saliendo', si);
    if (e.lista) e.lista.classList.toggle('saliendo', si);
    Pagina.ordenTab(e);
    if (!si) return;
    const salida = e.salida = (e.salida || 0) + 1;
    requestAnimationFrame(() => {
      requestAnimationFrame(() => {
        setTimeout(() => {
          if (!e.saliendo || e.salida !== salida) return;
          e.hidden = true;
          if (e.lista) e.lista.hidden = true;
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
    const vez = r.vez = (r.vez || 0) + 1;
    r.textContent = '';
    setTimeout(() => {
      if (r.vez !== vez) return;
      r.textContent = texto;
      setTimeout(() => {
        if (r.vez === vez) r.textContent = '';
      }, Pagina.esperaAnuncio);
    }, 30);
  },
  // ms: time for a screen reader on a busy machine to have read a live region's new text
  // (Orca takes an atomic region's text when it handles the change, up to a second late).
  esperaAnuncio: 5000,
});

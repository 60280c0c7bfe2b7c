// The screen and the column: the viewport's size, the page laid out as one column, the menu
// bar's height under which the client area starts, what is brought into view as the focus
// moves, and the program told when the screen changes.
Object.assign(Pagina, {
  // The whole viewport, with the room of any scroll bar the page shows now, so that the size
  // does not change when they come or go.
  anchoVista() {
    const d = document.documentElement;
    const ancho = d.clientWidth;
    // Measured now, with the layout just brought up to date, it forces no layout of its own;
    // later, with new controls, it would.
    const grosor = Pagina.grosorBarras();
    return ancho + (d.scrollHeight > d.clientHeight ? grosor : 0);
  },
  altoVista() {
    const d = document.documentElement;
    return d.clientHeight + (d.scrollWidth > d.clientWidth ? Pagina.grosorBarras() : 0);
  },
  // Measured once, on the markup's own probe (#grosor), laid out with the rest of the page:
  // where the layout is up to date, reading it forces none (a probe added for the measure made
  // the start lay the whole page out once more).
  grosorBarras() {
    if (Pagina.grosor === null) {
      const p = document.getElementById('grosor');
      Pagina.grosor = p.offsetWidth - p.clientWidth;
    }
    return Pagina.grosor;
  },
  // The page as one column, as the program lays it out (c: tk::Columna, in CSS pixels), with
  // the control named lado, if any, beside it; or, with none (null), the controls where the
  // program places them.
  columna(c) {
    const h = document.documentElement;
    Pagina.columnaDada = c;
    h.classList.toggle('columna', c !== null);
    h.classList.toggle('fija', c !== null && c.fija);
    Pagina.lado = c && c.lado ? document.getElementById(c.lado) : null;
    Pagina.fijoArriba = c && c.arriba ? document.getElementById(c.arriba) : null;
    h.classList.toggle('lado', Pagina.lado !== null);
    if (Pagina.lado) Pagina.sigueLado();
    if (c) {
      const px = (v) => v + 'px';
      h.style.setProperty('--ancho-columna', px(c.ancho));
      h.style.setProperty('--margen-columna', px(c.margen));
      h.style.setProperty('--alto-acotado', px(c.altoAcotado));
      h.style.setProperty('--letra-menu', c.puntosMenu + 'pt');
      h.style.setProperty('--fila-menu', px(c.altoFilaMenu));
      // The bar's height as the program laid it out, until the bar is seen (sigueBarra).
      h.style.setProperty('--alto-barra', px(c.altoMenu));
    }
    const orden = c ? c.orden : [];
    Pagina.controles.forEach((e) => {
      const k = orden.indexOf(e.id);
      e.style.order = k >= 0 ? String(k) : '';
      e.classList.toggle('fijo-arriba', e === Pagina.fijoArriba);
      e.classList.toggle('al-lado', e === Pagina.lado);
      e.classList.toggle('acotado', c !== null && c.acotados.includes(e.id));
    });
    // Each command at least as wide as the program gives it, in the rows that makes.
    Pagina.items.forEach((e, k) => { e.style.flexBasis = c ? c.anchosMenu[k] + 'px' : ''; });
    Pagina.ordenaLectura(c && c.leidaEnOrden ? c.orden : null, c !== null && c.fija);
  },
  // The page's elements in the order a screen reader reads them (and Tab walks them): the
  // controls named in orden, each with its heading before it and its parts after it, then the
  // rest as they were made, and the menu bar after them all where it is seen at the bottom
  // (abajo); with no orden, every control as it was made, after the menu bar.
  ordenaLectura(orden, abajo) {
    const nombrados = orden ? orden.map((id) => document.getElementById(id)) : [];
    const controles = nombrados.concat(Pagina.hechos.filter((e) => !nombrados.includes(e)));
    const grupo = (e) => [Pagina.parteDe(e, 'titulo'), e, Pagina.parteDe(e, 'partes')];
    Pagina.ordenaHijos(Pagina.superficie, controles.flatMap(grupo).filter((e) => e));
    const nav = Pagina.barra.parentElement;
    Pagina.ordenaHijos(nav.parentElement, abajo ? [Pagina.superficie, nav] : [nav, Pagina.superficie]);
  },
  // The children of padre named in elementos into that order, the others left where they are
  // before them. The one that holds the focus is not moved, but the rest around it: moved, it
  // would lose the focus (and a screen reader would take the focus' return for a new move).
  ordenaHijos(padre, elementos) {
    const ahora = Array.from(padre.children).filter((e) => elementos.includes(e));
    if (ahora.every((e, k) => e === elementos[k])) return;
    const fijo = elementos.find((e) => e.contains(document.activeElement));
    const k = fijo ? elementos.indexOf(fijo) : elementos.length;
    for (const e of elementos.slice(0, k)) padre.insertBefore(e, fijo || null);
    let antes = fijo;
    for (const e of elementos.slice(k + 1)) {
      padre.insertBefore(e, antes.nextSibling);
      antes = e;
    }
  },
  // The width of the control beside the column, for the style sheet to centre the two.
  sigueLado() {
    document.documentElement.style.setProperty('--ancho-lado',
                                               (parseFloat(Pagina.lado.style.width) || 0) + 'px');
  },
  // The controls shown at s of the size the program gives them (1: as given).
  escala(s) {
    Pagina.escalaDisenio = s;
    Pagina.superficie.classList.toggle('escalada', s < 1);
    Pagina.superficie.style.setProperty('--escala', String(s));
  },
  // The focused element, or the visible part of a focused line, brought into the viewport
  // clear of the menu bar and, in a column, of the drawing kept in view; a list's own scrolling
  // is the program's. A line the program gives the focus to (a new statement or step) comes
  // to the top of what is seen, with what follows it under it.
  aLaVista(ev) {
    const e = ev.target;
    const h = document.documentElement;
    if (Pagina.quieto || !(e instanceof Element) || !h.classList.contains('columna')) return;
    // The program's line once its command has ended, when all it shows is in place (the
    // drawing that the step shows after its lines takes the top of the column).
    if (Pagina.delPrograma) {
      queueMicrotask(() => {
        if (document.activeElement === e) Pagina.llevaALaVista(e, true);
      });
      return;
    }
    Pagina.llevaALaVista(e, false);
  },
  // arriba: to the top of what is seen; otherwise only as far as it takes to be seen.
  llevaALaVista(e, arriba) {
    const h = document.documentElement;
    const r = e.getBoundingClientRect();
    let tope = r.top, abajo = r.bottom;
    if (e.getAttribute('role') === 'option') {
      const l = e.parentElement.getBoundingClientRect();
      tope = Math.max(tope, l.top);
      abajo = Math.min(abajo, l.bottom);
    }
    // What is seen, in the coordinates of the layout viewport: pinch-zoomed, a part of it.
    const v = window.visualViewport;
    let y0 = v ? v.offsetTop : 0;
    let y1 = y0 + (v ? v.height : h.clientHeight);
    const fija = h.classList.contains('fija');
    if (fija && !Pagina.barra.contains(e))
      y1 = Math.min(y1, Pagina.barra.getBoundingClientRect().top);
    // What is kept in view at the top covers what scrolls under it, and its band with it.
    const fijo = Pagina.fijoArriba;
    if (fija && fijo && e !== fijo && !fijo.hidden)
      y0 = Math.max(y0, fijo.getBoundingClientRect().bottom + Pagina.columnaDada.margen);
    const margen = 4; // CSS pixels between the line and what lies above it
    let dy = 0;
    if (arriba) dy = tope - margen - y0;
    else if (tope < y0) dy = tope - y0;
    else if (abajo > y1) dy = Math.min(abajo - y1, tope - y0);
    if (dy) window.scrollBy(0, dy);
  },
  sigueBarra() {
    const alto = Pagina.barra.getBoundingClientRect().height;
    document.documentElement.style.setProperty('--alto-barra', alto + 'px');
  },
  pideCambioDePantalla() {
    if (Pagina.cambioPedido || Pagina.terminado) return;
    Pagina.cambioPedido = true;
    requestAnimationFrame(() => {
      Pagina.cambioPedido = false;
      // The program keeps the focus where it was across its new layout; meanwhile what was
      // open shows again in its new place, and the page stays where the layout leaves it.
      if (Pagina.terminado) return;
      Pagina.reajustando = true;
      try {
        Module._histograma_pantalla_cambia();
      } finally {
        Pagina.reajustando = false;
      }
    });
  },

});

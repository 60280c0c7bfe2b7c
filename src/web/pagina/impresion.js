// Printing: the print-only element, filled with the sheets the program lays out in millimetres.
Object.assign(Pagina, {
  // The print-only element, filled by the program with its sheets just before the browser
  // prints; returns how many sheets there are. For the browser's own print command (ev, its
  // beforeprint), which cannot be refused, a sheet that says what to do where there is no
  // exercise, rather than a blank one.
  preparaImpresion(ev) {
    if (Pagina.terminado) {
      document.getElementById('impresion').replaceChildren();
      return 0;
    }
    return Module._histograma_imprime(ev instanceof Event ? 1 : 0);
  },
  empiezaImpresion(ancho, alto) {
    document.getElementById('impresion').replaceChildren();
    // A sheet's box a millimetre short of the paper, so that rounding never spills it onto a
    // page of its own; nothing is placed that low.
    Pagina.hojaImpresion = {ancho, alto: alto - 1};
  },
  hojaImpresa() {
    const f = Pagina.hojaImpresion;
    const h = document.createElement('div');
    h.className = 'hoja';
    h.style.width = f.ancho + 'mm';
    h.style.height = f.alto + 'mm';
    document.getElementById('impresion').appendChild(h);
    Pagina.hojaActual = h;
    Pagina.lienzoImpreso = Pagina.lienzoDeHoja(h, 0, 0, f.ancho, f.alto);
  },
  // Where the lines, boxes and texts that follow go: into caja, whose top-left corner is at
  // (x, y) mm on the sheet, over an SVG of ancho x alto mm that keeps the sheet's coordinates.
  lienzoDeHoja(caja, x, y, ancho, alto) {
    const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    svg.setAttribute('viewBox', x + ' ' + y + ' ' + ancho + ' ' + alto);
    svg.setAttribute('width', ancho + 'mm');
    svg.setAttribute('height', alto + 'mm');
    caja.appendChild(svg);
    return {caja, svg, x, y, figura: false};
  },
  // A picture on the sheet, in the box of ancho x alto mm at (x, y). Its lines are one image,
  // named by what it shows, to a screen reader and in a tagged PDF (Chromium tags an SVG that
  // is an image, not a box around one); its texts are part of what that name says, and are not
  // read a second time.
  figuraImpresa(x, y, ancho, alto, descripcion) {
    const e = document.createElement('div');
    e.className = 'figura';
    e.style.left = x + 'mm';
    e.style.top = y + 'mm';
    e.style.width = ancho + 'mm';
    e.style.height = alto + 'mm';
    Pagina.hojaActual.appendChild(e);
    const l = Pagina.lienzoDeHoja(e, x, y, ancho, alto);
    l.svg.setAttribute('role', 'img');
    l.svg.setAttribute('aria-label', descripcion);
    l.figura = true;
    Pagina.lienzoImpreso = l;
  },
  finFiguraImpresa() {
    Pagina.lienzoImpreso = {caja: Pagina.hojaActual, svg: Pagina.hojaActual.firstChild,
                            x: 0, y: 0, figura: false};
  },
  // Texts that are together the sheet's title (funcion 0), a paragraph (1), a table (2) or a
  // question (3): in an element of that role, in a tagged PDF its heading, paragraph, table or
  // list item, the questions one after another items of one list. The element has no box: its
  // texts keep their places on the sheet.
  bloqueImpreso(funcion) {
    const e = document.createElement('div');
    e.setAttribute('role', ['heading', 'paragraph', 'table', 'listitem'][funcion]);
    if (funcion === 0) e.setAttribute('aria-level', '1');
    let dentro = Pagina.hojaActual;
    if (funcion === 3) {
      dentro = dentro.lastChild;
      if (dentro.getAttribute('role') !== 'list') {
        dentro = document.createElement('div');
        dentro.setAttribute('role', 'list');
        Pagina.hojaActual.appendChild(dentro);
      }
    }
    dentro.appendChild(e);
    Pagina.finFiguraImpresa();
    Pagina.lienzoImpreso.caja = e;
    Pagina.lienzoImpreso.tabla = funcion === 2;
  },
  finBloqueImpreso() { Pagina.finFiguraImpresa(); },
  // A box with corners (x1, y1) and (x2, y2), in mm; an outline of zero width or height is a
  // straight line.
  trazoImpreso(x1, y1, x2, y2, color, lleno, grosor) {
    const svg = Pagina.lienzoImpreso.svg;
    const ns = 'http://www.w3.org/2000/svg';
    let e;
    if (!lleno && (x1 === x2 || y1 === y2)) {
      e = document.createElementNS(ns, 'line');
      e.setAttribute('x1', x1); e.setAttribute('y1', y1);
      e.setAttribute('x2', x2); e.setAttribute('y2', y2);
      e.setAttribute('stroke-linecap', 'square');
    } else {
      e = document.createElementNS(ns, 'rect');
      e.setAttribute('x', Math.min(x1, x2)); e.setAttribute('y', Math.min(y1, y2));
      e.setAttribute('width', Math.abs(x2 - x1)); e.setAttribute('height', Math.abs(y2 - y1));
    }
    if (lleno) {
      e.setAttribute('fill', color);
    } else {
      e.setAttribute('fill', 'none');
      e.setAttribute('stroke', color);
      e.setAttribute('stroke-width', grosor);
    }
    svg.appendChild(e);
  },
  // A text with its top-left corner at (x, y) mm on the sheet. In a table, a row (fila: its
  // cells, each but the first after a \x1f, inline so that the line looks as one text; the
  // first row's are the columns' heads) or a rule between rows, which is not read.
  textoImpreso(x, y, texto, puntos, negrita, fila) {
    const l = Pagina.lienzoImpreso;
    const e = document.createElement('div');
    e.className = 'texto';
    e.style.left = (x - l.x) + 'mm';
    e.style.top = (y - l.y) + 'mm';
    e.style.fontSize = puntos + 'pt';
    if (negrita) e.style.fontWeight = 'bold';
    if (l.figura || l.tabla && !fila) e.setAttribute('aria-hidden', 'true');
    if (fila) {
      e.setAttribute('role', 'row');
      texto.split('\x1f').forEach((t) => {
        const c = document.createElement('span');
        c.setAttribute('role', l.cabeza ? 'cell' : 'columnheader');
        c.textContent = t;
        e.appendChild(c);
      });
      l.cabeza = true;
    } else {
      e.textContent = texto;
    }
    l.caja.appendChild(e);
  },
});

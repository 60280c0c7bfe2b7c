// The picture box: a canvas the C++ half paints at the device's pixel ratio, and its parts, read
// one by one with the arrow keys and listed for a screen reader's browse mode.
Object.assign(Pagina, {
  // Repaints are gathered into the next frame; the C++ half then paints every operation the
  // picture holds at the device's pixel ratio.
  pidePintura(i) {
    const estado = Pagina.estadoDe(Pagina.controles[i]);
    if (estado.pinturaPedida) return;
    estado.pinturaPedida = true;
    requestAnimationFrame(() => {
      estado.pinturaPedida = false;
      if (!Pagina.terminado) Module._histograma_pinta(i);
    });
  },
  // The canvas' size in the device pixels the browser shows it on, where the browser tells
  // it (at a zoom or a density that is no whole number a box's CSS size times the ratio is not
  // it): a canvas whose pixels are the screen's is copied to it unscaled, and its lines stay
  // crisp. When it changes, the picture is painted again before the frame is.
  sigueLienzo(e, i) {
    if (!window.ResizeObserver) return;
    new ResizeObserver((cambios) => {
      const t = cambios[0].devicePixelContentBoxSize;
      if (!t) return;
      Pagina.estadoDe(e).pixeles = [t[0].inlineSize, t[0].blockSize];
      if ((e.width !== t[0].inlineSize || e.height !== t[0].blockSize) && !e.hidden &&
          !Pagina.terminado)
        Module._histograma_pinta(i);
    }).observe(e, {box: 'device-pixel-content-box'});
  },
  // The canvas' size in device pixels for its box now, and the device pixels to the CSS pixel
  // it is painted at: [width, height, ratio, box's width, box's height].
  medidaLienzo(e) {
    // Scaled down (Pagina.escala), the canvas has the pixels it is shown on.
    const razon = (window.devicePixelRatio || 1) * Pagina.escalaDisenio;
    let ancho = Math.max(1, Math.round(e.clientWidth * razon));
    let alto = Math.max(1, Math.round(e.clientHeight * razon));
    const p = Pagina.estadoDe(e).pixeles;
    if (p && p[0] > 0 && p[1] > 0 && Math.abs(p[0] - ancho) <= 1 && Math.abs(p[1] - alto) <= 1) {
      ancho = p[0];
      alto = p[1];
    }
    return [ancho, alto, razon, e.clientWidth, e.clientHeight];
  },
  // Starts a repaint: the canvas takes the box's size in device pixels, the units of text are
  // CSS pixels, and the whole box shows its background.
  empieza(i, fondo) {
    const e = Pagina.controles[i];
    const m = Pagina.medidaLienzo(e);
    if (e.width !== m[0]) e.width = m[0];
    if (e.height !== m[1]) e.height = m[1];
    const c = e.getContext('2d', {alpha: false});
    c.setTransform(m[2], 0, 0, m[2], 0, 0);
    c.fillStyle = fondo;
    c.fillRect(0, 0, m[3], m[4]);
    Pagina.estadoDe(e).pintadoCon = m;
    Pagina.usaLienzo(e, c, m);
  },
  // Goes on painting over the canvas' last repaint, if it still shows it at the size and
  // scale its box has now; false where the repaint must start again.
  sigue(i) {
    const e = Pagina.controles[i];
    const m = Pagina.medidaLienzo(e), p = Pagina.estadoDe(e).pintadoCon;
    if (!p || e.width !== m[0] || e.height !== m[1] || m.some((v, k) => v !== p[k])) return false;
    const c = e.getContext('2d', {alpha: false});
    c.setTransform(m[2], 0, 0, m[2], 0, 0);
    Pagina.usaLienzo(e, c, m);
    return true;
  },
  usaLienzo(e, c, m) {
    Pagina.lienzo = c;
    Pagina.lienzoAncho = m[3];
    Pagina.lienzoAlto = m[4];
    // Device pixels to the CSS pixel, as this canvas really has them.
    Pagina.escalaX = m[3] > 0 ? m[0] / m[3] : m[2];
    Pagina.escalaY = m[4] > 0 ? m[1] / m[4] : m[2];
  },
  // Lines and boxes on whole device pixels, as the desktop draws them: a line is as many
  // device pixels wide as its pen has pixels, on the pixels that hold its points (a pen of two
  // straddles them), and takes in both its ends; a filled box covers the pixels inside its
  // corners. No pixel is shared with the background, so every colour is exact.
  traza(x1, y1, x2, y2, color, lleno, grosor) {
    const c = Pagina.lienzo;
    const sx = Pagina.escalaX, sy = Pagina.escalaY;
    const izq = Math.min(x1, x2) * sx, der = Math.max(x1, x2) * sx;
    const arr = Math.min(y1, y2) * sy, aba = Math.max(y1, y2) * sy;
    c.save();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.fillStyle = color;
    if (lleno) {
      const l = Math.round(izq), t = Math.round(arr);
      c.fillRect(l, t, Math.round(der) - l, Math.round(aba) - t);
    } else {
      const w = Math.max(1, Math.round(grosor));
      // The first pixel of the pen's width whose middle is at a.
      const desde = function (a) { return Math.round(a - w / 2); };
      const horizontal = function (y) {
        const l = desde(izq);
        c.fillRect(l, desde(y), desde(der) + w - l, w);
      };
      const vertical = function (x) {
        const t = desde(arr);
        c.fillRect(desde(x), t, w, desde(aba) + w - t);
      };
      if (aba === arr) {
        horizontal(arr);
      } else if (der === izq) {
        vertical(izq);
      } else {
        horizontal(arr);
        horizontal(aba);
        vertical(izq);
        vertical(der);
      }
    }
    c.restore();
  },
  // A text with its top-left corner at (x, y); one that would run past the right or bottom
  // edge is moved in just enough to be read whole.
  rotula(x, y, texto, fuente, color) {
    const c = Pagina.lienzo;
    c.font = fuente;
    const m = c.measureText(texto);
    let sube = m.fontBoundingBoxAscent, baja = m.fontBoundingBoxDescent;
    if (!(sube >= 0)) { sube = m.actualBoundingBoxAscent; baja = m.actualBoundingBoxDescent; }
    x = Math.max(0, Math.min(x, Pagina.lienzoAncho - m.width));
    y = Math.max(0, Math.min(y, Pagina.lienzoAlto - (sube + baja)));
    c.fillStyle = color;
    c.textBaseline = 'alphabetic';
    c.fillText(texto, x, y + sube);
  },
  // What a screen reader calls the list of the picture's parts.
  nombraPartes(i, nombre) {
    Pagina.parteDe(Pagina.controles[i], 'partes').setAttribute('aria-label', nombre);
  },
  // The picture as a navigable image: focused, its summary is read; the arrow keys then walk
  // its parts, each read alone; the same parts are its list, for a screen reader's browse mode.
  describe(i, resumen, partes) {
    const e = Pagina.controles[i];
    const estado = Pagina.estadoDe(e);
    const descripcion = Pagina.parteDe(e, 'descripcion');
    descripcion.textContent = resumen;
    // Chromium keeps the description it took from the hidden element until the reference
    // itself changes: made anew, its browse mode reads the new summary, and its focus says it
    // once, not again as a change.
    e.removeAttribute('aria-describedby');
    e.setAttribute('aria-describedby', descripcion.id);
    estado.partes = partes ? partes.split('\n') : [];
    // The bar the student is setting stays chosen as the drawing is made again.
    if (!estado.barras.length) estado.parte = -1;
    Pagina.parteDe(e, 'partes').replaceChildren(...estado.partes.map((p) => {
      const l = document.createElement('li');
      l.textContent = p;
      return l;
    }));
  },
  teclaDibujo(ev) {
    const estado = Pagina.estadoDe(ev.currentTarget);
    if (ev.altKey || ev.ctrlKey || ev.metaKey) return;
    // The bars the student sets, in a practice (practica.js).
    if (estado.barras.length) return Pagina.teclaBarras(ev);
    const n = estado.partes.length;
    if (n === 0) return;
    let nueva;
    switch (ev.key) {
      case 'ArrowDown': case 'ArrowRight': nueva = Math.min(n - 1, estado.parte + 1); break;
      case 'ArrowUp': case 'ArrowLeft': nueva = Math.max(0, estado.parte - 1); break;
      case 'Home': nueva = 0; break;
      case 'End': nueva = n - 1; break;
      default: return;
    }
    ev.preventDefault();
    estado.parte = nueva;
    Pagina.anuncia(estado.partes[nueva]);
  },
});

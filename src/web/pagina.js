// The browser half of the toolkit: the page's elements as the C++ half builds and changes
// them, and what a page does on its own: the keyboard in the menu bar and in the lists, where
// the focus goes, the error box and the end of the program. It decides nothing the program
// shows. Lengths are CSS pixels; the C++ half converts twips.
var Pagina = {
  controles: [], // by their index in the design table
  items: [],     // menu items, left to right
  teclas: {},    // mnemonic letter (lower case) to the item's index
  terminado: false,
  errorAbierto: false,
  finPendiente: null,
  respaldo: null, // the control the program gives the focus to where it finds nothing else

  inicia: function () {
    Pagina.barra = document.getElementById('barra');
    Pagina.superficie = document.getElementById('superficie');
    window.addEventListener('keydown', Pagina.teclaGlobal, true);
    window.addEventListener('keyup', Pagina.sueltaGlobal, true);
    window.addEventListener('resize', Pagina.pideCambioDePantalla);
    document.addEventListener('focusin', Pagina.aLaVista);
    // Where the focus has gone once a focus event has been handled (vigilaFoco).
    document.addEventListener('focusout', function (ev) {
      var de = ev.target;
      setTimeout(function () { Pagina.vigilaFoco(de); }, 0);
    });
    // While Alt is held alone, at once: before the command's letter comes.
    document.addEventListener('focusin', function (ev) {
      if (Pagina.altSolo && ev.relatedTarget) Pagina.vigilaFoco(ev.relatedTarget);
    });
    document.addEventListener('pointerdown', function () { Pagina.sostenido = null; }, true);
    document.getElementById('fin-otra-vez').addEventListener('click', function () {
      location.reload();
    });
    // The browser prints the exercise as the program lays it out on paper, not the screen.
    window.addEventListener('beforeprint', Pagina.preparaImpresion);
    if (window.visualViewport)
      window.visualViewport.addEventListener('resize', Pagina.pideCambioDePantalla);
    Pagina.barra.addEventListener('keydown', Pagina.teclaBarra);
    // The client area starts right under the menu bar, at the height the bar really takes with
    // the fonts, the zoom and the viewport's width: measured again whenever it changes, after
    // layout and before the frame is painted.
    if (window.ResizeObserver) new ResizeObserver(Pagina.sigueBarra).observe(Pagina.barra);
    else window.addEventListener('load', Pagina.sigueBarra);
    Pagina.barra.addEventListener('focusin', function (e) {
      if (!Pagina.barra.contains(e.relatedTarget)) {
        // Taken by the student's keys (Tab or a command's) or the page's own, not by a screen
        // reader's reading stopped there (see elige).
        Pagina.barraTomada = Pagina.tomandoBarra || Pagina.ultimaTecla === 'Tab';
        var r = e.relatedTarget;
        Pagina.antesDeLaBarra = r && r.getAttribute('role') === 'option' ? r.parentElement : r;
      }
    });
  },

  // --- The screen -------------------------------------------------------------------------
  // The whole viewport, with the room of any scroll bar the page shows now, so that the size
  // does not change when they come or go.
  anchoVista: function () {
    var d = document.documentElement;
    return d.clientWidth + (d.scrollHeight > d.clientHeight ? Pagina.grosorBarras() : 0);
  },
  altoVista: function () {
    var d = document.documentElement;
    return d.clientHeight + (d.scrollWidth > d.clientWidth ? Pagina.grosorBarras() : 0);
  },
  grosorBarras: function () {
    if (Pagina.grosor === undefined) {
      var p = document.createElement('div');
      p.style.cssText = 'position:absolute;top:-200px;width:100px;height:100px;overflow:scroll';
      document.body.appendChild(p);
      Pagina.grosor = p.offsetWidth - p.clientWidth;
      p.remove();
    }
    return Pagina.grosor;
  },
  // The page as one column, in the order and at the width the program gives; or, with no
  // order, the controls where the program places them.
  columna: function (orden, ancho, fija) {
    var h = document.documentElement;
    var nombres = orden ? orden.split(',') : [];
    h.classList.toggle('columna', nombres.length > 0);
    h.classList.toggle('fija', nombres.length > 0 && fija);
    h.style.setProperty('--ancho-columna', ancho + 'px');
    Pagina.controles.forEach(function (e) {
      var k = nombres.indexOf(e.id);
      e.style.order = k >= 0 ? String(k) : '';
    });
    Pagina.sigueBarra();
  },
  // CSS pixels of the band under a drawing kept in view, which hides the text scrolling under
  // it (the style sheet's clip-path on #Picture1).
  bandaDibujo: 8,
  // The menu bar's height across the viewport as a column has it, whatever the page has now.
  altoBarraColumna: function () {
    var h = document.documentElement;
    if (h.classList.contains('columna')) return Pagina.barra.offsetHeight;
    h.classList.add('columna');
    var alto = Pagina.barra.offsetHeight;
    h.classList.remove('columna');
    return alto;
  },
  // The focused element, or the visible part of a focused line, brought into the viewport
  // clear of the menu bar and, in a column, of the drawing kept in view; a list's own scrolling
  // is the program's. A line the program gives the focus to (a new statement or step) comes
  // to the top of what is seen, with what follows it under it.
  aLaVista: function (ev) {
    var e = ev.target;
    var h = document.documentElement;
    if (Pagina.quieto || !(e instanceof Element) || !h.classList.contains('columna')) return;
    // The program's line once its command has ended, when all it shows is in place (the
    // drawing that the step shows after its lines takes the top of the column).
    if (Pagina.delPrograma) {
      queueMicrotask(function () {
        if (document.activeElement === e) Pagina.llevaALaVista(e, true);
      });
      return;
    }
    Pagina.llevaALaVista(e, false);
  },
  // arriba: to the top of what is seen; otherwise only as far as it takes to be seen.
  llevaALaVista: function (e, arriba) {
    var h = document.documentElement;
    var r = e.getBoundingClientRect();
    var tope = r.top, abajo = r.bottom;
    if (e.getAttribute('role') === 'option') {
      var l = e.parentElement.getBoundingClientRect();
      tope = Math.max(tope, l.top);
      abajo = Math.min(abajo, l.bottom);
    }
    // What is seen, in the coordinates of the layout viewport: pinch-zoomed, a part of it.
    var v = window.visualViewport;
    var y0 = v ? v.offsetTop : 0;
    var y1 = y0 + (v ? v.height : h.clientHeight);
    var fija = h.classList.contains('fija');
    if (fija && !Pagina.barra.contains(e))
      y1 = Math.min(y1, Pagina.barra.getBoundingClientRect().top);
    var dibujo = document.getElementById('Picture1');
    if (fija && dibujo && e !== dibujo && !dibujo.hidden)
      y0 = Math.max(y0, dibujo.getBoundingClientRect().bottom + Pagina.bandaDibujo);
    var margen = 4; // CSS pixels between the line and what lies above it
    var dy = 0;
    if (arriba) dy = tope - margen - y0;
    else if (tope < y0) dy = tope - y0;
    else if (abajo > y1) dy = Math.min(abajo - y1, tope - y0);
    if (dy) window.scrollBy(0, dy);
  },
  sigueBarra: function () {
    var alto = Pagina.barra.getBoundingClientRect().height;
    document.documentElement.style.setProperty('--alto-barra', alto + 'px');
  },
  pideCambioDePantalla: function () {
    if (Pagina.cambioPedido || Pagina.terminado) return;
    Pagina.cambioPedido = true;
    requestAnimationFrame(function () {
      Pagina.cambioPedido = false;
      if (Pagina.terminado) return;
      // The layout hides the panels and shows them again in their new places: the student
      // stays on the line they were on, unless the layout gave the focus to a line itself (the
      // notice of a narrow screen, which a screen reader must read).
      var donde = document.activeElement;
      var enfocada = Module._histograma_pantalla_cambia();
      if (!enfocada && donde && donde !== document.activeElement &&
          document.contains(donde) && !Pagina.oculto(donde))
        donde.focus({preventScroll: true});
    });
  },

  // --- Controls ---------------------------------------------------------------------------
  // tipo: 0 list box, 1 picture box, 2 label. Made in focus order; z gives the stacking.
  creaControl: function (i, tipo, nombre, fondo, tinta, familia, puntos, visible, z,
                         nombreAccesible) {
    var e;
    if (tipo === 1) {
      e = document.createElement('canvas');
      e.className = 'dibujo';
      e.setAttribute('role', 'img');
      e.setAttribute('aria-label', nombreAccesible);
      // The picture's parts as a list of their own right after it, seen by nobody, read in order
      // with the arrow keys in a screen reader's browse mode as well (an image's children are
      // not read, and a canvas' are never laid out, so they would be read as one line).
      e.lista = document.createElement('ul');
      e.lista.id = nombre + '-partes';
      e.lista.className = 'fuera';
      e.lista.hidden = !visible;
      var d = document.createElement('div');
      d.id = nombre + '-descripcion';
      d.hidden = true;
      document.body.appendChild(d);
      e.setAttribute('aria-describedby', d.id);
      e.descripcion = d;
      e.tabIndex = 0;
      e.addEventListener('keydown', Pagina.teclaDibujo);
      e.addEventListener('focus', function () { e.parte = -1; });
      Pagina.sigueLienzo(e, i);
      e.addEventListener('mousedown', Pagina.pulsaTapado);
    } else if (tipo === 0) {
      e = document.createElement('div');
      e.className = 'lista';
      e.setAttribute('role', 'listbox');
      e.setAttribute('aria-label', nombreAccesible);
      e.tabIndex = 0;
      e.actual = -1;
      e.arribaPendiente = -1;
      e.addEventListener('keydown', Pagina.teclaLista);
      e.addEventListener('mousedown', Pagina.pulsaLista);
    } else {
      e = document.createElement('div');
      e.className = 'etiqueta';
      // Read by its text; what it is goes into its description.
      e.setAttribute('role', 'note');
      e.setAttribute('aria-description', nombreAccesible);
      e.tabIndex = 0;
    }
    e.id = nombre;
    // A panel or the picture comes after a heading of its own name, which a screen reader's
    // browse mode finds among the headings; the style sheet shows it with its control only.
    if (tipo !== 2) {
      e.titulo = document.createElement('h2');
      e.titulo.className = 'fuera';
      e.titulo.textContent = nombreAccesible;
      Pagina.superficie.appendChild(e.titulo);
    }
    if (fondo) e.style.background = fondo;
    if (tinta) e.style.color = tinta;
    e.style.fontFamily = familia;
    e.style.fontSize = puntos + 'pt';
    e.style.zIndex = z;
    e.hidden = !visible;
    Pagina.superficie.appendChild(e);
    if (e.lista) Pagina.superficie.appendChild(e.lista);
    Pagina.controles[i] = e;
  },
  geometria: function (i, x, y, ancho, alto) {
    var s = Pagina.controles[i].style;
    s.left = x + 'px';
    s.top = y + 'px';
    // The picture's parts where the picture is, and the heading right above its control, for
    // a magnifier that follows a screen reader, and for the screen reader's browse mode, which
    // reads elements at one height as one line.
    var l = Pagina.controles[i].lista;
    if (l) {
      l.style.left = s.left;
      l.style.top = s.top;
    }
    var t = Pagina.controles[i].titulo;
    if (t) {
      t.style.left = s.left;
      t.style.top = (y - 2) + 'px';
    }
    if (ancho >= 0) s.width = ancho + 'px';
    if (alto >= 0) s.height = alto + 'px';
  },
  letra: function (i, puntos) { Pagina.controles[i].style.fontSize = puntos + 'pt'; },
  muestra: function (i, v) {
    var e = Pagina.controles[i];
    if (e.saliendo ? !v : v === !e.hidden) return;
    var devuelve = !v && e.contains(document.activeElement);
    if (e.saliendo) Pagina.quedaSaliendo(e, false);
    if (devuelve) {
      Pagina.quedaSaliendo(e, true);
    } else {
      e.hidden = !v;
      if (e.lista) e.lista.hidden = !v;
    }
    if (!v) e.focoPendiente = false;
    if (v && e.arribaPendiente >= 0) {
      Pagina.desplaza(e, e.arribaPendiente);
      e.arribaPendiente = -1;
    }
  },
  // A panel that closes while it has the focus is seen no more at once, but stays in the
  // accessibility tree, out of Tab's reach, until a screen reader has had the focus' move: one
  // told of the removal of what it was reading before that (Firefox tells it first, and Orca
  // takes it ahead of a focus still waiting) moves on silently and then takes the focus' move
  // as its own, saying nothing. The focus' move goes out with the next frame; the removal a
  // while after it.
  quedaSaliendo: function (e, si) {
    e.saliendo = si;
    e.classList.toggle('saliendo', si);
    if (e.lista) e.lista.classList.toggle('saliendo', si);
    Pagina.ordenTab(e);
    if (!si) return;
    var salida = e.salida = (e.salida || 0) + 1;
    requestAnimationFrame(function () {
      requestAnimationFrame(function () {
        setTimeout(function () {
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
  // Where the focus is and whether a control (or a menu item) could take it now, for the
  // program, which says where it goes; enfocaControl moves it there.
  tieneFoco: function (e) { return e.contains(document.activeElement); },
  puedeEnfocarse: function (e) {
    return document.contains(e) && !Pagina.oculto(e) && !e.tapado;
  },
  fijaRespaldo: function (i) { Pagina.respaldo = Pagina.controles[i]; },
  // A control that an open panel covers takes the focus by no means (Tab, the arrows, a
  // click) until it is uncovered; a list asked for the focus meanwhile takes it then.
  tapa: function (i, t) {
    var e = Pagina.controles[i];
    e.tapado = t;
    Pagina.ordenTab(e);
    if (t || !e.focoPendiente) return;
    e.focoPendiente = false;
    if (!Pagina.oculto(e)) Pagina.enfoca(i, Math.max(0, e.actual));
  },
  // Which of a control's elements Tab reaches: its current line (or the list itself, empty),
  // the picture itself; nothing while it is covered or on its way out.
  ordenTab: function (e) {
    var fuera = e.tapado || e.saliendo;
    if (e.getAttribute('role') !== 'listbox') {
      e.tabIndex = fuera ? -1 : 0;
      return;
    }
    var o = e.children[Math.max(0, e.actual)];
    for (var k = 0; k < e.childElementCount; ++k) e.children[k].tabIndex = -1;
    if (o && !fuera) o.tabIndex = 0;
    e.tabIndex = fuera || o ? -1 : 0;
  },
  pulsaTapado: function (ev) {
    if (ev.currentTarget.tapado) ev.preventDefault(); // no focus from the click
  },
  oculto: function (e) {
    for (; e && e !== document.body; e = e.parentElement)
      if (e.hidden || e.saliendo) return true;
    return false;
  },

  // --- List boxes -------------------------------------------------------------------------
  // The current line holds the keyboard focus itself, so that a screen reader reads it as it
  // moves: it alone of the lines is reached with Tab; an empty list takes the focus itself.
  limpia: function (i) {
    var e = Pagina.controles[i];
    e.replaceChildren();
    e.actual = -1;
    e.arribaPendiente = -1;
    e.focoPendiente = false;
    Pagina.ordenTab(e);
  },
  agrega: function (i, texto) {
    var e = Pagina.controles[i];
    var o = document.createElement('div');
    o.setAttribute('role', 'option');
    o.id = e.id + '-' + e.childElementCount;
    o.textContent = texto;
    o.tabIndex = -1;
    // The current line is the list's one selected line (haceActual): a screen reader does not
    // say of the line it reads that it is not selected.
    o.setAttribute('aria-selected', 'false');
    e.appendChild(o);
    if (e.actual < 0 && e.childElementCount === 1) Pagina.ordenTab(e);
  },
  habla: function (i, indice, texto) {
    var o = Pagina.controles[i].children[indice];
    if (o) o.setAttribute('aria-label', texto);
  },
  // A line that keeps to one row where lines wrap (in a column): a table's row ('fila') or a
  // rule ('regla').
  formaLinea: function (i, indice, forma) {
    var o = Pagina.controles[i].children[indice];
    if (!o) return;
    o.classList.remove('fila', 'regla');
    o.classList.add(forma);
  },
  arriba: function (i, indice) {
    var e = Pagina.controles[i];
    if (Pagina.oculto(e)) e.arribaPendiente = indice;
    else Pagina.desplaza(e, indice);
  },
  // The browser clamps the scroll, which gives "the last lines when too few follow".
  desplaza: function (e, indice) {
    var o = e.children[indice];
    e.scrollTop = o ? o.offsetTop - e.clientTop : 0;
  },
  // Makes line indice current; if the list has the focus, the line takes it, without scrolling.
  haceActual: function (e, indice) {
    var o = e.children[indice];
    if (!o) return null;
    for (var k = 0; k < e.childElementCount; ++k) {
      e.children[k].tabIndex = -1;
      e.children[k].classList.remove('actual');
      if (e.children[k] !== o) e.children[k].setAttribute('aria-selected', 'false');
    }
    e.actual = indice;
    o.classList.add('actual');
    o.setAttribute('aria-selected', 'true');
    Pagina.ordenTab(e);
    if (e.contains(document.activeElement)) o.focus({preventScroll: true});
    return o;
  },
  enfoca: function (i, indice) {
    var e = Pagina.controles[i];
    if (e.tapado) {
      Pagina.haceActual(e, indice);
      e.focoPendiente = true;
      return;
    }
    e.focoPendiente = false;
    // The line takes the focus here, or already in haceActual where the list had it.
    Pagina.delPrograma = true;
    var o = Pagina.haceActual(e, indice);
    (o || e).focus({preventScroll: true});
    Pagina.delPrograma = false;
  },
  // Gives the focus to a control; a list gives it to its current line.
  enfocaControl: function (c) {
    var o = c.getAttribute('role') === 'listbox' ? c.children[Math.max(0, c.actual)] : null;
    (o || c).focus({preventScroll: true});
  },
  filasVisibles: function (e) {
    var o = e.children[0];
    return o ? Math.max(1, Math.floor(e.clientHeight / o.offsetHeight)) : 1;
  },
  teclaLista: function (ev) {
    var e = ev.currentTarget;
    var n = e.childElementCount;
    if (n === 0 || ev.altKey || ev.ctrlKey || ev.metaKey) return;
    var a = e.actual < 0 ? 0 : e.actual;
    var paso = Pagina.filasVisibles(e) - 1 || 1;
    var nuevo;
    switch (ev.key) {
      case 'ArrowDown': nuevo = e.actual < 0 ? 0 : a + 1; break;
      case 'ArrowUp': nuevo = a - 1; break;
      case 'Home': nuevo = 0; break;
      case 'End': nuevo = n - 1; break;
      case 'PageDown': nuevo = a + paso; break;
      case 'PageUp': nuevo = a - paso; break;
      default: return;
    }
    ev.preventDefault();
    var o = Pagina.haceActual(e, Math.max(0, Math.min(n - 1, nuevo)));
    o.focus({preventScroll: true});
    o.scrollIntoView({block: 'nearest', inline: 'nearest'});
  },
  pulsaLista: function (ev) {
    var e = ev.currentTarget;
    if (e.tapado) {
      ev.preventDefault(); // no focus from the click
      return;
    }
    var o = ev.target.closest('[role=option]');
    if (o && o.parentElement === e)
      Pagina.haceActual(e, Array.prototype.indexOf.call(e.children, o));
  },

  // --- Picture boxes ----------------------------------------------------------------------
  // Repaints are gathered into the next frame; the C++ half then paints every operation the
  // picture holds at the device's pixel ratio.
  pidePintura: function (i) {
    var e = Pagina.controles[i];
    if (e.pinturaPedida) return;
    e.pinturaPedida = true;
    requestAnimationFrame(function () {
      e.pinturaPedida = false;
      if (!Pagina.terminado) Module._histograma_pinta(i);
    });
  },
  // The canvas' size in the device pixels the browser shows it on, where the browser tells
  // it (at a zoom or a density that is no whole number a box's CSS size times the ratio is not
  // it): a canvas whose pixels are the screen's is copied to it unscaled, and its lines stay
  // crisp. When it changes, the picture is painted again before the frame is.
  sigueLienzo: function (e, i) {
    if (!window.ResizeObserver) return;
    new ResizeObserver(function (cambios) {
      var t = cambios[0].devicePixelContentBoxSize;
      if (!t) return;
      e.dispositivo = [t[0].inlineSize, t[0].blockSize];
      if ((e.width !== t[0].inlineSize || e.height !== t[0].blockSize) && !e.hidden &&
          !Pagina.terminado)
        Module._histograma_pinta(i);
    }).observe(e, {box: 'device-pixel-content-box'});
  },
  // Starts a repaint: the canvas takes the box's size in device pixels, the units of text are
  // CSS pixels, and the whole box shows its background.
  empieza: function (i, fondo) {
    var e = Pagina.controles[i];
    var razon = window.devicePixelRatio || 1;
    var ancho = Math.max(1, Math.round(e.clientWidth * razon));
    var alto = Math.max(1, Math.round(e.clientHeight * razon));
    if (e.dispositivo && e.dispositivo[0] > 0 && e.dispositivo[1] > 0 &&
        Math.abs(e.dispositivo[0] - ancho) <= 1 && Math.abs(e.dispositivo[1] - alto) <= 1) {
      ancho = e.dispositivo[0];
      alto = e.dispositivo[1];
    }
    if (e.width !== ancho) e.width = ancho;
    if (e.height !== alto) e.height = alto;
    var c = e.getContext('2d', {alpha: false});
    c.setTransform(razon, 0, 0, razon, 0, 0);
    c.fillStyle = fondo;
    c.fillRect(0, 0, e.clientWidth, e.clientHeight);
    Pagina.lienzo = c;
    Pagina.lienzoAncho = e.clientWidth;
    Pagina.lienzoAlto = e.clientHeight;
    // Device pixels to the CSS pixel, as this canvas really has them.
    Pagina.escalaX = e.clientWidth > 0 ? ancho / e.clientWidth : razon;
    Pagina.escalaY = e.clientHeight > 0 ? alto / e.clientHeight : razon;
  },
  // Lines and boxes on whole device pixels, as the desktop draws them: a line is as many
  // device pixels wide as its pen has pixels, on the pixels that hold its points (a pen of two
  // straddles them), and takes in both its ends; a filled box covers the pixels inside its
  // corners. No pixel is shared with the background, so every colour is exact.
  traza: function (x1, y1, x2, y2, color, lleno, grosor) {
    var c = Pagina.lienzo;
    var sx = Pagina.escalaX, sy = Pagina.escalaY;
    var izq = Math.min(x1, x2) * sx, der = Math.max(x1, x2) * sx;
    var arr = Math.min(y1, y2) * sy, aba = Math.max(y1, y2) * sy;
    c.save();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.fillStyle = color;
    if (lleno) {
      var l = Math.round(izq), t = Math.round(arr);
      c.fillRect(l, t, Math.round(der) - l, Math.round(aba) - t);
    } else {
      var w = Math.max(1, Math.round(grosor));
      // The first pixel of the pen's width whose middle is at a.
      var desde = function (a) { return Math.round(a - w / 2); };
      var horizontal = function (y) {
        var l = desde(izq);
        c.fillRect(l, desde(y), desde(der) + w - l, w);
      };
      var vertical = function (x) {
        var t = desde(arr);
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
  rotula: function (x, y, texto, fuente, color) {
    var c = Pagina.lienzo;
    c.font = fuente;
    var m = c.measureText(texto);
    var sube = m.fontBoundingBoxAscent, baja = m.fontBoundingBoxDescent;
    if (!(sube >= 0)) { sube = m.actualBoundingBoxAscent; baja = m.actualBoundingBoxDescent; }
    x = Math.max(0, Math.min(x, Pagina.lienzoAncho - m.width));
    y = Math.max(0, Math.min(y, Pagina.lienzoAlto - (sube + baja)));
    c.fillStyle = color;
    c.textBaseline = 'alphabetic';
    c.fillText(texto, x, y + sube);
  },
  // What a screen reader calls the list of the picture's parts.
  nombraPartes: function (i, nombre) {
    Pagina.controles[i].lista.setAttribute('aria-label', nombre);
  },
  // The picture as a navigable image: focused, its summary is read; the arrow keys then walk
  // its parts, each read alone; the same parts are its list, for a screen reader's browse mode.
  describe: function (i, resumen, partes) {
    var e = Pagina.controles[i];
    e.descripcion.textContent = resumen;
    e.partes = partes ? partes.split('\n') : [];
    e.parte = -1;
    e.lista.replaceChildren.apply(e.lista, e.partes.map(function (p) {
      var l = document.createElement('li');
      l.textContent = p;
      return l;
    }));
  },
  teclaDibujo: function (ev) {
    var e = ev.currentTarget;
    var n = (e.partes || []).length;
    if (n === 0 || ev.altKey || ev.ctrlKey || ev.metaKey) return;
    var nueva;
    switch (ev.key) {
      case 'ArrowDown': case 'ArrowRight': nueva = Math.min(n - 1, e.parte + 1); break;
      case 'ArrowUp': case 'ArrowLeft': nueva = Math.max(0, e.parte - 1); break;
      case 'Home': nueva = 0; break;
      case 'End': nueva = n - 1; break;
      default: return;
    }
    ev.preventDefault();
    e.parte = nueva;
    Pagina.anuncia(e.partes[nueva]);
  },
  // Says a text through the page's live region, again even when it is the same.
  anuncia: function (texto) { Pagina.dice('anuncio', texto); },
  // What the picture has gained, through the polite live region: said once the screen reader
  // has read the line the step gave the focus to, again even when it is the same.
  anunciaCambio: function (texto) { Pagina.dice('cambio', texto); },
  // The live region id says texto; a while after, the text leaves the page, so that a screen
  // reader's browse mode does not meet it among the page's elements and read it again. A
  // newer text takes the place of one not yet said.
  dice: function (id, texto) {
    var r = document.getElementById(id);
    var vez = r.vez = (r.vez || 0) + 1;
    r.textContent = '';
    setTimeout(function () {
      if (r.vez !== vez) return;
      r.textContent = texto;
      setTimeout(function () {
        if (r.vez === vez) r.textContent = '';
      }, Pagina.esperaAnuncio);
    }, 30);
  },
  // ms: time for a screen reader on a busy machine to have read a live region's new text
  // (Orca takes an atomic region's text when it handles the change, up to a second late).
  esperaAnuncio: 5000,

  // --- Label ------------------------------------------------------------------------------
  rotulo: function (i, texto) {
    var e = Pagina.controles[i];
    // Seen by its text, read by its name alone: a screen reader would say both.
    var t = document.createElement('span');
    t.setAttribute('aria-hidden', 'true');
    t.textContent = texto;
    e.replaceChildren(t);
    e.setAttribute('aria-label', texto);
  },
  altoDe: function (i) { return Pagina.controles[i].offsetHeight; },

  // --- Menu bar ---------------------------------------------------------------------------
  creaItem: function (n, caption, tecla, habilitado) {
    var e = document.createElement('div');
    e.setAttribute('role', 'menuitem');
    e.className = 'item';
    e.tabIndex = n === 0 ? 0 : -1;
    // The keys that choose it, for screen readers to say: Alt and its letter.
    e.setAttribute('aria-keyshortcuts', 'Alt+' + tecla.toUpperCase());
    var p = caption.indexOf(tecla);
    e.append(caption.slice(0, p));
    var u = document.createElement('u');
    u.textContent = caption.charAt(p);
    e.append(u, caption.slice(p + 1));
    e.addEventListener('click', function () { Pagina.elige(n, false); });
    // A click or a tap leaves the focus where the student was, as a desktop's menu bar does: a
    // panel the command opens gives it back there when it closes.
    e.addEventListener('mousedown', function (ev) { ev.preventDefault(); });
    Pagina.barra.appendChild(e);
    Pagina.items[n] = e;
    Pagina.teclas[tecla.toLowerCase()] = n;
    Pagina.habilita(n, habilitado);
  },
  habilita: function (n, v) {
    // Unavailable items stay in the bar's keyboard walk, where a screen reader says so.
    Pagina.items[n].setAttribute('aria-disabled', v ? 'false' : 'true');
  },
  habilitado: function (n) {
    return Pagina.items[n].getAttribute('aria-disabled') !== 'true' && !Pagina.errorAbierto;
  },
  elige: function (n, desdeTeclado) {
    if (Pagina.terminado) return;
    if (!Pagina.habilitado(n)) {
      // A command that cannot be chosen now answers: its item takes the focus and a screen
      // reader says it is unavailable.
      if (desdeTeclado) {
        var antes = document.activeElement;
        Pagina.enfocaItem(n);
        Pagina.sostieneFoco(antes);
      }
      return;
    }
    var enLaBarra = Pagina.barra.contains(document.activeElement);
    // A screen reader's reading stopped by the command's keys may have left the focus in the
    // menu bar: the command starts from where the student was.
    var a = Pagina.antesDeLaBarra;
    if (desdeTeclado && enLaBarra && !Pagina.barraTomada && a && document.contains(a) &&
        !Pagina.oculto(a) && !a.tapado) {
      Pagina.enfocaControl(a);
      enLaBarra = false;
    }
    var previo = document.activeElement;
    Module._histograma_elige(n);
    // Chosen from the bar, the student goes back to where they were, unless the command has
    // given the focus somewhere else.
    if (enLaBarra && Pagina.barra.contains(document.activeElement)) Pagina.dejaBarra();
    if (desdeTeclado) Pagina.sostieneFoco(previo);
  },
  // A screen reader that is reading the page aloud when a key comes (Orca reads a page from
  // its top once it has loaded) stops there and puts the browser's focus back where it was
  // reading: on the page itself, in the menu bar or where the student was before the command,
  // away from where the student is or where the command put it. Such a move, which no key or
  // click of the student's made, is undone while Alt is held alone (the start of a command's
  // keys, which moves nothing until Alt comes up) and for a moment after a command.
  // antes: what had the focus before the command.
  sostieneFoco: function (antes) {
    var a = document.activeElement;
    Pagina.sostenido = a && a !== document.body ? a : null;
    Pagina.sostenidoAntes = antes;
    Pagina.sostenidoDesde = performance.now();
  },
  // ms: time for a screen reader on a busy machine to have stopped reading on a key.
  esperaLector: 1500,
  // de: the element that has just lost the focus.
  vigilaFoco: function (de) {
    if (Pagina.sostenido && performance.now() - Pagina.sostenidoDesde > Pagina.esperaLector)
      Pagina.sostenido = null;
    var s = Pagina.altSolo ? de : Pagina.sostenido;
    var a = document.activeElement;
    var ajeno = !a || a === document.body || Pagina.barra.contains(a) ||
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
  enfocaItem: function (n) {
    Pagina.items.forEach(function (e, k) { e.tabIndex = k === n ? 0 : -1; });
    Pagina.tomandoBarra = true;
    Pagina.items[n].focus();
    Pagina.tomandoBarra = false;
  },
  tomaBarra: function () {
    var n = Pagina.items.findIndex(function (e, k) { return Pagina.habilitado(k); });
    Pagina.enfocaItem(n < 0 ? 0 : n);
  },
  dejaBarra: function () {
    var a = Pagina.antesDeLaBarra;
    if (a && document.contains(a) && !Pagina.oculto(a) && !Pagina.barra.contains(a) && !a.tapado)
      Pagina.enfocaControl(a);
    else if (!Pagina.enfocaPie()) document.activeElement.blur();
  },
  teclaBarra: function (ev) {
    var n = Pagina.items.indexOf(document.activeElement);
    if (n < 0 || ev.altKey || ev.ctrlKey || ev.metaKey) return;
    var total = Pagina.items.length;
    switch (ev.key) {
      case 'ArrowRight': Pagina.enfocaItem((n + 1) % total); break;
      case 'ArrowLeft': Pagina.enfocaItem((n + total - 1) % total); break;
      case 'Home': Pagina.enfocaItem(0); break;
      case 'End': Pagina.enfocaItem(total - 1); break;
      case 'Enter': case ' ': Pagina.elige(n, true); break;
      case 'Escape': Pagina.dejaBarra(); break;
      default: return;
    }
    ev.preventDefault();
  },
  // Ctrl+P prints the exercise shown; with none shown there is nothing to print, and the key
  // does nothing, as a print command with nothing to print.
  teclaImprimir: function (ev) {
    if (!(ev.ctrlKey || ev.metaKey) || ev.altKey || ev.shiftKey ||
        (ev.key || '').toLowerCase() !== 'p')
      return false;
    if (Pagina.terminado || Pagina.preparaImpresion() === 0) {
      ev.preventDefault();
      ev.stopPropagation();
    }
    return true;
  },
  // Alt and a command's letter choose it, before the browser's own use of the keys; F10, or
  // Alt pressed and released alone, takes the menu bar, as on the desktop.
  teclaGlobal: function (ev) {
    // Alt alone so far: pressed now, or held since, with no other key between.
    Pagina.altSolo = ev.key === 'Alt' && (!ev.repeat || Pagina.altSolo);
    Pagina.sostenido = null;
    // The key whose own action (Tab's) moves the focus after this handler.
    Pagina.ultimaTecla = ev.key;
    setTimeout(function () { Pagina.ultimaTecla = null; }, 0);
    if (Pagina.teclaImprimir(ev)) return;
    if (Pagina.terminado || Pagina.errorAbierto) return;
    if (ev.altKey && !ev.ctrlKey && !ev.metaKey && ev.key !== 'Alt') {
      var letra = /^Key[A-Z]$/.test(ev.code) ? ev.code.charAt(3).toLowerCase()
                                              : (ev.key || '').toLowerCase();
      var n = Pagina.teclas[letra];
      if (n === undefined) return;
      ev.preventDefault();
      ev.stopPropagation();
      if (!ev.repeat) Pagina.elige(n, true);
      return;
    }
    // Escape closes the information panel on top, as its command does; in the menu bar it
    // leaves the bar (teclaBarra).
    if (ev.key === 'Escape' && !ev.altKey && !ev.ctrlKey && !ev.metaKey && !ev.shiftKey &&
        !Pagina.barra.contains(document.activeElement)) {
      if (Module._histograma_escapa()) {
        ev.preventDefault();
        ev.stopPropagation();
      }
      return;
    }
    if (ev.key === 'F10' && !ev.altKey && !ev.ctrlKey && !ev.metaKey && !ev.shiftKey) {
      ev.preventDefault();
      ev.stopPropagation();
      if (Pagina.barra.contains(document.activeElement)) Pagina.dejaBarra();
      else Pagina.tomaBarra();
    }
  },
  sueltaGlobal: function (ev) {
    if (ev.key !== 'Alt') return;
    var solo = Pagina.altSolo;
    Pagina.altSolo = false;
    if (!solo || Pagina.terminado || Pagina.errorAbierto) return;
    ev.preventDefault();
    if (Pagina.barra.contains(document.activeElement)) Pagina.dejaBarra();
    else Pagina.tomaBarra();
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
  enfocaInicio: function () {
    if (document.readyState !== 'complete') {
      window.addEventListener('load', Pagina.enfocaInicio, {once: true});
      return;
    }
    var libre = function () {
      return document.hasFocus() && !Pagina.terminado;
    };
    var nombre = Pagina.superficie.querySelector('h1');
    Pagina.dosCuadros(function () {
      if (!libre() || document.activeElement !== document.body) return;
      Pagina.quieto = true;
      nombre.focus({preventScroll: true});
      Pagina.quieto = false;
      Pagina.dosCuadros(function () {
        if (libre() && document.activeElement === nombre) Pagina.enfocaPie();
      });
    });
  },
  dosCuadros: function (f) {
    requestAnimationFrame(function () { requestAnimationFrame(f); });
  },
  // That control takes the focus, if it is shown: also where the menu bar gives the focus back
  // and the line it came from is gone ("Borrar"). Whether it took it.
  enfocaPie: function () {
    var pie = Pagina.respaldo;
    if (!pie || pie.hidden) return false;
    // The page opens at its top, with the menu bar, wherever the caption lies.
    Pagina.quieto = true;
    pie.focus({preventScroll: true});
    Pagina.quieto = false;
    return document.activeElement === pie;
  },

  // --- The exercise's number --------------------------------------------------------------
  // The address shows the exercise's number, so that copying it shares the exercise; opened
  // with it, the page makes that exercise first. The address is replaced: no reload, no new
  // entry in the history.
  prefijoNumero: '#ejercicio=',
  numero: function (n) {
    try {
      history.replaceState(history.state, '', Pagina.prefijoNumero + n);
    } catch (e) {
      // A page whose address cannot change (some sandboxed frames) keeps working without it.
    }
  },
  // The number the address asks for, as a teacher may have typed or pasted it: after
  // "ejercicio=" in the fragment (where the page keeps its own, so it wins), or else among the
  // query's fields; in any letter case, with blanks around the name and the number. The text
  // as written, for the program to read; null where the address asks for none.
  numeroPedido: function () {
    var valor = function (campo) {
      var t;
      try {
        t = decodeURIComponent(campo);
      } catch (e) {
        t = campo;  // a stray %: the text as it is
      }
      var igual = t.indexOf('=');
      if (igual < 0 || t.slice(0, igual).trim().toLowerCase() !== 'ejercicio') return null;
      return t.slice(igual + 1).trim();
    };
    var h = valor(location.hash.slice(1));
    if (h !== null) return h;
    var campos = location.search.slice(1).split('&');
    for (var i = 0; i < campos.length; ++i) {
      var q = valor(campos[i].replace(/\+/g, ' '));
      if (q !== null) return q;
    }
    return null;
  },
  // A notice in a box over the bottom of the page, seen there and said once through the polite
  // live region; '' takes it away.
  avisa: function (texto) {
    var caja = document.getElementById('aviso');
    if (caja) caja.remove();
    if (!texto) return;
    caja = document.createElement('div');
    caja.id = 'aviso';
    caja.setAttribute('aria-hidden', 'true');  // heard through the live region, once
    caja.textContent = texto;
    document.body.appendChild(caja);
    Pagina.anunciaCambio(texto);
  },
  entropia: function () { return crypto.getRandomValues(new Int32Array(1))[0]; },
  // --- Printing ---------------------------------------------------------------------------
  // The print-only element, filled by the program with its sheets just before the browser
  // prints; returns how many sheets there are. For the browser's own print command (ev, its
  // beforeprint), which cannot be refused, a sheet that says what to do where there is no
  // exercise, rather than a blank one.
  preparaImpresion: function (ev) {
    if (Pagina.terminado) {
      document.getElementById('impresion').replaceChildren();
      return 0;
    }
    return Module._histograma_imprime(ev instanceof Event ? 1 : 0);
  },
  empiezaImpresion: function (ancho, alto) {
    document.getElementById('impresion').replaceChildren();
    // A sheet's box a millimetre short of the paper, so that rounding never spills it onto a
    // page of its own; nothing is placed that low.
    Pagina.hojaImpresion = {ancho: ancho, alto: alto - 1};
  },
  hojaImpresa: function () {
    var f = Pagina.hojaImpresion;
    var h = document.createElement('div');
    h.className = 'hoja';
    h.style.width = f.ancho + 'mm';
    h.style.height = f.alto + 'mm';
    document.getElementById('impresion').appendChild(h);
    Pagina.hojaActual = h;
    Pagina.lienzoImpreso = Pagina.lienzoDeHoja(h, 0, 0, f.ancho, f.alto);
  },
  // Where the lines, boxes and texts that follow go: into caja, whose top-left corner is at
  // (x, y) mm on the sheet, over an SVG of ancho x alto mm that keeps the sheet's coordinates.
  lienzoDeHoja: function (caja, x, y, ancho, alto) {
    var svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    svg.setAttribute('viewBox', x + ' ' + y + ' ' + ancho + ' ' + alto);
    svg.setAttribute('width', ancho + 'mm');
    svg.setAttribute('height', alto + 'mm');
    caja.appendChild(svg);
    return {caja: caja, svg: svg, x: x, y: y, figura: false};
  },
  // A picture on the sheet, in the box of ancho x alto mm at (x, y). Its lines are one image,
  // named by what it shows, to a screen reader and in a tagged PDF (Chromium tags an SVG that
  // is an image, not a box around one); its texts are part of what that name says, and are not
  // read a second time.
  figuraImpresa: function (x, y, ancho, alto, descripcion) {
    var e = document.createElement('div');
    e.className = 'figura';
    e.style.left = x + 'mm';
    e.style.top = y + 'mm';
    e.style.width = ancho + 'mm';
    e.style.height = alto + 'mm';
    Pagina.hojaActual.appendChild(e);
    var l = Pagina.lienzoDeHoja(e, x, y, ancho, alto);
    l.svg.setAttribute('role', 'img');
    l.svg.setAttribute('aria-label', descripcion);
    l.figura = true;
    Pagina.lienzoImpreso = l;
  },
  finFiguraImpresa: function () {
    Pagina.lienzoImpreso = {caja: Pagina.hojaActual, svg: Pagina.hojaActual.firstChild,
                            x: 0, y: 0, figura: false};
  },
  // A box with corners (x1, y1) and (x2, y2), in mm; an outline of zero width or height is a
  // straight line.
  trazoImpreso: function (x1, y1, x2, y2, color, lleno, grosor) {
    var svg = Pagina.lienzoImpreso.svg;
    var ns = 'http://www.w3.org/2000/svg';
    var e;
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
  // A text with its top-left corner at (x, y) mm on the sheet.
  textoImpreso: function (x, y, texto, puntos, negrita) {
    var l = Pagina.lienzoImpreso;
    var e = document.createElement('div');
    e.className = 'texto';
    e.style.left = (x - l.x) + 'mm';
    e.style.top = (y - l.y) + 'mm';
    e.style.fontSize = puntos + 'pt';
    if (negrita) e.style.fontWeight = 'bold';
    if (l.figura) e.setAttribute('aria-hidden', 'true');
    e.textContent = texto;
    l.caja.appendChild(e);
  },

  // --- The window -------------------------------------------------------------------------
  titulo: function (texto) { document.title = texto; },
  // The run-time error: a box the student acknowledges; the program then ends.
  error: function (titulo, texto) {
    Pagina.errorAbierto = true;
    var caja = document.getElementById('error');
    document.getElementById('error-titulo').textContent = titulo;
    document.getElementById('error-texto').textContent = texto;
    // The window behind it takes no focus, click or key meanwhile, and a screen reader does
    // not walk it.
    document.getElementById('ventana').inert = true;
    Pagina.barra.classList.add('apagada');
    caja.hidden = false;
    var boton = document.getElementById('error-aceptar');
    boton.onclick = function () {
      caja.hidden = true;
      Pagina.errorAbierto = false;
      if (Pagina.finPendiente !== null) Pagina.muestraFin();
    };
    boton.focus();
  },
  fin: function (estado) {
    Pagina.terminado = true;
    Pagina.finPendiente = estado;
    if (!Pagina.errorAbierto) Pagina.muestraFin();
  },
  // No command runs after the end; the page says so and offers to start again.
  muestraFin: function () {
    document.getElementById('ventana').hidden = true;
    var fin = document.getElementById('fin');
    fin.hidden = false;
    document.getElementById('fin-otra-vez').focus();
  },
};

// Controls and lists: the elements the program makes for its controls, where they are, whether
// they are shown or covered and so reached by Tab, and the list boxes, whose current line holds
// the focus; the label.
Object.assign(Pagina, {
  // tipo: 0 list box, 1 picture box, 2 label. Made in focus order; z gives the stacking.
  creaControl(i, tipo, nombre, fondo, tinta, familia, puntos, visible, z,
                         nombreAccesible) {
    let e, partes = null;
    if (tipo === 1) {
      e = document.createElement('canvas');
      e.className = 'dibujo';
      e.setAttribute('role', 'img');
      e.setAttribute('aria-label', nombreAccesible);
      // The picture's parts as a list of their own right after it, seen by nobody, read in order
      // with the arrow keys in a screen reader's browse mode as well (an image's children are
      // not read, and a canvas' are never laid out, so they would be read as one line).
      partes = document.createElement('ul');
      partes.id = nombre + '-partes';
      partes.className = 'fuera';
      partes.hidden = !visible;
      const d = document.createElement('div');
      d.id = nombre + '-descripcion';
      d.hidden = true;
      document.body.appendChild(d);
      e.setAttribute('aria-describedby', d.id);
      e.tabIndex = 0;
      e.addEventListener('keydown', Pagina.teclaDibujo);
      e.addEventListener('focus', () => { Pagina.estadoDe(e).parte = -1; });
      Pagina.sigueLienzo(e, i);
      // A canvas whose pixels the browser dropped is painted whole again.
      e.addEventListener('contextlost', () => { Pagina.estadoDe(e).pintadoCon = null; });
      e.addEventListener('contextrestored', () => {
        Pagina.estadoDe(e).pintadoCon = null;
        if (!e.hidden) Pagina.pidePintura(i);
      });
      e.addEventListener('mousedown', Pagina.pulsaTapado);
    } else if (tipo === 0) {
      e = document.createElement('div');
      e.className = 'lista';
      e.setAttribute('role', 'listbox');
      e.setAttribute('aria-label', nombreAccesible);
      e.tabIndex = 0;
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
      const titulo = document.createElement('h2');
      titulo.id = nombre + '-titulo';
      titulo.className = 'fuera';
      titulo.textContent = nombreAccesible;
      Pagina.superficie.appendChild(titulo);
    }
    if (fondo) e.style.background = fondo;
    if (tinta) e.style.color = tinta;
    e.style.fontFamily = familia;
    e.style.fontSize = puntos + 'pt';
    e.style.zIndex = z;
    e.hidden = !visible;
    Pagina.superficie.appendChild(e);
    if (partes) Pagina.superficie.appendChild(partes);
    Pagina.controles[i] = e;
    Pagina.hechos.push(e);
    Pagina.estadoDe(e);
  },
  geometria(i, x, y, ancho, alto) {
    const e = Pagina.controles[i];
    const s = e.style;
    s.left = x + 'px';
    s.top = y + 'px';
    // The picture's parts where the picture is, and the heading right above its control, for
    // a magnifier that follows a screen reader, and for the screen reader's browse mode, which
    // reads elements at one height as one line.
    const l = Pagina.parteDe(e, 'partes');
    if (l) {
      l.style.left = s.left;
      l.style.top = s.top;
    }
    const t = Pagina.parteDe(e, 'titulo');
    if (t) {
      t.style.left = s.left;
      t.style.top = (y - 2) + 'px';
    }
    if (ancho >= 0) s.width = ancho + 'px';
    if (alto >= 0) s.height = alto + 'px';
    if (e === Pagina.lado) Pagina.sigueLado();
  },
  letra(i, puntos) { Pagina.controles[i].style.fontSize = puntos + 'pt'; },
  muestra(i, v) {
    const e = Pagina.controles[i];
    const estado = Pagina.estadoDe(e);
    if (estado.saliendo ? !v : v === !e.hidden) return;
    if (Pagina.esInformacion(e)) Pagina.antesDeInformacion(v);
    const devuelve = !v && e.contains(document.activeElement);
    if (estado.saliendo) Pagina.quedaSaliendo(e, false);
    if (devuelve) {
      Pagina.quedaSaliendo(e, true);
    } else {
      e.hidden = !v;
      const partes = Pagina.parteDe(e, 'partes');
      if (partes) partes.hidden = !v;
    }
    if (v && estado.arribaPendiente >= 0) {
      Pagina.desplaza(e, estado.arribaPendiente);
      estado.arribaPendiente = -1;
    }
    if (Pagina.esInformacion(e)) Pagina.sigueCierre(e, v);
  },
  // The description and the credits, which open and close over the rest.
  esInformacion(e) { return e.id === 'List3' || e.id === 'List4'; },
  abiertas() {
    return ['List3', 'List4'].filter((id) => {
      const e = document.getElementById(id);
      return !e.hidden && !Pagina.estadoDe(e).saliendo;
    });
  },
  // The first information panel to open notes where the page was; the last one to close
  // takes it back there once the command has ended and the focus has gone back, so that the
  // student finds the page exactly as they left it.
  antesDeInformacion(abre) {
    // A new layout shows again what was open: the page stays where the layout leaves it.
    if (Pagina.reajustando) return;
    const abiertas = Pagina.abiertas().length;
    if (abre && abiertas === 0) {
      Pagina.desplazamientoAntes = window.scrollY;
    } else if (!abre && abiertas === 1 && Pagina.desplazamientoAntes !== null) {
      const y = Pagina.desplazamientoAntes;
      Pagina.desplazamientoAntes = null;
      queueMicrotask(() => { window.scrollTo(window.scrollX, y); });
    }
  },
  // On a touch screen, a finger's close control in view while an information panel is open,
  // named by the one on top (opened last), which it closes as Escape does. e has just been
  // shown (v) or hidden.
  sigueCierre(e, v) {
    const abiertas = Pagina.abiertas();
    if (v) Pagina.panelArriba = e.id;
    else if (Pagina.panelArriba === e.id) Pagina.panelArriba = abiertas[0] || null;
    const boton = document.getElementById('cierra');
    boton.hidden = abiertas.length === 0;
    if (Pagina.panelArriba)
      boton.setAttribute('aria-label', 'Cerrar: ' +
                         document.getElementById(Pagina.panelArriba).getAttribute('aria-label'));
  },
  // Where the focus is and whether a control (or a menu item) could take it now, for the
  // program, which says where it goes; enfocaControl moves it there.
  tieneFoco(e) { return e.contains(document.activeElement); },
  puedeEnfocarse(e) {
    return document.contains(e) && !Pagina.oculto(e) && !(Pagina.estados.get(e.id) || {}).tapado;
  },
  fijaRespaldo(i) { Pagina.respaldo = Pagina.controles[i]; },
  // A control that an open panel covers takes the focus by no means (Tab, the arrows, a
  // click) until it is uncovered.
  tapa(i, t) {
    const e = Pagina.controles[i];
    Pagina.estadoDe(e).tapado = t;
    Pagina.ordenTab(e);
  },
  // Which of a control's elements Tab reaches: its current line (or the list itself, empty),
  // the picture itself; nothing while it is covered or on its way out.
  ordenTab(e) {
    const estado = Pagina.estadoDe(e);
    const fuera = estado.tapado || estado.saliendo;
    if (e.classList.contains('respuesta')) return Pagina.ordenTabRespuesta(e, fuera);
    if (e.getAttribute('role') !== 'listbox') {
      Pagina.fijaTab(e, fuera ? -1 : 0);
      return;
    }
    const o = e.children[Math.max(0, estado.actual)];
    for (let k = 0; k < e.childElementCount; ++k)
      if (e.children[k] !== o) Pagina.fijaTab(e.children[k], -1);
    if (o) Pagina.fijaTab(o, fuera ? -1 : 0);
    Pagina.fijaTab(e, fuera || o ? -1 : 0);
  },
  // Written only when it changes, and read from its attribute: the browser works out the
  // page's style at once both to read tabIndex and to take a new one on the focused element.
  fijaTab(e, v) {
    if (e.getAttribute('tabindex') !== String(v)) e.setAttribute('tabindex', String(v));
  },
  pulsaTapado(ev) {
    if (Pagina.estadoDe(ev.currentTarget).tapado) ev.preventDefault(); // no focus from the click
  },
  oculto(e) {
    for (; e && e !== document.body; e = e.parentElement)
      if (e.hidden || (Pagina.estados.get(e.id) || {}).saliendo) return true;
    return false;
  },

  // The current line holds the keyboard focus itself, so that a screen reader reads it as it
  // moves: it alone of the lines is reached with Tab; an empty list takes the focus itself.
  limpia(i) {
    const e = Pagina.controles[i];
    e.replaceChildren();
    const estado = Pagina.estadoDe(e);
    estado.actual = -1;
    estado.arribaPendiente = -1;
    estado.sangria = -1;
    Pagina.ordenTab(e);
  },
  agrega(i, texto) {
    const e = Pagina.controles[i];
    const o = document.createElement('div');
    o.setAttribute('role', 'option');
    o.id = e.id + '-' + e.childElementCount;
    o.textContent = texto;
    o.tabIndex = -1;
    // The current line is the list's one selected line (haceActual): a screen reader does not
    // say of the line it reads that it is not selected.
    o.setAttribute('aria-selected', 'false');
    e.appendChild(o);
    if (Pagina.estadoDe(e).actual < 0 && e.childElementCount === 1) Pagina.ordenTab(e);
  },
  habla(i, indice, texto) {
    const o = Pagina.controles[i].children[indice];
    if (o) o.setAttribute('aria-label', texto);
  },
  // A line's form where lines wrap (in a column): a table's row ('fila') or a rule ('regla'),
  // which keep to one row, or a line that wraps on into the next as one paragraph ('sigue').
  formaLinea(i, indice, forma) {
    const e = Pagina.controles[i];
    const o = e.children[indice];
    if (!o) return;
    o.classList.remove('fila', 'regla', 'sigue');
    o.classList.add(forma);
    if (forma === 'fila') Pagina.sangraFilas(e, o);
  },
  // A table's rows, where lines wrap, set without the blanks all of them begin with: those
  // blanks go into an element of their own, which the column's style sheet leaves out. The
  // line's text stays whole. o: the row just marked; the others are set again only when it
  // begins with fewer blanks than they all do.
  sangraFilas(e, o) {
    const estado = Pagina.estadoDe(e);
    const n = o.textContent.search(/[^ ]|$/);
    const otras = estado.sangria >= 0 &&
                  Array.prototype.some.call(e.children, (f) => f !== o && f.classList.contains('fila'));
    if (otras && n >= estado.sangria) {
      Pagina.sangra(o, estado.sangria);
      return;
    }
    estado.sangria = n;
    Array.prototype.forEach.call(e.children, (f) => {
      if (f.classList.contains('fila')) Pagina.sangra(f, n);
    });
  },
  sangra(o, n) {
    const t = o.textContent;
    const s = document.createElement('span');
    s.className = 'sangria';
    s.textContent = t.slice(0, n);
    o.replaceChildren(s, t.slice(n));
  },
  arriba(i, indice) {
    const e = Pagina.controles[i];
    if (Pagina.oculto(e)) Pagina.estadoDe(e).arribaPendiente = indice;
    else Pagina.desplaza(e, indice);
  },
  // The current line said again to a screen reader, by its spoken form, where the list still
  // has the focus (a panel closed behind it): the command is not met with silence.
  releeLinea(i) {
    const e = Pagina.controles[i];
    const o = e.children[Math.max(0, Pagina.estadoDe(e).actual)];
    if (o && e.contains(document.activeElement))
      Pagina.anuncia(o.getAttribute('aria-label') || o.textContent);
  },
  // The browser clamps the scroll, which gives "the last lines when too few follow".
  desplaza(e, indice) {
    const o = e.children[indice];
    e.scrollTop = o ? o.offsetTop - e.clientTop : 0;
  },
  // Makes line indice current; if the list has the focus, the line takes it, without scrolling.
  haceActual(e, indice) {
    const o = e.children[indice];
    if (!o) return null;
    // Only the line that was current changes back: every other line is as agrega made it.
    const estado = Pagina.estadoDe(e);
    const antes = e.children[estado.actual];
    if (antes && antes !== o) {
      antes.classList.remove('actual');
      antes.setAttribute('aria-selected', 'false');
    }
    estado.actual = indice;
    if (antes !== o) {
      o.classList.add('actual');
      o.setAttribute('aria-selected', 'true');
    }
    Pagina.ordenTab(e);
    if (e.contains(document.activeElement)) o.focus({preventScroll: true});
    return o;
  },
  enfoca(i, indice) {
    const e = Pagina.controles[i];
    // The line takes the focus here, or already in haceActual where the list had it.
    Pagina.delPrograma = true;
    const o = Pagina.haceActual(e, indice);
    (o || e).focus({preventScroll: true});
    Pagina.delPrograma = false;
  },
  // Gives the focus to a control; a list gives it to its current line.
  enfocaControl(c) {
    const o = c.getAttribute('role') === 'listbox'
      ? c.children[Math.max(0, Pagina.estadoDe(c).actual)] : null;
    (o || c).focus({preventScroll: true});
  },
  filasVisibles(e) {
    const o = e.children[0];
    return o ? Math.max(1, Math.floor(e.clientHeight / o.offsetHeight)) : 1;
  },
  teclaLista(ev) {
    const e = ev.currentTarget;
    const n = e.childElementCount;
    if (n === 0 || ev.altKey || ev.ctrlKey || ev.metaKey) return;
    const actual = Pagina.estadoDe(e).actual;
    const a = actual < 0 ? 0 : actual;
    const paso = Pagina.filasVisibles(e) - 1 || 1;
    let nuevo;
    switch (ev.key) {
      case 'ArrowDown': nuevo = actual < 0 ? 0 : a + 1; break;
      case 'ArrowUp': nuevo = a - 1; break;
      case 'Home': nuevo = 0; break;
      case 'End': nuevo = n - 1; break;
      case 'PageDown': nuevo = a + paso; break;
      case 'PageUp': nuevo = a - paso; break;
      default: return;
    }
    ev.preventDefault();
    const o = Pagina.haceActual(e, Math.max(0, Math.min(n - 1, nuevo)));
    o.focus({preventScroll: true});
    o.scrollIntoView({block: 'nearest', inline: 'nearest'});
  },
  pulsaLista(ev) {
    const e = ev.currentTarget;
    if (Pagina.estadoDe(e).tapado) {
      ev.preventDefault(); // no focus from the click
      return;
    }
    const o = ev.target.closest('[role=option]');
    if (o && o.parentElement === e)
      Pagina.haceActual(e, Array.prototype.indexOf.call(e.children, o));
  },

  rotulo(i, texto) {
    const e = Pagina.controles[i];
    // Seen by its text, read by its name alone: a screen reader would say both.
    const t = document.createElement('span');
    t.setAttribute('aria-hidden', 'true');
    t.textContent = texto;
    e.replaceChildren(t);
    e.setAttribute('aria-label', texto);
  },
  altoDe(i) { return Pagina.controles[i].offsetHeight; },
});

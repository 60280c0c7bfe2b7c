// The practice's controls: the panel with the question, the answer box (numbers, with a phone's
// number keyboard), the button that has the answer checked and the verdict; and the bars the
// student sets on the picture, by the keys (a slider each), a click, a tap or a drag, or the
// panel's two buttons that move the bar chosen a square. The page only reports what the student
// does; the program judges it and draws.
Object.assign(Pagina, {
  creaRespuesta(i, nombre, fondo, tinta, familia, puntos, nombreAccesible, boton, subir, bajar) {
    const e = document.createElement('div');
    e.id = nombre;
    e.className = 'respuesta';
    e.setAttribute('role', 'group');
    e.setAttribute('aria-label', nombreAccesible);
    // Tab reaches its box and buttons, never the panel (which Firefox would, as it scrolls).
    e.tabIndex = -1;
    e.style.background = fondo;
    e.style.color = tinta;
    e.style.fontFamily = familia;
    e.style.fontSize = puntos + 'pt';
    const p = document.createElement('label');
    p.id = nombre + '-pregunta';
    p.className = 'pregunta';
    const c = document.createElement('input');
    c.type = 'text';
    c.id = nombre + '-caja';
    // Numbers, and the blank or comma between two of them: a phone shows its number keyboard.
    c.setAttribute('inputmode', 'numeric');
    c.setAttribute('autocomplete', 'off');
    c.maxLength = 20;
    p.htmlFor = c.id;
    const b = document.createElement('button');
    b.type = 'button';
    b.id = nombre + '-boton';
    b.textContent = boton;
    // The bar chosen a square up or down, for a finger that cannot place it to a square.
    const mueve = function (texto, sufijo, cuadritos) {
      const m = document.createElement('button');
      m.type = 'button';
      m.id = nombre + '-' + sufijo;
      m.textContent = texto;
      m.hidden = true;
      m.addEventListener('click', () => {
        const d = Pagina.controles.find((c) => Pagina.estadoDe(c).barras.length);
        if (!d || Pagina.terminado) return;
        const estado = Pagina.estadoDe(d);
        if (estado.parte < 0) Pagina.eligeBarra(d, 0);
        estado.barraMovida = true;
        Module._histograma_mueve_barra(estado.parte + 1, cuadritos);
      });
      return m;
    };
    const sube = mueve(subir, 'subir', 1), baja = mueve(bajar, 'bajar', -1);
    const v = document.createElement('div');
    v.id = nombre + '-veredicto';
    v.className = 'veredicto';
    const fila = document.createElement('div');
    fila.className = 'fila-respuesta';
    fila.append(c, b, sube, baja);
    const izquierda = document.createElement('div');
    izquierda.className = 'izquierda-respuesta';
    izquierda.append(p, fila);
    e.append(izquierda, v);
    const comprueba = function () {
      if (!Pagina.terminado) Module._histograma_comprueba();
    };
    c.addEventListener('keydown', (ev) => {
      if (ev.key === 'Enter' && !ev.altKey && !ev.ctrlKey && !ev.metaKey) {
        ev.preventDefault();
        comprueba();
      }
    });
    b.addEventListener('click', comprueba);
    e.hidden = true;
    Pagina.superficie.appendChild(e);
    Pagina.controles[i] = e;
    Pagina.hechos.push(e);
    Pagina.estadoDe(e);
  },
  // Said once the command has run, in one go: a verdict and the question that follows it in
  // the box the student is in, whose new name a screen reader would not read again.
  diceRespuesta(e, texto) {
    const estado = Pagina.estadoDe(e);
    if (!estado.porDecir)
      setTimeout(() => {
        // What the picture gained in the same command (the steps shown) is said first.
        const antes = Pagina.porDecir.get('cambio');
        Pagina.dice('cambio', (antes ? antes + ' ' : '') + estado.porDecir);
        estado.porDecir = '';
      }, 0);
    estado.porDecir = (estado.porDecir ? estado.porDecir + ' ' : '') + texto;
  },
  // The practice panel's two buttons that move the bar chosen a square up and down.
  mueveBarraDe(e) { return [Pagina.parteDe(e, 'subir'), Pagina.parteDe(e, 'bajar')]; },
  // The question, over the box that it names; without a box, the button says what it checks.
  preguntaRespuesta(i, texto, conCaja) {
    const e = Pagina.controles[i];
    Plataforma.pregunta();
    // A new question after a verdict, in the box the student goes on in, whose new name is not
    // read on its own; or one about the picture, which takes the focus under its own name.
    if (Pagina.estadoDe(e).porDecir || !conCaja) Pagina.diceRespuesta(e, texto);
    const pregunta = Pagina.parteDe(e, 'pregunta'), caja = Pagina.parteDe(e, 'caja');
    const boton = Pagina.parteDe(e, 'boton');
    pregunta.textContent = texto;
    caja.value = '';
    caja.hidden = !conCaja;
    Pagina.mueveBarraDe(e).forEach((m) => { m.hidden = conCaja; });
    pregunta.hidden = false;
    if (conCaja) boton.removeAttribute('aria-describedby');
    else boton.setAttribute('aria-describedby', pregunta.id);
  },
  textoRespuesta(i) { return Pagina.parteDe(Pagina.controles[i], 'caja').value; },
  // Shown beside the box and said once, politely; the answer ready to be written over.
  veredictoRespuesta(i, texto) {
    const e = Pagina.controles[i];
    const caja = Pagina.parteDe(e, 'caja');
    // Selected before the verdict is written: selecting lays the page out, which the new
    // verdict would make it do twice.
    if (texto && document.activeElement === caja) caja.select();
    Pagina.parteDe(e, 'veredicto').textContent = texto;
    if (!texto) return;
    Pagina.diceRespuesta(e, texto);
  },
  enfocaRespuesta(i) {
    const e = Pagina.controles[i];
    const caja = Pagina.parteDe(e, 'caja');
    (caja.hidden ? Pagina.parteDe(e, 'boton') : caja).focus({preventScroll: true});
    if (document.documentElement.classList.contains('columna'))
      Pagina.llevaALaVista(e, false);
  },
  // Tab reaches the box and the button, not the panel; nothing while it is covered.
  ordenTabRespuesta(e, fuera) {
    Pagina.fijaTab(e, -1);
    [Pagina.parteDe(e, 'caja'), Pagina.parteDe(e, 'boton'), ...Pagina.mueveBarraDe(e)]
      .forEach((c) => { Pagina.fijaTab(c, fuera ? -1 : 0); });
  },

  // The bars, one a line: "izquierda derecha cuadritos maximo" (twips), a tab, the name, a
  // tab, the value. While there are any, the picture is a slider on the bar chosen.
  barras(i, texto) {
    const e = Pagina.controles[i];
    const estado = Pagina.estadoDe(e);
    const antes = estado.barras.length > 0;
    const elegida = antes && estado.parte >= 0 ? estado.barras[estado.parte] : null;
    const altura = elegida ? elegida.cuadritos : null;
    estado.barras = texto ? texto.split('\n').map((l) => {
      const c = l.split('\t');
      const n = c[0].split(' ').map(Number);
      return {izq: n[0] / 15, der: n[1] / 15, cuadritos: n[2], maximo: n[3], nombre: c[1],
              valor: c[2]};
    }) : [];
    if (!estado.barras.length) {
      if (antes) {
        e.setAttribute('role', 'img');
        e.setAttribute('aria-label', estado.nombreImagen || e.getAttribute('aria-label'));
        ['aria-valuenow', 'aria-valuemin', 'aria-valuemax', 'aria-valuetext',
         'aria-orientation'].forEach((a) => { e.removeAttribute(a); });
        e.style.touchAction = '';
        estado.parte = -1;
      }
      return;
    }
    if (!antes) {
      estado.nombreImagen = e.getAttribute('aria-label');
      e.setAttribute('role', 'slider');
      e.setAttribute('aria-orientation', 'vertical');
      e.style.touchAction = 'pinch-zoom';
      if (!estado.escuchaBarras) {
        estado.escuchaBarras = true;
        e.addEventListener('pointerdown', Pagina.pulsaBarra);
        e.addEventListener('pointermove', Pagina.arrastraBarra);
      }
      estado.parte = 0;
    }
    estado.parte = Math.max(0, Math.min(estado.barras.length - 1, estado.parte));
    Pagina.eligeBarra(e, estado.parte);
    // Moved by a button, the bar's new height is said with its name (the focus is on the
    // button); by the keys, the slider's new value (which screen readers do not all say).
    const b = estado.barras[estado.parte];
    if (estado.barraMovida) {
      estado.barraMovida = false;
      Pagina.dice('cambio', b.nombre + ': ' + b.valor);
    } else if (altura !== null && altura !== b.cuadritos && document.activeElement === e) {
      Pagina.anuncia(b.valor);
    }
  },
  // The slider speaks for the bar chosen: its class and limits, and its height.
  eligeBarra(e, k) {
    const estado = Pagina.estadoDe(e);
    const b = estado.barras[k];
    estado.parte = k;
    e.setAttribute('aria-label', b.nombre);
    e.setAttribute('aria-valuemin', '0');
    e.setAttribute('aria-valuemax', String(b.maximo / 2));
    e.setAttribute('aria-valuenow', String(b.cuadritos / 2));
    e.setAttribute('aria-valuetext', b.valor);
  },
  teclaBarras(ev) {
    const e = ev.currentTarget;
    const estado = Pagina.estadoDe(e);
    const n = estado.barras.length;
    // Entering the picture takes it as a whole; the keys start from the first bar.
    if (estado.parte < 0) Pagina.eligeBarra(e, 0);
    // What the key asks of the bar, as histograma_mueve_barra numbers it: a square (1) or a
    // unit (2), up or down; how many squares that is, the program decides.
    let mueve = 0, nueva = estado.parte;
    switch (ev.key) {
      case 'ArrowUp': mueve = 1; break;
      case 'ArrowDown': mueve = -1; break;
      case 'PageUp': mueve = 2; break;
      case 'PageDown': mueve = -2; break;
      case 'ArrowRight': nueva = Math.min(n - 1, estado.parte + 1); break;
      case 'ArrowLeft': nueva = Math.max(0, estado.parte - 1); break;
      case 'Home': nueva = 0; break;
      case 'End': nueva = n - 1; break;
      default: return;
    }
    ev.preventDefault();
    if (mueve) {
      if (!Pagina.terminado) Module._histograma_mueve_barra(estado.parte + 1, mueve);
      return;
    }
    Pagina.eligeBarra(e, nueva);
    // A slider's new name is not read on its own: the bar reached is said, as a part is.
    Pagina.anuncia(estado.barras[nueva].nombre + ': ' + estado.barras[nueva].valor);
  },
  // A click, a tap or a drag in a bar's column sets its top there.
  marcaBarra(ev) {
    const e = ev.currentTarget;
    const r = e.getBoundingClientRect();
    const x = ev.clientX - r.left, y = ev.clientY - r.top;
    const estado = Pagina.estadoDe(e);
    estado.barras.forEach((b, k) => {
      if (x >= b.izq && x < b.der && k !== estado.parte) Pagina.eligeBarra(e, k);
    });
    if (!Pagina.terminado) Module._histograma_marca_barra(x * 15, y * 15);
  },
  pulsaBarra(ev) {
    const e = ev.currentTarget;
    const estado = Pagina.estadoDe(e);
    if (!estado.barras.length || estado.tapado || ev.button !== 0) return;
    ev.preventDefault();
    e.focus({preventScroll: true});
    if (e.setPointerCapture) e.setPointerCapture(ev.pointerId);
    Pagina.marcaBarra(ev);
  },
  arrastraBarra(ev) {
    const e = ev.currentTarget;
    if (!Pagina.estadoDe(e).barras.length || !(ev.buttons & 1)) return;
    Pagina.marcaBarra(ev);
  },
});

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
        const d = Pagina.controles.find((c) => c.barras && c.barras.length);
        if (!d || Pagina.terminado) return;
        if (d.parte < 0) Pagina.eligeBarra(d, 0);
        d.dicha = true;
        Module._histograma_mueve_barra(d.parte + 1, cuadritos);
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
    e.caja = c;
    e.boton = b;
    e.mueven = [sube, baja];
    e.pregunta = p;
    e.veredicto = v;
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
  },
  // Said once the command has run, in one go: a verdict and the question that follows it in
  // the box the student is in, whose new name a screen reader would not read again.
  diceRespuesta(e, texto) {
    if (!e.porDecir)
      setTimeout(() => {
        // What the picture gained in the same command (the steps shown) is said first.
        const antes = document.getElementById('cambio').porDecir;
        Pagina.dice('cambio', (antes ? antes + ' ' : '') + e.porDecir);
        e.porDecir = '';
      }, 0);
    e.porDecir = (e.porDecir ? e.porDecir + ' ' : '') + texto;
  },
  // The question, over the box that it names; without a box, the button says what it checks.
  preguntaRespuesta(i, texto, conCaja) {
    const e = Pagina.controles[i];
    Plataforma.pregunta();
    // A new question after a verdict, in the box the student goes on in, whose new name is not
    // read on its own; or one about the picture, which takes the focus under its own name.
    if (e.porDecir || !conCaja) Pagina.diceRespuesta(e, texto);
    e.pregunta.textContent = texto;
    e.caja.value = '';
    e.caja.hidden = !conCaja;
    e.mueven.forEach((m) => { m.hidden = conCaja; });
    e.pregunta.hidden = false;
    if (conCaja) e.boton.removeAttribute('aria-describedby');
    else e.boton.setAttribute('aria-describedby', e.pregunta.id);
  },
  textoRespuesta(i) { return Pagina.controles[i].caja.value; },
  // Shown beside the box and said once, politely; the answer ready to be written over.
  veredictoRespuesta(i, texto) {
    const e = Pagina.controles[i];
    // Selected before the verdict is written: selecting lays the page out, which the new
    // verdict would make it do twice.
    if (texto && document.activeElement === e.caja) e.caja.select();
    e.veredicto.textContent = texto;
    if (!texto) return;
    Pagina.diceRespuesta(e, texto);
  },
  enfocaRespuesta(i) {
    const e = Pagina.controles[i];
    (e.caja.hidden ? e.boton : e.caja).focus({preventScroll: true});
    if (document.documentElement.classList.contains('columna'))
      Pagina.llevaALaVista(e, false);
  },
  // Tab reaches the box and the button, not the panel; nothing while it is covered.
  ordenTabRespuesta(e, fuera) {
    Pagina.fijaTab(e, -1);
    [e.caja, e.boton].concat(e.mueven).forEach((c) => { Pagina.fijaTab(c, fuera ? -1 : 0); });
  },

  // The bars, one a line: "izquierda derecha cuadritos maximo" (twips), a tab, the name, a
  // tab, the value. While there are any, the picture is a slider on the bar chosen.
  barras(i, texto) {
    const e = Pagina.controles[i];
    const antes = e.barras && e.barras.length;
    const altura = antes && e.parte >= 0 && e.barras[e.parte] ? e.barras[e.parte].cuadritos : null;
    e.barras = texto ? texto.split('\n').map((l) => {
      const c = l.split('\t');
      const n = c[0].split(' ').map(Number);
      return {izq: n[0] / 15, der: n[1] / 15, cuadritos: n[2], maximo: n[3], nombre: c[1],
              valor: c[2]};
    }) : [];
    if (!e.barras.length) {
      if (antes) {
        e.setAttribute('role', 'img');
        e.setAttribute('aria-label', e.nombreImagen || e.getAttribute('aria-label'));
        ['aria-valuenow', 'aria-valuemin', 'aria-valuemax', 'aria-valuetext',
         'aria-orientation'].forEach((a) => { e.removeAttribute(a); });
        e.style.touchAction = '';
        e.parte = -1;
      }
      return;
    }
    if (!antes) {
      e.nombreImagen = e.getAttribute('aria-label');
      e.setAttribute('role', 'slider');
      e.setAttribute('aria-orientation', 'vertical');
      e.style.touchAction = 'pinch-zoom';
      if (!e.sigueBarras) {
        e.sigueBarras = true;
        e.addEventListener('pointerdown', Pagina.pulsaBarra);
        e.addEventListener('pointermove', Pagina.arrastraBarra);
      }
      e.parte = 0;
    }
    e.parte = Math.max(0, Math.min(e.barras.length - 1, e.parte));
    Pagina.eligeBarra(e, e.parte);
    // Moved by a button, the bar's new height is said with its name (the focus is on the
    // button); by the keys, the slider's new value (which screen readers do not all say).
    const b = e.barras[e.parte];
    if (e.dicha) {
      e.dicha = false;
      Pagina.dice('cambio', b.nombre + ': ' + b.valor);
    } else if (altura !== null && altura !== b.cuadritos && document.activeElement === e) {
      Pagina.anuncia(b.valor);
    }
  },
  // The slider speaks for the bar chosen: its class and limits, and its height.
  eligeBarra(e, k) {
    const b = e.barras[k];
    e.parte = k;
    e.setAttribute('aria-label', b.nombre);
    e.setAttribute('aria-valuemin', '0');
    e.setAttribute('aria-valuemax', String(b.maximo / 2));
    e.setAttribute('aria-valuenow', String(b.cuadritos / 2));
    e.setAttribute('aria-valuetext', b.valor);
  },
  teclaBarras(ev) {
    const e = ev.currentTarget;
    const n = e.barras.length;
    // Entering the picture takes it as a whole; the keys start from the first bar.
    if (e.parte < 0) Pagina.eligeBarra(e, 0);
    // What the key asks of the bar, as histograma_mueve_barra numbers it: a square (1) or a
    // unit (2), up or down; how many squares that is, the program decides.
    let mueve = 0, nueva = e.parte;
    switch (ev.key) {
      case 'ArrowUp': mueve = 1; break;
      case 'ArrowDown': mueve = -1; break;
      case 'PageUp': mueve = 2; break;
      case 'PageDown': mueve = -2; break;
      case 'ArrowRight': nueva = Math.min(n - 1, e.parte + 1); break;
      case 'ArrowLeft': nueva = Math.max(0, e.parte - 1); break;
      case 'Home': nueva = 0; break;
      case 'End': nueva = n - 1; break;
      default: return;
    }
    ev.preventDefault();
    if (mueve) {
      if (!Pagina.terminado) Module._histograma_mueve_barra(e.parte + 1, mueve);
      return;
    }
    Pagina.eligeBarra(e, nueva);
    // A slider's new name is not read on its own: the bar reached is said, as a part is.
    Pagina.anuncia(e.barras[nueva].nombre + ': ' + e.barras[nueva].valor);
  },
  // A click, a tap or a drag in a bar's column sets its top there.
  marcaBarra(ev) {
    const e = ev.currentTarget;
    const r = e.getBoundingClientRect();
    const x = ev.clientX - r.left, y = ev.clientY - r.top;
    for (let k = 0; k < e.barras.length; ++k)
      if (x >= e.barras[k].izq && x < e.barras[k].der && k !== e.parte) Pagina.eligeBarra(e, k);
    if (!Pagina.terminado) Module._histograma_marca_barra(x * 15, y * 15);
  },
  pulsaBarra(ev) {
    const e = ev.currentTarget;
    if (!e.barras || !e.barras.length || e.tapado || ev.button !== 0) return;
    ev.preventDefault();
    e.focus({preventScroll: true});
    if (e.setPointerCapture) e.setPointerCapture(ev.pointerId);
    Pagina.marcaBarra(ev);
  },
  arrastraBarra(ev) {
    const e = ev.currentTarget;
    if (!e.barras || !e.barras.length || !(ev.buttons & 1)) return;
    Pagina.marcaBarra(ev);
  },
});

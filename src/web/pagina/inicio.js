// Start and end: the page's listeners, the first focus, the exercise's number in the address, a
// notice, the window's title, the run-time error's box and the end of the program.
Object.assign(Pagina, {
  inicia() {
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

  // The whole viewport, with the room of any scroll bar the page shows now, so that the size
  // does not change when they come or go.
  enfocaInicio() {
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
  dosCuadros(f) {
    requestAnimationFrame(function () { requestAnimationFrame(f); });
  },
  // That control takes the focus, if it is shown: also where the menu bar gives the focus back
  // and the line it came from is gone ("Borrar"). Whether it took it.
  enfocaPie() {
    var pie = Pagina.respaldo;
    if (!pie || pie.hidden) return false;
    // The page opens at its top, with the menu bar, wherever the caption lies.
    Pagina.quieto = true;
    pie.focus({preventScroll: true});
    Pagina.quieto = false;
    return document.activeElement === pie;
  },

  // The address shows the exercise's number, so that copying it shares the exercise; opened
  // with it, the page makes that exercise first. The address is replaced: no reload, no new
  // entry in the history.
  prefijoNumero: '#ejercicio=',
  numero(n) {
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
  numeroPedido() {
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
  avisa(texto) {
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
  entropia() { return crypto.getRandomValues(new Int32Array(1))[0]; },
  titulo(texto) { document.title = texto; },
  // The run-time error: a box the student acknowledges; the program then ends.
  error(titulo, texto) {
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
  fin(estado) {
    Pagina.terminado = true;
    Pagina.finPendiente = estado;
    if (!Pagina.errorAbierto) Pagina.muestraFin();
  },
  // No command runs after the end; the page says so and offers to start again. The window
  // goes at once from sight and from Tab's reach, and from the accessibility tree only once a
  // screen reader has had the focus' move to the box: one that finds what had the focus gone
  // takes the move for a new page's and says nothing of it (Orca in Chromium).
  muestraFin() {
    var ventana = document.getElementById('ventana');
    Pagina.quedaSaliendo(ventana, true);
    ventana.querySelectorAll('[tabindex]').forEach(function (e) { e.tabIndex = -1; });
    document.getElementById('fin').hidden = false;
    document.getElementById('fin-otra-vez').focus();
  },
});

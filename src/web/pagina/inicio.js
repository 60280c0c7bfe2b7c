// Start and end: the page's listeners, the exercise's number in the address, a notice, the
// window's title, the run-time error's box and the end of the program (the first focus, timed
// for a screen reader, is lector.js's).
Object.assign(Pagina, {
  inicia() {
    Pagina.barra = document.getElementById('barra');
    Pagina.superficie = document.getElementById('superficie');
    window.addEventListener('keydown', Pagina.teclaGlobal, true);
    window.addEventListener('keyup', Pagina.sueltaGlobal, true);
    window.addEventListener('resize', Pagina.pideCambioDePantalla);
    document.addEventListener('focusin', Pagina.aLaVista);
    Pagina.iniciaLector();
    // The close control closes the panel on top as Escape does, leaving the focus where it is
    // until the program gives it back.
    const cierra = document.getElementById('cierra');
    cierra.addEventListener('mousedown', (ev) => { ev.preventDefault(); });
    cierra.addEventListener('click', () => {
      if (!Pagina.terminado && !Pagina.errorAbierto) Module._histograma_escapa();
    });
    document.getElementById('fin-otra-vez').addEventListener('click', () => {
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
    // Every move of the focus reaches the program, which says where it goes when it must (a
    // move of its own it tells apart).
    document.addEventListener('focusin', () => {
      if (!Pagina.terminado) Module._histograma_foco_movido();
    });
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
    Pagina.direccionVista = location.href;
  },
  // The address from its query on, where the program reads the number it asks for.
  direccion() { return location.search + location.hash; },
  // The address is followed while the page is open: a number put into it (a teacher's
  // "#ejercicio=42" added to an open page, or the history's back and forward) is the next
  // exercise's, as at load. The program reads it; the page tells it that the address changed,
  // once for the two events a change can bring.
  sigueDireccion() {
    Pagina.direccionVista = location.href;
    const cambia = function () {
      if (location.href === Pagina.direccionVista) return;
      Pagina.direccionVista = location.href;
      Module._histograma_direccion_cambia();
    };
    window.addEventListener('hashchange', cambia);
    window.addEventListener('popstate', cambia);
  },
  // A notice in a box over the bottom of the page, seen there and said once through the polite
  // live region; '' takes it away.
  avisa(texto) {
    let caja = document.getElementById('aviso');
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
    const caja = document.getElementById('error');
    document.getElementById('error-titulo').textContent = titulo;
    document.getElementById('error-texto').textContent = texto;
    // The window behind it takes no focus, click or key meanwhile, and a screen reader does
    // not walk it.
    document.getElementById('ventana').inert = true;
    Pagina.barra.classList.add('apagada');
    caja.hidden = false;
    const boton = document.getElementById('error-aceptar');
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
    const ventana = document.getElementById('ventana');
    Pagina.quedaSaliendo(ventana, true);
    ventana.querySelectorAll('[tabindex]').forEach((e) => { e.tabIndex = -1; });
    document.getElementById('fin').hidden = false;
    document.getElementById('fin-otra-vez').focus();
  },
});

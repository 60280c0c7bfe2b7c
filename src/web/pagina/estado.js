// The browser half of the toolkit: the page's elements as the C++ half builds and changes them
// (pagina.cpp calls Pagina's functions by name), and what a page does on its own. Lengths are
// CSS pixels; the C++ half converts twips. Its parts, built into the page in this order:
//   estado.js     what the page holds between calls (this file; the one place it is declared)
//   pantalla.js   the screen and the column
//   controles.js  controls and lists
//   dibujo.js     the picture box
//   practica.js   the practice's answer panel and the bars the student sets
//   barra.js      the menu bar and the keys
//   impresion.js  printing
//   lector.js     the screen reader's timing
//   inicio.js     start and end
// A var, not a const: the one name the page's parts and the C++ half share, a property of the
// window as the rest of the page's script has them.
// eslint-disable-next-line no-var
var Pagina = {
  // What the program has made.
  controles: [],    // the controls' elements, by their index in the program's table of controls
  items: [],        // the menu bar's items, left to right
  teclas: {},       // mnemonic letter (lower case) to the item's index
  barra: null,      // the menu bar's element
  superficie: null, // the client area's element, which holds the controls
  hechos: [],       // the controls' elements in the order they were made (the design's focus
                    // order): the order they are read in, but in a column read as seen
  respaldo: null,   // the control the program gives the focus to where it finds nothing else
  // What the page keeps of each control, and of the window, by its element's id (estadoDe):
  // records as estadoNuevo makes them. A control's parts are found by their ids (its id and
  // '-titulo', '-partes', '-descripcion', '-caja', '-boton', '-subir', '-bajar', '-pregunta',
  // '-veredicto').
  estados: new Map(),

  // The program's end and its error.
  terminado: false,   // the program has ended: no command runs any more
  errorAbierto: false, // the run-time error's box is open
  finPendiente: null, // the end's status, kept while the error's box is open

  // The screen.
  grosor: null,        // CSS pixels of a scroll bar's thickness, once measured
  cambioPedido: false, // a change of the screen waits for the next frame
  quieto: false,       // the focus is being moved without being brought into view
  delPrograma: false,  // the program is giving the focus to a line (brought to the top)
  columnaDada: null,   // the column the program lays the page out in (Pagina.columna), or null
  lado: null,          // the control beside the column, kept in view (the picture), if any
  fijoArriba: null,    // the control kept in view at the column's top (the picture), if any
  escalaDisenio: 1,    // the part of their size the controls are shown at
  // Where the page was scrolled to when an information panel opened, to come back to when the
  // last one closes; null while none is open.
  desplazamientoAntes: null,
  panelArriba: null,   // the id of the information panel opened last of those open
  reajustando: false,  // the program is laying itself out for a new screen

  // The keys and the menu bar.
  altSolo: false, // Alt is held, with no other key pressed since

  // The focus held against a screen reader's moves after a command (sostieneFoco).
  sostenido: null,      // where the command left the focus
  sostenidoAntes: null, // what had the focus before the command
  sostenidoDesde: 0,    // when the command ran (ms, performance.now())
  devolviendo: false,   // the focus is being moved back to where it is held
  registro: false,      // the address asks for what the workarounds do, on the console
  dichos: new Map(),    // a live region's id to its latest text's count (dice)
  porDecir: new Map(),  // a live region's id to the text it is about to say, until said (dice)

  // The picture being painted.
  lienzo: null,   // its canvas' 2D context
  lienzoAncho: 0, // its width in CSS pixels
  lienzoAlto: 0,  // its height in CSS pixels
  escalaX: 1,     // device pixels to the CSS pixel across the canvas
  escalaY: 1,     // and down it

  // The address as the program last read it or wrote its number into it (sigueDireccion).
  direccionVista: '',

  // The sheets being printed.
  hojaImpresion: null, // the sheet's box, {ancho, alto} in mm
  hojaActual: null,    // the sheet being filled
  // where printed lines and texts go: {caja, svg, x, y, figura, tabla (in a table), cabeza
  // (its heads' row placed)}
  lienzoImpreso: null,

  // A control's record, every field of every kind of control, each with what it holds.
  estadoNuevo() {
    return {
      // Any control, and the window at the end (quedaSaliendo).
      tapado: false,   // an open panel covers it: out of the keyboard's and the mouse's reach
      saliendo: false, // closed with the focus, kept in the accessibility tree a while
      salida: 0,       // the count of its latest closing, so that an earlier one's end is let be
      // A list box.
      actual: -1,          // its current line's index; -1 before it has one
      arribaPendiente: -1, // the line asked to be at the top while it was hidden; -1: none
      sangria: -1,         // the blanks its table's rows are set without (sangraFilas); -1: none
      // The picture box.
      partes: [],           // its parts' texts, in order, read one by one with the arrows
      parte: -1,            // the part (in a practice, the bar) the arrows are on; -1: the whole
      pinturaPedida: false, // a repaint waits for the next frame
      pintadoCon: null,     // the canvas' measure at its last repaint (medidaLienzo); null: none
      pixeles: null,        // [across, down]: device pixels the browser shows it on, if it says
      barras: [],           // the bars the student sets: {izq, der (CSS pixels), cuadritos,
                            // maximo, nombre, valor}; none outside a practice's last question
      barraMovida: false,   // a button moved the bar: its new height is said with its name
      nombreImagen: '',     // its name as a picture, kept while it is a slider on the bars
      escuchaBarras: false, // its pointer's listeners for the bars are in place
      // The practice's panel.
      porDecir: '', // a verdict and the question after it, said together once the command ends
    };
  },
  // The record of element e (or of the element with that id), made at first use.
  estadoDe(e) {
    const id = typeof e === 'string' ? e : e.id;
    let r = Pagina.estados.get(id);
    if (!r) {
      r = Pagina.estadoNuevo();
      Pagina.estados.set(id, r);
    }
    return r;
  },
  // A part of a control, by the id it has from its control's: parteDe(e, 'caja').
  parteDe(e, sufijo) { return document.getElementById(e.id + '-' + sufijo); },
};

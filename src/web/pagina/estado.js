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
  respaldo: null,   // the control the program gives the focus to where it finds nothing else

  // The program's end and its error.
  terminado: false,   // the program has ended: no command runs any more
  errorAbierto: false, // the run-time error's box is open
  finPendiente: null, // the end's status, kept while the error's box is open

  // The screen.
  grosor: null,        // CSS pixels of a scroll bar's thickness, once measured
  cambioPedido: false, // a change of the screen waits for the next frame
  quieto: false,       // the focus is being moved without being brought into view
  delPrograma: false,  // the program is giving the focus to a line (brought to the top)
  lado: null,          // the control beside the column, kept in view (the picture), if any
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
  salidas: new WeakMap(), // a closing panel to its latest closing's count (quedaSaliendo)
  dichos: new Map(),      // a live region's id to its latest text's count (dice)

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
};

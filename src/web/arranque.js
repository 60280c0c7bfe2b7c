// The program's start in the browser, and what the student reads where it cannot start. The
// page shows a message of its own (#arranque) unless this script runs; once it runs, it hides
// that message and, where the start still fails (no WebAssembly, a policy that blocks it or the
// page's style, a program that fails the page's check, one the browser refuses though it
// passed), says which in plain words instead of leaving a blank page with the reason in the
// console; a start that takes far longer than it should says so while it goes on.
var Arranque = {
  // A Content-Security-Policy has blocked something of the page.
  bloqueado: false,
  fallido: false,
  // The program's WebAssembly as the build put it in this page, base64, its SHA-256 as 64
  // hexadecimal digits and its CRC-32 as eight: the build writes them in place of these marks.
  programa: '@PROGRAMA@',
  huella: '@HUELLA_PROGRAMA@',
  suma: '@SUMA_PROGRAMA@',
  // The CRC-32 in WebAssembly (suma_crc32.wat), base64, which the build writes here.
  sumador: '@SUMADOR@',
  // The page's font, DejaVu Sans cut down to the characters the program shows (WOFF2), base64,
  // which the build writes here (see creaFuente).
  fuente: '@FUENTE@',
  binario: null, // its bytes, decoded
  // Whether they are the build's: true or false where the program starts at once (inmediato),
  // else a promise of it (compruebaPrograma).
  comprobado: null,
  inmediato: false, // the program starts within the page's script (creaFuente)
  pedido: false, // the start has asked for the WebAssembly
  sinGancho: false, // the start ran on without asking for it (see arranque_fin.js)
  iniciado: false, // the program's run-time has started
  tardando: false, // the notice of a start that takes too long shows
  textos: {
    sinWasm: 'Este navegador tiene WebAssembly desactivado, y el programa lo necesita. Use ' +
             'otro navegador o pida que lo activen.',
    wasmRoto: 'El WebAssembly de este navegador no funciona, y el programa lo necesita. Use ' +
              'otro navegador o pida que lo revisen.',
    memoria: 'El navegador no tiene memoria libre para el programa. Cierre otras pestañas o ' +
             'programas y vuelva a cargar la página.',
    politica: 'El servidor de esta página no deja funcionar el programa. Descargue la página ' +
              'y abra el archivo directamente, o pida al administrador la cabecera ' +
              'Content-Security-Policy del README de Histograma.',
    // A policy where no server sent one: the page that frames this one, or the browser's own.
    politicaLocal: 'Una política de seguridad no deja funcionar el programa. Abra el archivo ' +
                   'directamente en el navegador.',
    // The style sheet not applied, with no policy that blocked it.
    sinEstilo: 'La página se ve sin su hoja de estilo, y el programa la necesita. Active los ' +
               'estilos del navegador, o copie de nuevo el archivo.',
    danado: 'El archivo de la página está dañado. Cópielo de nuevo.',
    // The program passed the page's check, so the file is whole: the browser would not run it.
    rechazado: 'El navegador no pudo poner en marcha el programa, aunque el archivo está ' +
               'entero. Actualice el navegador o use otro.',
    armado: 'Esta página se armó de una forma que su propio arranque no reconoce. Avise a ' +
            'quien le dio el archivo.',
  },
  // A start still going on after this long is told that it takes too long (it goes on, and the
  // program runs if it gets there). A phone's start measured at a CPU six times slower took at
  // most a second or so on the development machine (see the README): this is several times
  // more than the slowest school machine should need.
  limiteMs: 10000,
  lento: 'El programa está tardando demasiado en arrancar. Espere un poco, o cierre otras ' +
         'pestañas y vuelva a cargar la página.',
  reloj: 0, // the time limit's timer, until the start ends


  // Shows titulo and texto in the start's box, which takes the focus; false where the file was
  // cut short before the box (its style sheet says so).
  dice: function (titulo, texto) {
    var caja = document.getElementById('arranque');
    var parrafo = document.getElementById('arranque-texto');
    var encabezado = caja && caja.querySelector('h1');
    if (!caja || !parrafo || !encabezado) return false;
    encabezado.textContent = titulo;
    parrafo.textContent = texto;
    caja.classList.add('ya');
    caja.hidden = false;
    caja.focus({preventScroll: true});
    return true;
  },
  // Shows the message for que, at once; the program does not start.
  falla: function (que) {
    if (Arranque.fallido) return;
    Arranque.fallido = true;
    clearTimeout(Arranque.reloj);
    Arranque.dice('Histograma no puede arrancar', Arranque.textos[que]);
  },
  // The start has gone on past its time limit: the student is told, and it goes on.
  tarda: function () {
    if (Arranque.fallido || Arranque.iniciado) return;
    Arranque.tardando = Arranque.dice('Histograma está tardando en arrancar', Arranque.lento);
  },
  // The program's run-time has started: a notice that it was taking long goes, and the focus
  // with it, to where the program's own start puts it.
  listo: function () {
    Arranque.iniciado = true;
    clearTimeout(Arranque.reloj);
    if (!Arranque.tardando) return;
    Arranque.tardando = false;
    var caja = document.getElementById('arranque');
    if (document.activeElement === caja) caja.blur();
    caja.hidden = true;
  },
  // What stopped the WebAssembly: a policy, the lack of memory, or the browser's refusal of a
  // program that passed the page's check.
  fallaWasm: function (error) {
    var texto = String(error && error.message || error);
    var memoria = error instanceof RangeError || /out of memory|allocat/i.test(texto);
    // The policy's report of the blocking comes as an event of its own, perhaps a little after
    // the error.
    setTimeout(function () {
      var politica = Arranque.bloqueado || /CSP|Content.Security|unsafe-eval|wasm-eval/i.test(texto);
      Arranque.falla(politica ? Arranque.politica() : memoria ? 'memoria' :
                     Arranque.sinGancho ? 'armado' : 'rechazado');
    }, 50);
  },
  // A policy's message: a server's where the page came from one.
  politica: function () {
    return /^https?:$/.test(location.protocol) ? 'politica' : 'politicaLocal';
  },
};

// The CRC-32 (as zlib computes it) of bytes, as eight hexadecimal digits: in WebAssembly, where
// it runs at once in a few hundredths of the time of the same loop in script that has not run
// before (a millisecond against 36 at CPU / 4), else in script.
function sumaCrc32(bytes) {
  var suma = sumaCrc32Wasm(bytes);
  if (suma === null) suma = sumaCrc32Script(bytes);
  return ('0000000' + (suma >>> 0).toString(16)).slice(-8);
}

// The CRC-32 of bytes by suma_crc32.wat, which takes them at 1024 bytes into a memory of its
// own; null where that WebAssembly cannot run (a policy that forbids compiling it, a browser
// that refuses it).
function sumaCrc32Wasm(bytes) {
  try {
    var memoria = new WebAssembly.Memory({initial: Math.ceil((bytes.length + 1024) / 65536)});
    var modulo = new WebAssembly.Module(desdeBase64(Arranque.sumador));
    var sumador = new WebAssembly.Instance(modulo, {m: {memoria: memoria}});
    new Uint8Array(memoria.buffer, 1024, bytes.length).set(bytes);
    return sumador.exports.suma(bytes.length);
  } catch (e) {
    return null;
  }
}

function sumaCrc32Script(bytes) {
  var tabla = new Int32Array(256);
  for (var n = 0; n < 256; n++) {
    var c = n;
    for (var k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    tabla[n] = c;
  }
  var crc = -1;
  for (var i = 0; i < bytes.length; i++) crc = tabla[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
  return crc ^ -1;
}

// The lowercase hexadecimal digits of bytes.
function hexadecimal(bytes) {
  var texto = '';
  for (var i = 0; i < bytes.length; i++) texto += (bytes[i] < 16 ? '0' : '') + bytes[i].toString(16);
  return texto;
}

// Whether bytes are the program as the build wrote it: a promise of true or false, or false at
// once. By the browser's own SHA-256 where the page may use it (a secure context: a file, https,
// this machine), which works off the page's thread, several times faster than the CRC-32 in
// script; elsewhere (a page over plain http, a frame in one), or where the digest fails, by the
// CRC-32.
function compruebaPrograma(bytes) {
  var porCrc = function () { return sumaCrc32(bytes) === Arranque.suma; };
  var sutil = window.isSecureContext && window.crypto && window.crypto.subtle;
  if (sutil && typeof sutil.digest === 'function') {
    try {
      return sutil.digest('SHA-256', bytes).then(function (huella) {
        return hexadecimal(new Uint8Array(huella)) === Arranque.huella;
      }, porCrc);
    } catch (e) {}
  }
  return porCrc() && Promise.resolve(true);
}

// The bytes of base64 text, decoded by the browser itself where it can (many times faster than
// a loop in script, with no copy as a string for the collector), else through atob. Null where
// the text is no base64.
function desdeBase64(texto) {
  try {
    if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(texto);
    var cadena = atob(texto);
    var bytes = new Uint8Array(cadena.length);
    for (var i = 0; i < cadena.length; i++) bytes[i] = cadena.charCodeAt(i);
    return bytes;
  } catch (e) {
    return null;
  }
}

(function () {
  var aviso = document.getElementById('arranque');
  if (aviso) aviso.hidden = true;
  document.addEventListener('securitypolicyviolation', function () { Arranque.bloqueado = true; });
  var wasm = typeof WebAssembly === 'object' && WebAssembly;
  if (!wasm || typeof wasm.instantiate !== 'function' || typeof wasm.compile !== 'function') {
    Arranque.falla(wasm ? 'wasmRoto' : 'sinWasm');
    // What the start's own code reads of WebAssembly before it asks for the program, so that it
    // stops there quietly instead of with an error in the console.
    try {
      if (!wasm) window.WebAssembly = {};
    } catch (e) {}
    return;
  }
  // A page without its style sheet leaves a program that cannot be used: a policy blocked it (a
  // style element it blocks has no sheet, and its report came before this script listened),
  // the browser shows pages without their styles, or the file was changed.
  var ventana = document.getElementById('ventana');
  if (ventana && getComputedStyle(ventana).position !== 'absolute') {
    var bloqueada = Array.prototype.some.call(document.querySelectorAll('style'),
                                              function (e) { return !e.sheet; });
    Arranque.falla(bloqueada || Arranque.bloqueado ? Arranque.politica() : 'sinEstilo');
    return;
  }
  // The program is checked whole before it runs: a single character changed in the file can
  // leave a WebAssembly that still compiles and then does something else.
  var binario = desdeBase64(Arranque.programa);
  Arranque.programa = null; // the text is not needed again
  Arranque.inmediato = creaFuente() && !!binario;
  Arranque.comprobado = binario &&
      (Arranque.inmediato ? sumaCrc32(binario) === Arranque.suma : compruebaPrograma(binario));
  if (!Arranque.comprobado) {
    Arranque.falla('danado');
    return;
  }
  Arranque.binario = binario;
  Module.wasmBinary = binario;
  Arranque.reloj = setTimeout(Arranque.tarda, Arranque.limiteMs);
})();

// The page's own font, "Histograma Sans" for its style sheets (for systems without Verdana),
// made from its bytes. Whether the browser made it at once (Chromium): then the program lays its
// text out in its font at once, and so starts within the page's script, before the page's
// first frame, with no frame painted before its own and no wait between tasks; elsewhere
// (Firefox) the font loads while the WebAssembly compiles (fuenteCargada).
function creaFuente() {
  var bytes = desdeBase64(Arranque.fuente);
  Arranque.fuente = null; // the text is not needed again
  try {
    if (!bytes || typeof FontFace !== 'function' || !document.fonts || !document.fonts.add)
      return false;
    var cara = new FontFace('Histograma Sans', bytes);
    document.fonts.add(cara);
    return cara.status === 'loaded';
  } catch (e) {
    return false;
  }
}

// The page's own font (for systems without Verdana), decoded while the WebAssembly compiles, so
// that the program lays its text out once, in its font, instead of once more when the font comes
// in the middle of the start. Where it cannot be had, the program starts all the same.
function fuenteCargada() {
  if (!document.fonts || typeof document.fonts.load !== 'function') return null;
  return document.fonts.load('1em "Histograma Sans"').catch(function () {});
}

// The WebAssembly is compiled from its bytes, without asking the network for anything (which a
// strict policy refuses), while they are checked; it is instantiated, which may run code of its
// own, only once they are found whole. A failure is told to the student: damage first, since a
// damaged program may fail to compile too.
Module.instantiateWasm = function (importaciones, recibe) {
  Arranque.pedido = true;
  if (Arranque.fallido) return {};
  if (Arranque.inmediato) {
    var exportaciones = instanciaInmediata(importaciones, recibe);
    if (exportaciones) return exportaciones;
  }
  // The program starts inside recibe: what goes wrong there is the program's, not the start's.
  var instancia = function (modulo) {
    try {
      WebAssembly.instantiate(modulo, importaciones)
          .then(function (i) { recibe(i, modulo); }, Arranque.fallaWasm);
    } catch (e) {
      // A browser whose WebAssembly refuses at once, before any promise.
      Arranque.falla('wasmRoto');
    }
  };
  try {
    var compilado = WebAssembly.compile(Arranque.binario).catch(function (e) { return {error: e}; });
    Promise.all([Arranque.comprobado, compilado, fuenteCargada()]).then(function (r) {
      if (!r[0]) Arranque.falla('danado');
      else if (!(r[1] instanceof WebAssembly.Module)) Arranque.fallaWasm(r[1].error);
      else instancia(r[1]);
    }, Arranque.fallaWasm);
  } catch (e) {
    Arranque.falla('wasmRoto');
  }
  return {};
};
// The program, checked above, compiled and instantiated at once, and handed to the start, which
// then runs it within the page's script. Its exports, or nothing where it could not be had; null
// where the browser will not compile it at once (a limit on the size it compiles so, as
// browsers have had), for the start to compile it as it does elsewhere.
function instanciaInmediata(importaciones, recibe) {
  var modulo, instancia;
  try {
    modulo = new WebAssembly.Module(Arranque.binario);
    instancia = new WebAssembly.Instance(modulo, importaciones);
  } catch (e) {
    if (!modulo && e instanceof RangeError) {
      Arranque.inmediato = false;
      return null;
    }
    // Refused by the WebAssembly's own errors (a policy, the lack of memory...); anything else
    // is a WebAssembly that does not work.
    var suyo = e instanceof RangeError || e instanceof WebAssembly.CompileError ||
               e instanceof WebAssembly.LinkError || e instanceof WebAssembly.RuntimeError;
    if (suyo) Arranque.fallaWasm(e);
    else Arranque.falla('wasmRoto');
    return {};
  }
  recibe(instancia, modulo);
  return instancia.exports;
}
Module.onRuntimeInitialized = Arranque.listo;
// main() returns and the page goes on: there is nothing to end. The run-time's own way out
// throws an exception through the start to unwind it, which costs milliseconds at start.
Module.quit = function () {};
// Whatever else stops the start before the program runs.
Module.onAbort = function (que) {
  if (!Arranque.iniciado) Arranque.fallaWasm(que);
};

// The program's start in the browser, and what the student reads where it cannot start. The
// page shows a message of its own (#arranque) unless this script runs; once it runs, it hides
// that message and, where the start still fails (no WebAssembly, a server's policy that blocks
// it or the page's style, a damaged file), says why in plain words instead of leaving a blank
// page with the reason in the console.
var Arranque = {
  // A Content-Security-Policy has blocked something of the page.
  bloqueado: false,
  fallido: false,
  // The program's WebAssembly as the build put it in this page, base64, its SHA-256 as 64
  // hexadecimal digits and its CRC-32 as eight: the build writes them in place of these marks.
  programa: '@PROGRAMA@',
  huella: '@HUELLA_PROGRAMA@',
  suma: '@SUMA_PROGRAMA@',
  binario: null, // its bytes, decoded
  comprobado: null, // a promise of whether they are the build's (compruebaPrograma)
  pedido: false, // the start has asked for the WebAssembly
  sinGancho: false, // the start ran on without asking for it (see arranque_fin.js)
  iniciado: false, // the program's run-time has started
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
    danado: 'El archivo de la página está dañado. Cópielo de nuevo.',
    armado: 'Esta página se armó de una forma que su propio arranque no reconoce. Avise a ' +
            'quien le dio el archivo.',
  },

  // Shows the message for que, at once; the program does not start.
  falla: function (que) {
    if (Arranque.fallido) return;
    Arranque.fallido = true;
    var caja = document.getElementById('arranque');
    var texto = document.getElementById('arranque-texto');
    if (!caja || !texto) return; // a file cut short: its style sheet says so
    texto.textContent = Arranque.textos[que];
    caja.classList.add('ya');
    caja.hidden = false;
    caja.focus({preventScroll: true});
  },
  // What stopped the WebAssembly: a policy, the lack of memory, or the file's own bytes.
  fallaWasm: function (error) {
    var texto = String(error && error.message || error);
    var memoria = error instanceof RangeError || /out of memory|allocat/i.test(texto);
    // The policy's report of the blocking comes as an event of its own, perhaps a little after
    // the error.
    setTimeout(function () {
      var politica = Arranque.bloqueado || /CSP|Content.Security|unsafe-eval|wasm-eval/i.test(texto);
      Arranque.falla(politica ? 'politica' : memoria ? 'memoria' :
                     Arranque.sinGancho ? 'armado' : 'danado');
    }, 50);
  },
};

// The CRC-32 (as zlib computes it) of bytes, as eight hexadecimal digits.
function sumaCrc32(bytes) {
  var tabla = new Int32Array(256);
  for (var n = 0; n < 256; n++) {
    var c = n;
    for (var k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    tabla[n] = c;
  }
  var crc = -1;
  for (var i = 0; i < bytes.length; i++) crc = tabla[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
  return ('0000000' + ((crc ^ -1) >>> 0).toString(16)).slice(-8);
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
  // A policy that blocks the page's style sheet leaves a program that cannot be used.
  var ventana = document.getElementById('ventana');
  if (ventana && getComputedStyle(ventana).position !== 'absolute') {
    Arranque.falla('politica');
    return;
  }
  // The program is checked whole before it runs: a single character changed in the file can
  // leave a WebAssembly that still compiles and then does something else.
  var binario = desdeBase64(Arranque.programa);
  Arranque.programa = null; // the text is not needed again
  Arranque.comprobado = binario && compruebaPrograma(binario);
  if (!Arranque.comprobado) {
    Arranque.falla('danado');
    return;
  }
  Arranque.binario = binario;
  Module.wasmBinary = binario;
})();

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
Module.onRuntimeInitialized = function () { Arranque.iniciado = true; };
// Whatever else stops the start before the program runs.
Module.onAbort = function (que) {
  if (!Arranque.iniciado) Arranque.fallaWasm(que);
};

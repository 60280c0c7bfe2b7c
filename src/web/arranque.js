// The program's start in the browser, and what the student reads where it cannot start. The
// page shows a message of its own (#arranque) unless this script runs; once it runs, it hides
// that message and, where the start still fails (no WebAssembly, a server's policy that blocks
// it or the page's style, a damaged file), says why in plain words instead of leaving a blank
// page with the reason in the console.
var Arranque = {
  // A Content-Security-Policy has blocked something of the page.
  bloqueado: false,
  fallido: false,
  textos: {
    sinWasm: 'Este navegador tiene WebAssembly desactivado, y el programa lo necesita. Use ' +
             'otro navegador o pida que lo activen.',
    politica: 'El servidor de esta página no deja funcionar el programa. Descargue la página ' +
              'y abra el archivo directamente, o pida al administrador la cabecera ' +
              'Content-Security-Policy del README de Histograma.',
    danado: 'El archivo de la página está dañado. Cópielo de nuevo.',
  },

  // Shows the message for que, at once; the program does not start.
  falla: function (que) {
    if (Arranque.fallido) return;
    Arranque.fallido = true;
    var caja = document.getElementById('arranque');
    document.getElementById('arranque-texto').textContent = Arranque.textos[que];
    caja.classList.add('ya');
    caja.hidden = false;
    caja.focus({preventScroll: true});
  },
  // What stopped the WebAssembly: a policy, or the file's own bytes.
  fallaWasm: function (error) {
    var texto = String(error && error.message || error);
    // The policy's report of the blocking comes as an event of its own, perhaps a little after
    // the error.
    setTimeout(function () {
      Arranque.falla(Arranque.bloqueado || /CSP|Content.Security|unsafe-eval|wasm-eval/i.test(texto)
                         ? 'politica' : 'danado');
    }, 50);
  },
};

(function () {
  var aviso = document.getElementById('arranque');
  if (aviso) aviso.hidden = true;
  document.addEventListener('securitypolicyviolation', function () { Arranque.bloqueado = true; });
  if (typeof WebAssembly !== 'object') {
    Arranque.falla('sinWasm');
    return;
  }
  // A policy that blocks the page's style sheet leaves a program that cannot be used.
  var ventana = document.getElementById('ventana');
  if (ventana && getComputedStyle(ventana).position !== 'absolute') {
    Arranque.falla('politica');
    return;
  }
})();

// The bytes of a base64 data: address, decoded by the browser itself where it can (every
// current browser): many times faster than a loop in script, with no copy as a string for the
// collector. Null where the browser cannot, or the address is of another kind.
function desdeBase64(direccion) {
  var prefijo = 'data:application/octet-stream;base64,';
  if (typeof Uint8Array.fromBase64 !== 'function' || typeof direccion !== 'string' ||
      direccion.lastIndexOf(prefijo, 0) !== 0)
    return null;
  return Uint8Array.fromBase64(direccion.slice(prefijo.length));
}

// The page's own font (for systems without Verdana), decoded while the WebAssembly compiles, so
// that the program lays its text out once, in its font, instead of once more when the font comes
// in the middle of the start. Where it cannot be had, the program starts all the same.
function fuenteCargada() {
  if (!document.fonts || typeof document.fonts.load !== 'function') return null;
  return document.fonts.load('1em "Histograma Sans"').catch(function () {});
}

// The WebAssembly is inside this script: it is compiled from there, without asking the network
// for its data: address (which a strict policy refuses), and a failure is told to the student.
Module.instantiateWasm = function (importaciones, recibe) {
  if (Arranque.fallido) return {};
  var binario;
  try {
    binario = desdeBase64(wasmBinaryFile) || getBinary(wasmBinaryFile);
  } catch (e) {
    Arranque.fallaWasm(e);
    return {};
  }
  Promise.all([WebAssembly.instantiate(binario, importaciones), fuenteCargada()]).then(
      function (r) { recibe(r[0].instance, r[0].module); }, Arranque.fallaWasm);
  return {};
};
// Whatever else stops the start before the program runs.
Module.onAbort = function (que) {
  if (!Module.calledRun) Arranque.fallaWasm(que);
};

// Runs after the start's own code, which asks for the program through Module.instantiateWasm
// as it runs. Where it has not asked by now, the page was built with a start that no longer
// knows that hook: the console names it, the program may still start from Module.wasmBinary,
// and if it cannot, the student is told that the page was built wrong, not that it is damaged.
if (!Arranque.pedido && !Arranque.fallido) {
  console.error('Histograma: el arranque no pidió el programa a Module.instantiateWasm');
  Arranque.sinGancho = true;
  // That start compiles and runs the program by itself, without waiting for the browser's
  // digest: the program is checked here by its CRC-32, before the start reads its bytes (it
  // copies them once this script has run). Found damaged, its bytes are blanked, so that what
  // the start compiles cannot run.
  if (Arranque.binario && sumaCrc32(Arranque.binario) !== Arranque.suma) {
    Arranque.binario.fill(0);
    Arranque.falla('danado');
  }
}

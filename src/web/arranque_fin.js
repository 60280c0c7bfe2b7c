// Runs after the start's own code, which asks for the program through Module.instantiateWasm
// as it runs. Where it has not asked by now, the page was built with a start that no longer
// knows that hook: the console names it, the program may still start from Module.wasmBinary,
// and if it cannot, the student is told that the page was built wrong, not that it is damaged.
if (!Arranque.pedido && !Arranque.fallido) {
  console.error('Histograma: el arranque no pidió el programa a Module.instantiateWasm');
  Arranque.sinGancho = true;
}

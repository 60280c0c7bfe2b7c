// traza.cjs RATE VIEW TIMES PAGE... [--guarda TRACE.json]
//
// Where each page's start goes on the browser's main thread: each load in a fresh headless
// Chromium (puppeteer-core) with the CPU RATE times slower, at VIEW ("escritorio": 1024 x 768,
// or "telefono": 390 x 844 at density 3, touch), traced from its navigation until it is ready
// (the moment medir_web.py's own script notes, in window.listoEn), the pages in turns. Prints,
// side by side, as medians of TIMES loads: the time to ready, the main thread's busy time, its
// own time by kind of work (each event's time less its children's), and the style and layout
// the page's script forced, by the function that asked for them. --guarda keeps the last
// trace of the first page for Chromium's own viewer. A benchmark's tool, not a test.
// Exits 77 (skipped) when puppeteer-core is not installed.
'use strict';

let puppeteer;
try {
  puppeteer = require('puppeteer-core');
} catch (e) {
  console.log('puppeteer-core no está instalado: medida omitida');
  process.exit(77);
}
const fs = require('fs');

// medir_web.py's moment of ready, for any page titled as an exercise of the program.
const LISTO = fs.readFileSync(require('path').join(__dirname, 'listo.js'), 'utf8')
                  .replaceAll('LISTO_TITULO', 'null');

const VISTAS = {
  escritorio: {width: 1024, height: 768, deviceScaleFactor: 1, isMobile: false, hasTouch: false},
  telefono: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
};

const CATEGORIAS = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8',
                    'v8.execute', 'disabled-by-default-v8.compile', 'v8.wasm', 'blink',
                    'loading', 'toplevel', 'disabled-by-default-devtools.timeline.frame',
                    'blink.user_timing', 'disabled-by-default-devtools.timeline.stack'].concat(
    // With PERFIL=1 in the environment, the script's and the WebAssembly's samples too, to
    // tell which functions the time goes to (the sampling slows the start a little).
    process.env.PERFIL ? ['disabled-by-default-v8.cpu_profiler'] : []);

// The kinds the main thread's own time is told in, by the event's name.
const CLASES = [
  ['WebAssembly compilado al ejecutarse', /^wasm\.(CompileLazy|.*Tier)|FlushInstructionCache/],
  ['WebAssembly compilado e instanciado', /^wasm\./],
  ['script compilado', /^V8\.(Parse|PreParse|Compile|Deserialize)|^v8\.compile$/],
  ['recolección de basura', /GC|Scavenge|Sweep|Mark/],
  ['script ejecutado (y WebAssembly)', /^(v8\.run|v8\.callFunction|FunctionCall|EvaluateScript|RunMicrotasks|TimerFire|FireAnimationFrame|EventDispatch|v8\.newInstance)$/],
  ['hoja de estilo leída', /CSSParser|ParseStyleSheet|ParseAuthorStyleSheet/],
  ['estilo calculado', /recalcStyle|UpdateLayoutTree|updateStyle|rebuildLayoutTree|Invalidat|RuleSet|ActiveStyle/],
  ['disposición', /Layout|layout|Shape|InlineNode/],
  ['pintado y entrega del cuadro', /Paint|Commit|Composit|Lifecycle|BeginMainFrame|Animate/],
  ['HTML recibido y leído', /HTML|TextResourceDecoder|Preload|DocumentLoader|BodyLoader|Decoded|Tokeniz/],
  ['fuente', /Font/],
  ['imagen', /Image|Decode/],
];
function clase(e) {
  const c = CLASES.find(([, expresion]) => expresion.test(e.name));
  return c ? c[0] : 'lo demás (navegación, mensajes del navegador)';
}

// Each event's own time on the thread: its duration less what its children took.
function propios(eventos) {
  const completos = eventos.filter(e => e.ph === 'X' && typeof e.dur === 'number')
                           .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const pila = [];
  const suma = new Map();
  for (const e of completos) {
    while (pila.length && pila[pila.length - 1].ts + pila[pila.length - 1].dur <= e.ts) pila.pop();
    const padre = pila[pila.length - 1];
    if (padre) padre.hijos = (padre.hijos || 0) + e.dur;
    pila.push(e);
  }
  for (const e of completos) {
    const k = clase(e);
    suma.set(k, (suma.get(k) || 0) + (e.dur - (e.hijos || 0)) / 1000);
  }
  return suma;
}

async function unaCarga(direccion, lento, vista, archivo) {
  const navegador = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--hide-scrollbars', '--no-first-run', '--lang=es',
           `--force-device-scale-factor=${vista.deviceScaleFactor}`],
    defaultViewport: vista});
  try {
    const p = await navegador.newPage();
    await p.goto('about:blank');
    const cdp = await p.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: lento});
    await p.evaluateOnNewDocument(LISTO);
    await p.tracing.start({categories: CATEGORIAS});
    await p.goto(direccion, {waitUntil: 'load'});
    await p.waitForFunction('window.listoEn !== null', {polling: 100, timeout: 60000});
    const listo = await p.evaluate('window.listoEn');
    const traza = JSON.parse(Buffer.from(await p.tracing.stop()).toString("utf8"));
    if (archivo) fs.writeFileSync(archivo, JSON.stringify(Object.assign({listoEn: listo}, traza)));
    return {listo, traza};
  } finally {
    await navegador.close();
  }
}

// The renderer's main thread of the page: the thread named CrRendererMain that ran the most.
function hiloPrincipal(eventos) {
  const nombres = eventos.filter(e => e.ph === 'M' && e.name === 'thread_name' &&
                                      e.args.name === 'CrRendererMain');
  let mejor = null, mas = -1;
  for (const n of nombres) {
    const t = eventos.filter(e => e.pid === n.pid && e.tid === n.tid && e.ph === 'X')
                     .reduce((s, e) => s + (e.dur || 0), 0);
    if (t > mas) { mas = t; mejor = n; }
  }
  return mejor;
}

function analiza({listo, traza}) {
  const eventos = traza.traceEvents;
  const h = hiloPrincipal(eventos);
  const delHilo = eventos.filter(e => e.pid === h.pid && e.tid === h.tid);
  // The navigation's start, from which performance.now() counts.
  const inicio = eventos.find(e => e.name === 'navigationStart' && e.pid === h.pid &&
                                   e.args && e.args.data && e.args.data.isLoadingMainFrame &&
                                   /^file:/.test(e.args.data.documentLoaderURL || ''));
  const t0 = inicio ? inicio.ts : Math.min(...delHilo.filter(e => e.ts).map(e => e.ts));
  const hasta = t0 + listo * 1000;
  const antes = delHilo.filter(e => e.ts >= t0 && e.ts <= hasta);
  const tareas = antes.filter(e => e.ph === 'X' && e.name === 'RunTask');
  // Phases: the top-level tasks, each with its largest child, in order.
  const fases = tareas.filter(t => t.dur >= 4000).map(t => {
    const dentro = antes.filter(e => e.ph === 'X' && e.ts >= t.ts && e.ts < t.ts + t.dur &&
                                     e !== t && e.dur >= 1000);
    const grandes = dentro.sort((a, b) => b.dur - a.dur).slice(0, 4)
                          .map(e => `${e.name} ${(e.dur / 1000).toFixed(1)}`);
    return [(t.ts - t0) / 1000, t.dur / 1000, grandes.join(', ')];
  });
  // Style and layout that the page's script forced (its stack is the script's).
  const forzados = new Map();
  for (const e of antes) {
    if (e.ph !== 'X' || !/^(UpdateLayoutTree|Layout)$/.test(e.name)) continue;
    const a = e.args || {};
    const pila = (a.beginData && a.beginData.stackTrace) || (a.data && a.data.stackTrace);
    if (!pila || !pila.length) continue;
    // The page's own function nearest the top, else where the anonymous one is.
    const propia = pila.find(f => f.functionName && !/^\$func|^pagina_/.test(f.functionName));
    const quien = propia ? propia.functionName
                         : `(anónima, columna ${pila[0].columnNumber} de su línea)`;
    forzados.set(quien, (forzados.get(quien) || 0) + e.dur / 1000);
  }
  return {listo, propios: propios(antes), fases, forzados,
          ocupado: tareas.reduce((s, t) => s + t.dur, 0) / 1000};
}

function mediana(v) {
  const s = [...v].sort((a, b) => a - b);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

(async () => {
  const argumentos = process.argv.slice(2);
  const guarda = argumentos.indexOf('--guarda');
  const archivo = guarda >= 0 ? argumentos.splice(guarda, 2)[1] : null;
  const [lento, vista, veces, ...paginas] = argumentos;
  if (!paginas.length || !VISTAS[vista] || !(Number(veces) > 0)) {
    console.error('uso: traza.cjs LENTITUD escritorio|telefono VECES PÁGINA... [--guarda TRAZA.json]');
    process.exit(2);
  }
  const cargas = paginas.map(() => []);
  for (let k = 0; k < Number(veces); ++k) {
    for (let i = 0; i < paginas.length; ++i) {
      // The order rotated, so that none always goes first.
      const j = (i + k) % paginas.length;
      cargas[j].push(analiza(await unaCarga(`file://${fs.realpathSync(paginas[j])}`, Number(lento),
                                            VISTAS[vista],
                                            j === 0 && k === Number(veces) - 1 ? archivo : null)));
    }
  }
  const columnas = paginas.map(p => p.split('/').pop().slice(0, 18).padStart(19)).join('');
  const fila = (nombre, valor) =>
      console.log(nombre.slice(0, 46).padEnd(46) +
                  cargas.map(c => mediana(c.map(valor)).toFixed(1).padStart(19)).join(''));
  console.log(`CPU ${lento} x más lenta, ${vista}, medianas de ${veces} cargas (ms)`.padEnd(46) +
              columnas);
  fila('lista (Alt+E funciona)', c => c.listo);
  fila('hilo principal ocupado', c => c.ocupado);
  const clases = [...new Set(cargas.flat().flatMap(c => [...c.propios.keys()]))];
  for (const n of clases.sort()) fila('  ' + n, c => c.propios.get(n) || 0);
  const quienes = [...new Set(cargas.flat().flatMap(c => [...c.forzados.keys()]))];
  if (quienes.length) console.log('estilo y disposición forzados por el script, por función:');
  for (const n of quienes.sort()) fila('  ' + n, c => c.forzados.get(n) || 0);
  console.log(`tareas de 4 ms o más de la última carga de ${paginas[0]} (desde la navegación, ms):`);
  for (const [t, d, g] of cargas[0][cargas[0].length - 1].fases)
    console.log(`  ${t.toFixed(0).padStart(6)} +${d.toFixed(1).padStart(6)}  ${g}`);
})().catch(e => {
  console.error(e);
  process.exit(1);
});

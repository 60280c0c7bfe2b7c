// trabajo.cjs TIMES PAGE PLAIN_PAGE READY_SCRIPT
//
// The processor time that the start of each page costs, in headless Chromium (puppeteer-core):
// from the navigation until the page is ready (READY_SCRIPT, run in the page before anything
// else, notes the moment in window.listoEn), each load in a browser of its own, the two pages in
// turns, at full speed. Read from Linux's per-thread counters (/proc/…/task/…/schedstat, in
// nanoseconds), of every thread of every process of the browser, and told apart by where they
// run: the page's main thread, the page's other threads (compiling, decoding, collecting), the
// browser's own process, and the rest (the GPU and network services). Unlike the time until
// ready, the page's main thread's time moves little when other work shares the machine: the
// same page measured in turns against itself comes out within a few hundredths. Prints the
// medians of TIMES loads.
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

// Where a thread runs: the parts its time is counted in, in this order.
const PARTES = ['el hilo principal de la página', 'los otros hilos de la página',
                'el proceso del navegador', 'la GPU y los demás servicios'];

// The process raiz and all its descendants.
function procesos(raiz) {
  const hijos = new Map();
  for (const nombre of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(nombre)) continue;
    let estado;
    try {
      estado = fs.readFileSync(`/proc/${nombre}/stat`, 'utf8');
    } catch (e) {
      continue; // ended meanwhile
    }
    const padre = Number(estado.slice(estado.lastIndexOf(')') + 2).split(' ')[1]);
    if (!hijos.has(padre)) hijos.set(padre, []);
    hijos.get(padre).push(Number(nombre));
  }
  const todos = [raiz];
  for (let k = 0; k < todos.length; ++k) todos.push(...(hijos.get(todos[k]) || []));
  return todos;
}

// {'pid/tid': [ns on the processor so far, kind]} for every thread of the browser, where kind
// is 'renderer', 'browser' or another process type.
function hilos(raiz) {
  const salida = {};
  for (const pid of procesos(raiz)) {
    let tipo, tareas;
    try {
      const m = /--type=([a-z-]+)/.exec(fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8'));
      tipo = m ? m[1] : 'browser';
      tareas = fs.readdirSync(`/proc/${pid}/task`);
    } catch (e) {
      continue;
    }
    for (const tid of tareas) {
      try {
        const ns = Number(fs.readFileSync(`/proc/${pid}/task/${tid}/schedstat`, 'utf8').split(' ')[0]);
        salida[`${pid}/${tid}`] = [ns, tipo];
      } catch (e) {
        // ended meanwhile
      }
    }
  }
  return salida;
}

// ms on the processor between two readings, by PARTES; the page is the renderer that worked
// most.
function reparte(antes, despues) {
  const porRenderer = new Map();
  const delta = {};
  for (const clave in despues) {
    delta[clave] = (despues[clave][0] - (antes[clave] ? antes[clave][0] : 0)) / 1e6;
    if (despues[clave][1] === 'renderer') {
      const pid = clave.split('/')[0];
      porRenderer.set(pid, (porRenderer.get(pid) || 0) + delta[clave]);
    }
  }
  const pagina = [...porRenderer.entries()].sort((a, b) => b[1] - a[1])[0][0];
  const partes = [0, 0, 0, 0];
  for (const clave in delta) {
    const [pid, tid] = clave.split('/');
    const tipo = despues[clave][1];
    const parte = pid === pagina ? (tid === pid ? 0 : 1) : tipo === 'browser' ? 2 : 3;
    partes[parte] += delta[clave];
  }
  return partes;
}

async function unaCarga(direccion, listo) {
  const navegador = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--hide-scrollbars', '--window-size=1024,768'],
    defaultViewport: {width: 1024, height: 768}});
  try {
    const p = await navegador.newPage();
    const raiz = navegador.process().pid;
    // The counters are read the moment the page notes that it is ready: it tells this script
    // at once, so that nothing after its start is counted.
    let avisa;
    const lista = new Promise(r => { avisa = r; });
    await p.exposeFunction('histogramaListaEn', () => avisa(hilos(raiz)));
    await p.evaluateOnNewDocument(`Object.defineProperty(window, 'listoEn', {configurable: true,
        get() { return this.__listoEn; },
        set(t) { this.__listoEn = t; if (typeof t === 'number') histogramaListaEn(t); }});`);
    await p.evaluateOnNewDocument(listo);
    const cdp = await p.createCDPSession();
    const antes = hilos(raiz);
    // Not waited for here: the page is left alone until it has noted its start.
    await cdp.send('Page.navigate', {url: direccion});
    let limite;
    const despues = await Promise.race([lista, new Promise((_, falla) => {
      limite = setTimeout(() => falla(new Error(`${direccion}: no estuvo lista en 60 s`)), 60000);
    })]);
    clearTimeout(limite);
    return reparte(antes, despues);
  } finally {
    await navegador.close();
  }
}

function mediana(valores) {
  const v = [...valores].sort((a, b) => a - b);
  const m = v.length >> 1;
  return v.length % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

(async () => {
  const [veces, pagina, simple, listo] = process.argv.slice(2);
  if (!listo) {
    console.error('uso: trabajo.cjs VECES PÁGINA PÁGINA_SIMPLE GUION_DE_LISTA');
    process.exit(2);
  }
  const medidas = [[], []];
  for (let k = 0; k < Number(veces); ++k) {
    medidas[0].push(await unaCarga(`file://${pagina}`, listo));
    medidas[1].push(await unaCarga(`file://${simple}`, listo));
  }
  // The page's main thread is the steady figure; the other threads' and processes' work moves
  // with what they happen to be doing at the moment the page is ready.
  // [the page's, the plain page's] median of what cuenta takes from each load's parts.
  const medianas = cuenta => medidas.map(m => mediana(m.map(cuenta)));
  const [p, s] = medianas(partes => partes[0]);
  console.log(`procesador hasta estar lista, a toda velocidad: ${PARTES[0]} ${p.toFixed(0)} ms ` +
              `contra ${s.toFixed(0)} ms de la página simple, ${(p / s).toFixed(2)} x ` +
              `(medianas de ${veces})`);
  const linea = (nombre, [a, b]) =>
      console.log(`    ${nombre}: ${a.toFixed(0)} contra ${b.toFixed(0)} ms`);
  PARTES.forEach((nombre, k) => { if (k > 0) linea(nombre, medianas(partes => partes[k])); });
  linea('el navegador entero', medianas(partes => partes.reduce((x, y) => x + y)));
})().catch(e => {
  console.error(String(e));
  process.exit(1);
});

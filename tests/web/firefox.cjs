// firefox.cjs PAGE
//
// The web page in Firefox (Debian's firefox-esr, driven over WebDriver BiDi by puppeteer-core),
// by keyboard only: Alt and a command's letter run it here too, also Alt+D, which is Firefox's
// own key for its address bar; the arrows walk the menu bar. The client area starts right under
// the menu bar, also at densities that are no whole number. On a phone, one column and a whole
// course by taps, each step's first line and the drawing in view together; served with the
// README's Content-Security-Policy the page runs, and where it cannot start (a stricter policy,
// WebAssembly switched off) it says why. Exits 77 (skipped) when puppeteer-core is not installed
// (./scripts/test installs it from the npm registry).
'use strict';

const comun = require('./firefox_comun.cjs');
const {TITULO, lanza, paso} = comun;
const fs = require('fs');
const http = require('http');
const path = require('path');

async function alt(pagina, letra) {
  await pagina.keyboard.down('Alt');
  await pagina.keyboard.press(letra);
  await pagina.keyboard.up('Alt');
}

// The focused line: [its list, its index, its text], or the focused element's id.
function foco() {
  const a = document.activeElement;
  if (a.getAttribute('role') !== 'option') return [a.id, null, a.textContent];
  const e = a.parentElement;
  return [e.id, Array.prototype.indexOf.call(e.children, a), a.textContent];
}

// Whether the focused line is still l, foco()'s answer as JSON: run in the page.
const enLaLinea = new Function('l', `return JSON.stringify((${foco})()) === l;`);

const espera = (pagina, condicion, que, ...argumentos) =>
  comun.espera(pagina, condicion, que, foco, ...argumentos);

// The client area starts right under the menu bar (once the page has laid itself out).
function bajoLaBarra() {
  return document.getElementById('superficie').getBoundingClientRect().top ===
         document.getElementById('barra').getBoundingClientRect().bottom;
}

// The client area starts right under the menu bar at densities that are no whole number, as at
// a zoom, where the bar's height is no whole number of pixels either.
async function barra(direccion) {
  for (const razon of ['1.25', '1.5']) {
    const navegador = await lanza({
      args: ['--width=1100', '--height=900'],
      extraPrefsFirefox: {'layout.css.devPixelsPerPx': razon}});
    try {
      const p = await navegador.newPage();
      // The design's screen, laid out as designed (a smaller one gets the column).
      await p.setViewport({width: 1024, height: 768});
      await p.goto(direccion);
      await espera(p, (t) => document.title === t, 'el arranque', TITULO);
      await espera(p, bajoLaBarra, `a densidad ${razon}, el área justo bajo la barra de menús`);
      const alto = await p.evaluate(() => document.getElementById('barra').getBoundingClientRect().height);
      paso(`densidad ${razon}: el área empieza justo bajo la barra de ${alto} px`);
    } finally {
      await navegador.close();
    }
  }
}

async function prueba(direccion) {
  const navegador = await lanza({args: ['--width=1100', '--height=900']});
  try {
    const p = await navegador.newPage();
    await p.setViewport({width: 1024, height: 768});
    await p.goto(direccion);
    await espera(p, (t) => document.title === t, 'el arranque', TITULO);
    await espera(p, bajoLaBarra, 'el área, justo bajo la barra de menús');
    paso('el área empieza justo bajo la barra de menús');

    await alt(p, 'e');
    await espera(p, () => {
      const a = document.activeElement;
      return a.parentElement.id === 'List1' && a.textContent.trim() !== '';
    }, 'Alt+E: el enunciado, en su primera línea con texto');
    paso(`Alt+E: ${(await p.evaluate(foco))[2].trim()}`);

    await alt(p, 'a');
    await espera(p, () => document.activeElement.parentElement.id === 'List2', 'Alt+A: el paso 2');
    paso(`Alt+A: ${(await p.evaluate(foco))[2].trim()}`);

    await alt(p, 'd');
    await espera(p, () => document.activeElement.parentElement.id === 'List4',
                 'Alt+D: la descripción, no la barra de direcciones');
    await alt(p, 'd');
    await espera(p, () => document.activeElement.parentElement.id === 'List2',
                 'Alt+D otra vez: de vuelta en la ayuda');
    paso('Alt+D abre y cierra la descripción');

    await p.keyboard.press('F10');
    await espera(p, () => document.activeElement.getAttribute('role') === 'menuitem', 'F10: la barra');
    await p.keyboard.press('ArrowRight');
    await p.keyboard.press('Enter');
    await espera(p, () => document.activeElement.parentElement.id === 'List1' ||
                          document.activeElement.parentElement.id === 'List2',
                 'una orden elegida con las flechas y Enter');
    paso('F10, las flechas y Enter eligen una orden');

    // From a line of the help, by the bar: "Descripción" opened with Enter and closed with
    // Escape, then the bar taken and left by Escape: back on that line each time.
    await alt(p, 'a');
    await espera(p, () => document.activeElement.parentElement.id === 'List2', 'Alt+A');
    await p.keyboard.press('ArrowDown');
    const linea = await p.evaluate(foco);
    await p.keyboard.press('F10');
    await espera(p, () => document.activeElement.getAttribute('role') === 'menuitem', 'F10');
    await p.keyboard.press('End');
    await p.keyboard.press('ArrowLeft');
    await p.keyboard.press('ArrowLeft');
    await espera(p, () => document.activeElement.textContent === 'Descripción', 'las flechas');
    await p.keyboard.press('Enter');
    await espera(p, () => document.activeElement.parentElement.id === 'List4', 'Enter: la descripción');
    await p.keyboard.press('Escape');
    await espera(p, enLaLinea, `Escape: de vuelta en ${linea}`, JSON.stringify(linea));
    await p.keyboard.press('F10');
    await espera(p, () => document.activeElement.getAttribute('role') === 'menuitem', 'F10 otra vez');
    await p.keyboard.press('Escape');
    await espera(p, enLaLinea, `Escape deja la barra en ${linea}`, JSON.stringify(linea));
    paso('la barra, con Enter y Escape, devuelve el foco a la línea de antes');
    // Its letter twice, and two clicks on its item: back on that line too.
    await alt(p, 'd');
    await espera(p, () => document.activeElement.parentElement.id === 'List4', 'Alt+D');
    await alt(p, 'd');
    await espera(p, enLaLinea, `Alt+D otra vez: de vuelta en ${linea}`, JSON.stringify(linea));
    const item = await p.evaluateHandle(() => Array.from(document.querySelectorAll(
        '#barra [role=menuitem]')).find((e) => e.textContent === 'Descripción'));
    await item.click();
    await espera(p, () => !document.getElementById('List4').hidden, 'un clic en «Descripción»');
    await item.click();
    await espera(p, enLaLinea, `otro clic: de vuelta en ${linea}`, JSON.stringify(linea));
    paso('su letra y dos clics devuelven el foco a la línea de antes');
  } finally {
    await navegador.close();
  }
}

// A server of the one page, sending the policy given, if any; resolves to its address.
function servidor(copia, politica) {
  const s = http.createServer((pedido, respuesta) => {
    const cabeceras = {'Content-Type': 'text/html; charset=utf-8'};
    if (politica) cabeceras['Content-Security-Policy'] = politica;
    respuesta.writeHead(200, cabeceras);
    respuesta.end(fs.readFileSync(copia));
  });
  return new Promise((listo) => s.listen(0, '127.0.0.1', () => listo(s)));
}

// The start-up message, as the student sees it.
function mensaje() {
  const e = document.getElementById('arranque');
  return e && !e.hidden && getComputedStyle(e).visibility === 'visible' ? e.innerText : '';
}

// What a student sees of the page's column (columna.js, shared with the Chromium tests).
const COLUMNA = fs.readFileSync(path.join(__dirname, 'columna.js'), 'utf8');
const LETRA_MOVIL = 16;
const DEDO = 44;
const ALTO_FIJO = 560;

async function columna(p, que, trasUnPaso) {
  const faltas = await p.evaluate(`${COLUMNA}(${LETRA_MOVIL}, ${DEDO}, ${ALTO_FIJO}, ${trasUnPaso})`);
  if (faltas.length) throw new Error(`${que}: ${faltas.join('; ')}`);
}

// A finger's tap on a command of the menu bar.
async function toca(p, nombre) {
  const [x, y] = await p.evaluate((n) => {
    const e = Array.from(document.querySelectorAll('#barra .item')).find((e) => e.textContent === n);
    const r = e.getBoundingClientRect();
    return [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
  }, nombre);
  await p.touchscreen.tap(x, y);
}

// A phone held upright (one column) or turned sideways (the drawing beside the column): a
// whole course by taps, each step's first line and the drawing in view together.
async function telefono(direccion, ancho, alto) {
  const navegador = await lanza();
  try {
    const p = await navegador.newPage();
    await p.setViewport({width: ancho, height: alto, hasTouch: true});
    await p.goto(direccion);
    await espera(p, (t) => document.title === t, 'el arranque', TITULO);
    const medida = `${ancho} x ${alto}`;
    await columna(p, `${medida} al arrancar`, false);
    const lado = await p.evaluate(() => document.documentElement.classList.contains('lado'));
    if (lado !== ancho > alto) throw new Error(`${medida}: el dibujo al lado: ${lado}`);
    await toca(p, 'Ejercicio');
    await espera(p, () => document.activeElement.parentElement.id === 'List1',
                 'Ejercicio tocado: la primera línea del enunciado');
    await columna(p, `${medida}: el enunciado`, true);
    for (let numero = 2; numero <= 16; ++numero) {
      const antes = await p.evaluate(() => document.getElementById('List2').childElementCount);
      await toca(p, 'Ayuda');
      await espera(p, (n) => {
        const a = document.activeElement;
        return a.parentElement.id === 'List2' &&
               Array.prototype.indexOf.call(a.parentElement.children, a) >= n;
      }, `paso ${numero}: el foco en sus líneas`, antes);
      await columna(p, `${medida}: paso ${numero}`, true);
    }
    paso(`${medida}: ${lado ? 'el dibujo al lado de la columna' : 'una columna'}, los 16 pasos ` +
         'tocando «Ayuda», cada uno con el dibujo a la vista');
  } finally {
    await navegador.close();
  }
}

async function servida(copia, csp) {
  const politica = fs.readFileSync(csp, 'utf8').trim().replace(/^Content-Security-Policy:\s*/, '');
  const casos = [
    ['la política del README', politica, {}, ''],
    ['una política sin wasm-unsafe-eval', politica.replace("'wasm-unsafe-eval' ", ''), {},
     'no deja funcionar el programa'],
    ['WebAssembly desactivado', '', {'javascript.options.wasm': false}, 'WebAssembly desactivado'],
  ];
  for (const [que, cabecera, preferencias, esperado] of casos) {
    const s = await servidor(copia, cabecera);
    const navegador = await lanza({extraPrefsFirefox: preferencias});
    try {
      const p = await navegador.newPage();
      await p.setViewport({width: 1024, height: 768});
      await p.goto(`http://127.0.0.1:${s.address().port}/histograma.html`);
      if (!esperado) {
        await espera(p, (t) => document.title === t, `${que}: el arranque`, TITULO);
        await alt(p, 'e');
        await espera(p, () => document.activeElement.parentElement.id === 'List1',
                     `${que}: Alt+E, el enunciado`);
        paso(`${que}: funciona`);
      } else {
        await espera(p, (t) => {
          const e = document.getElementById('arranque');
          return document.title === 'Histograma' && e && !e.hidden &&
                 getComputedStyle(e).visibility === 'visible' && e.innerText.includes(t);
        }, `${que}: «${esperado}»`, esperado);
        paso(`${que}: ${(await p.evaluate(mensaje)).replace(/\s+/g, ' ').slice(0, 80)}…`);
      }
    } finally {
      await navegador.close();
      s.close();
    }
  }
}

comun.conCopia('firefox', async (copia, pagina) => {
  await prueba(`file://${copia}`);
  await barra(`file://${copia}`);
  await telefono(`file://${copia}`, 390, 844);
  await telefono(`file://${copia}`, 844, 390);
  await servida(copia, path.join(path.dirname(pagina), 'histograma.csp'));
});

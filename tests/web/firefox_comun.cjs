// What the page's tests in Firefox share: puppeteer-core (from the npm registry; without it a
// test exits 77, skipped), the window's title, a step's line, Firefox started as they start it,
// the wait for a condition that names where the focus was when it failed, and how a test is
// run on its own copy of the page.
'use strict';

let puppeteer;
try {
  puppeteer = require('puppeteer-core');
} catch (e) {
  console.log('puppeteer-core no está instalado: prueba omitida');
  process.exit(77);
}
const fs = require('fs');
const os = require('os');
const path = require('path');

// The window's title, as every test of the program takes it: from the Python tests' module.
const TITULO = /^TITULO = "(.*)"$/m.exec(
    fs.readFileSync(path.join(__dirname, '..', 'comun', 'prueba.py'), 'utf8'))[1];

function paso(texto) {
  console.log(`- ${texto}`);
}

// Debian's firefox-esr, headless, driven over WebDriver BiDi; opciones adds to or replaces what
// puppeteer is given (a window's size, Firefox's own preferences).
function lanza(opciones = {}) {
  return puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
    protocol: 'webDriverBiDi', ...opciones});
}

// Waits until condicion holds in the page; else fails with que and where the focus was, as
// foco (run in the page) describes it.
async function espera(pagina, condicion, que, foco, ...argumentos) {
  try {
    await pagina.waitForFunction(condicion, {timeout: 20000}, ...argumentos);
  } catch (e) {
    throw new Error(`no llegó a pasar: ${que}; foco en ${JSON.stringify(await pagina.evaluate(foco))}`);
  }
}

// A test's main, as `node NOMBRE.cjs PAGE`: prueba is given the path of PAGE copied alone into
// a folder of its own (as on a teacher's USB stick), and PAGE's own; a failure is told and the
// folder removed either way.
async function conCopia(nombre, prueba) {
  if (process.argv.length !== 3) {
    console.error(`uso: node ${nombre}.cjs PAGINA`);
    process.exit(2);
  }
  const carpeta = fs.mkdtempSync(path.join(os.tmpdir(), 'histograma-'));
  const copia = path.join(carpeta, 'histograma.html');
  fs.copyFileSync(process.argv[2], copia);
  try {
    await prueba(copia, process.argv[2]);
    console.log(`${nombre}: bien`);
  } catch (e) {
    console.error(`FALLO: ${e.message}`);
    process.exitCode = 1;
  } finally {
    fs.rmSync(carpeta, {recursive: true, force: true});
  }
}

module.exports = {TITULO, conCopia, espera, lanza, paso};

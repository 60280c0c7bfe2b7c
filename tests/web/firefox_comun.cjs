// What the page's tests in Firefox share: puppeteer-core (from the npm registry; without it a
// test exits 77, skipped), the window's title, a step's line, Firefox started as they start it,
// and the wait for a condition that names where the focus was when it failed.
'use strict';

let puppeteer;
try {
  puppeteer = require('puppeteer-core');
} catch (e) {
  console.log('puppeteer-core no está instalado: prueba omitida');
  process.exit(77);
}
const fs = require('fs');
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

module.exports = {TITULO, espera, lanza, paso};

// firefox.cjs PAGE
//
// The web page in Firefox (Debian's firefox-esr, driven over WebDriver BiDi by puppeteer-core),
// by keyboard only: Alt and a command's letter run it here too, also Alt+D, which is Firefox's
// own key for its address bar; the arrows walk the menu bar. The client area starts right under
// the menu bar, also at densities that are no whole number. Exits 77 (skipped) when
// puppeteer-core is not installed (./scripts/test installs it from the npm registry).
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

const TITULO = 'Quillantar - Polvarin - Tembrali';

function paso(texto) {
  console.log(`- ${texto}`);
}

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

async function espera(pagina, condicion, que, ...argumentos) {
  try {
    await pagina.waitForFunction(condicion, {timeout: 20000}, ...argumentos);
  } catch (e) {
    throw new Error(`no llegó a pasar: ${que}; foco en ${JSON.stringify(await pagina.evaluate(foco))}`);
  }
}

// The client area starts right under the menu bar (once the page has laid itself out).
function bajoLaBarra() {
  return document.getElementById('superficie').getBoundingClientRect().top ===
         document.getElementById('barra').getBoundingClientRect().bottom;
}

// The client area starts right under the menu bar at densities that are no whole number, as at
// a zoom, where the bar's height is no whole number of pixels either.
async function barra(direccion) {
  for (const razon of ['1.25', '1.5']) {
    const navegador = await puppeteer.launch({
      browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
      protocol: 'webDriverBiDi', args: ['--width=1100', '--height=900'],
      extraPrefsFirefox: {'layout.css.devPixelsPerPx': razon}});
    try {
      const p = await navegador.newPage();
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
  const navegador = await puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
    protocol: 'webDriverBiDi', args: ['--width=1100', '--height=900']});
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
  } finally {
    await navegador.close();
  }
}

async function main() {
  if (process.argv.length !== 3) {
    console.error('uso: node firefox.cjs PAGINA');
    process.exit(2);
  }
  // The page alone in a folder of its own, as on a teacher's USB stick.
  const carpeta = fs.mkdtempSync(path.join(os.tmpdir(), 'histograma-'));
  const copia = path.join(carpeta, 'histograma.html');
  fs.copyFileSync(process.argv[2], copia);
  try {
    await prueba(`file://${copia}`);
    await barra(`file://${copia}`);
    console.log('firefox: bien');
  } catch (e) {
    console.error(`FALLO: ${e.message}`);
    process.exitCode = 1;
  } finally {
    fs.rmSync(carpeta, {recursive: true, force: true});
  }
}

main();

// practica_firefox.cjs PAGE
//
// A whole practice on the page in Firefox (Debian's firefox-esr, driven over WebDriver BiDi by
// puppeteer-core): at 1024 x 768 by the keyboard (Alt+P, the answers typed and checked with
// Enter, the bars chosen with the arrows and set with Up, Tab to "Comprobar" and Enter), and
// on a 390 x 844 phone by taps (the answer box and "Comprobar" tapped, every bar set by a tap
// on its square). The answers are worked out here from the statement's table by the rules of
// the guided solution. Exits 77 (skipped) when puppeteer-core is not installed.
'use strict';

const comun = require('./firefox_comun.cjs');
const {TITULO, lanza, paso} = comun;

// Where the focus is, by the element's id.
const idDelFoco = () => document.activeElement.id;
const espera = (p, condicion, que, ...argumentos) =>
  comun.espera(p, condicion, que, idDelFoco, ...argumentos);

async function abre(direccion, vista) {
  const navegador = await lanza({args: ['--width=1100', '--height=900']});
  try {
    const p = await navegador.newPage();
    await p.setViewport(vista);
    await p.goto(direccion);
    await espera(p, (t) => document.title === t, 'el arranque', TITULO);
    return [navegador, p];
  } catch (e) {
    // A page that does not start ends the test, not waits with Firefox open.
    await navegador.close();
    throw e;
  }
}

// The statement's frequencies, class by class.
function tabla() {
  return Array.from(document.getElementById('List1').children)
      .map((o) => o.textContent)
      .filter((l) => /^\s+\d+\s+\d+ -\s+\d+\s+\d+$/.test(l))
      .map((l) => Number(l.trim().split(/\s+/).pop()));
}

// What each question expects, by the words it starts with.
function respuestas(frec) {
  const fm = Math.max(...frec), n = frec.length;
  const filas = 2 * (fm + 5), columnas = 2 * (n + 5);
  return [['¿Cuál es la frecuencia máxima', `${fm}`],
          ['¿Cuántas unidades de alto', `${fm + 3}`],
          ['¿Cuántas unidades de ancho', `${n + 3}`],
          ['Cuente en la hoja', `${filas} ${columnas}`],
          ['¿Cuántos cuadritos por unidad', '2'],
          ['Con esos cuadritos', `${2 * (fm + 3)} ${2 * (n + 3)}`],
          ['¿Cuántas filas y cuántas columnas de la hoja sobran',
           `${filas - 2 * (fm + 3)} ${columnas - 2 * (n + 3)}`],
          ['Para centrar', '4 4'],
          ['¿Qué altura tiene el primer', `${frec[0]}`]];
}

const pregunta = (inicio) =>
  document.getElementById('Respuesta-pregunta').textContent.startsWith(inicio);

async function responde(p, frec, comprueba) {
  for (const [inicio, valor] of respuestas(frec)) {
    await espera(p, pregunta, `la pregunta «${inicio}…»`, inicio);
    await p.evaluate(() => document.getElementById('Respuesta-caja').select());
    await p.keyboard.type(valor);
    await comprueba();
    await espera(p, (i) => document.getElementById('Respuesta-veredicto').textContent ===
                           '¡Correcto!' && !document.getElementById('Respuesta-pregunta')
                               .textContent.startsWith(i), `«${valor}» es correcto`, inicio);
  }
}

async function fin(p) {
  await espera(p, () => document.getElementById('Respuesta').hidden, 'el panel se cierra');
  await espera(p, () => document.activeElement.textContent
                            .startsWith(' Práctica terminada: 10 de 10 pasos'),
               'el resumen, con el foco');
}

async function teclado(direccion) {
  const [navegador, p] = await abre(direccion, {width: 1024, height: 768});
  try {
    await p.keyboard.down('Alt');
    await p.keyboard.press('p');
    await p.keyboard.up('Alt');
    await espera(p, () => document.activeElement.id === 'Respuesta-caja', 'Alt+P: la caja');
    const frec = await p.evaluate(tabla);
    await responde(p, frec, () => p.keyboard.press('Enter'));
    await espera(p, () => document.activeElement.id === 'Picture1', 'los rectángulos');
    for (let i = 0; i < frec.length; ++i) {
      if (i) await p.keyboard.press('ArrowRight');
      for (let k = 0; k < 2 * frec[i]; ++k) await p.keyboard.press('ArrowUp');
      await espera(p, (k, c) => Pagina.estadoDe('Picture1').barras[k].cuadritos === c,
                   `el rectángulo ${i + 1}`, i, 2 * frec[i]);
    }
    await p.keyboard.press('Tab');
    await espera(p, () => document.activeElement.id === 'Respuesta-boton', 'Tab: «Comprobar»');
    await p.keyboard.press('Enter');
    await fin(p);
    paso('1024 x 768: una práctica entera por el teclado');
  } finally {
    await navegador.close();
  }
}

async function toques(direccion) {
  const [navegador, p] = await abre(direccion, {width: 390, height: 844, hasTouch: true});
  // The middle of what the selector names, which a finger reaches.
  const centro = (s) => p.evaluate((s) => {
    const e = document.querySelector(s);
    e.scrollIntoView({block: 'nearest'});
    const r = e.getBoundingClientRect();
    return [(r.left + r.right) / 2, (r.top + r.bottom) / 2, r.width, r.height];
  }, s);
  const toca = async (s) => {
    const [x, y, ancho, alto] = await centro(s);
    if (ancho < 44 || alto < 44) throw new Error(`${s} mide ${ancho} x ${alto}`);
    await p.touchscreen.tap(x, y);
  };
  try {
    const [x, y] = await p.evaluate(() => {
      const e = Array.from(document.querySelectorAll('#barra .item'))
          .find((e) => e.textContent === 'Practicar');
      const r = e.getBoundingClientRect();
      return [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
    });
    await p.touchscreen.tap(x, y);
    await espera(p, () => !document.getElementById('Respuesta').hidden, '«Practicar» tocada');
    const frec = await p.evaluate(tabla);
    await responde(p, frec, () => toca('#Respuesta-boton'));
    for (let i = 0; i < frec.length; ++i) {
      const [px, py] = await p.evaluate((k, c, filas) => {
        const e = document.getElementById('Picture1');
        const b = Pagina.estadoDe(e).barras[k];
        const r = e.getBoundingClientRect();
        const alto = r.height / filas;
        return [r.left + (b.izq + b.der) / 2, r.bottom - 2 * alto - (c - 0.5) * alto / 2];
      }, i, 2 * frec[i], Math.max(...frec) + 5);
      await p.touchscreen.tap(px, py);
      await espera(p, (k, c) => Pagina.estadoDe('Picture1').barras[k].cuadritos === c,
                   `el rectángulo ${i + 1} tocado`, i, 2 * frec[i]);
    }
    await toca('#Respuesta-boton');
    await fin(p);
    paso('390 x 844: una práctica entera con el dedo');
  } finally {
    await navegador.close();
  }
}

comun.conCopia('practica_firefox', async (copia) => {
  await teclado(`file://${copia}`);
  await toques(`file://${copia}`);
});

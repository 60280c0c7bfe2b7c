#!/usr/bin/python3
"""practica.py CASE PAGE [ARTIFACTS]

A whole practice on the page, in real Chromium. PAGE is build/web/histograma.html, copied
alone into a folder of its own. The answers are worked out here from the statement's table, by
the rules of the guided solution, not asked of the program. Cases:

  teclado   at 1024 x 768 by the keyboard alone: Alt+P, each answer typed and checked with
            Enter (one wrong first, its mistake named), Tab to "Comprobar", the bars chosen with
            the arrows and set with Up (a square) and Page Up (a unit), the last one a unit down
            and up again, the picture then a slider named by its bar; the summary at the end, its
            first line holding the focus
  toques    on a 390 x 844 phone by taps: "Practicar" on the bar, the answer box with a number
            keyboard and "Comprobar" at least 44 x 44 pixels, the question, its box and the
            drawing in view together, every bar set by a tap on its square, the last one moved a
            square up and down again by the panel's buttons
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

from casos import DEDO, corre, toca_orden  # noqa: E402
from navegador import comprueba, espera, navegador, paso  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

def tabla(n):
    """The statement's frequencies, class by class."""
    filas = [l for l in n.lineas("List1") if re.match(r"^\s+\d+\s+\d+ -\s+\d+\s+\d+$", l)]
    return [int(l.split()[-1]) for l in filas]


def respuestas(frec):
    """What each question expects, by the words it starts with: the guided solution's numbers."""
    fm, n = max(frec), len(frec)
    filas, columnas = 2 * (fm + 5), 2 * (n + 5)
    return [("¿Cuál es la frecuencia máxima", f"{fm}"),
            ("¿Cuántas unidades de alto", f"{fm + 3}"),
            ("¿Cuántas unidades de ancho", f"{n + 3}"),
            ("Cuente en la hoja", f"{filas} {columnas}"),
            ("¿Cuántos cuadritos por unidad", "2"),
            ("Con esos cuadritos", f"{2 * (fm + 3)} {2 * (n + 3)}"),
            ("¿Cuántas filas y cuántas columnas de la hoja sobran", f"{filas - 2 * (fm + 3)} "
                                                                    f"{columnas - 2 * (n + 3)}"),
            ("Para centrar", "4 4"),
            ("¿Qué altura tiene el primer", f"{frec[0]}")]


def pregunta(n):
    return n.js("return document.getElementById('Respuesta-pregunta').textContent")


def veredicto(n):
    return n.js("return document.getElementById('Respuesta-veredicto').textContent")


def responde_todo(n, frec, escribe, comprueba_):
    """Answers every question in turn; a wrong answer first to the first question."""
    for inicio, valor in respuestas(frec):
        espera(lambda: pregunta(n).startswith(inicio), f"la pregunta «{inicio}…»: {pregunta(n)}")
        # The box is named by the question.
        nombre = n.js("const c = document.getElementById('Respuesta-caja');"
                      "return c.labels[0].textContent")
        comprueba(nombre == pregunta(n), f"la caja se llama como la pregunta: {nombre}")
        if inicio.startswith("¿Cuál es la frecuencia máxima"):
            escribe(str(sum(frec)))
            comprueba_()
            espera(lambda: "hogares" in veredicto(n), f"el error nombrado: {veredicto(n)}")
        escribe(valor)
        comprueba_()
        espera(lambda: veredicto(n) == "¡Correcto!" and not pregunta(n).startswith(inicio),
               f"«{valor}» es correcto: {veredicto(n)}")
    paso("nueve preguntas respondidas, la primera tras un error nombrado")


def barras(n):
    return n.js("return Pagina.estadoDe('Picture1').barras"
                ".map(b => [b.izq, b.der, b.cuadritos])")


def fin(n, frec):
    espera(lambda: not n.visible("Respuesta"), "el panel de la práctica se cierra al final")
    lineas = n.lineas("List2")
    resumen = [l for l in lineas if l.startswith(" Práctica terminada:")]
    comprueba(resumen == [" Práctica terminada: 9 de 10 pasos bien al primer intento; puntaje 95"
                          " de 100."], f"el resumen: {lineas[-5:]}")
    foco = n.foco()
    comprueba(foco[0] == "List2" and foco[2] == resumen[0], f"el resumen tiene el foco: {foco}")
    paso("el resumen en la ayuda, con el foco")


def teclado(direccion, artefactos):
    with navegador(ancho=1024, alto=768) as n:
        n.abre(direccion)
        n.alt("p")
        espera(lambda: n.foco()[0] == "Respuesta-caja", f"Alt+P: el foco en la caja: {n.foco()}")
        frec = tabla(n)
        modo = n.js("return document.getElementById('Respuesta-caja').getAttribute('inputmode')")
        comprueba(modo == "numeric", f"la caja pide números: {modo}")
        n.tecla(Keys.TAB)
        espera(lambda: n.foco()[0] == "Respuesta-boton", "Tab: «Comprobar»")
        ActionChains(n.d).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        espera(lambda: n.foco()[0] == "Respuesta-caja", "Mayúsculas+Tab: la caja")

        def escribe(texto):
            n.js("document.getElementById('Respuesta-caja').select()")
            n.tecla(texto)

        responde_todo(n, frec, escribe, lambda: n.tecla(Keys.ENTER))
        espera(lambda: n.foco()[0] == "Picture1", "los rectángulos: el dibujo tiene el foco")
        rol = n.js("return document.getElementById('Picture1').getAttribute('role')")
        comprueba(rol == "slider", f"el dibujo es un deslizador: {rol}")
        # Odd classes a square a key (Up), even ones a unit a key (Page Up).
        for i, f in enumerate(frec):
            if i:
                n.tecla(Keys.ARROW_RIGHT)
            for _ in range(f if i % 2 else 2 * f):
                n.tecla(Keys.PAGE_UP if i % 2 else Keys.ARROW_UP)
            espera(lambda: barras(n)[i][2] == 2 * f, f"el rectángulo {i + 1} a {f}: {barras(n)}")
        # What the script asks of a bar is a square or a unit, by number: another number moves
        # nothing, which the square asked after it shows.
        n.js("Module._histograma_mueve_barra(1, 3); Module._histograma_mueve_barra(1, 1)")
        espera(lambda: barras(n)[0][2] != 2 * frec[0], "un cuadrito más en el primero")
        comprueba(barras(n)[0][2] == 2 * frec[0] + 1, f"sólo un cuadrito más: {barras(n)[0]}")
        n.js("Module._histograma_mueve_barra(1, -1)")
        espera(lambda: barras(n)[0][2] == 2 * frec[0], f"el primero de vuelta: {barras(n)[0]}")
        n.tecla(Keys.PAGE_DOWN)
        espera(lambda: barras(n)[-1][2] == 2 * frec[-1] - 2, f"Av Pág: {barras(n)[-1]}")
        n.tecla(Keys.PAGE_UP)
        espera(lambda: barras(n)[-1][2] == 2 * frec[-1], f"Re Pág: {barras(n)[-1]}")
        d = n.js("const e = document.getElementById('Picture1');"
                 "return [e.getAttribute('aria-label'), e.getAttribute('aria-valuetext')]")
        comprueba(d[0].startswith(f"Rectángulo del intervalo {len(frec)}, de ") and
                  d[1] == f"altura {frec[-1]}", f"el deslizador dice el último: {d}")
        if artefactos:
            n.captura(os.path.join(artefactos, "practica_barras_1024.png"))
        n.tecla(Keys.TAB)
        espera(lambda: n.foco()[0] == "Respuesta-boton", "Tab: «Comprobar»")
        n.tecla(Keys.ENTER)
        fin(n, frec)
        colgadas = n.propiedades_colgadas()
        comprueba(not colgadas, f"ningún elemento guarda estado de la página: {colgadas}")
        paso("una práctica entera por el teclado")


def toca_en(n, selector):
    """A tap in the middle of what selector names, which must be at least a finger's size and
    the topmost thing there."""
    x, y, ancho, alto = n.js("""
        const e = document.querySelector(arguments[0]);
        e.scrollIntoView({block: 'nearest'});
        const r = e.getBoundingClientRect();
        return [(r.left + r.right) / 2, (r.top + r.bottom) / 2, r.width, r.height];""", selector)
    comprueba(ancho >= DEDO and alto >= DEDO, f"{selector} mide {ancho} x {alto}")
    comprueba(n.js("return document.elementFromPoint(arguments[0], arguments[1]) === "
                   "document.querySelector(arguments[2])", x, y, selector),
              f"{selector} se alcanza con el dedo")
    n.toca(x, y)


def en_vista(n, *ids):
    return n.js("""
        const v = window.visualViewport;
        return arguments[0].every(id => {
          const r = document.getElementById(id).getBoundingClientRect();
          return r.top >= 0 && r.bottom <= v.height && r.left >= 0 && r.right <= v.width;
        });""", list(ids))


def toques(direccion, artefactos):
    with navegador(ancho=390, alto=844, razon=3, movil=True, tactil=True) as n:
        n.abre(direccion)
        toca_orden(n, "Practicar")
        espera(lambda: n.visible("Respuesta"), "«Practicar» tocada: la pregunta")
        frec = tabla(n)
        espera(lambda: en_vista(n, "Picture1", "Respuesta-pregunta", "Respuesta-caja"),
               "la pregunta, su caja y el dibujo a la vista juntos")

        def escribe(texto):
            toca_en(n, "#Respuesta-caja")
            n.js("document.getElementById('Respuesta-caja').select()")
            n.tecla(texto)

        def comprueba_():
            toca_en(n, "#Respuesta-boton")
            espera(lambda: en_vista(n, "Picture1", "Respuesta-pregunta", "Respuesta-caja",
                                    "Respuesta-veredicto") or not n.visible("Respuesta-caja"),
                   "la pregunta, su caja, el veredicto y el dibujo a la vista")

        responde_todo(n, frec, escribe, comprueba_)
        if artefactos:
            n.captura(os.path.join(artefactos, "practica_telefono.png"))
        # Each bar: a tap in the square where its top goes.
        for i, f in enumerate(frec):
            px, py = n.js("""
                const e = document.getElementById('Picture1');
                const b = Pagina.estadoDe(e).barras[arguments[0]];
                const r = e.getBoundingClientRect();
                // The paper's units: rows of two squares, the axis 2 units above its bottom.
                const filas = arguments[2];
                const alto = r.height / filas;
                const base = r.bottom - 2 * alto;
                return [r.left + (b.izq + b.der) / 2, base - (arguments[1] - 0.5) * alto / 2];""",
                          i, 2 * f, max(frec) + 5)
            n.toca(px, py)
            espera(lambda: barras(n)[i][2] == 2 * f, f"el rectángulo {i + 1} tocado: {barras(n)}")
        # The buttons move the bar chosen (the last tapped) a square.
        toca_en(n, "#Respuesta-subir")
        espera(lambda: barras(n)[-1][2] == 2 * frec[-1] + 1, f"«Más alto»: {barras(n)[-1]}")
        toca_en(n, "#Respuesta-bajar")
        espera(lambda: barras(n)[-1][2] == 2 * frec[-1], f"«Más bajo»: {barras(n)[-1]}")
        toca_en(n, "#Respuesta-boton")
        fin(n, frec)
        paso("una práctica entera con el dedo, en un teléfono")


CASOS = {f.__name__: f for f in (teclado, toques)}


def main():
    return corre(CASOS, __doc__)


if __name__ == "__main__":
    sys.exit(main())

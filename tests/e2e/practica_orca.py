#!/usr/bin/python3
"""practica_orca.py BINARY [ORCA.log]

A blind student's practice with the Orca screen reader, by keyboard only, checked by what Orca
says: Alt+P, the answer box named by its question; a wrong answer and its mistake heard once;
each right answer confirmed and the next question heard; the bars heard as sliders, by class,
limits and height on the frequency axis, each Up heard as the new height; Tab to "Comprobar",
Enter, and the summary.

Runs inside `entorno.sh --lector`, as lector_orca.py, whose way of hearing Orca it shares.
"""

import os
import re
import shutil
import sys

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

import lector  # noqa: E402
from lector import Fallo, enfoca_ventana, paso, xdotool  # noqa: E402
from lector_orca import ARRANQUE_ORCA, PIE_DE_FOTO, Voz, normal, pulsa  # noqa: E402

PRIMERA = "¿Cuál es la frecuencia máxima de la tabla?"
HOGARES = "Ese es el número de hogares"
CORRECTO = "¡Correcto!"
ALTO = "¿Cuántas unidades de alto necesita el histograma"
BARRAS = "Rectángulo del intervalo 1, de"
RESUMEN = "Práctica terminada"


def escribe(texto):
    xdotool("type", "--delay", "60", texto)


def tabla(ventana):
    """The statement's frequencies, as its list names its rows ("Intervalo 2: de 1600 a 2230,
    frecuencia 8")."""
    for lista in lector.listas(ventana):
        filas = [re.search(r"frecuencia (\d+)$", l) for l in lector.lineas(lista)
                 if l.startswith("Intervalo ")]
        if filas:
            return [int(m[1]) for m in filas if m]
    return []


def respuestas(frec):
    fm, n = max(frec), len(frec)
    filas, columnas = 2 * (fm + 5), 2 * (n + 5)
    return [f"{fm}", f"{fm + 3}", f"{n + 3}", f"{filas} {columnas}", "2",
            f"{2 * (fm + 3)} {2 * (n + 3)}", f"{filas - 2 * (fm + 3)} {columnas - 2 * (n + 3)}",
            "4 4", f"{frec[0]}"]


def prueba(proceso):
    voz = Voz(os.environ["ENTORNO_LECTOR_REGISTRO"])
    ventana = lector.espera_ventana(proceso, 40)
    voz.marca()
    enfoca_ventana(proceso)
    voz.espera([lector.TITULO, PIE_DE_FOTO], ARRANQUE_ORCA, "Orca lee la ventana", proceso)

    pulsa(voz, "alt+p", [PRIMERA], "Alt+P: la pregunta, nombre de la caja", proceso)
    frec = tabla(ventana)
    if not frec:
        raise Fallo("no se leyó la tabla del enunciado")
    # A wrong answer: its mistake is said once (by the time the right one is heard).
    escribe(str(sum(frec)))
    pulsa(voz, "Return", [HOGARES], "el error nombrado", proceso)
    desde = voz.desde
    # Right: confirmed, and the next question is heard.
    xdotool("key", "--clearmodifiers", "ctrl+a")
    escribe(respuestas(frec)[0])
    pulsa(voz, "Return", [CORRECTO, ALTO], "correcto, y la pregunta siguiente", proceso)
    voz.desde = desde
    dichos = [t for t in voz.nuevo() if normal(HOGARES) in normal(t)]
    if len(dichos) != 1:
        raise Fallo(f"el error se dijo {len(dichos)} veces: {voz.nuevo()!r}")
    # Each right answer confirmed, and the next question heard, also after steps shown between.
    siguientes = ["¿Cuántas unidades de ancho", "Cuente en la hoja", "¿Cuántos cuadritos por",
                  "Con esos cuadritos", "¿Cuántas filas y cuántas columnas de la hoja sobran",
                  "Para centrar", "¿Qué altura tiene el primer", "Dibuje en la hoja"]
    for n, (valor, siguiente) in enumerate(zip(respuestas(frec)[1:], siguientes), start=2):
        escribe(valor)
        pulsa(voz, "Return", [CORRECTO, siguiente], f"la respuesta {n}, correcta", proceso)
    # The bars: sliders, each heard by its class and limits and its height.
    pulsa(voz, "Right", [BARRAS, "altura 0"], "el primer rectángulo, como deslizador", proceso)
    # Its new value, as Orca writes a number: a square is half a household.
    voz.marca()
    xdotool("key", "--clearmodifiers", "Up")
    lector.espera(lambda: any(v in normal(" ".join(voz.nuevo())) for v in ("0.5", "0,5")),
                  20, f"un cuadrito más, oído: {voz.nuevo()!r}", proceso)
    paso(f"un cuadrito más, oído: {voz.nuevo()!r}")
    xdotool("key", "--clearmodifiers", "Down")
    for i, f in enumerate(frec):
        if i:
            xdotool("key", "--clearmodifiers", "Right")
        for _ in range(2 * f):
            xdotool("key", "--clearmodifiers", "Up")
    pulsa(voz, "Tab", ["Comprobar"], "Tab: «Comprobar»", proceso)
    pulsa(voz, "Return", [RESUMEN], "el resumen, al final", proceso)


def main():
    binario = sys.argv[1]
    voz = Voz(os.environ["ENTORNO_LECTOR_REGISTRO"])
    try:
        lector.espera(lambda: voz.todo(), ARRANQUE_ORCA, "Orca no habló al arrancar")
    except Fallo as error:
        print(f"FALLO: {error}", file=sys.stderr)
        return 1
    resultado = lector.ejecuta(prueba, binario)
    if resultado != 0:
        print("Lo último que dijo Orca:", voz.todo()[-30:], file=sys.stderr)
    if len(sys.argv) > 2:
        os.makedirs(os.path.dirname(sys.argv[2]) or ".", exist_ok=True)
        shutil.copyfile(voz.ruta, sys.argv[2])
    return resultado


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""registro.py BINARY

Meant to run inside `entorno.sh --xorg --pantalla 1280x1024`: the program's lines for a teacher's
report from a lab machine. It is started twice, and each time taken through its start, the
keyboard given to its window, the screen's resolution dropped to 1024 x 768 and "Salir":
without QT_LOGGING_RULES nothing at all comes on standard error; with
QT_LOGGING_RULES="histograma.*.debug=true" every line there is one of the program's categories,
and they tell the start (the screen, the work area and the twips to the pixel, where the window
goes, the focus) and the change (the screen's new size, the twips for the new work area, the
window laid out again).
"""

import os
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

import escritorio  # noqa: E402
import lector  # noqa: E402
from escritorio import orden  # noqa: E402
from lector import Fallo, paso  # noqa: E402

REGLA = "histograma.*.debug=true"
PRINCIPAL = "DUMMY0"
CATEGORIA = re.compile(r"^histograma\.(pantalla|escala|ventana|foco): ")
# What the lines must tell, by category and a pattern of their text.
AL_ARRANCAR = [
    ("pantalla", rf"pantalla {PRINCIPAL} QRect\(0,0 1280x1024\) área de trabajo"),
    ("escala", r"área de trabajo QRect\(0,0 1280x1024\) a 1 píxeles .*: 15 twips por píxel"),
    ("ventana", r"en el origen en el área de trabajo QRect\(0,0 1280x1024\)"),
    ("foco", r"el foco pasa de \S+ a \S+"),
]
AL_CAMBIAR = [
    ("pantalla", rf"pantalla {PRINCIPAL} cambia a QRect\(0,0 1024x768\)"),
    ("escala", r"área de trabajo QRect\(0,0 1024x768\) a 1 píxeles .*: 15 twips por píxel"),
    ("ventana", r"se reajusta por otra colocación o área de trabajo"),
]


def lineas(ruta):
    with open(ruta, encoding="utf-8", errors="replace") as f:
        return f.read().splitlines()


def dicen(ruta, esperadas):
    """The lines of esperadas not yet written (as "category: pattern")."""
    escritas = lineas(ruta)
    return [f"histograma.{c}: {p}" for c, p in esperadas
            if not any(re.match(rf"histograma\.{c}: .*{p}", l) for l in escritas)]


def resolucion(modo):
    paso(f"xrandr --output {PRINCIPAL} --mode {modo}")
    orden("xrandr", "--output", PRINCIPAL, "--mode", modo)


def una_vez(binario, con_registro, carpeta):
    ruta = os.path.join(carpeta, "registro.txt" if con_registro else "sin_registro.txt")
    entorno = {k: v for k, v in os.environ.items() if k != "QT_LOGGING_RULES"}
    if con_registro:
        entorno["QT_LOGGING_RULES"] = REGLA
    paso(f"arranca {binario}" + (f" con QT_LOGGING_RULES={REGLA}" if con_registro else ""))
    with open(ruta, "w", encoding="utf-8") as errores:
        proceso = subprocess.Popen([binario], stdin=subprocess.DEVNULL, stderr=errores,
                                   env=entorno)
    try:
        ventana = lector.espera_ventana(proceso, 30)
        ventana_x = lector.espera(lambda: escritorio.ventana_x11(proceso), 10, "ventana X",
                                  proceso)
        salir = lector.item_menu(ventana, "Salir")
        # With no window manager, the keyboard is given to the window by hand.
        orden("xdotool", "windowfocus", "--sync", str(ventana_x))
        if con_registro:
            lector.espera(lambda: not dicen(ruta, AL_ARRANCAR), 15,
                          f"al arrancar faltan las líneas {dicen(ruta, AL_ARRANCAR)}", proceso)
            paso("al arrancar: la pantalla, la escala, la colocación y el foco")
        resolucion("1024x768")
        # Placed by itself, the window takes the new screen's width once laid out again.
        lector.espera(lambda: escritorio.marco_x11(ventana_x).ancho == 1024, 15,
                      "la ventana no se reajustó a 1024 x 768", proceso)
        if con_registro:
            lector.espera(lambda: not dicen(ruta, AL_CAMBIAR), 15,
                          f"tras el cambio faltan las líneas {dicen(ruta, AL_CAMBIAR)}",
                          proceso)
            paso("tras el cambio: la pantalla, la escala y el reajuste")
        lector.sale_con_salir(salir, proceso)
    except (Fallo, lector.GLib.Error) as error:
        lector.informa(error, proceso)
        raise
    finally:
        lector.cierra(proceso)
        resolucion("1280x1024")
    escritas = lineas(ruta)
    if not con_registro:
        if escritas:
            raise Fallo(f"sin QT_LOGGING_RULES la salida de errores no está vacía: {escritas}")
        paso("sin QT_LOGGING_RULES, nada en la salida de errores")
        return
    ajenas = [l for l in escritas if not CATEGORIA.match(l)]
    if ajenas:
        raise Fallo(f"con la regla, líneas que no son de ninguna categoría: {ajenas}")
    paso(f"con la regla, {len(escritas)} líneas, todas de las categorías de histograma")


def main(binario):
    carpeta = tempfile.mkdtemp()
    try:
        for con_registro in (False, True):
            una_vez(binario, con_registro, carpeta)
    except (Fallo, lector.GLib.Error) as error:
        print(f"FALLO: {error}", file=sys.stderr, flush=True)
        return 1
    print("OK", flush=True)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(f"uso: {sys.argv[0]} BINARIO")
    sys.exit(main(sys.argv[1]))

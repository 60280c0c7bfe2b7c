#!/usr/bin/python3
"""esquema_oscuro.py BINARY SCHEMES [DIRECTORY]

The real program under a desktop's dark or high-contrast colour scheme looks as under the
default one, but for its menu bar: the photograph, the panels and the squared paper with its
title, axis numbers and captions are the same pixels, and a command that cannot be chosen stands
apart from the bar in the scheme's colours at least as far as under the default scheme.

Each scheme is a folder of SCHEMES holding a kdeglobals as KDE Plasma writes it (oscuro: light
text on dark grounds; negro: white on black, high contrast). The program is given it as on a
Plasma desktop (XDG_CURRENT_DESKTOP=KDE, KDE_FULL_SESSION, KDE_SESSION_VERSION=5 and the folder
as XDG_CONFIG_HOME), where Qt's own KDE platform theme reads its colours; the test first checks
that the scheme did reach the program (its menu bar is drawn in the scheme's background), so
that it cannot pass on a program that never saw it. Each run solves exercise 314159 to its end
and opens the description and the credits; the screens below the menu bar are compared with the
run under the default scheme. DIRECTORY keeps each run's screen, for a person to look at.
"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

import lector  # noqa: E402
from lector import Fallo, paso, xdotool  # noqa: E402

ESQUEMAS = ["oscuro", "negro"]
NUMERO = "314159"
AYUDA = "Pasos de la solución"
CREDITOS = "Créditos"
RESPUESTA = 20  # seconds for one key's effect on a loaded machine
# Disabled at the end of the course.
DESHABILITADAS = ("Ejercicio", "Ayuda")


def luminancia(rgb):
    def lineal(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (lineal(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contraste(a, b):
    la, lb = luminancia(a), luminancia(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def lineas_ayuda(ventana):
    for lista in lector.listas(ventana):
        if lista.name == AYUDA and lector.muestra(lista):
            return lista.childCount
    return 0


def tecla(t):
    xdotool("key", "--clearmodifiers", t)


def estable(proceso):
    """The screen once two captures in a row are the same: nothing is being painted."""
    anterior = [None]

    def igual():
        captura = lector.Captura()
        mismo = anterior[0] is not None and captura.datos == anterior[0].datos
        anterior[0] = captura
        return captura if mismo else None
    return lector.espera(igual, RESPUESTA, "la pantalla quieta", proceso)


def curso(binario, esquema, esquemas):
    """Runs the course under esquema (None: the default one); the screen at its end and the
    menu bar's extents and items."""
    entorno = dict(os.environ)
    if esquema:
        entorno.update(XDG_CONFIG_HOME=os.path.join(esquemas, esquema), XDG_CURRENT_DESKTOP="KDE",
                       KDE_FULL_SESSION="true", KDE_SESSION_VERSION="5")
    paso(f"arranca {binario} con el esquema {esquema or 'por omisión'}")
    proceso = subprocess.Popen([binario, "--ejercicio", NUMERO], env=entorno,
                               stdin=subprocess.DEVNULL)
    try:
        ventana = lector.espera_ventana(proceso, 40)
        lector.enfoca_ventana(proceso)
        tecla("alt+e")
        lector.espera(lambda: lector.habilitado(lector.item_menu(ventana, "Ayuda")), RESPUESTA,
                      "el enunciado", proceso)
        for n in range(2, 17):
            antes = lineas_ayuda(ventana)
            tecla("alt+a")
            lector.espera(lambda: lineas_ayuda(ventana) > antes, RESPUESTA, f"el paso {n}",
                          proceso)
        tecla("alt+d")
        tecla("alt+c")
        lector.espera(lambda: any(lista.name == CREDITOS and lector.muestra(lista)
                                  for lista in lector.listas(ventana)), RESPUESTA,
                      "los créditos", proceso)
        captura = estable(proceso)
        barra = next(a for a in lector.descendientes(ventana, lector.fuera_de_listas)
                     if a.getRole() == pyatspi.ROLE_MENU_BAR)
        items = {nombre: lector.extension(lector.item_menu(ventana, nombre))
                 for nombre in ("Ejercicio", "Ayuda", "Salir")}
        return captura, lector.extension(barra), items
    except (Fallo, GLib.Error) as error:
        lector.informa(error, proceso)
        raise
    finally:
        lector.cierra(proceso)


def fondo_de_barra(captura, barra, items):
    """The bar's ground beyond its last command, as the scheme draws it."""
    _, y, _, alto = barra
    sx, _, sancho, _ = items["Salir"]
    return captura.pixel(sx + sancho + 10, y + alto // 2)


def se_ve(captura, caja, fondo):
    """How far the caption in caja stands from the bar's ground: its pixel farthest from it."""
    x, y, ancho, alto = caja
    return max(contraste(captura.pixel(px, py), fondo)
               for py in range(y, y + alto) for px in range(x, x + ancho))


def diferencias(a, b, desde):
    """The pixels that differ between two captures from row desde down, and the first one."""
    distintos, primero = 0, None
    for y in range(desde, a.alto):
        filas_a, filas_b = a.filas(y, y + 1), b.filas(y, y + 1)
        if filas_a == filas_b:
            continue
        for x in range(a.ancho):
            if filas_a[3 * x:3 * x + 3] != filas_b[3 * x:3 * x + 3]:
                distintos += 1
                if primero is None:
                    primero = (x, y, a.pixel(x, y), b.pixel(x, y))
    return distintos, primero


def prueba(binario, esquemas, carpeta):
    base, barra_base, items_base = curso(binario, None, esquemas)
    if carpeta:
        base.guarda(os.path.join(carpeta, "esquema_por_omision.png"))
    fondo_base = fondo_de_barra(base, barra_base, items_base)
    # A disabled command is to be seen under any scheme at least as well as under the default.
    visibles = {nombre: se_ve(base, items_base[nombre], fondo_base) for nombre in DESHABILITADAS}
    fallos = []
    for esquema in ESQUEMAS:
        captura, barra, items = curso(binario, esquema, esquemas)
        if carpeta:
            captura.guarda(os.path.join(carpeta, f"esquema_{esquema}.png"))
        fondo = fondo_de_barra(captura, barra, items)
        if fondo == fondo_base:
            fallos.append(f"{esquema}: la barra de menú tiene el fondo del esquema por omisión "
                          f"{fondo}: el esquema no llegó al programa")
            continue
        if barra != barra_base:
            fallos.append(f"{esquema}: la barra de menú mide {barra}, no {barra_base}")
            continue
        _, y, _, alto = barra
        distintos, primero = diferencias(base, captura, y + alto)
        if distintos:
            fallos.append(f"{esquema}: {distintos} píxeles bajo la barra difieren del esquema por "
                          f"omisión; el primero en {primero[:2]}: {primero[3]} en vez de "
                          f"{primero[2]}")
        for nombre in DESHABILITADAS:
            visto = se_ve(captura, items[nombre], fondo)
            if visto < visibles[nombre]:
                fallos.append(f'{esquema}: "{nombre}", deshabilitada, se ve a {visto:.2f}:1 del '
                              f"fondo {fondo} de la barra, menos que los {visibles[nombre]:.2f}:1 "
                              "del esquema por omisión")
        paso(f"{esquema}: {distintos} píxeles distintos bajo la barra; deshabilitadas a "
             + ", ".join(f"{se_ve(captura, items[n], fondo):.2f}:1" for n in DESHABILITADAS))
    if fallos:
        raise Fallo("; ".join(fallos))


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    binario, esquemas = sys.argv[1:3]
    carpeta = sys.argv[3] if len(sys.argv) == 4 else None
    try:
        prueba(binario, esquemas, carpeta)
    except (Fallo, GLib.Error) as error:
        print(f"FALLO: {error}", file=sys.stderr, flush=True)
        return 1
    print("OK", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

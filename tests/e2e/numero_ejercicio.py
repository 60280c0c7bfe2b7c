#!/usr/bin/python3
"""numero_ejercicio.py BINARY

The exercise a teacher shares by its number: `histograma --ejercicio 314159` makes, at the first
"Ejercicio", the table the logic's tests fix for that number (the same in the web page); the
next "Ejercicio" is a new random one. A command line whose number is not a whole number from 1
to 999 999 is refused before any window: one Spanish line on standard error, status 2, with the
value echoed safely (control characters shown, a long one cut); so is an option the program
does not know (a misspelt --ejercicio); Qt's own options go to Qt. Leading zeros and blanks
around the number are read, as the page reads them. --help and -h print a short Spanish usage
and --version the version, on standard output with status 0, without any window (no screen is
needed for them).
"""

import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

import lector  # noqa: E402
from lector import Fallo, paso  # noqa: E402

NUMERO = "314159"
# The first row of that exercise's table, as a screen reader reads it.
PRIMERA_FILA = "Intervalo 1: de 790 a 1180, frecuencia 6"
NOMBRE_ENUNCIADO = "Enunciado del ejercicio"
ESPERA = "--ejercicio espera un número entero de 1 a 999999."
RECHAZOS = [
    (["--ejercicio", "0"], "«0» no es un número de ejercicio"),
    (["--ejercicio", "1000000"], "«1000000» no es un número de ejercicio"),
    (["--ejercicio", "abc"], "«abc» no es un número de ejercicio"),
    (["--ejercicio", "-5"], "«-5» no es un número de ejercicio"),
    (["--ejercicio=4.5"], "«4.5» no es un número de ejercicio"),
    (["--ejercicio="], "«» no es un número de ejercicio"),
    (["--ejercicio", "12", "--ejercicio", " 7x"], "« 7x» no es un número de ejercicio"),
    (["--ejercicio", "4 2"], "«4 2» no es un número de ejercicio"),
    (["--ejercicio"], "falta el número de ejercicio"),
    # Echoed as it can be written to a terminal: control characters shown, a long value cut.
    (["--ejercicio", "\x1b]2;x\x07\n"], "«\\x1b]2;x\\x07\\x0a» no es un número de ejercicio"),
    (["--ejercicio", "9" * 300], f"«{'9' * 40}…» no es un número de ejercicio"),
]
OPCIONES = ("las opciones son --ejercicio N, con N un número entero de 1 a 999999, y las de Qt "
            "(histograma --help las describe).")
USO = "Uso: histograma [--ejercicio N] [opciones de Qt]\n"
VERSION = re.compile(r"histograma [0-9]+\.[0-9]+\.[0-9]+\n")
# A misspelt option is refused as well, not taken for none (which would give a random table);
# Qt's own, before it, are Qt's.
RECHAZOS_DE_OPCION = [
    (["--EJERCICIO", "9"], "«--EJERCICIO» no es una opción de histograma"),
    (["-ejercicio", "9"], "«-ejercicio» no es una opción de histograma"),
    (["-platform", "xcb", "--foo"], "«--foo» no es una opción de histograma"),
    (["9"], "«9» no es una opción de histograma"),
]


def rechazos(binario):
    """Each refused command line: status 2 and its one line, also where no screen exists (it is
    read before the program looks for one)."""
    entorno = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    for argumentos, motivo, por in [(a, m, ESPERA) for a, m in RECHAZOS] + \
            [(a, m, OPCIONES) for a, m in RECHAZOS_DE_OPCION]:
        r = subprocess.run([binario, *argumentos], stdin=subprocess.DEVNULL, capture_output=True,
                           text=True, timeout=30, env=entorno)
        esperado = f"histograma: {motivo}: {por}\n"
        if r.returncode != 2 or r.stderr != esperado or r.stdout:
            raise Fallo(f"{argumentos}: estado {r.returncode}, salida de errores {r.stderr!r}, "
                        f"salida {r.stdout!r}; se esperaba estado 2 y {esperado!r}")
        paso(f"{[a[:20] for a in argumentos]}: rechazado, estado 2")


def ayuda_y_version(binario):
    """--help, -h and --version: the usage or the version on standard output, nothing on
    standard error, status 0, with no screen to show a window on."""
    entorno = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    for argumentos, bien in ((["--help"], lambda t: t.startswith(USO) and "--ejercicio N" in t
                              and "--version" in t and "-platform" in t),
                             (["-h"], lambda t: t.startswith(USO)),
                             (["-platform", "xcb", "--help"], lambda t: t.startswith(USO)),
                             (["--version"], VERSION.fullmatch)):
        r = subprocess.run([binario, *argumentos], stdin=subprocess.DEVNULL, capture_output=True,
                           text=True, timeout=30, env=entorno)
        if r.returncode != 0 or r.stderr or not bien(r.stdout):
            raise Fallo(f"{argumentos}: estado {r.returncode}, salida {r.stdout!r}, salida de "
                        f"errores {r.stderr!r}")
        paso(f"{argumentos}: {r.stdout.splitlines()[0]!r}, estado 0")


def enunciado(ventana, proceso):
    def lleno():
        for lista in lector.listas(ventana):
            if lista.name == NOMBRE_ENUNCIADO and lector.muestra(lista) and lista.childCount > 5:
                return lista
        return None
    return lector.lineas(lector.espera(lleno, 5, "el enunciado no apareció", proceso))


def numero_pedido(binario):
    # With one of Qt's own options before it, which Qt takes.
    # Blanks around it, as when pasted between quotes.
    proceso = subprocess.Popen([binario, "-name", "histograma", "--ejercicio",
                                " 0000000000000000" + NUMERO + " "], stdin=subprocess.DEVNULL)
    paso(f"arranca {binario} -name histograma --ejercicio ' 0000000000000000{NUMERO} '")
    try:
        ventana = lector.espera_ventana(proceso)
        items = {n: lector.item_menu(ventana, n) for n in ("Ejercicio", "Borrar", "Salir")}
        lector.pulsa(items["Ejercicio"])
        primero = enunciado(ventana, proceso)
        if primero[5] != PRIMERA_FILA:
            raise Fallo(f"ejercicio {NUMERO}: la primera fila es {primero[5]!r}, "
                        f"no {PRIMERA_FILA!r}")
        paso(f"ejercicio {NUMERO}: {primero[5]!r}")
        lector.pulsa(items["Borrar"])
        lector.espera(lambda: lector.habilitado(items["Ejercicio"]), 5,
                      '"Ejercicio" no se habilitó tras "Borrar"', proceso)
        lector.pulsa(items["Ejercicio"])
        lector.espera(lambda: enunciado(ventana, proceso) != primero, 5,
                      "el segundo ejercicio repite la tabla pedida", proceso)
        paso("el segundo ejercicio es otro")
        lector.sale_con_salir(items["Salir"], proceso)
    except Fallo as error:
        lector.informa(error, proceso)
        return 1
    finally:
        lector.cierra(proceso)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(f"uso: {sys.argv[0]} BINARIO")
    try:
        rechazos(sys.argv[1])
        ayuda_y_version(sys.argv[1])
    except (Fallo, subprocess.TimeoutExpired) as error:
        print(f"FALLO: {error}", file=sys.stderr, flush=True)
        sys.exit(1)
    estado = numero_pedido(sys.argv[1])
    if estado == 0:
        print("OK", flush=True)
    sys.exit(estado)

#!/usr/bin/python3
"""arranque_salir.py BINARY

Starts the program, waits for its window and chooses "Salir" in the menu bar the way a screen
reader would; the program has to end by itself with exit status 0.
"""

import sys

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

import lector  # noqa: E402
from lector import Fallo  # noqa: E402


def prueba(proceso):
    ventana = lector.espera_ventana(proceso)
    salir = lector.item_menu(ventana, "Salir")
    if not lector.habilitado(salir):
        raise Fallo('"Salir" está deshabilitado')
    lector.sale_con_salir(salir, proceso)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(f"uso: {sys.argv[0]} BINARIO")
    sys.exit(lector.ejecuta(prueba, sys.argv[1]))

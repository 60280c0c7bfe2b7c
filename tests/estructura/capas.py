#!/usr/bin/python3
"""capas.py SRC

Checks that the folders of the program form layers: a file includes headers of its own folder
and of the folders below it, never of one above, so there is no cycle. The implementations of
the toolkit stand side by side at the top: each builds on everything below, and neither knows
the other. Prints every include that breaks the order and exits 1 if there is any.
"""

import pathlib
import re
import sys

# Bottom to top. A folder inside another one is a layer of its own.
CAPAS = [
    "comun",     # numeric rules, numbers as text
    "toolkit",   # the toolkit's interfaces and the random source
    "exercise",  # the exercise record
    "drawing",   # the squared paper and its stages
    "impresion", # the exercise laid out on sheets of paper
    "tutor",     # panels, table text, the step script
    "info",      # description and credits panels
    "app",       # the main window's logic
    "qt",        # the toolkit on Qt Widgets, with the desktop program's main
    "web",       # the toolkit in the browser, with the web page's main
]
# The implementations: the top layers, side by side.
IMPLEMENTACIONES = {"qt", "web"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def capa(ruta):
    """The layer of a path relative to src/: the deepest listed folder holding it."""
    carpeta = str(pathlib.PurePosixPath(ruta).parent)
    mejor = None
    for i, c in enumerate(CAPAS):
        if carpeta == c or carpeta.startswith(c + "/"):
            if mejor is None or len(c) > len(CAPAS[mejor]):
                mejor = i
    return mejor


def main(src):
    raiz = pathlib.Path(src)
    fallos = []
    for fichero in sorted(raiz.rglob("*")):
        if fichero.suffix not in (".h", ".cpp"):
            continue
        ruta = fichero.relative_to(raiz).as_posix()
        propia = capa(ruta)
        if propia is None:
            fallos.append(f"{ruta}: su carpeta no es ninguna capa")
            continue
        for incluido in INCLUDE.findall(fichero.read_text(encoding="utf-8")):
            otra = capa(incluido)
            if otra is None:
                fallos.append(f"{ruta}: incluye {incluido}, de una carpeta que no es capa")
            elif CAPAS[otra] in IMPLEMENTACIONES and otra != propia:
                fallos.append(f"{ruta} ({CAPAS[propia]}) incluye {incluido}, de otra "
                              f"implementación ({CAPAS[otra]})")
            elif otra > propia:
                fallos.append(f"{ruta} ({CAPAS[propia]}) incluye {incluido} ({CAPAS[otra]}), "
                              "que está por encima")
    for f in fallos:
        print(f)
    print(f"{len(fallos)} inclusiones fuera de orden" if fallos else "capas en orden")
    return 1 if fallos else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(f"uso: {sys.argv[0]} SRC")
    sys.exit(main(sys.argv[1]))

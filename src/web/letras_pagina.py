#!/usr/bin/python3
"""letras_pagina.py SALIDA FUENTE...

Writes to SALIDA, as UTF-8 text, every character the page may show: the printable ASCII
characters (the numbers, sums and tables the program composes as it runs) and every other
character written in the program's sources FUENTE (its texts, accented Spanish letters and
quotation marks), so that the page's font is cut to those glyphs and a text added to the program
brings its letters into the font by itself.
"""

import sys
import unicodedata

ASCII_IMPRIMIBLE = "".join(chr(c) for c in range(0x20, 0x7F))


def letras(rutas):
    vistas = set(ASCII_IMPRIMIBLE)
    for ruta in rutas:
        with open(ruta, encoding="utf-8") as f:
            # Every character but controls: a no-break space is shown too.
            vistas.update(c for c in f.read() if unicodedata.category(c)[0] != "C")
    return "".join(sorted(vistas))


def main(salida, *fuentes):
    texto = letras(fuentes)
    # Written only when it changes, so that the font is not cut again for every edit of code.
    try:
        with open(salida, encoding="utf-8") as f:
            if f.read() == texto:
                return
    except FileNotFoundError:
        pass
    with open(salida, "w", encoding="utf-8") as f:
        f.write(texto)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])

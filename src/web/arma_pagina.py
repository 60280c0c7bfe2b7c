#!/usr/bin/python3
"""arma_pagina.py PLANTILLA FOTO FUENTE COLOR SALIDA [ICONO]

Writes the page's shell: the template with the background photograph and the font put inside
it as data: addresses, and the colour shown beyond the photograph, so that the page needs
nothing but itself; with ICONO, the program's icon (SVG) as the page's, also inside it.
"""

import base64
import sys


def dato(ruta, tipo):
    with open(ruta, "rb") as f:
        return f"data:{tipo};base64," + base64.b64encode(f.read()).decode("ascii")


def main(plantilla, foto, fuente, color, salida, icono=None):
    with open(plantilla, encoding="utf-8") as f:
        texto = f.read()
    tipo_foto = "image/webp" if foto.endswith(".webp") else "image/png"
    tipo_fuente = "font/woff2" if fuente.endswith(".woff2") else "font/woff"
    marcas = [("@FOTO@", dato(foto, tipo_foto)),
              ("@FUENTE@", dato(fuente, tipo_fuente)),
              ("@MAS_ALLA@", color)]
    if icono:
        marcas.append(("@ICONO@", dato(icono, "image/svg+xml")))
    for marca, valor in marcas:
        if marca not in texto:
            sys.exit(f"arma_pagina.py: la plantilla no tiene {marca}")
        texto = texto.replace(marca, valor)
    with open(salida, "w", encoding="utf-8") as f:
        f.write(texto)


if __name__ == "__main__":
    if len(sys.argv) not in (6, 7):
        sys.exit(__doc__)
    main(*sys.argv[1:])

#!/usr/bin/python3
"""arma_pagina.py PLANTILLA FOTO COLOR SALIDA [ICONO...]

Writes the page's shell: the template with the background photograph put inside it as a data:
address, and the colour shown beyond the photograph, so that the page needs nothing but itself;
with ICONO, the program's icon drawn as PNG at one size each, as the page's icons, also inside
it. (The font goes into the page's script: sella_programa.py.)
"""

import base64
import struct
import sys


def dato(ruta, tipo):
    with open(ruta, "rb") as f:
        return f"data:{tipo};base64," + base64.b64encode(f.read()).decode("ascii")


def lado_png(ruta):
    """The width and height of a PNG file, from its header."""
    with open(ruta, "rb") as f:
        cabecera = f.read(24)
    if cabecera[:8] != b"\x89PNG\r\n\x1a\n" or cabecera[12:16] != b"IHDR":
        sys.exit(f"arma_pagina.py: {ruta} no es un PNG")
    return struct.unpack(">II", cabecera[16:24])


def iconos(rutas):
    # A PNG, unlike an SVG, is no document of its own for the browser to build as the page
    # starts; with its size given, the browser takes the one that fits the tab.
    lineas = []
    for ruta in rutas:
        ancho, alto = lado_png(ruta)
        lineas.append(f'<link rel="icon" type="image/png" sizes="{ancho}x{alto}" '
                      f'href="{dato(ruta, "image/png")}">')
    return "\n".join(lineas)


def main(plantilla, foto, color, salida, *rutas_iconos):
    with open(plantilla, encoding="utf-8") as f:
        texto = f.read()
    tipo_foto = "image/webp" if foto.endswith(".webp") else "image/png"
    marcas = [("@FOTO@", dato(foto, tipo_foto)),
              ("@MAS_ALLA@", color),
              ("@ICONOS@", iconos(rutas_iconos))]
    for marca, valor in marcas:
        if marca not in texto:
            sys.exit(f"arma_pagina.py: la plantilla no tiene {marca}")
        texto = texto.replace(marca, valor)
    with open(salida, "w", encoding="utf-8") as f:
        f.write(texto)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])

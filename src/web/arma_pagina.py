#!/usr/bin/python3
"""arma_pagina.py PLANTILLA FOTO COLOR SALIDA [ICONO...]

Writes the page's shell: the template with the background photograph put inside it as a data:
address, and the colour shown beyond the photograph, so that the page needs nothing but itself;
with ICONO, the program's icon drawn as PNG at one size each, as the page's icons, also inside
it. (The font goes into the page's script: sella_programa.py.) Its style sheets go in without
their comments and the blanks nothing needs, which the browser reads the same.
"""

import base64
import re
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


# In a style sheet: a string (kept as written), a comment, or a run of blanks.
PIEZA_CSS = re.compile(r'("(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\')|(/\*.*?\*/)|(\s+)', re.S)
# Where a blank beside it means nothing: around braces, semicolons and commas, and after a
# colon (before one it may be a descendant's pseudo-class, "a :focus").
SIN_BLANCO_ANTES = set("{};,")
SIN_BLANCO_DESPUES = set("{};,:")


def compacta_css(css):
    """The style sheet without comments and with the blanks that separate nothing taken out;
    strings untouched. Blanks between words, inside calc() and before a colon are kept, one."""
    piezas = []  # (is it a blank, its text)
    fin = 0
    for m in PIEZA_CSS.finditer(css):
        piezas.append((False, css[fin:m.start()]))
        fin = m.end()
        piezas.append((False, m.group(1)) if m.group(1) else (True, " "))
    piezas.append((False, css[fin:]))
    piezas = [(blanco, texto) for blanco, texto in piezas if texto]
    salida = ""
    for i, (blanco, texto) in enumerate(piezas):
        if not blanco:
            salida += texto
            continue
        despues = next((t for b, t in piezas[i + 1:] if not b), "")[:1]
        antes = salida[-1:]
        if antes and despues and antes not in SIN_BLANCO_DESPUES and antes != " " \
                and despues not in SIN_BLANCO_ANTES:
            salida += " "
    return salida.replace(";}", "}")


def compacta_estilos(html):
    return re.sub(r"(<style\b[^>]*>)(.*?)(</style>)",
                  lambda m: m.group(1) + compacta_css(m.group(2)) + m.group(3), html, flags=re.S)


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
    texto = compacta_estilos(texto)
    with open(salida, "w", encoding="utf-8") as f:
        f.write(texto)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])

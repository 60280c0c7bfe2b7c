#!/usr/bin/python3
"""politica_pagina.py PAGINA SALIDA

Writes the strictest Content-Security-Policy header under which the built page runs, one line,
to SALIDA: its inline script and style sheets allowed by their SHA-256 hashes (no
'unsafe-inline'), its WebAssembly compiled ('wasm-unsafe-eval'), its photograph, icon and font
as the data: addresses they are inside it, and nothing else.
"""

import base64
import hashlib
import re
import sys

# The policy, with one place for the hashes of each kind; the README shows the same line with
# 'sha256-…' there.
PLANTILLA = ("Content-Security-Policy: default-src 'none'; script-src 'wasm-unsafe-eval' {script}; "
             "style-src {style}; img-src data:; font-src data:; base-uri 'none'; form-action 'none'")


def hashes(html, etiqueta):
    """The hash of each inline element of that tag, as a policy writes it, in page order."""
    salida = []
    for m in re.finditer(rf"<{etiqueta}\b[^>]*>(.*?)</{etiqueta}>", html, re.S):
        digesto = hashlib.sha256(m.group(1).encode("utf-8")).digest()
        fuente = f"'sha256-{base64.b64encode(digesto).decode('ascii')}'"
        if fuente not in salida:
            salida.append(fuente)
    return " ".join(salida)


def politica(html):
    return PLANTILLA.format(script=hashes(html, "script"), style=hashes(html, "style"))


def main(pagina, salida):
    with open(pagina, encoding="utf-8") as f:
        html = f.read()
    # Everything the page runs is inside it; a script of another address would need the
    # policy to name it.
    if re.search(r"<script\b[^>]*\bsrc=", html):
        sys.exit("politica_pagina.py: la página carga un script de otra dirección")
    with open(salida, "w", encoding="utf-8") as f:
        f.write(politica(html) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])

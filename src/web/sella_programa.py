#!/usr/bin/python3
"""sella_programa.py PAGINA SUMADOR FUENTE

Moves the program's WebAssembly, which emscripten's single-file build writes into the page as a
data: address, into the marks of the page's start (arranque.js), with its SHA-256 and its
CRC-32 (the browser's own digest where the page may use it, the CRC-32 in script elsewhere): the
start checks the program whole (SUMADOR: the CRC-32 in WebAssembly, which the start uses where it
must check at once, written into its mark too), and the page's font FUENTE into the start's
mark for it, as base64 and hands it to emscripten through its documented Module.wasmBinary
and Module.instantiateWasm, and reads none of emscripten's own variables. The address is left
empty. Fails where the page has not exactly one such address or one of each mark.
"""

import base64
import hashlib
import re
import sys
import zlib

PREFIJO = "data:application/octet-stream;base64,"
MARCAS = ("@PROGRAMA@", "@HUELLA_PROGRAMA@", "@SUMA_PROGRAMA@", "@SUMADOR@", "@FUENTE@")


def main(pagina, sumador, fuente):
    with open(pagina, encoding="utf-8") as f:
        texto = f.read()
    direcciones = re.findall(re.escape(PREFIJO) + r"[A-Za-z0-9+/=]+", texto)
    if len(direcciones) != 1:
        sys.exit(f"sella_programa.py: {pagina} tiene {len(direcciones)} programas en base64, "
                 "no uno")
    for marca in MARCAS:
        if texto.count(marca) != 1:
            sys.exit(f"sella_programa.py: {pagina} tiene {texto.count(marca)} marcas {marca}")
    programa = direcciones[0][len(PREFIJO):]
    binario = base64.b64decode(programa, validate=True)
    if binario[:4] != b"\0asm":
        sys.exit(f"sella_programa.py: el programa de {pagina} no es WebAssembly")
    texto = texto.replace(direcciones[0], PREFIJO)
    texto = (texto.replace(MARCAS[0], programa)
             .replace(MARCAS[1], hashlib.sha256(binario).hexdigest())
             .replace(MARCAS[2], f"{zlib.crc32(binario):08x}"))
    with open(sumador, "rb") as f:
        texto = texto.replace(MARCAS[3], base64.b64encode(f.read()).decode("ascii"))
    with open(fuente, "rb") as f:
        texto = texto.replace(MARCAS[4], base64.b64encode(f.read()).decode("ascii"))
    with open(pagina, "w", encoding="utf-8") as f:
        f.write(texto)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])

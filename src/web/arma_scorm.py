#!/usr/bin/python3
"""arma_scorm.py MANIFEST PAGE ZIP

Makes the SCORM 1.2 package: a zip with imsmanifest.xml at its root and the page it names. The
same inputs give the same bytes (fixed dates and order), so a rebuild changes nothing.
"""

import sys
import zipfile

FECHA = (2024, 1, 1, 0, 0, 0)  # any fixed date: the package's bytes depend on its contents only


def agrega(z, nombre, ruta):
    info = zipfile.ZipInfo(nombre, date_time=FECHA)
    info.compress_type = zipfile.ZIP_DEFLATED
    info.external_attr = 0o644 << 16
    with open(ruta, "rb") as f:
        z.writestr(info, f.read())


def main():
    if len(sys.argv) != 4:
        sys.exit(f"uso: {sys.argv[0]} MANIFIESTO PAGINA ZIP")
    manifiesto, pagina, salida = sys.argv[1:]
    with zipfile.ZipFile(salida, "w") as z:
        agrega(z, "imsmanifest.xml", manifiesto)
        agrega(z, "histograma.html", pagina)


if __name__ == "__main__":
    main()

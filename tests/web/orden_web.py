#!/usr/bin/python3
"""orden_web.py SOURCES

The README's command for the page, `./scripts/run --web`, run as a teacher runs it on a copy of
the sources (SOURCES, the repository, without its builds): it ends well, with no desktop to
open the page on, having made every file the README says the web build makes under
`build/web/`, and names each one where it is. The SCORM package holds the page just built.
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

LIMITE = 1500  # s: a whole web build from nothing, on a loaded machine


def falla(texto):
    print(f"FALLO: {texto}", file=sys.stderr, flush=True)
    sys.exit(1)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    fuentes = pathlib.Path(sys.argv[1])
    prometidos = sorted(set(re.findall(r"`build/web/([\w.-]+)`",
                                       (fuentes / "README.md").read_text(encoding="utf-8"))))
    if not {"histograma.html", "histograma.csp", "histograma-scorm.zip"} <= set(prometidos):
        falla(f"el README nombra bajo build/web/ {prometidos}")
    with tempfile.TemporaryDirectory() as carpeta:
        copia = pathlib.Path(carpeta) / "histograma"
        shutil.copytree(fuentes, copia, symlinks=True,
                        ignore=shutil.ignore_patterns("build", ".git", "node_modules"))
        entorno = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        r = subprocess.run(["nice", "-n", "10", str(copia / "scripts" / "run"), "--web"],
                           cwd=copia, env=entorno, stdin=subprocess.DEVNULL, capture_output=True,
                           text=True, timeout=LIMITE)
        if r.returncode != 0:
            falla(f"./scripts/run --web terminó con {r.returncode}:\n{r.stdout[-3000:]}\n"
                  f"{r.stderr[-3000:]}")
        web = copia / "build" / "web"
        for nombre in prometidos:
            ruta = web / nombre
            if not ruta.is_file() or ruta.stat().st_size == 0:
                falla(f"el README promete build/web/{nombre} y no está: {sorted(os.listdir(web))}")
            if str(ruta) not in r.stdout:
                falla(f"la salida no dice dónde está {nombre}:\n{r.stdout[-2000:]}")
            print(f"- build/web/{nombre}, y la salida dice dónde está", flush=True)
        with zipfile.ZipFile(web / "histograma-scorm.zip") as z:
            if z.read("histograma.html") != (web / "histograma.html").read_bytes():
                falla("el paquete SCORM no lleva la página que se acaba de hacer")
        print("- el paquete SCORM lleva esa página", flush=True)
    print("OK", flush=True)


if __name__ == "__main__":
    main()

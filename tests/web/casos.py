"""What the scripts of the page's cases in Chromium share (pagina.py, practica.py): how a case
is run, on the page copied alone into a folder of its own, a finger's size, and a finger's tap
on a command of the menu bar.
"""

import os
import shutil
import sys
import tempfile
import time

from navegador import Fallo, comprueba, espera

# A finger's target, CSS pixels each way.
DEDO = 44


def toca_orden(n, nombre):
    """A finger's tap on a command, once its command has run; where the bar scrolls with the
    page, scrolled to first."""
    x, y = n.js("""
        const e = Array.from(document.querySelectorAll('#barra .item'))
            .find(e => e.textContent === arguments[0]);
        if (!document.documentElement.classList.contains('fija'))
          e.scrollIntoView({block: 'nearest', inline: 'nearest'});
        // Heard after the page's own listener, which runs the command.
        window.tocada = false;
        e.addEventListener('click', () => { window.tocada = true; }, {once: true});
        const r = e.getBoundingClientRect();
        return [(r.left + r.right) / 2, (r.top + r.bottom) / 2];""", nombre)
    comprueba(n.js("return document.elementFromPoint(arguments[0], arguments[1]).textContent",
                   x, y) == nombre, f"«{nombre}» se alcanza con el dedo")
    n.toca(x, y)
    espera(lambda: n.js("return window.tocada"), f"«{nombre}» tocada")


def corre(casos, uso, omitida=None):
    """A script's main, as `script CASE PAGE [ARTEFACTS]`: the case named, a function of casos,
    is given the file:// address of PAGE copied alone into a folder of its own (as a teacher
    hands it out) and ARTEFACTS, the folder for what a person may look at afterwards (made
    here; None where not given). Returns the exit status: 0, 1 where the case failed (said on
    standard error), or omitida where the case returned it (it could not run here)."""
    if len(sys.argv) not in (3, 4) or sys.argv[1] not in casos:
        sys.exit(uso)
    caso, pagina = sys.argv[1], os.path.abspath(sys.argv[2])
    artefactos = sys.argv[3] if len(sys.argv) == 4 else None
    if artefactos:
        os.makedirs(artefactos, exist_ok=True)
    with tempfile.TemporaryDirectory() as carpeta:
        copia = os.path.join(carpeta, "histograma.html")
        shutil.copyfile(pagina, copia)
        inicio = time.monotonic()
        try:
            hecho = casos[caso](f"file://{copia}", artefactos)
            if omitida is not None and hecho == omitida:
                return omitida
        except Fallo as error:
            print(f"FALLO: {error}", file=sys.stderr)
            return 1
        print(f"{caso}: bien ({time.monotonic() - inicio:.1f} s)")
    return 0

#!/usr/bin/python3
"""practica_orca.py [--firefox] PAGE [ORCA.log]

A practice on the page in Chromium (or Firefox) with the Orca screen reader, by keyboard only, checked by
what Orca says: Alt+P and the answer box named by its question; a wrong answer's mistake heard
once; each right answer confirmed with the next question; the bars heard as a slider by class,
limits and height, Up heard as the new height; "Ayuda" there, and the summary heard.

The page is opened as #ejercicio=4711, whose table is fixed: frequencies 7, 7, 12, 13, 20, 9,
6, 6, 8 and 7. Runs inside `entorno.sh --lector` (tests/e2e), as lector_web.py.
"""

import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lector import TITULO, Fallo, paso  # noqa: E402
from lector_orca import RESPUESTA  # noqa: E402
from lector_partes import firefox  # noqa: E402
from lector_web import (CARGADA, PIE, VENTANA, con_orca, da_teclado,  # noqa: E402
                        espera_arranque, espera_lectura, normal_voz, orden_chromium, pulsa,
                        xdotool)

NUMERO = 4711
FRECUENCIAS = [7, 7, 12, 13, 20, 9, 6, 6, 8, 7]
HOGARES = sum(FRECUENCIAS)
# Each answer, and the question it brings.
RESPUESTAS = [("20", "¿Cuántas unidades de alto"), ("23", "¿Cuántas unidades de ancho"),
              ("13", "Cuente en la hoja"), ("50 30", "¿Cuántos cuadritos por unidad"),
              ("2", "Con esos cuadritos"), ("46 26", "¿Cuántas filas y cuántas columnas de la"),
              ("4 4", "Para centrar"), ("4 4", "¿Qué altura tiene el primer"),
              ("7", "Dibuje en la hoja")]


def abre(navegador, pagina, perfil):
    """The browser on the page, and what Orca says once the page has started in it: Chromium's
    title, Firefox's end of loading (said after the caption there: a key pressed before it would
    be lost to Orca's own handling of the new page)."""
    if navegador == "firefox":
        orden, entorno = firefox(pagina, perfil, VENTANA.replace(",", "x"))
        arrancada = [PIE, CARGADA]
    else:
        orden, entorno = orden_chromium(pagina, perfil, VENTANA), {}
        arrancada = [TITULO, PIE]
    proceso = subprocess.Popen(orden, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, env={**os.environ, **entorno})
    return proceso, arrancada


def prueba(navegador, pagina, voz):
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as perfil:
        voz.marca()
        proceso, arrancada = abre(navegador, f"{pagina}#ejercicio={NUMERO}", perfil)
        try:
            da_teclado(navegador, proceso)
            espera_arranque(voz, arrancada, proceso)
            espera_lectura(voz, proceso)
            pulsa(voz, "alt+p", ["¿Cuál es la frecuencia máxima de la tabla?"],
                  "Alt+P: la caja, por su pregunta", proceso)
            # A wrong answer: its mistake, once (by the time the next answer is heard right).
            xdotool("type", "--delay", "60", str(HOGARES))
            pulsa(voz, "Return", ["Ese es el número de hogares"], "el error nombrado", proceso)
            desde = voz.desde
            for n, (valor, siguiente) in enumerate(RESPUESTAS):
                xdotool("key", "--clearmodifiers", "ctrl+a")
                xdotool("type", "--delay", "60", valor)
                pulsa(voz, "Return", ["¡Correcto!", siguiente], f"«{valor}», correcto", proceso)
                if n == 0:
                    voz.desde = desde
                    veces = normal_voz(voz).count("ese es el número de hogares")
                    if veces != 1:
                        raise Fallo(f"el error, dicho {veces} veces: {voz.nuevo()!r}")
            # The bars: a slider, by class, limits and height.
            pulsa(voz, "Right", ["Rectángulo del intervalo", "altura"],
                  "un rectángulo, como deslizador", proceso)
            pulsa(voz, "Up", ["altura 0,5"], "un cuadrito más", proceso)
            # "Ayuda": the solution's bars, and the summary.
            pulsa(voz, "alt+a", ["Práctica terminada"], "Ayuda: el resumen", proceso)
            paso(f"una práctica oída con Orca en {navegador}")
        finally:
            proceso.terminate()
            try:
                proceso.wait(timeout=20)
            except Exception:  # noqa: BLE001  (gone or not, the profile is thrown away)
                proceso.kill()


def main():
    argumentos = sys.argv[1:]
    navegador = "chromium"
    if argumentos[:1] == ["--firefox"]:
        navegador = "firefox"
        argumentos = argumentos[1:]
    if len(argumentos) not in (1, 2):
        sys.exit(__doc__)
    return con_orca(argumentos[0], argumentos[1] if len(argumentos) == 2 else None,
                    lambda pagina, voz: prueba(navegador, pagina, voz), "practica_orca")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""practica_orca.py PAGE [ORCA.log]

A practice on the page in Chromium with the Orca screen reader, by keyboard only, checked by
what Orca says: Alt+P and the answer box named by its question; a wrong answer's mistake heard
once; each right answer confirmed with the next question; the bars heard as a slider by class,
limits and height, Up heard as the new height; "Ayuda" there, and the summary heard.

The page is opened as #ejercicio=4711, whose table is fixed: frequencies 7, 7, 12, 13, 20, 9,
6, 6, 8 and 7. Runs inside `entorno.sh --lector` (tests/e2e), as lector_web.py.
"""

import os
import sys
import tempfile

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lector import TITULO, Fallo, paso  # noqa: E402
from lector_orca import ARRANQUE_ORCA, RESPUESTA  # noqa: E402
from lector_web import (PIE, chromium, con_orca, da_teclado, espera_lectura, normal_voz,  # noqa: E402
                        pulsa, xdotool)

NUMERO = 4711
FRECUENCIAS = [7, 7, 12, 13, 20, 9, 6, 6, 8, 7]
HOGARES = sum(FRECUENCIAS)
# Each answer, and the question it brings.
RESPUESTAS = [("20", "¿Cuántas unidades de alto"), ("23", "¿Cuántas unidades de ancho"),
              ("13", "Cuente en la hoja"), ("50 30", "¿Cuántos cuadritos por unidad"),
              ("2", "Con esos cuadritos"), ("46 26", "¿Cuántas filas y cuántas columnas de la"),
              ("4 4", "Para centrar"), ("4 4", "¿Qué altura tiene el primer"),
              ("7", "Dibuje en la hoja")]


def prueba(pagina, voz):
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as perfil:
        voz.marca()
        proceso = chromium(f"{pagina}#ejercicio={NUMERO}", perfil)
        try:
            da_teclado("chromium", proceso)
            voz.espera([TITULO, PIE], ARRANQUE_ORCA, "Orca lee la página y el pie de foto", proceso)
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
            paso("una práctica oída con Orca en Chromium")
        finally:
            proceso.terminate()
            try:
                proceso.wait(timeout=20)
            except Exception:  # noqa: BLE001  (gone or not, the profile is thrown away)
                proceso.kill()


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    return con_orca(sys.argv[1], sys.argv[2] if len(sys.argv) == 3 else None, prueba,
                    "practica_orca")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""lector_orca.py [--aviso] BINARY [ORCA.log]

A blind student's exercise with the Orca screen reader, by keyboard only, checked by what Orca
says: the statement after Alt+E, each new step after Alt+A, the description panel opened and
closed with Alt+D, the photograph's caption, the picture's description and a panel's current line on Tab, the next line on the down arrow.
With --aviso, on a screen too narrow for the exercise: the notice is read at start-up.

Runs inside `entorno.sh --lector`, which starts Orca and names its debug log in
ENTORNO_LECTOR_REGISTRO; every utterance is a "SPEECH OUTPUT: '...'" line there. Only key
phrases are checked: Orca's own words vary between versions.
"""

import os
import re
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

import lector  # noqa: E402
from lector import Fallo, paso  # noqa: E402

# Orca and the program share two cores with other work: every wait is generous and bounded,
# and each one ends as soon as the phrase is heard.
ARRANQUE_ORCA = 60  # seconds for Orca to start speaking
RESPUESTA = 20  # seconds for one key's speech

# The first line with text of each thing read, as the program writes it (blanks collapsed).
ENUNCIADO = "Se dispone de la siguiente información tabulada, acerca"
ENUNCIADO_2 = "de las rentas familiares de"
PASOS = [
    "RESOLUCION",  # step 2: its first line
    "El alto del histograma es igual a la frecuencia máxima",  # step 3: after a blank line
    "El ancho es igual al número de intervalos",  # step 4
]
NOMBRE_ENUNCIADO = "Enunciado del ejercicio"
DESCRIPCION_DIBUJO = "Dibujo del histograma:"
AVISO = "PARA UTILIZAR ESTE RECURSO DIDACTICO"
DESCRIPCION = "Ejercicio sobre construcción de histogramas."
PIE_DE_FOTO = "Cerros de Serrandel, V Región"

# An utterance, with the voice's settings after it in braces.
DICHO = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")


def normal(texto):
    return " ".join(texto.split()).casefold()


class Voz:
    """What Orca has said, read from its debug log, from a mark on."""

    def __init__(self, ruta):
        self.ruta = ruta
        self.desde = 0

    def todo(self):
        try:
            with open(self.ruta, encoding="utf-8", errors="replace") as f:
                return [m.group(1) for m in map(DICHO.search, f) if m]
        except FileNotFoundError:
            return []

    def marca(self):
        self.desde = len(self.todo())

    def nuevo(self):
        return self.todo()[self.desde:]

    def espera(self, frases, segundos, que, proceso=None):
        """Waits until everything in frases has been said since the mark."""
        buscadas = [normal(f) for f in frases]

        def oidas():
            dicho = normal(" | ".join(self.nuevo()))
            return all(b in dicho for b in buscadas)
        try:
            lector.espera(oidas, segundos, que, proceso)
        except Fallo as error:
            raise Fallo(f"{error}; Orca dijo: {self.nuevo()!r}") from error
        paso(f"{que}: {self.nuevo()!r}")


def xdotool(*argumentos):
    return subprocess.run(["xdotool", *argumentos], check=True, capture_output=True, text=True,
                          timeout=30).stdout


def enfoca_ventana(proceso):
    """Gives the program's window the keyboard focus: with no window manager nobody else does."""
    def busca():
        try:
            return xdotool("search", "--onlyvisible", "--pid", str(proceso.pid)).split()
        except subprocess.CalledProcessError:
            return None
    ventanas = lector.espera(busca, 20, "la ventana no está en el servidor X", proceso)
    xdotool("windowfocus", "--sync", ventanas[0])
    paso(f"foco del teclado en la ventana {ventanas[0]}")


def pulsa(voz, tecla, frases, que, proceso):
    voz.marca()
    paso(f"tecla {tecla}")
    xdotool("key", "--clearmodifiers", tecla)
    voz.espera(frases, RESPUESTA, que, proceso)


def prueba(proceso):
    voz = Voz(os.environ["ENTORNO_LECTOR_REGISTRO"])
    lector.espera_ventana(proceso, 40)
    # Orca reads the window when it gets the focus, and then the photograph's caption, which
    # holds the focus while no panel is open; from then on it follows the program.
    voz.marca()
    enfoca_ventana(proceso)
    voz.espera([lector.TITULO, PIE_DE_FOTO], ARRANQUE_ORCA, "Orca lee la ventana", proceso)

    pulsa(voz, "alt+e", [NOMBRE_ENUNCIADO, ENUNCIADO], "el enunciado tras Alt+E", proceso)
    for n, frase in enumerate(PASOS, start=2):
        pulsa(voz, "alt+a", [frase], f"el paso {n} tras Alt+A", proceso)

    # The description opens with its first line read; closed again, the focus is back on the
    # line of the help panel the student was on.
    pulsa(voz, "alt+d", [DESCRIPCION], "la descripción tras Alt+D", proceso)
    pulsa(voz, "alt+d", [PASOS[-1]], "de vuelta en la ayuda tras cerrarla", proceso)

    # The help panel has the focus; Tab goes on to the photograph's caption, to the picture
    # drawn at step 2, then round to the statement panel, which reads the line it is on, and
    # the arrow reads the next one.
    pulsa(voz, "Tab", [PIE_DE_FOTO], "el pie de la fotografía con Tab", proceso)
    pulsa(voz, "Tab", [DESCRIPCION_DIBUJO], "la descripción del dibujo con Tab", proceso)
    pulsa(voz, "Tab", [NOMBRE_ENUNCIADO, ENUNCIADO], "el enunciado y su línea actual con Tab",
          proceso)
    pulsa(voz, "Down", [ENUNCIADO_2], "la línea siguiente con la flecha", proceso)


def prueba_aviso(proceso):
    voz = Voz(os.environ["ENTORNO_LECTOR_REGISTRO"])
    lector.espera_ventana(proceso, 40)
    voz.marca()
    enfoca_ventana(proceso)
    voz.espera([lector.TITULO, AVISO], ARRANQUE_ORCA, "Orca lee el aviso al arrancar", proceso)


def main():
    argumentos = sys.argv[1:]
    aviso = argumentos[:1] == ["--aviso"]
    if aviso:
        argumentos = argumentos[1:]
    binario = argumentos[0]
    voz = Voz(os.environ["ENTORNO_LECTOR_REGISTRO"])
    # Orca is up once it has said anything (it greets the user).
    try:
        lector.espera(lambda: voz.todo(), ARRANQUE_ORCA, "Orca no habló al arrancar")
    except Fallo as error:
        print(f"FALLO: {error}", file=sys.stderr)
        return 1
    paso(f"Orca habla: {voz.todo()!r}")
    resultado = lector.ejecuta(prueba_aviso if aviso else prueba, binario)
    if resultado != 0:
        print("Lo último que dijo Orca:", voz.todo()[-30:], file=sys.stderr)
    if len(argumentos) > 1:
        # Orca's whole debug log, for a person to read when something went wrong.
        os.makedirs(os.path.dirname(argumentos[1]) or ".", exist_ok=True)
        shutil.copyfile(voz.ruta, argumentos[1])
    return resultado


if __name__ == "__main__":
    sys.exit(main())

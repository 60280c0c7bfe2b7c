#!/usr/bin/python3
"""lector_orca.py [--aviso] BINARY [ORCA.log]

A blind student's exercise with the Orca screen reader, by keyboard only, checked by what Orca
says: a command not available yet greyed out on the bar's walk and on its letter, the statement after Alt+E, each new step after Alt+A, the description panel opened and
closed with Alt+D, the photograph's caption, the picture's description and a panel's current line on Tab, the next line on the down arrow;
a row of the table by its columns, a step's arithmetic in words, panels closed out of order
and with Escape, what a drawing step adds to the picture, a rule heard as "línea",
and the finished picture summed up and walked to its last bar.
With --aviso, on a screen too narrow for the exercise: the notice is read at start-up.

Runs inside `entorno.sh --lector`, which starts Orca and names its debug log in
ENTORNO_LECTOR_REGISTRO; every utterance is a "SPEECH OUTPUT: '...'" line there. Only key
phrases are checked: Orca's own words vary between versions.
"""

import os
import re
import shutil
import sys
import time

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

import lector  # noqa: E402
from lector import Fallo, enfoca_ventana, paso, xdotool  # noqa: E402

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
CREDITOS = "Recurso didáctico desarrollado por"
CREDITOS_2 = "Ondrelo"
CREDITOS_3 = "Polvarin"
# Lines heard by their meaning rather than their characters.
FILA_1 = "Intervalo 1: de"
PASO_5 = "Nuestra hoja cuadriculada tiene"
PASO_6 = "Por lo tanto podemos usar dos cuadritos"
CUENTAS = ["2 por", "igual a", "filas por 2 por"]
ULTIMO_PASO = "Observación: Un histograma"
ULTIMA_BARRA = "Rectángulo del intervalo"
# What the picture gained, said after a step that draws.
ANUNCIO_HOJA = "Dibujo: la hoja cuadriculada con su título"
ANUNCIO_EJES = "Dibujo: se agregan los ejes"
# A rule of underscores, by its spoken form.
RAYA = "línea"
# Orca's word for a command that cannot be chosen now ("greyed out").
NO_DISPONIBLE = "sombreado"

# An utterance, with the voice's settings after it in braces; or a piece of what Orca reads on
# its own from a place in a page on (a page it has just loaded), which its log names apart.
DICHO = re.compile(r"(?:SPEECH OUTPUT:|WEB SAY ALL: \[.*?\]) '(.*)'"
                   r"\s*(\{.*\}|\(\d+-\d+, current.*)?\s*$")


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

    def en_orden(self, antes, despues, que):
        """Checks that, since the mark, antes was first said before despues."""
        dicho = [normal(t) for t in self.nuevo()]
        donde = [next((i for i, t in enumerate(dicho) if normal(f) in t), None)
                 for f in (antes, despues)]
        if None in donde or donde[0] >= donde[1]:
            raise Fallo(f"{que}: «{antes}» no se dijo antes que «{despues}»: {self.nuevo()!r}")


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

    # A command not available yet is heard greyed out, both on the bar's walk and on its
    # letter; Esc takes the student back.
    pulsa(voz, "F10", ["Ejercicio"], "la barra de menú con F10", proceso)
    pulsa(voz, "Right", ["Ayuda", NO_DISPONIBLE], "Ayuda sombreada con la flecha", proceso)
    pulsa(voz, "Escape", [PIE_DE_FOTO], "de vuelta en el pie de la fotografía", proceso)
    pulsa(voz, "alt+a", ["Ayuda", NO_DISPONIBLE], "Ayuda sombreada tras Alt+A", proceso)
    pulsa(voz, "Escape", [PIE_DE_FOTO], "de vuelta otra vez", proceso)

    pulsa(voz, "alt+e", [NOMBRE_ENUNCIADO, ENUNCIADO], "el enunciado tras Alt+E", proceso)
    for n, frase in enumerate(PASOS, start=2):
        # Step 2 draws the sheet, and says so after its first line.
        frases = [frase, ANUNCIO_HOJA] if n == 2 else [frase]
        pulsa(voz, "alt+a", frases, f"el paso {n} tras Alt+A", proceso)
        if n == 2:
            voz.en_orden(frase, ANUNCIO_HOJA, "el aviso del dibujo, tras la línea del paso")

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

    # A row of the table, by its columns: three more lines down, past the heading.
    for _ in range(3):
        pulsa(voz, "Down", [], "una línea más", proceso)
    pulsa(voz, "Down", [FILA_1, "frecuencia"], "la primera fila de la tabla", proceso)

    # A step with arithmetic: its signs in words.
    pulsa(voz, "alt+a", [PASO_5], "el paso 5", proceso)
    pulsa(voz, "alt+a", [PASO_6], "el paso 6", proceso)
    pulsa(voz, "alt+a", CUENTAS, "las cuentas del paso 7", proceso)

    # Panels closed out of order: closing the one behind leaves the student where they are,
    # with the line they are on read again (the arrow reads on in the credits); closing the
    # one they are in takes them back to the step they were reading.
    pulsa(voz, "alt+d", [DESCRIPCION], "la descripción", proceso)
    pulsa(voz, "alt+c", [CREDITOS], "los créditos encima", proceso)
    pulsa(voz, "alt+d", [CREDITOS], "la descripción cerrada detrás", proceso)
    pulsa(voz, "Down", [CREDITOS_2], "sigue en los créditos", proceso)
    pulsa(voz, "alt+c", CUENTAS, "los créditos cerrados: de vuelta en el paso 7", proceso)
    pulsa(voz, "alt+d", [DESCRIPCION], "la descripción otra vez", proceso)
    pulsa(voz, "alt+c", [CREDITOS], "los créditos otra vez", proceso)
    pulsa(voz, "Down", [CREDITOS_2], "la línea siguiente de los créditos", proceso)
    pulsa(voz, "alt+d", [CREDITOS_2], "la descripción cerrada detrás otra vez", proceso)
    pulsa(voz, "Down", [CREDITOS_3], "sigue en la línea siguiente", proceso)
    pulsa(voz, "alt+c", CUENTAS, "de vuelta en el paso 7 otra vez", proceso)
    # Escape closes the panel on top, as its command does.
    pulsa(voz, "alt+d", [DESCRIPCION], "la descripción, para cerrarla con Escape", proceso)
    pulsa(voz, "alt+c", [CREDITOS], "los créditos encima, para cerrarlos con Escape", proceso)
    pulsa(voz, "Escape", [DESCRIPCION], "Escape cierra los créditos: en la descripción", proceso)
    pulsa(voz, "Escape", CUENTAS, "Escape cierra la descripción: en el paso 7", proceso)

    # The rest of the solution.
    for n in range(8, 16):
        pulsa(voz, "alt+a", [ANUNCIO_EJES] if n == 9 else [], f"el paso {n}", proceso)
    pulsa(voz, "alt+a", [ULTIMO_PASO], "el último paso", proceso)
    # "Ayuda" has nothing more to show: its letter says so, and Esc goes back to the step.
    pulsa(voz, "alt+a", ["Ayuda", NO_DISPONIBLE], "Ayuda sombreada tras el último paso", proceso)
    pulsa(voz, "Escape", [ULTIMO_PASO], "de vuelta en el último paso", proceso)
    # Its rule of underscores is heard, not met with silence.
    pulsa(voz, "Down", [], "la línea siguiente", proceso)
    pulsa(voz, "Down", [RAYA], "la raya del último paso", proceso)

    # The finished picture: an image summed up in a sentence, then its parts one by one.
    pulsa(voz, "Tab", [PIE_DE_FOTO], "el pie de la fotografía", proceso)
    pulsa(voz, "Tab", ["imagen", "rectángulos"], "el resumen del dibujo completo", proceso)
    pulsa(voz, "End", [ULTIMA_BARRA], "la última barra con End", proceso)
    pulsa(voz, "Home", ["Hoja cuadriculada de", "filas por"], "la hoja con Home", proceso)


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

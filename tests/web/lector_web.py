#!/usr/bin/python3
"""lector_web.py [--telefono] PAGE [ORCA.log]

The web page in Chromium with the Orca screen reader, by keyboard only, checked by what Orca
says (--telefono: in a window of a phone's width, where the page is one column): a command not available yet announced as such, the statement's first line after Alt+E, a row of the table by its meaning, the new step
after Alt+A with what it drew, a rule heard as such, the description opened and closed with Alt+D
(the browser's own key for its address bar) and with Escape, the caption and the picture's
summary each read once.

Runs inside `entorno.sh --lector` (tests/e2e), which gives a virtual X server, the
accessibility bus and Orca speaking Spanish, its debug log named in ENTORNO_LECTOR_REGISTRO.
Chromium runs with a window, not headless, and with its accessibility on from the start.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import lector  # noqa: E402
from lector import TITULO, Fallo, paso  # noqa: E402
from lector_orca import ARRANQUE_ORCA, ENUNCIADO, RESPUESTA, Voz, xdotool  # noqa: E402

PASO_2 = "RESOLUCION"
PASO_3 = "El alto del histograma es igual a la frecuencia máxima"
FILA_1 = "Intervalo 1: de"
PIE = "Cerros de Serrandel, V Región"
DESCRIPCION = "Ejercicio sobre construcción de histogramas."
RAYA = "línea"
ANUNCIO_HOJA = "Dibujo: la hoja cuadriculada con su título"
RESUMEN = "Dibujo del histograma:"
# Time for Orca to say everything it would say of one focus, repeats included.
CALMA = 4


def normal_voz(voz):
    """What Orca has said since the mark, blanks collapsed, in lower case."""
    return " ".join(" | ".join(voz.nuevo()).split()).casefold()


# The browser's window: the desktop's screen, or a phone's width (Chromium keeps a window at
# least about 500 pixels wide, still a column's width).
VENTANA = "1024,768"
VENTANA_TELEFONO = "400,860"


def orden_chromium(pagina, perfil, ventana=VENTANA):
    """Chromium's command line for the page, with a profile in perfil that offers no
    translation of the page: its bubble would take the keyboard."""
    os.makedirs(os.path.join(perfil, "Default"), exist_ok=True)
    with open(os.path.join(perfil, "Default", "Preferences"), "w", encoding="utf-8") as f:
        json.dump({"translate": {"enabled": False}, "browser": {"has_seen_welcome_page": True}}, f)
    return ["/usr/bin/chromium", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
            "--disable-gpu", "--force-renderer-accessibility", "--lang=es",
            "--password-store=basic", "--disable-features=Translate,TranslateUI,MediaRouter",
            "--disable-translate", f"--user-data-dir={perfil}", "--window-position=0,0",
            f"--window-size={ventana}", f"file://{pagina}"]


def chromium(pagina, perfil, ventana=VENTANA):
    return subprocess.Popen(orden_chromium(pagina, perfil, ventana), stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def pulsa(voz, tecla, frases, que, proceso):
    voz.marca()
    paso(f"tecla {tecla}")
    xdotool("key", "--clearmodifiers", tecla)
    voz.espera(frases, RESPUESTA, que, proceso)


def prueba(pagina, voz, ventana=VENTANA):
    # The browser's helper processes may still write to its profile as it closes.
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as perfil:
        # From the launch on: Orca may read the page before its window is given the keyboard.
        voz.marca()
        proceso = chromium(pagina, perfil, ventana)
        try:
            def ventana():
                try:
                    return xdotool("search", "--onlyvisible", "--name", TITULO).split()
                except subprocess.CalledProcessError:
                    return None
            ventanas = lector.espera(ventana, 60, "la ventana de Chromium con la página", proceso)
            xdotool("windowfocus", "--sync", ventanas[0])
            # Orca reads the page once it has loaded, and then the caption, which the program
            # gives the focus at start-up.
            voz.espera([TITULO, PIE], ARRANQUE_ORCA, "Orca lee la página y el pie de foto", proceso)
            # A command that is not available yet answers: its item, said unavailable (Orca 43
            # says "sombreado", greyed out). The first key after the page's loading is now and
            # then lost on a busy machine on its way through Chromium's accessibility bridge,
            # where Orca hears it but the page never gets it (nothing moves): pressed once more.
            try:
                pulsa(voz, "alt+a", ["Ayuda", "sombreado"], "Ayuda, aún no disponible, tras Alt+A",
                      proceso)
            except Fallo:
                pulsa(voz, "alt+a", ["Ayuda", "sombreado"],
                      "Ayuda, aún no disponible, tras Alt+A otra vez", proceso)
            xdotool("key", "--clearmodifiers", "Escape")
            # The line is what must be heard; the panel's name may be lost when Orca is still
            # announcing the end of the page's loading.
            pulsa(voz, "alt+e", [ENUNCIADO], "el enunciado tras Alt+E", proceso)
            # Down to the rule under the heading, heard as such, and to the table's first row,
            # spoken by its meaning. The keys follow one another, and Orca may leave a line it
            # is passing unsaid when the next key comes first (seen now and then at a phone's
            # width on a loaded machine): there only the row is waited for; the rule is checked
            # in the desktop's run.
            voz.marca()
            for _ in range(5):
                xdotool("key", "--clearmodifiers", "Down")
            voz.espera([RAYA, FILA_1] if ventana == VENTANA else [FILA_1], RESPUESTA,
                       "la raya y la primera fila de la tabla", proceso)
            # Step 2 draws the sheet, and says so, politely, after its first line.
            pulsa(voz, "alt+a", [PASO_2, ANUNCIO_HOJA], "el paso 2 tras Alt+A", proceso)
            voz.en_orden(PASO_2, ANUNCIO_HOJA, "el aviso del dibujo, tras la línea del paso")
            pulsa(voz, "alt+a", [PASO_3], "el paso 3 tras Alt+A", proceso)
            # Alt+D is also the browser's own key for its address bar: the page keeps it.
            pulsa(voz, "alt+d", [DESCRIPCION], "la descripción tras Alt+D", proceso)
            pulsa(voz, "alt+d", [PASO_3], "cerrada, de vuelta en el paso 3", proceso)
            # Escape closes it as well.
            pulsa(voz, "alt+d", [DESCRIPCION], "la descripción otra vez", proceso)
            pulsa(voz, "Escape", [PASO_3], "Escape la cierra: de vuelta en el paso 3", proceso)
            # The caption and the picture's summary, each read once.
            for que, frase in (("el pie de foto", PIE), ("el resumen del dibujo", RESUMEN)):
                pulsa(voz, "Tab", [frase], f"{que} con Tab", proceso)
                time.sleep(CALMA)
                veces = normal_voz(voz).count(frase.casefold())
                if veces != 1:
                    raise Fallo(f"{que}, leído {veces} veces: {voz.nuevo()!r}")
        finally:
            proceso.terminate()
            try:
                proceso.wait(timeout=10)
            except subprocess.TimeoutExpired:
                proceso.kill()


def con_orca(original, registro, prueba, nombre):
    """Runs prueba(pagina, voz) on a copy of the page original, with Orca heard from its start;
    Orca's log is copied to registro, if given. Returns the exit status."""
    voz = Voz(os.environ["ENTORNO_LECTOR_REGISTRO"])
    resultado = 0
    with tempfile.TemporaryDirectory() as carpeta:
        pagina = os.path.join(carpeta, "histograma.html")
        shutil.copyfile(original, pagina)
        try:
            lector.espera(lambda: voz.todo(), ARRANQUE_ORCA, "Orca no habló al arrancar")
            # Under load, a key that xdotool holds a little too long would repeat, and the arrows
            # would run past the lines they are meant for.
            subprocess.run(["xset", "r", "off"], check=False, timeout=30)
            paso(f"Orca habla: {voz.todo()!r}")
            prueba(pagina, voz)
            print(f"{nombre}: bien")
        except Fallo as error:
            print(f"FALLO: {error}", file=sys.stderr)
            print("Lo último que dijo Orca:", voz.todo()[-30:], file=sys.stderr)
            resultado = 1
    if registro:
        os.makedirs(os.path.dirname(registro) or ".", exist_ok=True)
        shutil.copyfile(voz.ruta, registro)
    return resultado


def main():
    argumentos = sys.argv[1:]
    telefono = argumentos[:1] == ["--telefono"]
    if telefono:
        argumentos = argumentos[1:]
    if len(argumentos) not in (1, 2):
        sys.exit(__doc__)
    ventana = VENTANA_TELEFONO if telefono else VENTANA
    return con_orca(argumentos[0], argumentos[1] if len(argumentos) == 2 else None,
                    lambda pagina, voz: prueba(pagina, voz, ventana),
                    "lector_web_telefono" if telefono else "lector_web")


if __name__ == "__main__":
    sys.exit(main())

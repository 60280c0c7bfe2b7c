#!/usr/bin/python3
"""lector_partes.py NAVEGADOR [--ventana AxB] PAGE [ORCA.log]

The finished picture read with the Orca screen reader in its browse mode (its default in a web
page, as NVDA's and JAWS's): the arrow keys, which Orca keeps for itself there, read the
picture's parts one by one, as elements of the page, with no switch to focus mode; Tab to the
picture says its summary, the finished one, once, and so does browse mode's Up from its parts.
On the way, "Borrar" closes the statement that has the focus, and the caption that takes it is
heard. Last, "Salir": the end's text and its button, each said once. NAVEGADOR is chromium or firefox; the window is 1024 x 768 unless
--ventana says otherwise (the screen entorno.sh gives must hold it).

Runs inside `entorno.sh --lector` (tests/e2e), as lector_web.py does.
"""

import json
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import lector  # noqa: E402
from lector import Fallo, paso  # noqa: E402
from lector_orca import ARRANQUE_ORCA, ENUNCIADO, ENUNCIADO_2, RESPUESTA  # noqa: E402
from lector_web import (CARGADA, PIE, con_orca, da_teclado, dicho_antes_de,  # noqa: E402
                        espera_lectura, navegacion, normal_voz, orden_chromium, pulsa, teclea)

# The caption's description, said after its text.
PIE_QUE = "Pie de la fotografía"
ULTIMO_PASO = "Observación: Un histograma"
DIBUJO = "Histograma en papel cuadriculado"
# The first parts of the finished picture, in order.
PARTES = ["Hoja cuadriculada de", "Título:", "Eje vertical", "Eje horizontal"]
# What Orca 43 says entering a list in browse mode.
LISTA = "Lista con"
PASOS = 16
# The finished picture's summary, and what an earlier one says instead of its bars.
RESUMEN = "Dibujo del histograma:"
RESUMEN_FINAL = "los rótulos de los dos ejes y los"
RESUMEN_VIEJO = "el primer rectángulo"
# Arrows enough for the whole page where each line of the panels is one (at a phone's width),
# and no more: an arrow that stays where it is runs into it.
FLECHAS = 140
FIN = "El programa ha terminado"
OTRA_VEZ = "Empezar de nuevo"
# What Orca says of the left Control key alone: a later word, after all it says of a key before.
CONTROL = "control izquierdo"
# Windows narrower than this (CSS pixels) show the page as one column, read as it is seen; the
# menu bar's first item is the one Tab reaches.
ANCHO_COLUMNA = 600
MENU = "Ejercicio"


def chromium(pagina, perfil, ventana):
    return orden_chromium(pagina, perfil, ventana.replace("x", ",")), {}


def firefox(pagina, perfil, ventana):
    # A profile with its accessibility on, no first-run pages and the page's Alt keys its own.
    with open(os.path.join(perfil, "user.js"), "w", encoding="utf-8") as f:
        for nombre, valor in (("accessibility.force_disabled", -1),
                              ("browser.aboutwelcome.enabled", False),
                              ("browser.startup.homepage_override.mstone", "ignore"),
                              ("datareporting.policy.dataSubmissionEnabled", False),
                              ("browser.shell.checkDefaultBrowser", False),
                              # No New Tab page made ready in the background: Orca would take
                              # its loading for a new page to read, after the page's own.
                              ("browser.newtab.preload", False),
                              ("browser.newtabpage.enabled", False),
                              ("intl.locale.requested", "es-ES")):
            f.write(f"user_pref({json.dumps(nombre)}, {json.dumps(valor)});\n")
    ancho, alto = ventana.split("x")
    return ["/usr/bin/firefox-esr", "--no-remote", "--profile", perfil, "--width", ancho,
            "--height", alto, f"file://{pagina}"], {"GNOME_ACCESSIBILITY": "1", "MOZ_CRASHREPORTER_DISABLE": "1"}


NAVEGADORES = {"chromium": chromium, "firefox": firefox}


def flechas(voz, tecla, hasta, proceso):
    """Presses tecla, each time once Orca has said something of the last press, until it has
    said hasta; returns what it said for each press, in lower case. Fails where a press is met
    with silence or hasta is not reached in FLECHAS presses."""
    dichos = []
    for _ in range(FLECHAS):
        voz.marca()
        teclea(tecla)
        lector.espera(lambda: voz.nuevo(), RESPUESTA,
                      f"{tecla} tras {dichos[-3:]!r}: Orca no dice nada", proceso)
        dichos.append(normal_voz(voz))
        if hasta.casefold() in dichos[-1]:
            return dichos
    raise Fallo(f"{FLECHAS} veces {tecla} sin llegar a «{hasta}»: {dichos[-6:]!r}")


def una_vez(voz, frases, que, proceso):
    """Each of frases said once since the mark: counted up to a later word of Orca's own, what
    it says of the Control key, so that a late repeat is heard, not missed."""
    voz.espera(frases, RESPUESTA, que, proceso)
    dicho = dicho_antes_de(voz, "Control_L", CONTROL, f"{que}: luego la tecla Control", proceso)
    for f in frases:
        if dicho.count(f.casefold()) != 1:
            raise Fallo(f"{que}: «{f}», dicho {dicho.count(f.casefold())} veces: {dicho!r}")


def prueba(navegador, pagina, voz, ventana):
    # The browser's helper processes may still write to its profile as it closes.
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as perfil:
        orden, entorno = NAVEGADORES[navegador](pagina, perfil, ventana)
        voz.marca()
        proceso = subprocess.Popen(orden, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, env={**os.environ, **entorno})
        try:
            da_teclado(navegador, proceso)
            # The page's end of loading, which Orca may tell after the caption, and its reading of
            # the page to its end: a key pressed before that would be lost to Orca's own handling
            # of the new page (espera_lectura).
            voz.espera([PIE, CARGADA], ARRANQUE_ORCA, "Orca lee la página y el pie de foto", proceso)
            espera_lectura(voz, proceso)
            # The statement, where Orca keeps to the list's own mode: Down reads the next line,
            # once, not said to be "no seleccionado".
            pulsa(voz, "alt+e", [ENUNCIADO], "el enunciado tras Alt+E", proceso)
            pulsa(voz, "Down", [ENUNCIADO_2], "flecha abajo: la línea siguiente", proceso)
            # Up, back to the first line: whatever Orca still had to say of the Down comes first.
            dicho = dicho_antes_de(voz, "Up", ENUNCIADO, "flecha arriba: la primera", proceso)
            if dicho.count(ENUNCIADO_2.casefold()) != 1 or "seleccionado" in dicho:
                raise Fallo(f"flecha abajo en el enunciado: {dicho!r}")
            # "Borrar" closes the statement, which has the focus, and the caption takes it: heard
            # as when Tab reaches it.
            pulsa(voz, "alt+b", [PIE, PIE_QUE], "el pie de foto tras Alt+B", proceso)
            pulsa(voz, "alt+e", [ENUNCIADO], "el enunciado tras Alt+E, después de Borrar", proceso)
            voz.marca()
            for _ in range(PASOS - 1):
                teclea("alt+a")
            voz.espera([ULTIMO_PASO], RESPUESTA, "el último paso", proceso)
            # From the last step, the Tab stops before the picture: the caption, then the picture
            # with its name and its summary, the finished one, once. At a phone's width, where
            # the page is read and walked as it is seen, the caption is followed by the menu bar
            # at the bottom, and the picture at the top comes before the statement.
            pulsa(voz, "Tab", [PIE], "el pie de foto con Tab", proceso)
            tecla = "Tab"
            if int(ventana.split("x")[0]) < ANCHO_COLUMNA:
                pulsa(voz, "Tab", [MENU], "la barra de menús, abajo, tras el pie de foto", proceso)
                for frases, que in (([PIE], "el pie de foto"), ([ULTIMO_PASO], "el último paso"),
                                    ([ENUNCIADO], "el enunciado")):
                    pulsa(voz, "shift+Tab", frases, f"{que} con Mayúsculas+Tab", proceso)
                tecla = "shift+Tab"
            voz.marca()
            paso(f"tecla {tecla}")
            teclea(tecla)
            una_vez(voz, [DIBUJO, RESUMEN, RESUMEN_FINAL], f"el dibujo y su resumen con {tecla}",
                    proceso)
            navegacion(voz, proceso)
            paso(f"Orca: {voz.nuevo()!r}")
            # Orca's own walk: it enters the list (which the page's announcement of a part in
            # focus mode never says), and each Down reads the next part.
            pulsa(voz, "Down", [LISTA, PARTES[0]], "flecha abajo: la lista, su primera parte",
                  proceso)
            for parte in PARTES[1:]:
                pulsa(voz, "Down", [parte], f"flecha abajo: «{parte}…»", proceso)
            # Back up from the parts, browse mode reads the picture with its summary: the
            # finished one.
            arriba = flechas(voz, "Up", RESUMEN, proceso)
            if RESUMEN_FINAL not in arriba[-1] or RESUMEN_VIEJO in arriba[-1]:
                raise Fallo(f"flecha arriba: el dibujo con un resumen anterior: {arriba[-1]!r}")
            paso(f"flecha arriba: el dibujo con su resumen: {arriba[-1]!r}")
            # "Salir": the page says the program has ended, and its button, each once.
            voz.marca()
            paso("tecla alt+s")
            teclea("alt+s")
            una_vez(voz, [FIN, OTRA_VEZ], "el fin y su botón tras Alt+S", proceso)
        finally:
            proceso.terminate()
            try:
                proceso.wait(timeout=10)
            except subprocess.TimeoutExpired:
                proceso.kill()


def main():
    argumentos = sys.argv[1:]
    ventana = "1024x768"
    if argumentos[1:2] == ["--ventana"] and len(argumentos) >= 3:
        ventana = argumentos[2]
        del argumentos[1:3]
    if len(argumentos) not in (2, 3) or argumentos[0] not in NAVEGADORES:
        sys.exit(__doc__)
    navegador = argumentos[0]
    return con_orca(argumentos[1], argumentos[2] if len(argumentos) == 3 else None,
                    lambda pagina, voz: prueba(navegador, pagina, voz, ventana),
                    f"lector_partes {navegador} {ventana}")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""lector_partes.py NAVEGADOR PAGE [ORCA.log]

The finished picture read with the Orca screen reader in its browse mode (its default in a web
page, as NVDA's and JAWS's): the arrow keys, which Orca keeps for itself there, read the
picture's parts one by one, as elements of the page, with no switch to focus mode. On the way,
"Borrar" closes the statement that has the focus, and the caption that takes it is heard.
NAVEGADOR is chromium or firefox.

Runs inside `entorno.sh --lector` (tests/e2e), as lector_web.py does.
"""

import json
import os
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from lector import Fallo, paso  # noqa: E402
from lector_orca import ARRANQUE_ORCA, ENUNCIADO, ENUNCIADO_2, RESPUESTA  # noqa: E402
from lector_web import (CARGADA, PIE, con_orca, da_teclado, dicho_antes_de,  # noqa: E402
                        navegacion, normal_voz, orden_chromium, pulsa, teclea)

# The caption's description, said after its text.
PIE_QUE = "Pie de la fotografía"
ULTIMO_PASO = "Observación: Un histograma"
DIBUJO = "Histograma en papel cuadriculado"
# The first parts of the finished picture, in order.
PARTES = ["Hoja cuadriculada de", "Título:", "Eje vertical", "Eje horizontal"]
# What Orca 43 says entering a list in browse mode.
LISTA = "Lista con"
PASOS = 16


def chromium(pagina, perfil):
    return orden_chromium(pagina, perfil), {}


def firefox(pagina, perfil):
    # A profile with its accessibility on, no first-run pages and the page's Alt keys its own.
    with open(os.path.join(perfil, "user.js"), "w", encoding="utf-8") as f:
        for nombre, valor in (("accessibility.force_disabled", -1),
                              ("browser.aboutwelcome.enabled", False),
                              ("browser.startup.homepage_override.mstone", "ignore"),
                              ("datareporting.policy.dataSubmissionEnabled", False),
                              ("browser.shell.checkDefaultBrowser", False),
                              ("intl.locale.requested", "es-ES")):
            f.write(f"user_pref({json.dumps(nombre)}, {json.dumps(valor)});\n")
    return ["/usr/bin/firefox-esr", "--no-remote", "--profile", perfil, "--width", "1024",
            "--height", "768", f"file://{pagina}"], {"GNOME_ACCESSIBILITY": "1", "MOZ_CRASHREPORTER_DISABLE": "1"}


NAVEGADORES = {"chromium": chromium, "firefox": firefox}


def prueba(navegador, pagina, voz):
    # The browser's helper processes may still write to its profile as it closes.
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as perfil:
        orden, entorno = NAVEGADORES[navegador](pagina, perfil)
        voz.marca()
        proceso = subprocess.Popen(orden, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, env={**os.environ, **entorno})
        try:
            da_teclado(navegador, proceso)
            # The page's end of loading, which Orca may tell after the caption: a key pressed
            # before it would be lost to Orca's own handling of the new page.
            voz.espera([PIE, CARGADA], ARRANQUE_ORCA, "Orca lee la página y el pie de foto", proceso)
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
            # with its name and summary.
            pulsa(voz, "Tab", [PIE], "el pie de foto con Tab", proceso)
            pulsa(voz, "Tab", [DIBUJO], "el dibujo con Tab", proceso)
            navegacion(voz, proceso)
            paso(f"Orca: {voz.nuevo()!r}")
            # Orca's own walk: it enters the list (which the page's announcement of a part in
            # focus mode never says), and each Down reads the next part.
            pulsa(voz, "Down", [LISTA, PARTES[0]], "flecha abajo: la lista, su primera parte",
                  proceso)
            for parte in PARTES[1:]:
                pulsa(voz, "Down", [parte], f"flecha abajo: «{parte}…»", proceso)
        finally:
            proceso.terminate()
            try:
                proceso.wait(timeout=10)
            except subprocess.TimeoutExpired:
                proceso.kill()


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[1] not in NAVEGADORES:
        sys.exit(__doc__)
    navegador = sys.argv[1]
    return con_orca(sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else None,
                    lambda pagina, voz: prueba(navegador, pagina, voz), f"lector_partes {navegador}")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""lector_partes.py NAVEGADOR [--ventana AxB] PAGE [ORCA.log]

The page read whole with browse mode's arrows, as it opens and at the course's end: from its
top (Ctrl+Home), each Down reads on, past the menu bar, through the program's name, the
panels, the caption and the picture, in the page's order, and Up goes back the same way.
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
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import lector  # noqa: E402
from lector import Fallo, paso  # noqa: E402
from lector_orca import ENUNCIADO, ENUNCIADO_2, RESPUESTA  # noqa: E402
from lector_web import (CARGADA, NOMBRE, PIE, TITULOS, con_orca, da_teclado,  # noqa: E402
                        dicho_antes_de, espera_arranque, espera_lectura, navegacion,
                        normal_voz, orden_chromium, pulsa, teclea, texto_de)

# The caption's description, said after its text.
PIE_QUE = "Pie de la fotografía"
PASO_2 = "RESOLUCION"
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


# What browse mode's arrows must meet, each as Orca says it (a pattern of normal_voz's text)
# and as the page's accessibility tree holds it: the menu bar by its first item, the
# program's name, the panels' headings and first lines, the caption, the picture and its
# first part. Which of them the page shows, and in what order, the tree says.
def _rol(a, *roles):
    import pyatspi
    return a.getRole() in [getattr(pyatspi, f"ROLE_{r}") for r in roles]


def _linea(a, texto):
    return _rol(a, "LIST_ITEM") and " ".join((a.name or "").split()).startswith(texto)


def _titulo(titulo, nivel):
    return (rf"{re.escape(titulo.casefold())} cabecera nivel {nivel}",
            lambda a: _rol(a, "HEADING") and a.name == titulo)


# The menu bar's items, in order, as Orca says each: the bar's walk says each once.
ITEMS = ["ejercicio", "ayuda", "rehacer", "borrar", "practicar", "descripción", "acerca de",
         "salir"]


def _item(nombre):
    return rf"(^|\| ){nombre}( sombreado)?\."


HITOS = {
    # Met by its first item, and left by its last: at a phone's width it wraps to two lines.
    "la barra de menú": (_item(ITEMS[0]),
                         lambda a: _rol(a, "MENU_ITEM") and a.name == "Ejercicio",
                         _item(ITEMS[-1])),
    "el nombre del programa": _titulo(NOMBRE, 1),
    "el título del enunciado": _titulo(TITULOS[0], 2),
    "el enunciado": (re.escape(ENUNCIADO.casefold()), lambda a: _linea(a, ENUNCIADO)),
    "el título de los pasos": _titulo(TITULOS[1], 2),
    # A panel that is one list box where its lines fit (the desktop's layout) is one element
    # to browse mode, read by the line it has current on the way down and by its first on the
    # way up: the steps' first line or their last.
    "los pasos": (rf"{re.escape(PASO_2.casefold())}|{re.escape(ULTIMO_PASO.casefold())}",
                  lambda a: _linea(a, PASO_2) or _linea(a, ULTIMO_PASO)),
    "el pie de foto": (re.escape(PIE.casefold()), lambda a: _rol(a, "COMMENT") and a.name == PIE),
    "el título del dibujo": _titulo(TITULOS[2], 2),
    "el dibujo": (re.escape(RESUMEN.casefold()),
                  lambda a: _rol(a, "IMAGE") and (a.description or "").startswith(RESUMEN)),
    "su primera parte": (re.escape(PARTES[0].casefold()),
                         lambda a: _rol(a, "LIST_ITEM") and texto_de(a).startswith(PARTES[0])),
}


def en_orden(hitos):
    """The names of hitos that the page holds now, in its accessibility tree's order, which
    is the order in which a screen reader reads the page."""
    import pyatspi
    primero = {}
    for app in pyatspi.Registry.getDesktop(0):
        documentos = [a for a in lector.descendientes(app or [])
                      if a.getRole() == pyatspi.ROLE_DOCUMENT_WEB]
        for documento in documentos:
            for k, a in enumerate(lector.descendientes(documento)):
                for nombre in hitos:
                    if nombre not in primero and HITOS[nombre][1](a):
                        primero[nombre] = k
    return sorted(primero, key=primero.get)


def texto(dichos):
    return " ".join(" | ".join(dichos).split()).casefold()


def despues(voz, tecla, frase, que, proceso):
    """Presses tecla and waits for what Orca says of it, frase: returns where in voz.todo()
    that is, after everything Orca still had to say of the keys before (it says all in
    order). Leaves the mark after it."""
    antes = len(voz.todo())
    buscada = frase.casefold()

    def donde():
        # 1 more than the place, so that the first utterance is true too.
        return next((i + 1 for i, t in enumerate(voz.todo()[antes:], antes)
                     if buscada in t.casefold()), None)
    teclea(tecla)
    lugar = lector.espera(donde, RESPUESTA, que, proceso) - 1
    voz.desde = lugar + 1
    return lugar


# Orca's debug log: the end of its handling of a key.
ATENDIDA = "^^^^^ CONSUME ATSPI_KEY_PRESSED_EVENT: '{}'"


def atendidas(voz, tecla):
    """How many times Orca has handled the key of tecla ("ctrl+Home": Home) to its end."""
    with open(voz.ruta, encoding="utf-8", errors="replace") as f:
        return f.read().count(ATENDIDA.format(tecla.split("+")[-1]))


def camina(voz, tecla, hasta, proceso, primera=None):
    """Presses tecla, each time once Orca has handled the last press and said something of
    it, until what it says matches the pattern hasta; then the left Control key, whose word
    comes after all Orca says of the arrows. primera: first a key and the pattern of what
    Orca says of it, past the echo of its modifiers. Returns what Orca said for each press
    (texto)."""
    inicio = len(voz.todo())
    cortes = []
    teclas = ([primera] if primera else []) + [(tecla, None)] * FLECHAS
    for una, patron in teclas:
        cortes.append(len(voz.todo()))
        desde = cortes[-1]
        antes = atendidas(voz, una)
        paso(f"tecla {una}")
        teclea(una)
        # Orca says a line as it handles the key: once it has, all it says of it is there.
        lector.espera(lambda: atendidas(voz, una) > antes, RESPUESTA,
                      f"Orca atiende {una}", proceso)
        if not re.search(patron or ".", texto(voz.todo()[desde:])):
            raise Fallo(f"{una} tras {texto(voz.todo()[inicio:])[-300:]!r}: Orca no dice "
                        f"{patron or 'nada'}: {voz.todo()[desde:]!r}")
        if re.search(hasta, texto(voz.todo()[desde:])):
            break
    else:
        raise Fallo(f"{FLECHAS} veces {tecla} sin llegar a «{hasta}»: "
                    f"{texto(voz.todo()[inicio:])[-600:]!r}")
    fin = despues(voz, "Control_L", CONTROL, f"{tecla}: luego la tecla Control", proceso)
    todo = voz.todo()
    return [texto(todo[a:b]) for a, b in zip(cortes, cortes[1:] + [fin])]


def en_camino(nombres, dichos, que, hacia_atras=False, ya=""):
    """Checks that each of nombres is said in turn in dichos (a list of texto, one a press),
    each after the one before, and each of the menu bar's items once, but for those on the
    line the walk starts from, ya, said there already. Hacia_atras: each press goes back a
    line, but reads it from its left, so that two of nombres in one press may come in either
    order."""
    desde, vez = 0, 0
    todo = " || ".join(dichos)
    ya = [i for i in ITEMS if re.search(_item(i), ya)]
    for nombre in nombres:
        patron = re.compile(HITOS[nombre][0])
        if hacia_atras:
            vez = next((k for k in range(vez, len(dichos)) if patron.search(dichos[k])), None)
            encontrado = vez is not None
        else:
            encontrado = patron.search(todo, desde)
            desde = encontrado.end() if encontrado else desde
        if not encontrado:
            raise Fallo(f"{que}: {nombre}, no tras lo anterior: {dichos!r}")
    veces = {i: len(re.findall(_item(i), todo)) for i in ITEMS}
    if veces != {i: 0 if i in ya else 1 for i in ITEMS}:
        raise Fallo(f"{que}: los comandos de la barra de menú, dichos {veces}: {dichos!r}")


def recorre(voz, proceso, hitos):
    """Browse mode's arrows read the whole page, as its tree orders it: from the top
    (Ctrl+Home), Down meets each of hitos in turn, the menu bar once, and stops at none; Up,
    from the last, meets them again the other way, to the top, the menu bar once."""
    orden = en_orden(hitos)
    if sorted(orden) != sorted(hitos):
        raise Fallo(f"la página no tiene {sorted(set(hitos) - set(orden))}")
    paso(f"el orden de la página: {orden}")
    ultimo = HITOS[orden[-1]]
    abajo = camina(voz, "Down", ultimo[2] if len(ultimo) > 2 else ultimo[0], proceso,
                   primera=("ctrl+Home", HITOS[orden[0]][0]))
    paso(f"flecha abajo desde el principio: {abajo!r}")
    en_camino(orden, abajo, "flecha abajo")
    arriba = camina(voz, "Up", HITOS[orden[0]][0], proceso)
    paso(f"flecha arriba hasta el principio: {arriba!r}")
    en_camino(list(reversed(orden[:-1])), arriba, "flecha arriba", hacia_atras=True,
              ya=abajo[-1])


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
            espera_arranque(voz, [PIE, CARGADA], proceso)
            espera_lectura(voz, proceso)
            # Browse mode from the page's top, as it opens: the bar, the program's name, the
            # caption.
            recorre(voz, proceso, ["la barra de menú", "el nombre del programa", "el pie de foto"])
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
            # The whole course, from the top and back.
            recorre(voz, proceso, list(HITOS))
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

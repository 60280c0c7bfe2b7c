#!/usr/bin/python3
"""lector_web.py [--telefono | --lento] PAGE [ORCA.log]

The web page in Chromium with the Orca screen reader, by keyboard only, checked by what Orca
says (--telefono: in a window of a phone's width, where the page is one column): a command not available yet announced as such, the statement's first line after Alt+E, a row of the table by its meaning, the new step
after Alt+A with what it drew, a rule heard as such, the description opened and closed with Alt+D
(the browser's own key for its address bar) and with Escape, the caption and the picture's
summary each read once; in Orca's browse mode, the menu bar from the page's top, the headings,
no announcement left to be read again; the end after "Salir" with its button. --lento: the
start, with the page slowed down as on a slow machine.

Runs inside `entorno.sh --lector` (tests/e2e), which gives a virtual X server, the
accessibility bus and Orca speaking Spanish, its debug log named in ENTORNO_LECTOR_REGISTRO.
Chromium runs with a window, not headless, and with its accessibility on from the start.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import lector  # noqa: E402
from lector import TITULO, Fallo, paso  # noqa: E402
from lector_orca import ARRANQUE_ORCA, CREDITOS, ENUNCIADO, RESPUESTA, Voz, xdotool  # noqa: E402

PASO_2 = "RESOLUCION"
PASO_3 = "El alto del histograma es igual a la frecuencia máxima"
FILA_1 = "Intervalo 1: de"
FILA_2 = "Intervalo 2: de"
RAYA = "línea"
# The statement's lines after its first, down to the table's first row, each by one Down.
LINEAS_ABAJO = ["de las rentas familiares de", "latinoamericana, en pesos locales",
                "Intervalo frecuencia", RAYA, FILA_1]
# The program's name, the heading of the page's main part, and the headings of what is shown
# at the end of the course below it, in order.
NOMBRE = "Histograma"
TITULOS = ["Enunciado del ejercicio", "Pasos de la solución", "Histograma en papel cuadriculado"]
FIN = "El programa ha terminado"
# Orca 43's word for a heading.
CABECERA = "cabecera"
OTRA_VEZ = "Empezar de nuevo"
PIE = "Cerros de Serrandel, V Región"
DESCRIPCION = "Ejercicio sobre construcción de histogramas."
TITULO_DESCRIPCION = "Descripción del ejercicio"
TITULO_CREDITOS = "Créditos"
ANUNCIO_HOJA = "Dibujo: la hoja cuadriculada con su título"
RESUMEN = "Dibujo del histograma:"
def normal_voz(voz):
    """What Orca has said since the mark, blanks collapsed, in lower case."""
    return " ".join(" | ".join(voz.nuevo()).split()).casefold()


def en_la_pagina(proceso, hay):
    """Whether some accessible of the browser's page is as hay says."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != proceso.pid:
            continue
        for a in lector.descendientes(app):
            if hay(a):
                return True
    return False


def texto_de(a):
    try:
        t = a.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return ""


def espera_que_se_vaya(titulo, proceso):
    """Until the browser's accessibility tree has no heading titulo: a panel closed while it
    had the focus stays in the page's tree until the focus' move has gone out with the frames
    after it (lector.js), and frames are scarce in a window no compositor shows. Seen by nobody,
    the headings never show: they are there or gone."""
    import pyatspi
    lector.espera(lambda: not en_la_pagina(proceso, lambda a: a.getRole() == pyatspi.ROLE_HEADING
                                            and a.name == titulo),
                  RESPUESTA, f"«{titulo}» deja la página", proceso)


def espera_sin_anuncio(texto, proceso):
    """Until no text of the page holds texto: an announcement leaves the page a while after it
    has been said (lector.js)."""
    lector.espera(lambda: not en_la_pagina(proceso, lambda a: texto in texto_de(a)), RESPUESTA,
                  f"«{texto}» deja la página", proceso)



# Orca's debug log: its end of a page's loading; after it, whether it reads the page from its
# top on its own (its "say all"; not in a page opened at a fragment, #ejercicio=...); and, in
# that reading, where it is reading, where it has gone to the page's end, and where it has
# been stopped.
CARGA = "SPEECH OUTPUT: 'Fin de la carga"
LECTURA = "WEB: Doing SayAll"
SIN_LECTURA = "WEB: Not doing SayAll"
LEYENDO = "WEB SAY ALL"
LECTURA_HECHA = ("WEB: textLines complete", "DEFAULT: Not in SayAll")


def espera_lectura(voz, proceso):
    """Until Orca has read the page that has just loaded to its end, as a student hears it do
    before the first key. Orca here speaks to no sound device, so each of its utterances ends
    at once and the whole reading takes a fraction of a second: a key pressed in it falls
    between two utterances, where it stops nothing, and the reading goes on over what the key
    brings, or has just put Orca's own place on the item that the key gives the focus to, which
    Orca then takes as no move. A student's key stops an utterance that is being heard."""
    def leida():
        with open(voz.ruta, encoding="utf-8", errors="replace") as f:
            registro = f.read()
        # Orca's last word on reading a page on its own, after the page's end of loading.
        carga = registro.find(CARGA)
        desde = max(registro.rfind(LECTURA), registro.rfind(SIN_LECTURA))
        if carga < 0 or desde < carga:
            return False
        if registro.startswith(SIN_LECTURA, desde):
            return True
        leyendo = registro.find(LEYENDO, desde)
        return leyendo >= 0 and any(h in registro[leyendo:] for h in LECTURA_HECHA)
    lector.espera(leida, ARRANQUE_ORCA, "Orca lee la página hasta su fin", proceso)
    paso(f"Orca ha leído la página: {voz.nuevo()!r}")


# Orca's debug log: each focus it is given, and the page's end of loading (the browser's own
# documents end theirs with no name).
FOCO_EN_COLA = re.compile(r"Queueing focus: \[(\w+) \| ([^]]*)\]")
CARGA_EN_COLA = "Queueing document:load-complete [document web | "


def por_que_calla(voz):
    """Why Orca said nothing of the caption at the start, where its debug log shows it: the
    browser gave it the caption's focus before the page's end of loading, with no focus on the
    program's name ahead of it (Firefox under load sends a page's focus only once its document
    has loaded, the last one only), and Orca takes the first focus in a page it has not entered
    as its way in, saying nothing. "" where the log shows something else."""
    with open(voz.ruta, encoding="utf-8", errors="replace") as f:
        registro = f.read()
    carga = next((i for i in (m.start() for m in re.finditer(re.escape(CARGA_EN_COLA), registro))
                  if not registro.startswith("]", i + len(CARGA_EN_COLA))), -1)
    focos = [(m.start(), m.group(2)) for m in FOCO_EN_COLA.finditer(registro)]
    pie = next((i for i, nombre in focos if nombre == PIE), -1)
    if pie < 0 or 0 <= carga < pie or any(n == NOMBRE and i < pie for i, n in focos):
        return ""
    return (" (el navegador dio a Orca el foco del pie de foto antes del fin de la carga, sin el "
            "del nombre del programa antes: Orca lo tomó en silencio como su entrada a la página)")


def espera_arranque(voz, frases, proceso):
    """Until Orca has said frases, what it says as the page starts (with the caption), or a
    failure that says why it kept quiet, where its log shows it."""
    try:
        voz.espera(frases, ARRANQUE_ORCA, "Orca lee la página y el pie de foto", proceso)
    except Fallo as error:
        raise Fallo(f"{error}{por_que_calla(voz)}") from error


def dicho_antes_de(voz, tecla, frase, que, proceso):
    """What Orca said since the mark, up to what it says of tecla, which includes frase (said
    nowhere since the key): Orca says everything in order, so what it still had to say of the
    keys before comes ahead of it, and a late repeat is heard here, not missed. Blanks collapsed,
    in lower case; the mark is left on the answer to tecla."""
    antes = len(voz.todo())
    teclea(tecla)
    voz.espera([frase], RESPUESTA, que, proceso)
    todo = voz.todo()
    buscada = " ".join(frase.split()).casefold()
    corte = next(i for i in range(antes, len(todo))
                 if buscada in " ".join(todo[i].split()).casefold())
    dicho = " ".join(" | ".join(todo[voz.desde:corte]).split()).casefold()
    voz.desde = corte
    return dicho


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


def teclea(tecla):
    """Presses tecla ("alt+e", "Down") as a person does: a modifier goes down first and comes
    up last. xdotool's own "key alt+e" lets Alt up before the E, and Orca takes an E that comes
    up alone, in its browse mode, for its own key to the next entry: after it, Orca stays in
    browse mode whatever the page gives the focus to."""
    *modificadores, ultima = tecla.split("+")
    orden = []
    for m in modificadores:
        orden += ["keydown", m]
    orden += ["key", ultima]
    for m in reversed(modificadores):
        orden += ["keyup", m]
    xdotool(*orden)


def pulsa(voz, tecla, frases, que, proceso):
    voz.marca()
    paso(f"tecla {tecla}")
    teclea(tecla)
    voz.espera(frases, RESPUESTA, que, proceso)


def busca_ventana(clase="chromium"):
    """The browser's window once it is on the screen, whatever page it shows yet."""
    try:
        return xdotool("search", "--onlyvisible", "--class", clase).split()
    except subprocess.CalledProcessError:
        return None


def da_teclado(clase, proceso):
    """Gives the browser's window the keyboard as soon as it shows, as a window manager does,
    before the page has started: with no window manager, nobody else does, and a window given
    the keyboard later would have the screen reader miss what the page focuses at its start."""
    ventanas = lector.espera(lambda: busca_ventana(clase), 90, f"la ventana de {clase}", proceso)
    xdotool("windowfocus", "--sync", ventanas[0])


def navegacion(voz, proceso):
    """Orca's browse mode, whatever mode it has taken on its own: Orca+A switches."""
    for _ in range(3):
        voz.marca()
        xdotool("key", "--clearmodifiers", "Insert+a")
        voz.espera(["Modo"], RESPUESTA, "Orca+A cambia de modo", proceso)
        if "navegación" in voz.nuevo()[-1]:
            return
    raise Fallo(f"Orca no pasa al modo de navegación: {voz.nuevo()!r}")


def prueba(pagina, voz, ventana=VENTANA):
    # The browser's helper processes may still write to its profile as it closes.
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as perfil:
        # From the launch on: Orca may read the page before its window is given the keyboard.
        voz.marca()
        proceso = chromium(pagina, perfil, ventana)
        try:
            da_teclado("chromium", proceso)
            # Orca reads the page once it has loaded, and then the caption, which the program
            # gives the focus at start-up.
            voz.espera([TITULO, PIE], ARRANQUE_ORCA, "Orca lee la página y el pie de foto", proceso)
            espera_lectura(voz, proceso)
            # The first key works: a command that is not available yet answers with its item,
            # said unavailable (Orca 43 says "sombreado", greyed out); Escape leaves it.
            pulsa(voz, "alt+a", ["Ayuda", "sombreado"], "Ayuda, aún no disponible, tras Alt+A",
                  proceso)
            pulsa(voz, "Escape", [PIE], "de vuelta en el pie de foto", proceso)
            # The statement: Orca in the list's own mode, where each Down reads the next line,
            # once, and the page moves on: no line said to be "no seleccionado", no line read
            # twice or skipped, the rule under the heading heard as such, not the table read
            # whole from it.
            pulsa(voz, "alt+e", [ENUNCIADO], "el enunciado tras Alt+E", proceso)
            voz.marca()
            for linea in LINEAS_ABAJO:
                desde = voz.desde
                pulsa(voz, "Down", [linea], f"flecha abajo: «{linea}»", proceso)
                voz.desde = desde
            # Home, back to the first line: whatever Orca still had to say of the Downs, it says
            # before it.
            dicho = dicho_antes_de(voz, "Home", ENUNCIADO, "Inicio: la primera línea", proceso)
            for linea in LINEAS_ABAJO:
                if dicho.count(linea.casefold()) != 1:
                    raise Fallo(f"«{linea}», dicha {dicho.count(linea.casefold())} veces: "
                                f"{voz.nuevo()!r}")
            for sobra in ("seleccionado", FILA_2):
                if sobra.casefold() in dicho:
                    raise Fallo(f"la flecha abajo dijo «{sobra}»: {voz.nuevo()!r}")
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
            espera_que_se_vaya(TITULO_DESCRIPCION, proceso)
            # The description closed behind the credits: the student stays on the credits' line,
            # which is read again, not met with silence; the credits closed, back on the step.
            pulsa(voz, "alt+d", [DESCRIPCION], "la descripción, bajo los créditos", proceso)
            pulsa(voz, "alt+c", [CREDITOS], "los créditos encima", proceso)
            pulsa(voz, "alt+d", [CREDITOS], "la descripción cerrada detrás: otra vez la línea de "
                  "los créditos", proceso)
            pulsa(voz, "alt+c", [PASO_3], "los créditos cerrados: de vuelta en el paso 3", proceso)
            espera_que_se_vaya(TITULO_CREDITOS, proceso)
            # The caption and the picture's summary, each read once: counted up to what Orca
            # says of the next key (Tab to the summary; then Orca+A, which says its new mode
            # and moves nothing, as the walk below begins). At a phone's width, where the page
            # is read and walked as it is seen, the picture at the top comes right before the
            # statement: the statement, then the summary, by Shift+Tab.
            telefono = ventana == VENTANA_TELEFONO
            if telefono:
                pulsa(voz, "shift+Tab", [ENUNCIADO], "el enunciado con Mayúsculas+Tab", proceso)
            else:
                pulsa(voz, "Tab", [PIE], "el pie de foto con Tab", proceso)
            for que, frase, tecla, siguiente in (
                    ("el enunciado", ENUNCIADO, "shift+Tab", RESUMEN) if telefono else
                    ("el pie de foto", PIE, "Tab", RESUMEN),
                    ("el resumen del dibujo", RESUMEN, "Insert+a", "Modo")):
                dicho = dicho_antes_de(voz, tecla, siguiente, f"{tecla} tras {que}", proceso)
                veces = dicho.count(frase.casefold())
                if veces != 1:
                    raise Fallo(f"{que}, leído {veces} veces: {dicho!r}")
            # Orca's browse mode walks the page: from its top, the menu bar (at a phone's width,
            # read as seen, the program's name: the bar is at the screen's bottom, the page's
            # last element); the headings lead to the program's name over the main part, the
            # panels and the picture (at a phone's width the picture first, as seen at the
            # top); no announcement is left at the page's end to be read again.
            navegacion(voz, proceso)
            arriba = NOMBRE if telefono else "Ejercicio"
            pulsa(voz, "ctrl+Home", [arriba], "Ctrl+Inicio: lo primero de la página", proceso)
            if "embedded" in normal_voz(voz):
                raise Fallo(f"Ctrl+Inicio dice «embedded»: {voz.nuevo()!r}")
            titulos = TITULOS[-1:] + TITULOS[:-1] if telefono else [NOMBRE] + TITULOS
            for titulo in titulos:
                pulsa(voz, "h", [titulo, CABECERA], f"H: el título «{titulo}»", proceso)
            espera_sin_anuncio("Dibujo:", proceso)
            pulsa(voz, "ctrl+End", [], "Ctrl+Fin", proceso)
            # Back to the top: what Orca read at the page's end comes before the page's first
            # element.
            dicho = dicho_antes_de(voz, "ctrl+Home", arriba, "Ctrl+Inicio otra vez", proceso)
            if "dibujo:" in dicho:
                raise Fallo(f"un anuncio sigue en la página: {dicho!r}")
            # "Salir": the page says the program has ended, with the button it has focused.
            pulsa(voz, "alt+s", [FIN, OTRA_VEZ], "el fin, con su botón, tras Alt+S", proceso)
        finally:
            proceso.terminate()
            try:
                proceso.wait(timeout=10)
            except subprocess.TimeoutExpired:
                proceso.kill()


# How many times slower than this machine the page runs in the start's test on a slow machine:
# Chromium's own emulation of a slower processor, on the page's main thread.
LENTITUD = 4
# What Orca 43 says once a page has loaded.
CARGADA = "Fin de la carga"


def prueba_lenta(pagina, voz):
    """The start on a slow machine: with the page running LENTITUD times slower, Orca still
    reads the caption that the page focuses once it has loaded, and the first key works.
    Chromium is started through its driver, whose DevTools commands slow the page down before
    it is opened."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as perfil:
        orden = orden_chromium(pagina, perfil)
        opciones = webdriver.ChromeOptions()
        opciones.binary_location = orden[0]
        for argumento in orden[1:-1]:
            opciones.add_argument(argumento)
        d = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opciones)
        try:
            d.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": LENTITUD})
            da_teclado("chromium", None)
            voz.marca()
            d.get(f"file://{pagina}")
            # The page's end of loading, which Orca tells, and the caption, whichever first:
            # the browser tells the end of the loading a while after the page has had it.
            voz.espera([CARGADA, PIE], ARRANQUE_ORCA, "Orca lee el pie de foto y la carga")
            espera_lectura(voz, None)
            pulsa(voz, "alt+a", ["Ayuda", "sombreado"], "Ayuda, aún no disponible, tras Alt+A",
                  None)
            pulsa(voz, "alt+e", [ENUNCIADO], "el enunciado tras Alt+E", None)
        finally:
            d.quit()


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
    modo = argumentos[0] if argumentos[:1] in (["--telefono"], ["--lento"]) else None
    if modo:
        argumentos = argumentos[1:]
    if len(argumentos) not in (1, 2):
        sys.exit(__doc__)
    if modo == "--lento":
        return con_orca(argumentos[0], argumentos[1] if len(argumentos) == 2 else None,
                        prueba_lenta, "lector_web_lento")
    ventana = VENTANA_TELEFONO if modo else VENTANA
    return con_orca(argumentos[0], argumentos[1] if len(argumentos) == 2 else None,
                    lambda pagina, voz: prueba(pagina, voz, ventana),
                    "lector_web_telefono" if modo else "lector_web")


if __name__ == "__main__":
    sys.exit(main())

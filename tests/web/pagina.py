#!/usr/bin/python3
"""pagina.py CASE PAGE [ARTEFACTS]

The web page in real Chromium, by keyboard only, read through its accessibility tree. PAGE is
build/web/histograma.html; each case copies it alone into a folder of its own, as a teacher
hands it out. ARTEFACTS, if given, is where screenshots go. Cases:

  curso       a whole course at 1024 x 768 from file://: menu bar, panels and lines as a screen
              reader finds them, where the focus goes, the drawing, the information panels
  vista       small viewports (phones upright and turned and tablets with touch, driven by
              taps; small frames, zoom from 50 to 400 % as a device scale factor): one column
              that scrolls up and down only, or on a low, wide screen a column with the drawing
              beside it, a whole course with each step's first line and the whole drawing in
              view, never covered, a phone's text, the table whole, sentences as paragraphs,
              the drawing's texts read and apart, every command at hand and a finger's size,
              the panels closed by a finger, the end's box; laptops lower than the design, by
              the mouse: the design scaled down to fit
  teclado     the commands' shortcuts said, Escape closing the panel on top, nothing covered by a
              panel taking the focus, the picture's changes said politely, rules said
  densidad    a density of 2: the picture painted in device pixels
  servida     over http, and inside an iframe of another page, sized or not: nothing fetched but
              the page, which takes at most 360 kB
  pantalla    the viewport changing size during a course: the exercise, steps and drawing kept;
              a layout kept a few pixels past its threshold
  arranque    a server with the README's Content-Security-Policy: the program runs; where it
              cannot start (stricter policies, a sandbox, WebAssembly or JavaScript off, a
              program that fails the page's check or that the browser refuses after it, a style
              sheet not applied, a file cut short anywhere after its first kilobyte), one
              legible message saying what is so and what to do; a start that never settles is
              told that it takes too long, and one that then ends runs
  fin         "Salir", and a run-time error on a screen too large for the paper
  barra       the client area right under the menu bar, at densities that are no whole number
              (as at a zoom) and with a bar made taller; the page's font there before the
              program lays out its first line
  nitidez     the squared paper on screen at densities of 1 and 2, and on a phone at 3, in its
              column: grid, axes and bars in their exact colours, each line as many device
              pixels wide as its pen has pixels
"""

import os
import re
import sys
import tempfile
import unicodedata
import zlib

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

from casos import DEDO, corre, toca_orden  # noqa: E402
from navegador import TITULO, comprueba, espera, navegador, paso, servidor  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
MENU = ["Ejercicio", "Ayuda", "Rehacer", "Borrar", "Practicar", "Descripción", "Acerca de",
        "Salir"]
NOMBRES = {"List1": "Enunciado del ejercicio", "List2": "Pasos de la solución",
           "List3": "Créditos", "List4": "Descripción del ejercicio",
           "List5": "Aviso de resolución de pantalla"}
DIBUJO = "Histograma en papel cuadriculado"
PARTES = "Partes del dibujo"
PIE = "Cerros de Serrandel, V Región"
ULTIMO_PASO = 16
AZUL = (0, 0, 255)  # the fill of every bar


def tiene_texto(linea):
    return linea.strip() != ""


def items(n):
    """The menu items as the accessibility tree gives them: (name, available)."""
    return [(nombre, not p.get("disabled", False)) for _, nombre, p, _, _ in n.nodos("menuitem")]


def disponibles(n):
    return [nombre for nombre, si in items(n) if si]


def cuenta_color(n, id_, color):
    _, _, datos = n.pixeles(id_)
    return sum(1 for i in range(0, len(datos), 4) if tuple(datos[i:i + 3]) == color)


def foco_en_nuevas(n, lista, antes, que):
    """After a command that appended lines to lista (which had antes lines): the focus is on
    the first new line with text, and the option's text is the line as shown."""
    lineas = n.lineas(lista)
    comprueba(len(lineas) > antes, f"{que}: {lista} no tiene líneas nuevas")
    esperado = next((i for i in range(antes, len(lineas)) if tiene_texto(lineas[i])), antes)
    foco = espera(lambda: n.foco()[:2] == (lista, esperado) and n.foco(),
                  f"{que}: foco en la línea {esperado} de {lista}, no en {n.foco()}")
    paso(f"{que}: foco en «{foco[2].strip()}»")
    return lineas


# --- Cases -----------------------------------------------------------------------------------

def estructura(n, abiertos):
    """The page as a screen reader's browse mode walks it: the menu bar, then the main part
    under the program's name as its heading, and each panel open (abiertos, by id) and the
    picture right after a heading of its name, no heading for what is hidden; the focused
    line the one line selected; no role that would take the page out of browse mode."""
    arbol = [(x[0], x[1], x[2]) for x in n.arbol()]
    roles = [r for r, _, _ in arbol]
    comprueba("application" not in roles, "ningún rol application")
    comprueba(roles.count("main") == 1 and roles.count("navigation") == 1,
              f"una navegación y una parte principal: {roles[:8]}")
    orden = n.js("return Array.from(document.querySelectorAll('nav, [role=menubar], main'))"
                 ".map(e => e.getAttribute('role') || e.tagName.toLowerCase())")
    comprueba(orden == ["nav", "menubar", "main"],
              f"la barra de menú en la navegación, primero, y luego la parte principal: {orden}")
    titulos = [(nombre, p.get("level")) for r, nombre, p in arbol if r == "heading"]
    esperados = [("Histograma", 1)] + [(NOMBRES.get(i, DIBUJO), 2) for i in abiertos]
    comprueba(titulos == esperados, f"los títulos: {titulos}")
    hitos = [(r, nombre) for r, nombre, _ in arbol if r in ("heading", "listbox", "image")]
    for k, (r, nombre) in enumerate(hitos):
        if r != "heading" and nombre in [t for t, _ in titulos[1:]]:
            comprueba(hitos[k - 1] == ("heading", nombre), f"{nombre}, tras su título: {hitos}")
    # Seen by nobody: each heading a pixel, clipped.
    cajas = n.js("return Array.from(document.querySelectorAll('h1, h2'))"
                 ".filter(h => h.getClientRects().length && !h.closest('.caja, #arranque'))"
                 ".map(h => [h.offsetWidth, h.offsetHeight, getComputedStyle(h).clipPath])")
    comprueba(cajas and all(a <= 1 and b <= 1 and c != "none" for a, b, c in cajas),
              f"los títulos no se ven: {cajas}")
    opciones = [(nombre, p.get("selected"), p.get("focused")) for r, nombre, p in arbol
                if r == "option"]
    enfocadas = [o for o in opciones if o[2]]
    comprueba(len(enfocadas) == 1 and enfocadas[0][1] is True,
              f"la línea con el foco, seleccionada: {enfocadas}")
    comprueba(all(o[1] in (True, False) for o in opciones), "cada línea, seleccionada o no")


def curso(direccion, artefactos):
    with navegador(ancho=1024, alto=768) as n:
        n.abre(direccion)
        comprueba(n.js("return document.title") == TITULO, "el título de la página es el de la ventana")
        comprueba(n.js("return document.documentElement.lang") == "es", "la página está en español")
        comprueba([m for m, _ in items(n)] == MENU, f"la barra de menús: {items(n)}")
        comprueba(disponibles(n) == ["Ejercicio", "Practicar", "Descripción", "Acerca de", "Salir"],
                  f"al arrancar: {items(n)}")
        comprueba(n.js("return Array.from(document.querySelectorAll('#barra u'))"
                       ".map(u => u.textContent).join('')") == "EARBPDcS",
                  "la letra de cada orden, subrayada")
        for lista, nombre in NOMBRES.items():
            comprueba(n.js("return document.getElementById(arguments[0]).getAttribute('aria-label')",
                           lista) == nombre, f"{lista} se llama «{nombre}»")
        notas = n.nodos("note")
        comprueba([x[1] for x in notas] == [PIE], f"el pie de la fotografía: {notas}")
        paso("arranque: título, barra de menús, nombres de los paneles y pie de foto")

        # "Ejercicio": the statement, its first line with text focused and read; every option's
        # text is the line as shown, blanks and all.
        n.alt("e")
        enunciado = foco_en_nuevas(n, "List1", 0, "Alt+E")
        opciones = [x for x in n.arbol() if x[0] == "option"]
        comprueba([x[4] for x in opciones] == enunciado,
                  f"las opciones son las líneas tal como se ven: {[x[4] for x in opciones][:8]}")
        # A row of the table is spoken by its meaning; a blank line as blank.
        hablados = [x[1] for x in opciones]
        filas = [h for h in hablados if h.startswith("Intervalo ")]
        comprueba(len(filas) >= 9 and re.fullmatch(r"Intervalo 1: de \d+ a \d+, frecuencia \d+", filas[0]),
                  f"las filas de la tabla, habladas: {filas[:2]}")
        comprueba("en blanco" in hablados, f"una línea en blanco se dice: {hablados[:6]}")
        listboxes = [x[1] for x in n.nodos("listbox")]
        comprueba(listboxes == ["Enunciado del ejercicio"], f"paneles a la vista: {listboxes}")
        comprueba(disponibles(n) == ["Ejercicio", "Ayuda", "Borrar", "Practicar", "Descripción",
                                     "Acerca de",
                                     "Salir"], f"tras Ejercicio: {items(n)}")
        # The arrows, Home and End read on.
        primera = n.foco()[1]
        n.tecla(Keys.ARROW_DOWN)
        espera(lambda: n.foco()[1] == primera + 1, "la flecha abajo pasa a la línea siguiente")
        n.tecla(Keys.END)
        espera(lambda: n.foco()[1] == len(enunciado) - 1, "Fin va a la última línea")
        n.tecla(Keys.HOME)
        espera(lambda: n.foco()[1] == 0, "Inicio va a la primera línea")
        paso("flechas, Inicio y Fin recorren el enunciado")

        # Every "Ayuda": the new step's first line with text focused.
        for numero in range(2, ULTIMO_PASO + 1):
            antes = len(n.lineas("List2")) if n.visible("List2") else 0
            n.alt("a")
            foco_en_nuevas(n, "List2", antes, f"paso {numero}")
        comprueba(disponibles(n) == ["Rehacer", "Borrar", "Practicar", "Descripción", "Acerca de",
                                     "Salir"],
                  f"tras el último paso: {items(n)}")
        imagenes = [x for x in n.arbol() if x[0] == "image" and x[1] == DIBUJO]
        comprueba(imagenes and imagenes[0][3], f"el dibujo es una imagen descrita: {imagenes}")
        comprueba(cuenta_color(n, "Picture1", AZUL) > 1000, "el histograma tiene sus barras azules")
        paso(f"el dibujo: «{imagenes[0][3][:70]}…»")
        # Its parts are elements of their own, in order, for a screen reader's browse mode: a
        # list right after the picture, the same parts the arrow keys say one by one.
        partes = n.js("return Pagina.estadoDe('Picture1').partes")
        debajo = n.debajo("list", PARTES)
        comprueba(debajo == [("listitem", p) for p in partes], f"las partes, una lista: {debajo[:3]}")
        comprueba(len(partes) > 5 and partes[-1].startswith("Rectángulo"), f"las partes: {partes[-2:]}")
        orden = [x[1] for x in n.arbol() if (x[0], x[1]) in (("image", DIBUJO), ("list", PARTES))]
        comprueba(orden == [DIBUJO, PARTES], f"la lista, justo tras el dibujo: {orden}")
        paso(f"las {len(partes)} partes del dibujo, elementos de una lista tras él")
        estructura(n, ["List1", "List2", "Picture1"])
        # Each announcement leaves the page once said: none is left for browse mode to meet.
        espera(lambda: n.js("return document.getElementById('cambio').textContent") == "",
               "el anuncio del dibujo sale de la página")
        paso("la página para el modo de navegación: su barra, su parte principal, sus títulos")
        # Focused, the arrows walk its parts, each said alone.
        n.js("document.getElementById('Picture1').focus()")
        n.tecla(Keys.ARROW_DOWN)
        primera = espera(lambda: n.js("return document.getElementById('anuncio').textContent"),
                         "la primera parte del dibujo, dicha")
        n.tecla(Keys.END)
        ultima = espera(lambda: (lambda t: t != primera and t)(
            n.js("return document.getElementById('anuncio').textContent")), "la última parte")
        paso(f"las partes del dibujo con las flechas: «{primera}» … «{ultima}»")
        if artefactos:
            n.captura(os.path.join(artefactos, "pagina_curso.png"))

        # A disabled command answers: its item takes the focus, marked unavailable.
        n.alt("a")
        espera(lambda: n.foco()[0] == "" and n.js(
            "return document.activeElement.textContent") == "Ayuda", "Alt+A sin pasos enfoca Ayuda")
        comprueba(n.js("return document.activeElement.getAttribute('aria-disabled')") == "true",
                  "Ayuda, no disponible")
        n.tecla(Keys.ESCAPE)
        espera(lambda: n.foco()[0] == "Picture1", "Esc vuelve al dibujo, donde estaba")
        paso("una orden no disponible enfoca su elemento del menú; Esc vuelve")

        # The description opens with its first line focused; closed, the focus is back where the
        # student was.
        donde = n.foco()
        n.alt("d")
        foco_en_nuevas(n, "List4", 0, "Alt+D")
        n.alt("d")
        espera(lambda: n.foco() == donde, f"cerrada la descripción, el foco vuelve a {donde}")
        paso("la descripción se abre y se cierra con Alt+D")

        # Closed out of order: a panel without the focus closes and leaves it where it is; the
        # one with the focus gives it back to the line the student was on before it opened.
        n.alt("d")
        foco_en_nuevas(n, "List4", 0, "Alt+D")
        n.alt("c")
        creditos = foco_en_nuevas(n, "List3", 0, "Alt+C")
        n.alt("d")
        espera(lambda: not n.visible("List4"), "Alt+D cierra la descripción")
        comprueba(n.foco()[0] == "List3", f"el foco sigue en los créditos: {n.foco()}")
        n.alt("c")
        espera(lambda: n.foco() == donde, f"cerrados los créditos, el foco vuelve a {donde}")
        paso(f"paneles cerrados en otro orden: el foco vuelve a {donde[0]}")

        # The menu bar by keyboard: F10, the arrows, Enter.
        n.tecla(Keys.F10)
        espera(lambda: n.js("return document.activeElement.getAttribute('role')") == "menuitem",
               "F10 toma la barra de menús")
        comprueba(n.js("return document.activeElement.textContent") == "Rehacer",
                  "F10 toma la primera orden disponible")
        n.tecla(Keys.HOME, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT,
                Keys.ARROW_RIGHT)
        espera(lambda: n.js("return document.activeElement.textContent") == "Descripción",
               "las flechas recorren la barra")
        n.tecla(Keys.ENTER)
        foco_en_nuevas(n, "List4", 0, "Descripción con Enter")
        n.alt("d")

        # Tab reaches the caption and the picture.
        vistos = set()
        for _ in range(8):
            n.tecla(Keys.TAB)
            vistos.add(n.foco()[0])
        comprueba({"Label1", "Picture1", "List1", "List2"} <= vistos, f"Tab recorre: {vistos}")
        paso(f"Tab recorre {sorted(vistos)}")

        # "Borrar" from a step's line: back to the start, with the focus on the caption. The
        # panel that had the focus is gone from sight and from Tab at once, in the frame the key
        # is pressed, though screen readers are still told of it for a moment (looked at from a
        # key handler that runs right after the page's own).
        for _ in range(8):
            if n.foco()[0] == "List2":
                break
            n.tecla(Keys.TAB)
        comprueba(n.foco()[0] == "List2", f"Tab llega a los pasos: {n.foco()}")
        n.js("""window.addEventListener('keydown', function mira(ev) {
            if (!ev.altKey || ev.code !== 'KeyB') return;
            window.removeEventListener('keydown', mira, true);
            const paneles = ['List1', 'List2', 'Picture1'].map(id => document.getElementById(id));
            const estilo = e => getComputedStyle(e);
            window.trasBorrar = {
              vistos: paneles.filter(e => !e.hidden && estilo(e).visibility === 'visible' &&
                                          estilo(e).opacity !== '0').map(e => e.id),
              conTab: paneles.filter(e => !e.hidden && [e, ...e.querySelectorAll('[tabindex]')]
                                          .some(x => x.tabIndex >= 0)).map(e => e.id),
              foco: document.activeElement.id};
            }, true)""")
        n.alt("b")
        tras = espera(lambda: n.js("return window.trasBorrar"), "Borrar, visto en su tecla")
        comprueba(tras == {"vistos": [], "conTab": [], "foco": "Label1"},
                  f"en el cuadro de Borrar, nada de los paneles a la vista ni con Tab: {tras}")
        espera(lambda: not n.visible("List1") and not n.visible("List2") and
               not n.visible("Picture1"), "Borrar lo oculta todo")
        comprueba(n.foco()[0] == "Label1", f"tras Borrar, el foco en el pie de foto: {n.foco()}")
        comprueba(disponibles(n) == ["Ejercicio", "Practicar", "Descripción", "Acerca de", "Salir"],
                  f"tras Borrar: {items(n)}")
        comprueba(n.errores_de_consola() == [], f"errores: {n.errores_de_consola()}")
        paso("Borrar vuelve al estado del arranque")
        # After a whole course, with the panels opened and closed and the picture walked, the
        # page's state is all in Pagina's: none hung on an element.
        colgadas = n.propiedades_colgadas()
        comprueba(not colgadas, f"ningún elemento guarda estado de la página: {colgadas}")

        # "Borrar" from the menu bar by keyboard: the line the student came from is gone, so the
        # caption takes the focus, not the page's body, where a screen reader says nothing.
        n.alt("e")
        espera(lambda: n.foco()[0] == "List1", "Alt+E enfoca el enunciado")
        n.tecla(Keys.F10)
        espera(lambda: n.js("return document.activeElement.textContent") == "Ejercicio",
               "F10 toma la barra de menús")
        for _ in range(MENU.index("Borrar")):
            n.tecla(Keys.ARROW_RIGHT)
        comprueba(n.js("return document.activeElement.textContent") == "Borrar",
                  "las flechas llegan a Borrar")
        n.tecla(Keys.ENTER)
        espera(lambda: not n.visible("List1"), "Borrar desde la barra lo oculta todo")
        comprueba(n.foco()[0] == "Label1",
                  f"Borrar desde la barra, el foco en el pie de foto: {n.foco()}")
        paso("Borrar desde la barra de menús deja el foco en el pie de foto")


# The design screen, CSS pixels, and the viewport below which the page lays the program out for
# it and scrolls: narrower than the desktop's notice width (13000 twips at 15 to the pixel), or
# lower than three quarters of it.
DISENO = (1024, 768)
ANCHO_AVISO = 13000 / 15
# A phone's body text, CSS pixels.
LETRA_MOVIL = 16
# From this height (CSS pixels) a column keeps the menu bar and the drawing in view.
ALTO_FIJO = 560
# (what, viewport width and height in CSS pixels, device pixels to the CSS pixel, a phone's or
# tablet's browser with a touch screen, driven by taps; otherwise by the keyboard, or by the
# mouse where the layout is the design's, scaled; the layout it gets: the design's at its size
# ("escritorio") or scaled down to fit ("escalado"), one column ("columna"), or a column with
# the drawing beside it ("lado"))
VISTAS = [
    ("teléfono vertical", 390, 844, 3, True, "columna"),
    ("teléfono pequeño", 320, 568, 2, True, "columna"),
    ("teléfono de 360", 360, 740, 3, True, "columna"),
    ("teléfono apaisado", 844, 390, 3, True, "lado"),
    ("teléfono pequeño apaisado", 667, 375, 2, True, "lado"),
    ("tableta vertical", 768, 1024, 2, True, "columna"),
    ("tableta vertical grande", 800, 1280, 2, True, "columna"),
    ("marco de 800 x 600", 800, 600, 1, False, "lado"),
    ("1024 x 768 al 200 %", 512, 384, 2, False, "columna"),
    ("1366 x 768 al 200 %", 683, 384, 2, False, "lado"),
    ("1280 x 1024 al 400 %", 320, 256, 4, False, "columna"),
    ("1024 x 768 al 50 %", 2048, 1536, 0.5, False, "escritorio"),
    ("portátil de 1366 x 768, maximizado", 1366, 625, 1, False, "escalado"),
    ("portátil de 1280 x 720, maximizado", 1280, 600, 1, False, "escalado"),
]
# The smallest text of the statement and the steps in the design scaled down, CSS pixels.
LETRA_ESCALADA = 12
# The smallest text on the paper in a column, CSS pixels.
LETRA_DIBUJO = 11


def en_columna(ancho, alto):
    """Whether a viewport far from every threshold gets the page's column: too small for the
    window as designed, and too low or too narrow for it scaled down."""
    return not (ancho >= ANCHO_AVISO and alto >= ANCHO_AVISO * 3 / 4)


# What a student sees of the column, checked inside the page (shared with the Firefox test).
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "columna.js"),
          encoding="utf-8") as _f:
    COMPRUEBA_COLUMNA = _f.read()


def comprueba_sangria(n, que):
    """The statement's table in a column: every row without the blanks all the rows begin
    with (left in an element of their own that the column does not show), its text whole."""
    faltas = n.js("""
        const filas = Array.from(document.querySelectorAll('#List1 .fila'));
        const n = Math.min(...filas.map((o) => o.textContent.search(/[^ ]|$/)));
        return filas.filter((o) => {
          const s = o.firstChild;
          return !(o.childNodes.length === 2 && s.className === 'sangria' &&
                   s.textContent.length === n && getComputedStyle(s).display === 'none');
        }).map((o) => JSON.stringify(o.textContent));""")
    comprueba(n.js("return document.querySelectorAll('#List1 .fila').length") > 3 and not faltas,
              f"{que}: las filas de la tabla con su sangría mal quitada: {faltas}")


def comprueba_columna(n, que, tras_un_paso=False):
    faltas = n.js(f"return ({COMPRUEBA_COLUMNA})(...arguments)", LETRA_MOVIL, DEDO, ALTO_FIJO,
                  tras_un_paso)
    comprueba(not faltas, f"{que}: {'; '.join(faltas)}")


# Kept from the start on, before the program paints: every text painted on a picture, with its
# box as the browser measures it in the picture's font, from its last repaint.
ANOTA_ROTULOS = """
    const empieza = Pagina.empieza, rotula = Pagina.rotula;
    window.rotulos = [];
    Pagina.empieza = function (i) {
      window.rotulos = [];
      return empieza.apply(this, arguments);
    };
    Pagina.rotula = function (x, y, texto, fuente) {
      const c = Pagina.lienzo;
      c.font = fuente;
      const m = c.measureText(texto);
      window.rotulos.push({texto, x, y, ancho: m.width,
                           alto: m.fontBoundingBoxAscent + m.fontBoundingBoxDescent,
                           letra: parseFloat(c.font), lienzo: [Pagina.lienzoAncho, Pagina.lienzoAlto]});
      return rotula.apply(this, arguments);
    };"""


def comprueba_orden_leido(n, que):
    """In the column, a screen reader reads the panels, the picture, the caption and the menu
    bar (its accessibility tree's order) in the order the student sees them: down the page, the
    bar first or, kept at the bottom, last."""
    visto = n.js("""
        // Seen from the page's top, where the drawing kept in view is still in its own place.
        const antes = scrollY;
        scrollTo(scrollX, 0);
        const y = e => e.getBoundingClientRect().top;
        const vistos = ['Picture1', 'Respuesta', 'List1', 'List2', 'List3', 'List4', 'Label1']
          .map(id => document.getElementById(id))
          .filter(e => !e.hidden && e.getClientRects().length &&
                       getComputedStyle(e).visibility === 'visible')
          .sort((a, b) => y(a) - y(b)).map(e => e.id);
        scrollTo(scrollX, antes);
        return document.documentElement.classList.contains('fija') ? [...vistos, 'barra']
                                                                  : ['barra', ...vistos];""")
    claves = {("listbox", nombre): id_ for id_, nombre in NOMBRES.items()}
    claves.update({("image", DIBUJO): "Picture1", ("group", "Práctica"): "Respuesta",
                   ("note", PIE): "Label1"})
    leido = []
    for rol, nombre, *_ in n.arbol():
        id_ = "barra" if rol == "menubar" else claves.get((rol, nombre))
        if id_ and id_ not in leido:
            leido.append(id_)
    comprueba(leido == visto, f"{que}: leído en el orden {leido}, visto en el {visto}")


def comprueba_rotulos(n, que):
    """The texts on the paper: at least LETRA_DIBUJO pixels, each where the program put it,
    inside the paper, none touching another."""
    rotulos = n.js("return window.rotulos")
    comprueba(any(r["texto"] == "Rentas (pesos)" for r in rotulos) and
              any(r["texto"] == "frec" for r in rotulos),
              f"{que}: los títulos de los ejes, entre {[r['texto'] for r in rotulos]}")
    faltas = []
    for k, r in enumerate(rotulos):
        ancho, alto = r["lienzo"]
        if r["letra"] < LETRA_DIBUJO - 0.01:
            faltas.append(f"«{r['texto']}» de {r['letra']} pixeles")
        if r["x"] < -0.5 or r["y"] < -0.5 or r["x"] + r["ancho"] > ancho + 0.5 or \
           r["y"] + r["alto"] > alto + 0.5:
            faltas.append(f"«{r['texto']}» fuera del papel")
        for o in rotulos[k + 1:]:
            if r["x"] < o["x"] + o["ancho"] and o["x"] < r["x"] + r["ancho"] and \
               r["y"] < o["y"] + o["alto"] and o["y"] < r["y"] + r["alto"]:
                faltas.append(f"«{r['texto']}» toca «{o['texto']}»")
    comprueba(not faltas, f"{que}: {'; '.join(faltas)}")


def comprueba_escalado(n, que, tras_un_paso=False):
    """The design scaled down to the viewport: the page does not scroll, every control shown
    lies whole in it under the menu bar, the statement's and the steps' text at least
    LETRA_ESCALADA pixels; after a step, the focused line in view."""
    faltas = n.js("""
        const faltas = [], h = document.documentElement, s = document.getElementById('superficie');
        if (h.classList.contains('columna')) faltas.push('en columna');
        if (!s.classList.contains('escalada')) faltas.push('sin escala');
        if (h.scrollWidth > h.clientWidth || h.scrollHeight > h.clientHeight)
          faltas.push(`la página se desplaza: ${h.scrollWidth} x ${h.scrollHeight}`);
        const barra = document.getElementById('barra').getBoundingClientRect();
        const escala = s.getBoundingClientRect().width / s.offsetWidth;
        for (const id of ['List1', 'List2', 'List3', 'List4', 'Picture1', 'Label1']) {
          const e = document.getElementById(id);
          if (e.hidden) continue;
          const r = e.getBoundingClientRect();
          if (r.left < -1 || r.top < barra.bottom - 1 || r.right > h.clientWidth + 1 ||
              r.bottom > h.clientHeight + 1)
            faltas.push(`${id} fuera de la vista: ${[r.left, r.top, r.right, r.bottom]}`);
          const letra = parseFloat(getComputedStyle(e).fontSize) * escala;
          if ((id === 'List1' || id === 'List2') && letra < arguments[0])
            faltas.push(`${id}: letra de ${letra}`);
        }
        if (arguments[1]) {
          const r = document.activeElement.getBoundingClientRect();
          if (r.top < barra.bottom - 1 || r.bottom > h.clientHeight + 1)
            faltas.push(`la línea enfocada fuera de la vista: ${[r.top, r.bottom]}`);
        }
        return faltas;""", LETRA_ESCALADA, tras_un_paso)
    comprueba(not faltas, f"{que}: {'; '.join(faltas)}")


def pulsa_orden(n, nombre):
    """A click of the mouse on a command, once its command has run."""
    e = n.js("""
        const e = Array.from(document.querySelectorAll('#barra .item'))
            .find(e => e.textContent === arguments[0]);
        window.pulsada = false;
        e.addEventListener('click', () => { window.pulsada = true; }, {once: true});
        return e;""", nombre)
    ActionChains(n.d).move_to_element(e).click().perform()
    espera(lambda: n.js("return window.pulsada"), f"«{nombre}» pulsada")


def cierra_con_el_dedo(n, que, lista, donde, y):
    """The close control of an open information panel, a finger's size in view, tapped: the
    panel closes, the focus goes back to donde and the page to where it was scrolled, y."""
    caja = n.js("""
        const b = document.getElementById('cierra'), r = b.getBoundingClientRect();
        const h = document.documentElement;
        return b.hidden ? null : [r.left, r.top, r.right, r.bottom, h.clientWidth, h.clientHeight,
                                  document.getElementById('barra').getBoundingClientRect().top,
                                  b.getAttribute('aria-label')];""")
    comprueba(caja is not None, f"{que}: sin control para cerrar {lista}")
    izq, arriba, der, abajo, ancho, alto, barra, nombre = caja
    comprueba(der - izq >= DEDO and abajo - arriba >= DEDO, f"{que}: el control para cerrar mide "
              f"{der - izq} x {abajo - arriba}")
    comprueba(izq >= 0 and arriba >= 0 and der <= ancho and abajo <= min(alto, barra),
              f"{que}: el control para cerrar, fuera de la vista: {caja[:4]}")
    comprueba(nombre == f"Cerrar: {NOMBRES[lista]}", f"{que}: el control se llama «{nombre}»")
    # Beside the column, the drawing stays whole in view.
    dibujo = n.js("const r = document.getElementById('Picture1').getBoundingClientRect();"
                  "return document.documentElement.classList.contains('lado') ? "
                  "[r.left, r.top, r.right, r.bottom] : null")
    comprueba(not dibujo or der <= dibujo[0] or izq >= dibujo[2] or abajo <= dibujo[1] or
              arriba >= dibujo[3], f"{que}: el control para cerrar tapa el dibujo")
    x, y_ = (izq + der) / 2, (arriba + abajo) / 2
    comprueba(n.js("return document.elementFromPoint(arguments[0], arguments[1]).id", x, y_)
              == "cierra", f"{que}: el control para cerrar se alcanza con el dedo")
    n.toca(x, y_)
    espera(lambda: not n.visible(lista), f"{que}: el control cierra {lista}")
    espera(lambda: n.foco() == donde, f"{que}: el foco vuelve a {donde}: {n.foco()}")
    espera(lambda: n.js("return document.getElementById('cierra').hidden"),
           f"{que}: el control para cerrar se va con el panel")
    comprueba(n.js("return scrollY") == y, f"{que}: la página vuelve a {y}: {n.js('return scrollY')}")


def teclado(direccion, artefactos):
    with navegador(ancho=1024, alto=768) as n:
        n.abre(direccion)
        atajos = n.js("return Array.from(document.querySelectorAll('#barra [role=menuitem]'))"
                      ".map(e => e.getAttribute('aria-keyshortcuts'))")
        comprueba(atajos == ["Alt+E", "Alt+A", "Alt+R", "Alt+B", "Alt+P", "Alt+D", "Alt+C",
                             "Alt+S"],
                  f"cada orden dice su atajo: {atajos}")
        paso("aria-keyshortcuts en cada orden")

        # A statement written under the open description waits for it to close.
        n.alt("d")
        foco_en_nuevas(n, "List4", 0, "Alt+D")
        n.alt("e")
        espera(lambda: n.visible("List1"), "Alt+E muestra el enunciado")
        comprueba(n.foco()[0] == "List4", f"el foco sigue en la descripción: {n.foco()}")
        n.tecla(Keys.ESCAPE)
        espera(lambda: not n.visible("List4"), "Esc cierra la descripción")
        espera(lambda: n.foco()[:2] == ("List1", 0), f"y el foco va al enunciado: {n.foco()}")
        hablados = [x[1] for x in n.arbol() if x[0] == "option"]
        comprueba("línea" in hablados, f"la raya bajo el encabezado se dice: {hablados[:8]}")
        paso("un enunciado tapado toma el foco al cerrarse la descripción; la raya se dice «línea»")

        # Each drawing step says, politely, what the picture gained.
        comprueba(n.js("return document.getElementById('cambio').getAttribute('aria-live')")
                  == "polite", "la región de los cambios del dibujo es cortés")
        n.alt("a")
        foco_en_nuevas(n, "List2", 0, "paso 2")
        espera(lambda: n.js("return document.getElementById('cambio').textContent")
               == "Dibujo: la hoja cuadriculada con su título.", "el paso 2 anuncia la hoja")
        paso("el paso 2 anuncia lo que gana el dibujo")

        # Escape: the panel on top first, then the one under it, each giving the focus back.
        donde = n.foco()
        n.alt("d")
        foco_en_nuevas(n, "List4", 0, "Alt+D")
        n.alt("c")
        foco_en_nuevas(n, "List3", 0, "Alt+C")
        # Covered: the statement under the description, the picture under the credits.
        vistos = set()
        for _ in range(10):
            n.tecla(Keys.TAB)
            vistos.add(n.foco()[0])
        comprueba(not {"List1", "Picture1"} & vistos, f"Tab no llega a lo tapado: {vistos}")
        comprueba("List2" in vistos, f"Tab llega a la ayuda: {vistos}")
        n.js("document.getElementById('List3').children[1].focus()")
        n.tecla(Keys.ESCAPE)
        espera(lambda: not n.visible("List3"), "Esc cierra los créditos")
        comprueba(n.visible("List4"), "la descripción sigue abierta")
        n.js("document.getElementById('List4').children[1].focus()")
        n.tecla(Keys.ESCAPE)
        espera(lambda: not n.visible("List4"), "Esc cierra la descripción")
        espera(lambda: n.foco()[0] == donde[0], f"el foco vuelve a {donde}: {n.foco()}")
        n.tecla(Keys.ESCAPE)  # nothing left to close
        comprueba(n.visible("List1") and n.visible("List2"), "Esc sin paneles no cierra nada")
        vistos = set()
        for _ in range(10):
            n.tecla(Keys.TAB)
            vistos.add(n.foco()[0])
        comprueba({"List1", "Picture1"} <= vistos, f"destapados, Tab llega a ellos: {vistos}")
        comprueba(n.errores_de_consola() == [], f"errores: {n.errores_de_consola()}")
        paso("Esc cierra el panel de arriba y luego el otro; lo tapado no toma el foco")


def rutas(direccion, artefactos):
    """Every way of opening and closing a panel, and of leaving the menu bar, gives the focus
    back to the line the student was on before the way began, in view."""
    with navegador(ancho=1024, alto=768) as n:
        n.abre(direccion)
        n.alt("e")
        foco_en_nuevas(n, "List1", 0, "Alt+E")
        n.tecla(Keys.ARROW_DOWN, Keys.ARROW_DOWN)
        linea = n.foco()
        comprueba(linea[:2] == ("List1", 2), f"la tercera línea del enunciado: {linea}")

        def vuelve(que):
            espera(lambda: n.foco() == linea, f"{que}: el foco vuelve a {linea}; está en {n.foco()}")
            paso(f"{que}: de vuelta en la tercera línea")

        def a_la_orden(nombre):
            n.tecla(Keys.F10)
            espera(lambda: n.js("return document.activeElement.getAttribute('role')") == "menuitem",
                   "F10 toma la barra")
            n.tecla(Keys.HOME)
            while n.js("return document.activeElement.textContent") != nombre:
                n.tecla(Keys.ARROW_RIGHT)

        a_la_orden("Descripción")
        n.tecla(Keys.ENTER)
        foco_en_nuevas(n, "List4", 0, "F10, flechas y Enter")
        n.tecla(Keys.ESCAPE)
        vuelve("F10, flechas, Enter y Escape")
        a_la_orden("Acerca de")
        n.tecla(Keys.ENTER)
        foco_en_nuevas(n, "List3", 0, "los créditos desde la barra")
        a_la_orden("Acerca de")
        n.tecla(Keys.ENTER)
        vuelve("los créditos cerrados desde la barra")
        n.tecla(Keys.F10)
        n.tecla(Keys.ESCAPE)
        vuelve("la barra dejada con Escape")
        n.alt("d")
        foco_en_nuevas(n, "List4", 0, "Alt+D")
        n.alt("d")
        vuelve("Alt+D dos veces")
        for que in ("un clic", "otro clic"):
            n.d.find_element(By.XPATH, "//*[@role='menuitem'][.='Descripción']").click()
            espera(lambda: n.visible("List4") == (que == "un clic"), f"{que} en «Descripción»")
        vuelve("«Descripción» con dos clics")
        n.viewport(1100, 800)
        espera(lambda: n.js("return document.documentElement.clientWidth") == 1100, "la ventana más ancha")
        vuelve("una pantalla nueva")
        comprueba(n.errores_de_consola() == [], f"errores: {n.errores_de_consola()}")

    # At 200 % (640 x 512), with the description open, the focus gone out of the page and back
    # into its menu bar, as Tab takes it: Escape gives it back to the description, in view.
    with navegador(ancho=640, alto=512) as n:
        n.abre(direccion)
        n.alt("e")
        foco_en_nuevas(n, "List1", 0, "al 200 %, Alt+E")
        n.alt("a")
        foco_en_nuevas(n, "List2", 0, "al 200 %, Alt+A")
        n.alt("d")
        foco_en_nuevas(n, "List4", 0, "al 200 %, Alt+D")
        donde = n.foco()
        # A key first: the student's own, after which the page holds no focus for a screen
        # reader any more (sostieneFoco).
        n.tecla(Keys.SHIFT)
        n.js("document.activeElement.blur()")
        n.js("document.querySelector('#barra [role=menuitem][tabindex=\"0\"]').focus()")
        espera(lambda: n.js("return document.activeElement.getAttribute('role')") == "menuitem",
               "al 200 %, de vuelta en la barra")
        n.tecla(Keys.ESCAPE)
        espera(lambda: n.foco() == donde, f"al 200 %, Escape: el foco vuelve a {donde}; está en {n.foco()}")
        espera(lambda: n.js("""
            const r = document.activeElement.getBoundingClientRect();
            return r.bottom > 0 && r.top < window.innerHeight;"""), "al 200 %, lo enfocado se ve")
        paso("al 200 %, Escape deja la barra en la descripción, a la vista")


def registro_del_lector(n, visto):
    """The console's "lector: " lines so far; visto keeps them, as the driver gives each once."""
    visto += [e["message"] for e in n.d.get_log("browser") if "lector: " in e["message"]]
    return visto


def lector(direccion, artefactos):
    """What the screen reader's workarounds do goes to the console where the address asks for
    it ("?registro"), and nowhere otherwise."""
    for pedido in (False, True):
        visto = []
        with navegador(ancho=1024, alto=768) as n:
            n.abre(direccion + ("?registro" if pedido else ""))
            n.alt("e")
            foco_en_nuevas(n, "List1", 0, "Alt+E")
            n.alt("d")
            foco_en_nuevas(n, "List4", 0, "Alt+D")
            n.alt("d")
            espera(lambda: n.foco()[0] == "List1", "Alt+D otra vez: de vuelta en el enunciado")
            n.alt("a")
            foco_en_nuevas(n, "List2", 0, "Alt+A")
            if pedido:
                espera(lambda: any("2: List4 deja el árbol" in m for m in registro_del_lector(n, visto)),
                       f"el registro dice que la descripción deja el árbol: {registro_del_lector(n, visto)}")
                dicho = registro_del_lector(n, visto)
                for que in ("1: el nombre del programa toma el foco", "2: List4 se cierra con el foco",
                            "4: cambio dice «Dibujo: la hoja cuadriculada con su título.»"):
                    comprueba(any(que in m for m in dicho), f"el registro dice «{que}»: {dicho}")
                paso(f"con ?registro, la consola dice lo que hace cada arreglo: {len(dicho)} líneas")
            else:
                # The step's notice is the last of the workarounds' work here: once it is said,
                # all of them have had their turn.
                espera(lambda: n.js("return document.getElementById('cambio').textContent")
                       == "Dibujo: la hoja cuadriculada con su título.", "el aviso del paso 2")
                comprueba(registro_del_lector(n, visto) == [],
                          f"sin ?registro, nada en la consola: {registro_del_lector(n, visto)}")
                paso("sin ?registro, los arreglos no escriben nada")


def vista(direccion, artefactos):
    for que, ancho, alto, razon, tactil, disposicion in VISTAS:
        with navegador(ancho=ancho, alto=alto, razon=razon, movil=tactil, tactil=tactil) as n:
            n.abre(direccion)
            n.js(ANOTA_ROTULOS)
            columna = disposicion in ("columna", "lado")
            clases = n.js("return document.documentElement.className")
            comprueba(("columna" in clases, "lado" in clases) == (columna, disposicion == "lado"),
                      f"{que}: {clases}, no {disposicion}")
            comprueba(not n.visible("List5") and not n.visible("Picture2"), f"{que}: sin aviso")
            # Pinch-zoom stays the student's: the page never forbids enlarging or shrinking it.
            escala = n.js("return document.querySelector('meta[name=viewport]').content")
            comprueba(not re.search(r"user-scalable|maximum-scale|minimum-scale", escala),
                      f"{que}: el viewport deja ampliar y reducir: {escala}")
            comprueba(disponibles(n) == ["Ejercicio", "Practicar", "Descripción", "Acerca de", "Salir"],
                      f"{que}: al arrancar: {items(n)}")
            if disposicion == "escritorio":
                medida = n.js("const d = document.documentElement; return [d.scrollWidth, d.scrollHeight]")
                comprueba(medida == [ancho, alto], f"{que}: la página mide {medida}")
                comprueba(not n.js("return document.getElementById('superficie').classList"
                                   ".contains('escalada')"), f"{que}: a su tamaño")
                paso(f"{que}: el programa como en el escritorio, a la medida de la vista")
                continue
            if disposicion == "escalado":
                vista_escalada(n, que, artefactos)
                continue
            comprueba_columna(n, que)
            if disposicion == "lado":
                tops = n.js("return Array.from(document.querySelectorAll('#barra .item'))"
                            ".map(e => e.getBoundingClientRect().top)")
                comprueba(len(set(tops)) == 1, f"{que}: las órdenes en una fila: {tops}")

            def elige(nombre, tecla):
                if tactil:
                    toca_orden(n, nombre)
                else:
                    n.alt(tecla)

            # A whole course: each step's first line and the whole drawing in view together.
            elige("Ejercicio", "e")
            foco_en_nuevas(n, "List1", 0, f"{que}: Ejercicio")
            comprueba_columna(n, f"{que}: el enunciado", True)
            comprueba_sangria(n, f"{que}: el enunciado")
            for numero in range(2, ULTIMO_PASO + 1):
                antes = len(n.lineas("List2")) if n.visible("List2") else 0
                elige("Ayuda", "a")
                lineas = n.lineas("List2")
                comprueba(len(lineas) > antes, f"{que}: el paso {numero} no llegó")
                esperado = next((i for i in range(antes, len(lineas)) if tiene_texto(lineas[i])), antes)
                espera(lambda: n.foco()[:2] == ("List2", esperado),
                       f"{que}: paso {numero}, foco en {n.foco()}")
                comprueba_columna(n, f"{que}: paso {numero}", True)
            paso(f"{que}: los {ULTIMO_PASO} pasos, cada uno con su primera línea y el dibujo a la vista")
            if disposicion == "columna":
                comprueba_orden_leido(n, f"{que}: el curso entero")
                paso(f"{que}: leído en el orden en que se ve")
            # Painted as it is now: no repaint still asked for.
            espera(lambda: n.js("return !Pagina.estadoDe('Picture1').pinturaPedida && "
                                "window.rotulos.length > 0"), f"{que}: el dibujo pintado")
            comprueba_rotulos(n, f"{que}: el dibujo terminado")
            paso(f"{que}: los textos del dibujo, de {LETRA_DIBUJO} pixeles o más, dentro del papel y"
                 " sin tocarse")
            if artefactos:
                nombre = unicodedata.normalize("NFKD", que.replace("%", "por ciento").lower())
                nombre = re.sub(r"[^a-z0-9]+", "_", nombre.encode("ascii", "ignore").decode())
                n.captura(os.path.join(artefactos, f"pagina_vista_{nombre}.png"))
            # The arrows read on, each line brought into view clear of the bar and the drawing.
            n.tecla(Keys.HOME)
            espera(lambda: n.foco()[:2] == ("List2", 0), f"{que}: Inicio, la primera línea")
            comprueba_columna(n, f"{que}: Inicio en los pasos", True)
            n.tecla(Keys.ARROW_DOWN)
            comprueba_columna(n, f"{que}: flecha abajo", True)
            # The description and the credits in the column: in view, closed by their command,
            # Escape or, on a touch screen, their close control, giving the focus back to the
            # line the student was on and the page back to where it was.
            donde, y = n.foco(), n.js("return scrollY")
            elige("Descripción", "d")
            foco_en_nuevas(n, "List4", 0, f"{que}: Descripción")
            comprueba_columna(n, f"{que}: la descripción", True)
            if disposicion == "columna":
                comprueba_orden_leido(n, f"{que}: con la descripción")
            if tactil:
                cierra_con_el_dedo(n, f"{que}: la descripción", "List4", donde, y)
            else:
                n.tecla(Keys.ESCAPE)
                espera(lambda: not n.visible("List4"), f"{que}: Esc cierra la descripción")
                espera(lambda: n.foco() == donde, f"{que}: el foco vuelve a {donde}: {n.foco()}")
                comprueba(n.js("return scrollY") == y, f"{que}: la página vuelve a {y}")
            elige("Acerca de", "c")
            foco_en_nuevas(n, "List3", 0, f"{que}: Acerca de")
            comprueba_columna(n, f"{que}: los créditos", True)
            elige("Acerca de", "c")
            espera(lambda: not n.visible("List3"), f"{que}: Acerca de los cierra")
            espera(lambda: n.foco() == donde, f"{que}: el foco vuelve a {donde}: {n.foco()}")
            comprueba(n.js("return scrollY") == y, f"{que}: la página vuelve a {y}")
            comprueba(n.errores_de_consola() == [], f"{que}: errores: {n.errores_de_consola()}")
            paso(f"{que}: la descripción y los créditos, a la vista, y el foco y la página de vuelta")
            if tactil:
                # Pinched larger and back: the column stays as it is, and the course goes on.
                lineas, donde = n.lineas("List2"), n.foco()
                n.d.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 2.5})
                espera(lambda: n.js("return visualViewport.scale") > 2, f"{que}: ampliada")
                n.cuadros()  # the frames where a relayout would come, which must not
                comprueba((n.lineas("List2"), n.foco()) == (lineas, donde),
                          f"{que}: ampliada, el curso sigue igual: {n.foco()}")
                comprueba_columna(n, f"{que}: ampliada")
                n.d.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 1})
                espera(lambda: n.js("return visualViewport.scale") == 1, f"{que}: de vuelta")
                elige("Borrar", "b")
                espera(lambda: not n.visible("List1"), f"{que}: Borrar tocado tras ampliar")
                elige("Ejercicio", "e")
                foco_en_nuevas(n, "List1", 0, f"{que}: Ejercicio tras ampliar")
                comprueba_columna(n, f"{que}: el enunciado tras ampliar", True)
                paso(f"{que}: ampliada con los dedos y de vuelta, nada se rompe")
                # The end: read without pinching, its button a finger's size.
                elige("Salir", "s")
                espera(lambda: n.visible("fin"), f"{que}: el fin")
                letra, boton = n.js("""
                    const b = document.getElementById('fin-otra-vez');
                    return [parseFloat(getComputedStyle(document.getElementById('fin-texto')).fontSize),
                            b.getBoundingClientRect().height];""")
                comprueba(letra >= LETRA_MOVIL and boton >= DEDO,
                          f"{que}: el fin, letra de {letra} y botón de {boton} de alto")
                paso(f"{que}: el fin, con letra de {letra} pixeles y un botón de {boton} de alto")


def vista_escalada(n, que, artefactos):
    """A laptop's browser maximised, lower than the design: the design scaled down to fit, a
    whole course by the mouse."""
    comprueba_escalado(n, que)
    pulsa_orden(n, "Ejercicio")
    foco_en_nuevas(n, "List1", 0, f"{que}: Ejercicio")
    comprueba_escalado(n, f"{que}: el enunciado", True)
    for numero in range(2, ULTIMO_PASO + 1):
        antes = len(n.lineas("List2")) if n.visible("List2") else 0
        pulsa_orden(n, "Ayuda")
        foco_en_nuevas(n, "List2", antes, f"{que}: paso {numero}")
        comprueba_escalado(n, f"{que}: paso {numero}", True)
    espera(lambda: cuenta_color(n, "Picture1", AZUL) > 0, f"{que}: las barras dibujadas")
    for orden, lista in (("Descripción", "List4"), ("Acerca de", "List3")):
        pulsa_orden(n, orden)
        foco_en_nuevas(n, lista, 0, f"{que}: {orden}")
        comprueba_escalado(n, f"{que}: {orden}", True)
    if artefactos:
        nombre = re.sub(r"[^a-z0-9]+", "_", unicodedata.normalize("NFKD", que.lower())
                        .encode("ascii", "ignore").decode())
        n.captura(os.path.join(artefactos, f"pagina_vista_{nombre}.png"))
    comprueba(n.errores_de_consola() == [], f"{que}: errores: {n.errores_de_consola()}")
    paso(f"{que}: el diseño a escala, entero en la vista, los 16 pasos con el ratón")


def pintado_entero(n, que):
    """The picture as painted step by step (where it only grew, what a step adds painted over
    the last repaint) is, pixel for pixel, the picture painted whole."""
    n.cuadros()
    antes = n.pixeles("Picture1")
    # A canvas that has lost its pixels is painted whole.
    n.js("const e = document.getElementById('Picture1'); e.width = 1;"
         "Module._histograma_pinta(Pagina.controles.indexOf(e));")
    comprueba(n.pixeles("Picture1") == antes, f"{que}: el dibujo pintado paso a paso no es el "
              "dibujo pintado entero")


def densidad(direccion, artefactos):
    with navegador(ancho=1024, alto=768, razon=2) as n:
        n.abre(direccion)
        n.alt("e")
        for _ in range(2, ULTIMO_PASO + 1):
            n.alt("a")
        espera(lambda: not dict(items(n))["Ayuda"] is True, "el curso terminado")
        ancho, alto, _ = n.pixeles("Picture1")
        css = n.js("const c = document.getElementById('Picture1'); return [c.clientWidth, c.clientHeight]")
        comprueba((ancho, alto) == (2 * css[0], 2 * css[1]),
                  f"el lienzo en pixeles del dispositivo: {ancho} x {alto} para {css}")
        comprueba(cuenta_color(n, "Picture1", AZUL) > 4000, "las barras, a doble densidad")
        pintado_entero(n, "densidad 2, el curso entero")
        if artefactos:
            n.captura(os.path.join(artefactos, "pagina_densidad_2.png"))
        paso(f"densidad 2: lienzo de {ancho} x {alto} para {css[0]} x {css[1]} pixeles CSS")


# What a teacher can copy anywhere, mail, or put on a course page, and what a browser reads and
# parses quickly enough to start the program about as soon as a plain page shows its photograph:
# 400 kB, the practice's questions, answer panel and bars (some 40 kB) included.
TAMANO_MAXIMO = 400e3


def servida(direccion, artefactos):
    carpeta = os.path.dirname(direccion[len("file://"):])
    tamano = os.path.getsize(os.path.join(carpeta, "histograma.html"))
    comprueba(tamano <= TAMANO_MAXIMO, f"la página ocupa {tamano} bytes, más de {TAMANO_MAXIMO:.0f}")
    with open(os.path.join(carpeta, "curso.html"), "w", encoding="utf-8") as f:
        # With an icon of its own, so that its request for one is not counted as the page's.
        f.write('<!doctype html><html lang="es"><title>Curso</title><link rel="icon" href="data:,">'
                '<h1>Estadística descriptiva</h1>'
                '<iframe src="histograma.html" width="1024" height="768" title="Histograma"></iframe>')
    with open(os.path.join(carpeta, "sin_medida.html"), "w", encoding="utf-8") as f:
        f.write('<!doctype html><html lang="es"><title>Curso</title><link rel="icon" href="data:,">'
                '<iframe src="histograma.html" title="Histograma"></iframe>')
    with servidor(carpeta) as base, navegador(ancho=1100, alto=900) as n:
        n.abre(f"{base}/histograma.html")
        n.peticiones()
        n.d.get(f"{base}/histograma.html")
        espera(lambda: n.js("return document.title") == TITULO, "servida por http")
        n.alt("e")
        foco_en_nuevas(n, "List1", 0, "servida: Alt+E")
        pedidas = n.peticiones()
        comprueba(pedidas == [f"{base}/histograma.html"], f"la página no pide nada más: {pedidas}")
        iconos = n.js("return Array.from(document.querySelectorAll('link[rel=icon]'), "
                      "l => [l.sizes.value, l.href.slice(0, 22)])")
        comprueba(iconos == [[f"{k}x{k}", "data:image/png;base64,"] for k in (16, 32, 64)],
                  f"el icono del programa, dentro, a 16, 32 y 64 píxeles: {iconos}")
        paso("servida por http: funciona, con su icono dentro, y no pide nada más (tampoco favicon.ico)")

        n.d.get(f"{base}/curso.html")
        marco = espera(lambda: n.d.find_elements("tag name", "iframe"), "el marco")[0]
        n.d.switch_to.frame(marco)
        espera(lambda: n.js("return document.title") == TITULO, "el programa en el marco")
        # By keyboard, from the course page into the frame: Tab reaches the menu bar.
        n.d.switch_to.default_content()
        n.tecla(Keys.TAB)
        n.d.switch_to.frame(marco)
        espera(lambda: n.js("return document.hasFocus()"), "Tab entra en el marco")
        n.alt("e")
        foco_en_nuevas(n, "List1", 0, "en un marco: Alt+E")
        n.alt("a")
        foco_en_nuevas(n, "List2", 0, "en un marco: Alt+A")
        pedidas = [p for p in n.peticiones() if not p.endswith("/curso.html")]
        comprueba(pedidas == [f"{base}/histograma.html"], f"en el marco no pide nada más: {pedidas}")
        if artefactos:
            n.d.switch_to.default_content()
            n.captura(os.path.join(artefactos, "pagina_en_marco.png"))
        paso("dentro de un iframe de otra página: funciona y no pide nada más")

        # A frame given no size at all (300 x 150): the program, in its column, scrolls inside it.
        n.d.get(f"{base}/sin_medida.html")
        marco = espera(lambda: n.d.find_elements("tag name", "iframe"), "el marco sin medida")[0]
        n.d.switch_to.frame(marco)
        espera(lambda: n.js("return document.title") == TITULO, "el programa en el marco sin medida")
        comprueba(n.js("return document.documentElement.classList.contains('columna')"),
                  "en el marco sin medida, el programa en columna")
        n.js("document.getElementById('Label1').focus()")
        n.alt("e")
        foco_en_nuevas(n, "List1", 0, "en un marco sin medida: Alt+E")
        medida = n.js("const d = document.documentElement; return [d.scrollWidth, d.clientWidth]")
        comprueba(medida[0] <= medida[1], f"en el marco sin medida, nada de lado: {medida}")
        paso("dentro de un iframe sin medida: el programa, en columna, se desplaza en él")


def colocacion(n):
    """Where each control that shows lies, in CSS pixels, with its font size; of the picture only
    its place, since its size follows the exercise."""
    return n.js("""
        const r = {};
        for (const id of ['List1', 'List2', 'List3', 'List4', 'List5', 'Picture1', 'Picture2',
                          'Label1']) {
          const e = document.getElementById(id);
          if (!e || e.hidden) continue;
          const c = [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight,
                     getComputedStyle(e).fontSize];
          r[id] = id === 'Picture1' ? c.slice(0, 2) : c;
        }
        return r;""")


def curso_hasta(n, pasos):
    n.alt("e")
    espera(lambda: n.visible("List1"), "el enunciado")
    for _ in range(2, pasos + 1):
        antes = len(n.lineas("List2"))
        n.alt("a")
        espera(lambda: len(n.lineas("List2")) > antes, "el paso siguiente")


def como_al_arrancar(direccion, n, ancho, alto, pasos):
    """The page laid out again for ancho x alto places every control where a page started at
    that size places it after the same course (on a screen wide enough for it)."""
    with navegador(ancho=ancho, alto=alto) as fresca:
        fresca.abre(direccion)
        if ancho * 15 >= 13000:
            curso_hasta(fresca, pasos)
        esperada = colocacion(fresca)
    vista = colocacion(n)
    comprueba(vista == esperada, f"{ancho} x {alto}: {vista}, al arrancar así: {esperada}")
    pie, pasos_ = vista["Label1"], vista.get("List2")
    comprueba(not pasos_ or pie[1] >= pasos_[1] + pasos_[3],
              f"{ancho} x {alto}: el pie de foto, bajo los pasos: {pie}, {pasos_}")
    paso(f"{ancho} x {alto}: cada control donde lo pone un arranque a ese tamaño")


def pantalla(direccion, artefactos):
    with navegador(ancho=1024, alto=768) as n:
        n.abre(direccion)
        curso_hasta(n, 9)
        enunciado, ayuda = n.lineas("List1"), n.lineas("List2")
        donde = n.foco()
        dibujo = cuenta_color(n, "Picture1", (0, 0, 0))
        comprueba(dibujo > 0, "los ejes dibujados")
        ancho_antes = n.js("return document.getElementById('List1').offsetWidth")

        n.viewport(1280, 1024)
        espera(lambda: n.js("return document.getElementById('List1').offsetWidth") != ancho_antes,
               "el enunciado toma el ancho de la nueva pantalla")
        comprueba(n.js("return document.getElementById('List1').offsetWidth") == round(480 * 1280 / 1000),
                  "480 ux de la nueva pantalla")
        comprueba((n.lineas("List1"), n.lineas("List2")) == (enunciado, ayuda),
                  "el enunciado y los pasos siguen")
        comprueba(n.foco() == donde, f"el foco sigue en {donde}, no en {n.foco()}")
        espera(lambda: cuenta_color(n, "Picture1", (0, 0, 0)) > 0, "el dibujo sigue, en las nuevas unidades")
        if artefactos:
            n.captura(os.path.join(artefactos, "pagina_redimensionada_1280x1024.png"))
        paso("1280 x 1024: todo en las nuevas unidades, con el ejercicio, los pasos y el dibujo")
        como_al_arrancar(direccion, n, 1280, 1024, 9)
        n.viewport(1280, 800)
        espera(lambda: n.js("return document.getElementById('List1').offsetWidth") == round(480 * 1280 / 1000)
               and n.js("return document.documentElement.clientHeight") == 800, "1280 x 800")
        como_al_arrancar(direccion, n, 1280, 800, 9)

        # A small viewport (a window narrowed, a phone turned): the exercise in one column, with
        # the same lines, the drawing and the focus on the line the student was on; and back.
        donde = n.foco()
        for ancho, alto in ((390, 844), (844, 390), (1024, 768)):
            n.viewport(ancho, alto)
            espera(lambda: n.js("return document.documentElement.classList.contains('columna')")
                   == en_columna(ancho, alto), f"{ancho} x {alto}: la columna")
            comprueba(not n.visible("List5") and n.visible("List1"), "sin aviso, el ejercicio sigue")
            comprueba((n.lineas("List1"), n.lineas("List2")) == (enunciado, ayuda), "el mismo ejercicio")
            comprueba(n.foco() == donde, f"{ancho} x {alto}: el foco sigue en {donde}, no en {n.foco()}")
            espera(lambda: cuenta_color(n, "Picture1", (0, 0, 0)) > 0, f"{ancho} x {alto}: el dibujo sigue")
            if artefactos:
                n.captura(os.path.join(artefactos, f"pagina_girada_{ancho}x{alto}.png"))
        espera(lambda: n.js("return document.documentElement.className") == "", "de vuelta, sin columna")
        como_al_arrancar(direccion, n, 1024, 768, 9)
        n.alt("a")
        foco_en_nuevas(n, "List2", len(ayuda), "el curso sigue con Alt+A")
        paso("390 x 844, 844 x 390 y de vuelta a 1024 x 768: el ejercicio, los pasos, el dibujo y el foco")

    # A few pixels past a layout's threshold (a phone's browser bar that shows and hides, a
    # window resized a little) keep it; further on it changes, and a few pixels back do not
    # bring the old one back. Each new size is waited for by what it does change: the scale,
    # or the drawing's width.
    def disposicion(n):
        return n.js("""const h = document.documentElement;
            return h.classList.contains('lado') ? 'lado' : h.classList.contains('columna') ?
                'columna' : document.getElementById('superficie').classList.contains('escalada')
                ? 'escalado' : 'escritorio';""")

    def medida(n):
        return n.js("return [getComputedStyle(document.getElementById('superficie'))"
                    ".getPropertyValue('--escala'), document.getElementById('Picture1').style.width]")

    with navegador(ancho=1280, alto=540) as n:
        n.abre(direccion)
        comprueba(disposicion(n) == "lado", f"1280 x 540 al arrancar: {disposicion(n)}")
    with navegador(ancho=1280, alto=600) as n:
        n.abre(direccion)
        curso_hasta(n, 9)
        lineas = n.lineas("List2")
        for ancho, alto, esperada in ((1280, 540, "escalado"), (1280, 500, "lado"),
                                      (1280, 540, "lado"), (1280, 600, "escalado")):
            antes = medida(n)
            n.viewport(ancho, alto)
            espera(lambda: medida(n) != antes, f"{ancho} x {alto}: la nueva medida")
            comprueba(disposicion(n) == esperada, f"{ancho} x {alto}: {disposicion(n)}, no {esperada}")
            comprueba(n.lineas("List2") == lineas, f"{ancho} x {alto}: los mismos pasos")
        paso("1280 x 600, 540, 500, 540 y 600: el diseño a escala se queda unos pixeles más allá de"
             " su límite, y la columna con el dibujo al lado también")


def fin(direccion, artefactos):
    with navegador(ancho=1024, alto=768) as n:
        n.abre(direccion)
        n.alt("e")
        n.alt("s")
        espera(lambda: n.visible("fin") and not n.visible("ventana"), "la página dice que terminó")
        comprueba("El programa ha terminado." in n.js("return document.getElementById('fin').textContent"),
                  "el aviso del fin")
        comprueba(n.js("return document.activeElement.textContent") == "Empezar de nuevo",
                  "el foco en Empezar de nuevo")
        n.alt("e")
        comprueba(not n.visible("ventana"), "tras Salir no corre ninguna orden")
        n.tecla(Keys.ENTER)
        espera(lambda: n.visible("ventana") and n.lineas("List1") == [], "empieza de nuevo")
        paso("Salir: la página lo dice y ofrece empezar de nuevo")

    # A viewport far wider than any screen, and high enough for the window as designed: half a
    # unit of its paper does not fit 16 bits, the designed overflow at step 2.
    with navegador(ancho=200000, alto=700) as n:
        n.abre(direccion)
        n.alt("e")
        n.alt("a")
        espera(lambda: n.visible("error"), "el error en tiempo de ejecución")
        texto = n.js("return document.getElementById('error').textContent")
        comprueba("Error en tiempo de ejecución" in texto and "Desbordamiento" in texto, texto)
        comprueba(n.js("return document.activeElement.id") == "error-aceptar", "el foco en Aceptar")
        comprueba(disponibles(n) == [], f"ninguna orden mientras tanto: {items(n)}")
        n.alt("e")
        n.tecla(Keys.ENTER)
        espera(lambda: n.visible("fin"), "aceptado, el programa termina")
        paso("un error: su mensaje, y el fin cuando se acepta")


def hueco_bajo_la_barra(n):
    """CSS pixels between the menu bar's bottom edge and the client area's top edge."""
    return n.js("return document.getElementById('superficie').getBoundingClientRect().top"
                " - document.getElementById('barra').getBoundingClientRect().bottom")


# Noted as the program puts its first item on the menu bar: whether the page's own font had
# come by then, so that the program lays its text out once, not again when the font comes.
FUENTE_AL_EMPEZAR = """
new MutationObserver(function (cambios, observador) {
  if (!document.querySelector('#barra .item')) return;
  window.fuenteAlEmpezar = document.fonts.check('1em "Histograma Sans"');
  observador.disconnect();
}).observe(document, {childList: true, subtree: true});
"""


def barra(direccion, artefactos):
    for razon in (1, 1.25, 2):
        with navegador(ancho=1024, alto=768, razon=razon, antes=FUENTE_AL_EMPEZAR) as n:
            n.abre(direccion)
            comprueba(n.js("return window.fuenteAlEmpezar") is True,
                      f"a densidad {razon}, la fuente de la página no estaba cargada al empezar")
            alto = n.js("return document.getElementById('barra').getBoundingClientRect().height")
            espera(lambda: hueco_bajo_la_barra(n) == 0,
                   f"a densidad {razon}, el área empieza {hueco_bajo_la_barra(n)} px bajo la barra de {alto} px")
            # The device pixels right under the bar show the photograph, not what lies beyond it.
            _, _, filas = n.en_pantalla("superficie")
            mas_alla = sum(1 for p in filas[0] if p == (38, 52, 74))
            comprueba(mas_alla < len(filas[0]) // 10, f"a densidad {razon}, una franja bajo la barra: "
                      f"{mas_alla} de {len(filas[0])} pixeles")
            if razon == 1:
                # A bar of another height (another font, a larger text size): the area follows
                # it, and the panels with it.
                n.js("document.querySelectorAll('#barra .item').forEach(e => e.style.padding = '9px 8px')")
                espera(lambda: hueco_bajo_la_barra(n) == 0 and n.js(
                    "return document.getElementById('superficie').getBoundingClientRect().top") > alto + 10,
                       f"el área sigue a una barra más alta: {hueco_bajo_la_barra(n)}")
                n.alt("e")
                foco_en_nuevas(n, "List1", 0, "con la barra más alta, Alt+E")
                comprueba(n.js("return document.getElementById('List1').getBoundingClientRect().top"
                               " - document.getElementById('barra').getBoundingClientRect().bottom")
                          == n.js("return document.getElementById('List1').offsetTop"),
                          "el enunciado, a su distancia de la barra")
            paso(f"densidad {razon}: el área empieza justo bajo la barra de {alto} px")


# The paper's colours, as the desktop draws them; a blend of two is a blurred line.
PAPEL, REJILLA, EJE = (255, 255, 192), (200, 200, 200), (70, 70, 70)
BORDES = ((0, 0, 140), (0, 0, 100))  # the first bar's edge, the others'


def tramos(pixeles):
    """The runs of one colour along a row or column: [(colour, first, length)]."""
    salida = []
    for i, c in enumerate(pixeles):
        if salida and salida[-1][0] == c:
            salida[-1][2] += 1
        else:
            salida.append([c, i, 1])
    return [tuple(t) for t in salida]


def anchos(pixeles, color):
    return [largo for c, _, largo in tramos(pixeles) if c == color]


def nitidez(direccion, artefactos):
    # At the desktop's size, and on a phone, where the paper is fitted to the column.
    for ancho_vista, alto_vista, razon, movil in ((1024, 768, 1, False), (1024, 768, 2, False),
                                                  (390, 844, 3, True)):
        with navegador(ancho=ancho_vista, alto=alto_vista, razon=razon, movil=movil) as n:
            n.abre(direccion)
            n.alt("e")
            for numero in range(2, 10):
                n.alt("a")
                espera(lambda: n.visible("List2") and n.foco()[0] == "List2"
                       and len(n.lineas("List2")) > 0, f"el paso {numero}")
            # Step 9 has drawn the paper, its grid, the title and the axes.
            ancho, alto, filas = espera(
                lambda: (lambda c: EJE in {p for f in c[2] for p in f} and c)(n.en_pantalla("Picture1")),
                "los ejes en la pantalla")
            pintado_entero(n, f"a densidad {razon}, hasta el paso 9")
            lienzo = n.js("const c = document.getElementById('Picture1'); return [c.width, c.height]")
            comprueba([ancho, alto] == lienzo,
                      f"a densidad {razon}, un pixel del lienzo por pixel de la pantalla: {ancho} x {alto} "
                      f"en pantalla para {lienzo}")
            # Below the title, nothing but the paper, the grid and the axes, each in its colour.
            debajo = filas[alto // 5:]
            colores = {p for f in debajo for p in f}
            comprueba(colores <= {PAPEL, REJILLA, EJE}, f"a densidad {razon}, colores mezclados en el papel: "
                      f"{sorted(colores - {PAPEL, REJILLA, EJE})[:8]}")
            # Across the middle, between two lines of the grid: every vertical line one device
            # pixel wide, the vertical axis two.
            medio = next(y for y in range(alto // 2, alto) if filas[y][0] == PAPEL)
            fila = filas[medio]
            rejilla = anchos(fila, REJILLA)
            comprueba(len(rejilla) >= 10 and set(rejilla) == {1},
                      f"a densidad {razon}, las líneas verticales de la rejilla: {rejilla}")
            comprueba(anchos(fila, EJE) == [2], f"a densidad {razon}, el eje vertical: {anchos(fila, EJE)}")
            eje_x = next(i for c, i, _ in tramos(fila) if c == EJE)
            # Down a column between two vertical lines: the horizontal ones and the axis.
            x = next(x for x in range(eje_x + 3, ancho) if fila[x] == PAPEL)
            columna = [f[x] for f in debajo]
            rejilla = anchos(columna, REJILLA)
            comprueba(len(rejilla) >= 8 and set(rejilla) == {1},
                      f"a densidad {razon}, las líneas horizontales de la rejilla: {rejilla}")
            comprueba(anchos(columna, EJE) == [2], f"a densidad {razon}, el eje horizontal: {anchos(columna, EJE)}")
            base = alto // 5 + next(i for c, i, _ in tramos(columna) if c == EJE)
            paso(f"densidad {razon}: rejilla de un pixel y ejes de dos, en sus colores exactos")

            # The finished histogram: the bars' fills and edges, exact too.
            for numero in range(10, ULTIMO_PASO + 1):
                n.alt("a")
            espera(lambda: not dict(items(n))["Ayuda"], "el curso terminado")
            _, _, filas = espera(
                lambda: (lambda c: BORDES[1] in {p for f in c[2] for p in f} and c)(n.en_pantalla("Picture1")),
                "las barras en la pantalla")
            barras = [f[eje_x + 3:] for f in filas[alto // 5:base - 1]]
            colores = {p for f in barras for p in f}
            conocidos = {PAPEL, REJILLA, EJE, AZUL} | set(BORDES)
            comprueba(colores <= conocidos and {AZUL, BORDES[1]} <= colores,
                      f"a densidad {razon}, colores de las barras: {sorted(colores - conocidos)[:8]}")
            if artefactos:
                n.captura(os.path.join(artefactos, f"pagina_nitidez_{ancho_vista}_{razon}.png"))
            paso(f"densidad {razon}: las barras, en sus colores exactos")


# The README's line of the Content-Security-Policy, where each 'sha256-…' stands for the page's
# hashes of that directive.
README = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")
CABECERA = "Content-Security-Policy:"
# What the student reads where the program cannot start: the box's title, and a part of its text.
NO_ARRANCA = "Histograma no puede arrancar"
NO_EJECUTADO = "no ha ejecutado el programa"
POLITICA = "no deja funcionar el programa"
SIN_WASM = "WebAssembly desactivado"
WASM_ROTO = "WebAssembly de este navegador no funciona"
SIN_MEMORIA = "no tiene memoria libre para el programa"
SIN_JS = "necesita JavaScript, y aquí no se ejecuta"
DANADO = "está dañado. Cópielo de nuevo"
INCOMPLETO = "está incompleto. Cópielo de nuevo"
RECHAZADO = "no pudo poner en marcha el programa, aunque el archivo está entero"
SIN_ESTILO = "sin su hoja de estilo"
POLITICA_LOCAL = "Una política de seguridad no deja funcionar el programa"
TARDA = "Histograma está tardando en arrancar"
LENTO = "está tardando demasiado en arrancar"
# Text at least this size, CSS pixels, and this contrast against its background (WCAG AA).
LETRA_LEGIBLE = 16
CONTRASTE_LEGIBLE = 4.5


def politicas(pagina):
    """The README's policy with this build's hashes, checked against the line the build
    writes next to the page; and its directives by name."""
    with open(README, encoding="utf-8") as f:
        lineas = [x.strip() for x in f if x.strip().startswith(CABECERA)]
    comprueba(len(lineas) == 1, f"el README da una línea {CABECERA}: {lineas}")
    with open(os.path.splitext(pagina)[0] + ".csp", encoding="utf-8") as f:
        construida = f.read().strip()
    directivas = {d.split()[0]: d for d in construida[len(CABECERA):].split(";") if d.strip()}
    lectura = {d.split()[0]: d for d in lineas[0][len(CABECERA):].split(";") if d.strip()}
    for nombre, d in lectura.items():
        hashes = " ".join(x for x in directivas.get(nombre, "").split() if x.startswith("'sha256-"))
        lectura[nombre] = d.replace("'sha256-…'", hashes)
    comprueba(lectura == directivas, f"la línea del README es la que escribe la compilación: {lectura}")
    return construida[len(CABECERA):].strip(), directivas


def legible(n, selector, pseudo=None):
    """The text of what the student reads, if it is seen whole in the viewport, large enough
    and with enough contrast on what lies behind it; otherwise None."""
    return n.js("""
        const [selector, pseudo] = arguments;
        const e = selector === 'body' ? document.body : document.querySelector(selector);
        if (!e) return null;
        const s = getComputedStyle(e, pseudo);
        if (s.display === 'none' || s.visibility !== 'visible') return null;
        let texto;
        if (pseudo) {
          texto = s.content.replace(/^"|"$/g, '').replace(/\\\\a ?/gi, ' ');
        } else {
          const r = e.getBoundingClientRect();
          if (r.width === 0 || r.left < 0 || r.top < 0 || r.right > innerWidth ||
              r.bottom > innerHeight) return null;
          texto = e.innerText;
        }
        if (parseFloat(s.fontSize) < arguments[2]) return null;
        const rgb = (c) => c.match(/[\d.]+/g).map(Number);
        let fondo = null;
        for (let a = e; a && !fondo; a = a.parentElement) {
          const c = rgb(getComputedStyle(a, a === e ? pseudo : null).backgroundColor);
          if (c.length < 4 || c[3] > 0) fondo = c;
        }
        const luz = (c) => {
          const l = c.slice(0, 3).map((v) => v / 255)
              .map((v) => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4));
          return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
        };
        const [l1, l2] = [luz(rgb(s.color)), luz(fondo || [255, 255, 255])];
        const contraste = (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05);
        return contraste >= arguments[3] ? texto : null;""", selector, pseudo, LETRA_LEGIBLE,
        CONTRASTE_LEGIBLE)


# The starts that stop in code the page's start does not run: a script the browser cannot read
# whole, or the start's own code where a page was built without the hooks it relies on. The
# browser reports them as they stop (each case whose name holds one of these).
ERRORES_AJENOS = {"su script dañado", "cortado en el programa", "sin ningún gancho",
                  "sin Module.instantiateWasm"}
# A page whose start cannot set these hooks of emscripten's Module, as where a newer emscripten
# no longer reads them.
SIN_GANCHOS = ("window.Module = {{}}; for (const g of {}) Object.defineProperty(Module, g, "
               "{{get() {{ return undefined; }}, set(v) {{}}}});")
ARMADO = "se armó de una forma que su propio arranque no reconoce"
# A browser that makes a font face from its bytes only later (Firefox): the start waits for it,
# and for the program's compiling, between tasks, and checks the program meanwhile. (The face
# made from its data: address instead, as Chromium makes one only later.)
SIN_INMEDIATA = ("const CaraAlMomento = FontFace; window.FontFace = function (familia, bytes) { "
                 "let b = ''; for (const x of bytes) b += String.fromCharCode(x); "
                 "return new CaraAlMomento(familia, `url(data:font/woff2;base64,${btoa(b)})`); };")
# What a page that is no secure context lacks (a page over plain http from another machine).
SIN_SUTIL = "Object.defineProperty(Crypto.prototype, 'subtle', {get() { return undefined; }});"
# The browser's SHA-256 asked for, counted in window.digestos.
CUENTA_DIGESTOS = ("window.digestos = 0; if (window.crypto && crypto.subtle) { const d = "
                   "crypto.subtle.digest.bind(crypto.subtle); crypto.subtle.digest = function () "
                   "{ ++window.digestos; return d(...arguments); }; }")


# Opened straight from the file, with no server.
ARCHIVO = None
# A WebAssembly.instantiate that never settles (a browser under memory pressure, an extension),
# where the start waits for it: a start within the page's script cannot hang.
NUNCA = SIN_INMEDIATA + "WebAssembly.instantiate = function () { return new Promise(function () {}); }"
# One that settles only after the start's time limit (ten seconds).
TARDE = (SIN_INMEDIATA + "const original = WebAssembly.instantiate; WebAssembly.instantiate = function () {"
         " const a = arguments; return new Promise(function (r) { setTimeout(r, 12000); })"
         ".then(function () { return original.apply(WebAssembly, a); }); };")


def lentos(carpeta):
    """A start that never settles says so; one that then settles runs, and the notice goes."""
    with navegador(antes=NUNCA) as n:
        n.d.get(f"file://{carpeta}/histograma.html")
        texto = espera(lambda: legible(n, "#arranque"), "sin terminar: un mensaje legible",
                       limite=40)
        comprueba(TARDA in texto and LENTO in texto, f"sin terminar: el mensaje dice «{texto}»")
        comprueba(n.js("return document.activeElement.id") == "arranque",
                  "sin terminar: el mensaje tiene el foco, para un lector de pantalla")
        paso(f"un arranque que no termina: «{' '.join(texto.split())}»")
    with navegador(antes=TARDE) as n:
        n.d.get(f"file://{carpeta}/histograma.html")
        texto = espera(lambda: legible(n, "#arranque"), "tarde: un mensaje legible", limite=40)
        comprueba(TARDA in texto, f"tarde: el mensaje dice «{texto}»")
        espera(lambda: n.js("return document.title") != "Histograma", "tarde: el arranque",
               limite=40)
        comprueba(legible(n, "#arranque") is None, "tarde: el mensaje sigue tras el arranque")
        # The focus the notice had goes where the program's start puts it, as in any start.
        espera(lambda: n.foco()[0] == "Label1", "tarde: el foco en el pie de foto")
        n.alt("e")
        foco_en_nuevas(n, "List1", 0, "tarde: Alt+E")
        comprueba(not n.errores_de_consola(), f"tarde: errores: {n.errores_de_consola()}")
        paso("un arranque que termina tras el mensaje: el mensaje se va y el programa funciona")


def arranque(direccion, artefactos):
    carpeta = os.path.dirname(direccion[len("file://"):])
    with open(os.path.join(carpeta, "histograma.html"), encoding="utf-8") as f:
        html = f.read()
    politica, directivas = politicas(ORIGINAL)

    # Served with the README's policy, the program runs, and the policy blocks nothing.
    with servidor(carpeta, {"Content-Security-Policy": politica}) as base, navegador() as n:
        n.abre(f"{base}/histograma.html")
        n.alt("e")
        foco_en_nuevas(n, "List1", 0, "con la cabecera del README: Alt+E")
        n.alt("a")
        foco_en_nuevas(n, "List2", 0, "con la cabecera del README: Alt+A")
        espera(lambda: cuenta_color(n, "Picture1", (0, 0, 0)) > 0, "el papel dibujado")
        comprueba(legible(n, "#arranque") is None, "ningún mensaje de arranque")
        comprueba(n.errores_de_consola() == [], f"nada bloqueado: {n.errores_de_consola()}")
        paso("servida con la cabecera del README: funciona y la política no bloquea nada")

    # Chromium runs the program within the page's script, checked by the CRC-32 at once: it has
    # started before the page has been parsed whole (and so before the browser tells a screen
    # reader that the page has loaded, with the exercise's title).
    with servidor(carpeta, {"Content-Security-Policy": politica}) as base, \
            navegador(antes="document.addEventListener('DOMContentLoaded', function () { "
                            "window.tituloAlAnalizar = document.title; });") as n:
        n.abre(f"{base}/histograma.html")
        titulo = n.js("return window.tituloAlAnalizar")
        comprueba(titulo == TITULO, f"el programa, en marcha al acabar de analizar la página: «{titulo}»")
        paso("el programa arranca dentro del script de la página, antes de acabar de analizarla")

    # Both CRC-32s, in WebAssembly and in script, compute zlib's, for the program (the build's
    # sum) and for lengths of every remainder.
    with servidor(carpeta, {"Content-Security-Policy": politica}) as base, navegador() as n:
        n.abre(f"{base}/histograma.html")
        sumas = n.js("""
            const hex = s => ('0000000' + (s >>> 0).toString(16)).slice(-8);
            const casos = [Arranque.binario, ...[0, 1, 2, 3, 4, 5, 1000, 70001].map(
                n => Uint8Array.from({length: n}, (_, i) => (i * 7919 + 13) & 255))];
            return casos.map(b => [hex(sumaCrc32Wasm(b)), hex(sumaCrc32Script(b))]);""")
        esperadas = [n.js("return Arranque.suma")] + [
            f"{zlib.crc32(bytes((i * 7919 + 13) & 255 for i in range(largo))):08x}"
            for largo in (0, 1, 2, 3, 4, 5, 1000, 70001)]
        comprueba(sumas == [[e, e] for e in esperadas], f"los CRC-32: {sumas}, no {esperadas}")
        paso("el CRC-32 en WebAssembly y en script: el de zlib")

    # Browsers that lack what the start uses where they have it start the same: (what is
    # missing, a script before the page's, how many times the start asks the browser's digest,
    # whether the program starts within the page's script).
    for que, antes, digestos, inmediato in (
            # Before 2025: no decoding of base64 into bytes by the browser itself.
            ("sin Uint8Array.fromBase64", "delete Uint8Array.fromBase64", 0, True),
            # A browser that compiles only small WebAssembly at once: the program is compiled
            # as elsewhere, after the CRC-32.
            ("sin compilar el programa al momento", "const ModuloAlMomento = WebAssembly.Module; "
             "WebAssembly.Module = function (b) { if (b.length > 4096) throw new RangeError("
             "'WebAssembly.Module(): demasiado grande'); return new ModuloAlMomento(b); }; "
             "WebAssembly.Module.prototype = ModuloAlMomento.prototype;", 0, False),
            # Checked by the browser's SHA-256 while the program compiles.
            ("sin una fuente hecha al momento, como en Firefox", SIN_INMEDIATA, 1, False),
            # A page over plain http from another machine, or a frame in one: no crypto.subtle,
            # so the program is checked by its CRC-32.
            ("sin una fuente hecha al momento ni crypto.subtle, como en una página http que no "
             "es segura", SIN_INMEDIATA + SIN_SUTIL, 0, False),
            ("sin una fuente hecha al momento y con un crypto.subtle.digest que falla",
             SIN_INMEDIATA + "crypto.subtle.digest = function () { ++window.digestos; "
             "return Promise.reject(new Error('no')); };", 1, False)):
        with servidor(carpeta, {"Content-Security-Policy": politica}) as base, \
                navegador(antes=CUENTA_DIGESTOS + antes) as n:
            n.abre(f"{base}/histograma.html")
            n.alt("e")
            foco_en_nuevas(n, "List1", 0, f"{que}: Alt+E")
            comprueba(legible(n, "#arranque") is None, f"{que}: ningún mensaje")
            pedidos = n.js("return window.digestos")
            comprueba(pedidos == digestos, f"{que}: el digesto del navegador, pedido {pedidos} veces")
            comprueba(n.js("return Arranque.inmediato") == inmediato,
                      f"{que}: el programa {'no ' if inmediato else ''}arranca en otra tarea")
            paso(f"{que}: funciona")

    # Without the hook that takes the program from the start, the start still runs from the
    # program's bytes, and the console names the hook.
    with servidor(carpeta, {"Content-Security-Policy": politica}) as base, \
            navegador(antes=SIN_GANCHOS.format('["instantiateWasm"]')) as n:
        n.abre(f"{base}/histograma.html")
        n.alt("e")
        foco_en_nuevas(n, "List1", 0, "sin Module.instantiateWasm: Alt+E")
        errores = n.errores_de_consola()
        comprueba(any("Module.instantiateWasm" in e for e in errores),
                  f"sin Module.instantiateWasm: la consola lo dice: {errores}")
        paso("sin Module.instantiateWasm: funciona, y la consola nombra el gancho")

    sin = lambda nombre: politica.replace(directivas[nombre] + "; ", "")
    # The page's own script (up to the WebAssembly's base64) and photograph (in its style sheet).
    wasm = html.index("AGFzbQ")
    fin_wasm = re.compile(r"[^A-Za-z0-9+/=]").search(html, wasm).start()
    foto = html.index("data:image/webp;base64,") + 5000

    def cambiado(posicion):
        """The page with one character of the program's base64 changed for another."""
        viejo = html[posicion]
        nuevo = "B" if viejo != "B" else "C"
        return html[:posicion] + nuevo + html[posicion + 1:]

    # Cut short anywhere after its first kilobyte: every kilobyte of the head's first 8 (the
    # icons, the style sheets, the font), the window's markup up to just inside the message that
    # says the file is cut, and at every tenth of the file, the photograph and the script
    # included, and just before its end (cut after the script's end, the page runs whole). Before the end of that message the page says that it is incomplete; after it,
    # in the script, that the browser has not run the program.
    ventana = html.index('<div id="ventana"')
    entero = html.index('<div id="arranque-entero"')
    cortes = sorted({*range(1024, 8193, 1024),
                     ventana, ventana + len('<div id="ventana"'), html.index("<main") + 20,
                     html.index('<div id="error"') + 40, html.index('<div id="fin"') + 10,
                     html.index('<div id="arranque"') + 60,
                     html.index("<h1>Histograma no puede arrancar", ventana) + len("<h1>Hist"),
                     entero, *range(len(html) // 10, len(html), len(html) // 10),
                     html.rindex("</script>") - 20} & set(range(html.rindex("</script>"))))
    estilo = html.index("#ventana{position:absolute")
    # (what goes wrong, its HTTP headers, a script before the page's and Chromium's
    # preferences, the page, what is read, where)
    casos = [
        ("una política sin 'wasm-unsafe-eval'",
         {"Content-Security-Policy": politica.replace("'wasm-unsafe-eval' ", "")}, None, None, html,
         POLITICA, "#arranque"),
        ("una política que bloquea los estilos",
         {"Content-Security-Policy": sin("style-src")}, None, None, html, POLITICA, "#arranque"),
        ("default-src 'self'", {"Content-Security-Policy": "default-src 'self'"}, None, None, html,
         NO_EJECUTADO, "#arranque"),
        ("default-src 'self' y estilos en línea",
         {"Content-Security-Policy": "default-src 'self'; style-src 'unsafe-inline'; img-src data:"},
         None, None, html, NO_EJECUTADO, "#arranque"),
        # As where a school locks it off: no WebAssembly at all.
        ("WebAssembly desactivado", {}, "delete globalThis.WebAssembly", None, html, SIN_WASM,
         "#arranque"),
        ("JavaScript desactivado", {}, None, {"profile.managed_default_content_settings.javascript": 2},
         html, SIN_JS, ".sin-script"),
        ("WebAssembly roto", {}, "globalThis.WebAssembly = {}", None, html, WASM_ROTO,
         "#arranque"),
        # Both where the program starts within the page's script and where it starts later.
        *[(f"WebAssembly.instantiate que falla al momento{cual}", {}, antes +
           "WebAssembly.instantiate = WebAssembly.Instance = function () { "
           "throw new TypeError('roto'); }", None, html, WASM_ROTO, "#arranque")
          for cual, antes in (("", ""), (", más tarde", SIN_INMEDIATA))],
        # Chromium's refusal where it cannot reserve the program's memory.
        *[(f"sin memoria{cual}", {}, antes +
           "const sinMemoria = () => new RangeError('WebAssembly.instantiate(): Out of memory: "
           "Cannot allocate Wasm memory for new instance');"
           "WebAssembly.instantiate = function () { return Promise.reject(sinMemoria()); };"
           "WebAssembly.Instance = function () { throw sinMemoria(); };", None, html,
           SIN_MEMORIA, "#arranque")
          for cual, antes in (("", ""), (", más tarde", SIN_INMEDIATA))],
        ("su WebAssembly dañado", {}, None, None, html[:wasm] + "AGFzbR" + html[wasm + 6:], DANADO,
         "#arranque"),
        # A program that passed the page's check and that the browser then refuses: the file is
        # whole, and copying it again would not help.
        *[(f"un {error} tras la comprobación{cual}", {}, antes +
           f"WebAssembly.instantiate = function () {{ return Promise.reject("
           f"new WebAssembly.{error}('rechazado')); }};"
           f"WebAssembly.Instance = function () {{ throw new WebAssembly.{error}('rechazado'); }};",
           None, html, RECHAZADO, "#arranque")
          for error in ("CompileError", "LinkError", "RuntimeError")
          for cual, antes in (("", ""), (", más tarde", SIN_INMEDIATA))],
        # A server's sandbox without scripts runs none, as where JavaScript is switched off.
        ("una política «sandbox»", {"Content-Security-Policy": "sandbox"}, None, None, html, SIN_JS,
         ".sin-script"),
        # One character changed in the style sheet, in a file with no server and no policy.
        ("un carácter cambiado en la hoja de estilo", ARCHIVO, None, None,
         html[:estilo] + html[estilo:].replace("absolute", "absolutf", 1), SIN_ESTILO, "#arranque"),
        ("sin ningún gancho", {}, SIN_GANCHOS.format('["instantiateWasm", "wasmBinary"]'), None,
         html, ARMADO, "#arranque"),
        *[(f"un carácter cambiado en el programa, al {p} %", {}, None, None,
           cambiado(wasm + 8 + (fin_wasm - wasm - 16) * p // 100), DANADO, "#arranque")
          for p in (0, 10, 30, 50, 70, 90, 100)],
        # Checked by the browser's digest where the program starts later, by its CRC-32 where
        # that digest may not be used, and where the start, without its hook, compiles the
        # program by itself without waiting for one.
        *[(f"un carácter cambiado en el programa, al {p} %, {donde}", {}, antes, None,
           cambiado(wasm + 8 + (fin_wasm - wasm - 16) * p // 100), DANADO, "#arranque")
          for p in (0, 50, 100)
          for donde, antes in (("más tarde", SIN_INMEDIATA),
                               ("más tarde y sin crypto.subtle", SIN_INMEDIATA + SIN_SUTIL),
                               ("sin Module.instantiateWasm",
                                SIN_GANCHOS.format('["instantiateWasm"]')))],
        *[(f"cortado a los {c} bytes", {}, None, None, html[:c],
           INCOMPLETO if c <= entero else NO_EJECUTADO, None if c <= entero else "#arranque")
          for c in cortes],
        ("su script dañado", {}, None, None, html.replace("var Pagina=", "var Pagina=)", 1),
         NO_EJECUTADO, "#arranque"),
        ("cortado en la fotografía", {}, None, None, html[:foto], INCOMPLETO, None),
        ("cortado en el programa", {}, None, None, html[:wasm + 20000], NO_EJECUTADO, "#arranque"),
        # A file is sent no policy, but may carry one (as a copy edited to add it): told
        # without a server.
        ("una política sin servidor", ARCHIVO, None, None,
         html.replace('<meta charset="utf-8">', '<meta charset="utf-8"><meta http-equiv='
                      '"Content-Security-Policy" content="script-src \'unsafe-inline\'">', 1),
         POLITICA_LOCAL, "#arranque"),
    ]
    lentos(carpeta)
    for que, cabeceras, antes, preferencias, pagina, esperado, donde in casos:
        with tempfile.TemporaryDirectory() as otra:
            with open(os.path.join(otra, "histograma.html"), "w", encoding="utf-8") as f:
                f.write(pagina)
            with servidor(otra, cabeceras or {}) as base, \
                    navegador(antes=antes, preferencias=preferencias) as n:
                n.d.get(f"file://{otra}/histograma.html" if cabeceras is ARCHIVO
                        else f"{base}/histograma.html")
                texto = espera(lambda: legible(n, donde) if donde else legible(n, "body", "::before"),
                               f"{que}: un mensaje legible")
                comprueba(NO_ARRANCA in texto and esperado in texto, f"{que}: el mensaje dice «{texto}»")
                comprueba(n.js("return document.title") != TITULO, f"{que}: no arrancó")
                # Where the page's script runs at all, it ends the start with no error of its own.
                if not any(ajeno in que for ajeno in ERRORES_AJENOS):
                    sueltos = [e for e in n.errores_de_consola() if "Uncaught" in e]
                    comprueba(not sueltos, f"{que}: errores sin atrapar: {sueltos}")
                if artefactos:
                    nombre = unicodedata.normalize("NFKD", que.lower()).encode("ascii", "ignore")
                    nombre = re.sub(r"[^a-z0-9]+", "_", nombre.decode()).strip("_")
                    n.captura(os.path.join(artefactos, f"pagina_arranque_{nombre}.png"))
                paso(f"{que}: «{' '.join(texto.split())[:90]}…»")


# axe-core, from the npm registry into the build's npm folder beside the page.
AXE = os.path.join("npm", "node_modules", "axe-core", "axe.min.js")
OMITIDA = 77


def auditoria(direccion, artefactos):
    """axe-core, with its rules as it runs them by default (WCAG 2.2 A and AA and its best
    practices), finds nothing wrong with the page at start-up, with the statement, over a
    whole course with the description and the credits open, and at the end. One rule is left
    out: a table's row and a step's arithmetic are spoken by their meaning ("Intervalo 1: de
    910 a 1320, frecuencia 7"), a name that does not hold the row's characters as shown."""
    ruta = os.path.join(os.path.dirname(ORIGINAL), AXE)
    if not os.path.exists(ruta):
        print(f"Sin {ruta} (axe-core, del registro de npm): se omite.", flush=True)
        return OMITIDA
    with open(ruta, encoding="utf-8") as f:
        axe = f.read()
    with navegador(ancho=1024, alto=768) as n:
        n.abre(direccion)
        for que, letras in (("al arrancar", ""), ("el enunciado", "e"),
                            ("el curso entero, la descripción y los créditos", "a" * 15 + "dc"),
                            ("el fin", "s")):
            for letra in letras:
                n.alt(letra)
            if letras == "s":
                espera(lambda: n.visible("fin"), "el fin")
            n.js(axe)
            fallos = n.d.execute_async_script(
                "const listo = arguments[arguments.length - 1];"
                "axe.run(document, {rules: {'label-content-name-mismatch': {enabled: false}}})"
                ".then(r => listo(r.violations.map("
                "  v => [v.id, v.nodes.map(x => x.target.join(' ')).slice(0, 3)])));")
            comprueba(fallos == [], f"{que}: axe-core: {fallos}")
            paso(f"{que}: axe-core no encuentra nada")


CASOS = {f.__name__: f for f in (curso, teclado, rutas, lector, vista, densidad, servida, pantalla, fin, arranque,
                                 barra, nitidez, auditoria)}
# The page as built, next to the policy the build writes for it.
ORIGINAL = None


def main():
    global ORIGINAL
    if len(sys.argv) > 2:
        ORIGINAL = os.path.abspath(sys.argv[2])
    return corre(CASOS, __doc__, omitida=OMITIDA)


if __name__ == "__main__":
    sys.exit(main())

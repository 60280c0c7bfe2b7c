#!/usr/bin/python3
"""pagina.py CASE PAGE [ARTEFACTS]

The web page in real Chromium, by keyboard only, read through its accessibility tree. PAGE is
build/web/histograma.html; each case copies it alone into a folder of its own, as a teacher
hands it out. ARTEFACTS, if given, is where screenshots go. Cases:

  curso       a whole course at 1024 x 768 from file://: menu bar, panels and lines as a screen
              reader finds them, where the focus goes, the drawing, the information panels
  teclado     the commands' shortcuts said, Escape closing the panel on top, nothing covered by a
              panel taking the focus, the picture's changes said politely, rules said
  aviso       narrow viewports: the notice read at start-up, only "Salir" available
  densidad    a density of 2: the picture painted in device pixels
  servida     over http, and inside an iframe of another page: nothing fetched but the page,
              which takes at most 1.5 MB
  pantalla    the viewport changing size during a course: the exercise, steps and drawing kept
  fin         "Salir", and a run-time error on a screen too large for the paper
"""

import os
import re
import shutil
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

from navegador import Fallo, Navegador, espera, navegador, servidor  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

TITULO = "Quillantar - Polvarin - Tembrali"
MENU = ["Ejercicio", "Ayuda", "Rehacer", "Borrar", "Descripción", "Acerca de", "Salir"]
NOMBRES = {"List1": "Enunciado del ejercicio", "List2": "Pasos de la solución",
           "List3": "Créditos", "List4": "Descripción del ejercicio",
           "List5": "Aviso de resolución de pantalla"}
DIBUJO = "Histograma en papel cuadriculado"
PIE = "Cerros de Serrandel, V Región"
AVISO = ["", "  PARA  UTILIZAR  ESTE  RECURSO  DIDACTICO", "    DEBE  CONFIGURAR  LA  PANTALLA  CON",
         "      RESOLUCION  1024 X 768  PIXELES"]
ULTIMO_PASO = 16
AZUL = (0, 0, 255)  # the fill of every bar


def paso(texto):
    print(f"- {texto}", flush=True)


def comprueba(condicion, texto):
    if not condicion:
        raise Fallo(texto)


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

def curso(direccion, artefactos):
    with navegador(ancho=1024, alto=768) as n:
        n.abre(direccion)
        comprueba(n.js("return document.title") == TITULO, "el título de la página es el de la ventana")
        comprueba(n.js("return document.documentElement.lang") == "es", "la página está en español")
        comprueba([m for m, _ in items(n)] == MENU, f"la barra de menús: {items(n)}")
        comprueba(disponibles(n) == ["Ejercicio", "Descripción", "Acerca de", "Salir"],
                  f"al arrancar: {items(n)}")
        comprueba(n.js("return Array.from(document.querySelectorAll('#barra u'))"
                       ".map(u => u.textContent).join('')") == "EARBDcS",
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
        comprueba(disponibles(n) == ["Ejercicio", "Ayuda", "Borrar", "Descripción", "Acerca de",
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
        comprueba(disponibles(n) == ["Rehacer", "Borrar", "Descripción", "Acerca de", "Salir"],
                  f"tras el último paso: {items(n)}")
        imagenes = [x for x in n.arbol() if x[0] == "image" and x[1] == DIBUJO]
        comprueba(imagenes and imagenes[0][3], f"el dibujo es una imagen descrita: {imagenes}")
        comprueba(cuenta_color(n, "Picture1", AZUL) > 1000, "el histograma tiene sus barras azules")
        paso(f"el dibujo: «{imagenes[0][3][:70]}…»")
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
        n.tecla(Keys.HOME, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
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

        # "Borrar": back to the start.
        n.alt("b")
        espera(lambda: not n.visible("List1") and not n.visible("Picture1"), "Borrar lo oculta todo")
        comprueba(disponibles(n) == ["Ejercicio", "Descripción", "Acerca de", "Salir"],
                  f"tras Borrar: {items(n)}")
        comprueba(n.errores_de_consola() == [], f"errores: {n.errores_de_consola()}")
        paso("Borrar vuelve al estado del arranque")


def teclado(direccion, artefactos):
    with navegador(ancho=1024, alto=768) as n:
        n.abre(direccion)
        atajos = n.js("return Array.from(document.querySelectorAll('#barra [role=menuitem]'))"
                      ".map(e => e.getAttribute('aria-keyshortcuts'))")
        comprueba(atajos == ["Alt+E", "Alt+A", "Alt+R", "Alt+B", "Alt+D", "Alt+C", "Alt+S"],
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


def aviso(direccion, artefactos):
    for ancho, alto, rojo in ((800, 600, False), (640, 480, True)):
        with navegador(ancho=ancho, alto=alto) as n:
            n.abre(direccion)
            comprueba(n.lineas("List5") == AVISO, f"el aviso: {n.lineas('List5')}")
            espera(lambda: n.foco()[:2] == ("List5", 1), f"el aviso tiene el foco: {n.foco()}")
            comprueba(disponibles(n) == ["Salir"], f"solo Salir: {items(n)}")
            altos = n.js("return Array.from(document.getElementById('List5').children)"
                         ".map(o => o.offsetHeight)")
            comprueba(len(set(altos)) == 1 and altos[0] > 0, f"cada línea, también la vacía, una fila: {altos}")
            comprueba(n.visible("Picture2") == rojo, "el panel rojo, solo bajo 800 pixeles")
            n.alt("e")
            espera(lambda: n.js("return document.activeElement.textContent") == "Ejercicio",
                   "Alt+E enfoca Ejercicio, no disponible")
            comprueba(not n.visible("List1"), "no hay ejercicio")
            if artefactos:
                n.captura(os.path.join(artefactos, f"pagina_aviso_{ancho}x{alto}.png"))
            paso(f"{ancho} x {alto}: aviso leído, solo Salir, panel rojo {'sí' if rojo else 'no'}")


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
        if artefactos:
            n.captura(os.path.join(artefactos, "pagina_densidad_2.png"))
        paso(f"densidad 2: lienzo de {ancho} x {alto} para {css[0]} x {css[1]} pixeles CSS")


# What a teacher can copy anywhere, mail, or put on a course page.
TAMANO_MAXIMO = 1.5e6


def servida(direccion, artefactos):
    carpeta = os.path.dirname(direccion[len("file://"):])
    tamano = os.path.getsize(os.path.join(carpeta, "histograma.html"))
    comprueba(tamano <= TAMANO_MAXIMO, f"la página ocupa {tamano} bytes, más de {TAMANO_MAXIMO:.0f}")
    with open(os.path.join(carpeta, "curso.html"), "w", encoding="utf-8") as f:
        f.write('<!doctype html><html lang="es"><title>Curso</title>'
                '<h1>Estadística descriptiva</h1>'
                '<iframe src="histograma.html" width="1024" height="768" title="Histograma"></iframe>')
    with servidor(carpeta) as base, navegador(ancho=1100, alto=900) as n:
        n.abre(f"{base}/histograma.html")
        n.peticiones()
        n.d.get(f"{base}/histograma.html")
        espera(lambda: n.js("return document.title") == TITULO, "servida por http")
        n.alt("e")
        foco_en_nuevas(n, "List1", 0, "servida: Alt+E")
        pedidas = n.peticiones()
        comprueba(pedidas == [f"{base}/histograma.html"], f"la página no pide nada más: {pedidas}")
        paso("servida por http: funciona y no pide nada más")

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


def pantalla(direccion, artefactos):
    with navegador(ancho=1024, alto=768) as n:
        n.abre(direccion)
        n.alt("e")
        for _ in range(2, 10):
            n.alt("a")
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

        n.viewport(800, 600)
        espera(lambda: n.visible("List5") and not n.visible("List1"), "en una pantalla estrecha, el aviso")
        comprueba(disponibles(n) == ["Salir"], f"solo Salir: {items(n)}")
        n.viewport(1024, 768)
        espera(lambda: not n.visible("List5") and n.visible("List1"), "de vuelta, el ejercicio")
        comprueba((n.lineas("List1"), n.lineas("List2")) == (enunciado, ayuda), "el mismo ejercicio")
        n.alt("a")
        foco_en_nuevas(n, "List2", len(ayuda), "el curso sigue con Alt+A")
        paso("800 x 600: el aviso; de vuelta a 1024 x 768, el ejercicio donde estaba")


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

    # A viewport far wider than any screen: half a unit of its paper does not fit 16 bits, the
    # designed overflow at step 2.
    with navegador(ancho=200000, alto=300) as n:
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


CASOS = {f.__name__: f for f in (curso, teclado, aviso, densidad, servida, pantalla, fin)}


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[1] not in CASOS:
        sys.exit(__doc__)
    caso, pagina = sys.argv[1], os.path.abspath(sys.argv[2])
    artefactos = sys.argv[3] if len(sys.argv) == 4 else None
    if artefactos:
        os.makedirs(artefactos, exist_ok=True)
    with tempfile.TemporaryDirectory() as carpeta:
        # The page alone in its folder, as on a teacher's USB stick.
        copia = os.path.join(carpeta, "histograma.html")
        shutil.copyfile(pagina, copia)
        inicio = time.monotonic()
        try:
            CASOS[caso](f"file://{copia}", artefactos)
        except Fallo as error:
            print(f"FALLO: {error}", file=sys.stderr)
            return 1
        print(f"{caso}: bien ({time.monotonic() - inicio:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

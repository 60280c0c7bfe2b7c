#!/usr/bin/python3
"""curso_atspi.py BINARY SCREENSHOT.png

A whole course the way a screen reader user goes through it: reads which commands are
available at start, asks for an exercise and reads its statement, asks for help fifteen times
until the solution is complete and reads it, saves a picture of the screen with the finished
histogram, and leaves with "Salir".
"""

import subprocess
import sys

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

import lector  # noqa: E402
import pyatspi  # noqa: E402
from lector import Fallo, paso  # noqa: E402

MENU = ["Ejercicio", "Ayuda", "Rehacer", "Borrar", "Descripción", "Acerca de", "Salir"]
HABILITADOS_AL_EMPEZAR = {"Ejercicio", "Descripción", "Acerca de", "Salir"}

PRIMERA_DEL_ENUNCIADO = " Se dispone de la siguiente información tabulada, acerca "
PASOS = 15
LINEAS_DE_AYUDA = 56

# What a screen reader calls the panels.
NOMBRE_ENUNCIADO = "Enunciado del ejercicio"
NOMBRE_AYUDA = "Pasos de la solución"
NOMBRE_DIBUJO = "Histograma en papel cuadriculado"
# The edge of every bar but the first, as the drawing paints it.
BORDE_BARRA = (0, 0, 100)


def comprueba_menu(items, habilitados):
    estado = {n: lector.habilitado(a) for n, a in items.items()}
    mal = [n for n in MENU if estado[n] != (n in habilitados)]
    if mal:
        raise Fallo("menú: se esperaba habilitado solo " + ", ".join(sorted(habilitados))
                    + "; se lee " + ", ".join(f"{n}={'sí' if estado[n] else 'no'}" for n in MENU))


def lista_nueva(ventana, nombre, que, proceso):
    """The list called nombre, once it shows."""
    def busca():
        for lista in lector.listas(ventana):
            if lista.name == nombre and lector.muestra(lista):
                return lista
        return None
    lista = lector.espera(busca, 5, f"{que}: no apareció la lista {nombre!r}", proceso)
    paso(f"{que}: lista {lista.name!r}")
    return lista


def dibujo(ventana):
    for a in lector.descendientes(ventana, lector.fuera_de_listas):
        if a.name == NOMBRE_DIBUJO:
            return a
    return None


def prueba(proceso, captura):
    ventana = lector.espera_ventana(proceso)
    items = {n: lector.item_menu(ventana, n) for n in MENU}
    comprueba_menu(items, HABILITADOS_AL_EMPEZAR)
    paso("al empezar: " + ", ".join(n for n in MENU if n in HABILITADOS_AL_EMPEZAR))

    # The exercise: its statement comes into view, filled.
    lector.pulsa(items["Ejercicio"])
    enunciado = lista_nueva(ventana, NOMBRE_ENUNCIADO, "enunciado", proceso)
    lector.espera(lambda: enunciado.childCount > 0, 5, "el enunciado sigue vacío", proceso)
    texto_enunciado = texto = lector.lineas(enunciado)
    paso(f"enunciado de {len(texto)} líneas; la primera: {texto[0]!r}")
    if texto[0] != PRIMERA_DEL_ENUNCIADO:
        raise Fallo(f"primera línea del enunciado {texto[0]!r}, no {PRIMERA_DEL_ENUNCIADO!r}")
    # The table's rows are named by their columns, not by their run-together digits.
    if not texto[5].startswith("Intervalo 1: de ") or ", frecuencia " not in texto[5]:
        raise Fallo(f"la primera fila de la tabla se llama {texto[5]!r}")
    lector.espera(lambda: lector.habilitado(items["Ayuda"]), 5,
                  '"Ayuda" no se habilitó tras "Ejercicio"', proceso)

    # The help: each press adds the next step's lines until the solution is complete.
    ayuda = None
    for n in range(1, PASOS + 1):
        if not lector.habilitado(items["Ayuda"]):
            raise Fallo(f'"Ayuda" se deshabilitó antes del paso {n}')
        antes = ayuda.childCount if ayuda else 0
        lector.pulsa(items["Ayuda"], nota=f" ({n} de {PASOS})")
        if ayuda is None:
            ayuda = lista_nueva(ventana, NOMBRE_AYUDA, "solución", proceso)
        lector.espera(lambda: ayuda.childCount > antes, 5,
                      f"el paso {n} no añadió líneas a la solución", proceso)
    texto = lector.lineas(ayuda)
    paso(f"solución de {len(texto)} líneas")
    if len(texto) != LINEAS_DE_AYUDA:
        raise Fallo(f"la solución tiene {len(texto)} líneas, no {LINEAS_DE_AYUDA}: {texto}")
    if texto[0] != " RESOLUCION":
        raise Fallo(f"la solución empieza con {texto[0]!r}, no ' RESOLUCION'")
    # A line of blanks is named as one, not left silent.
    if texto[-1] != "en blanco":
        raise Fallo(f"la solución acaba con {texto[-1]!r}, no con la línea 'en blanco'")
    if not any("Observación: Un histograma" in t for t in texto):
        raise Fallo(f"ninguna línea de la solución dice 'Observación: Un histograma': {texto}")

    # With the solution complete there is no more help, and the course can start again.
    lector.espera(lambda: not lector.habilitado(items["Ayuda"]), 5,
                  '"Ayuda" sigue habilitado tras el último paso', proceso)
    if not lector.habilitado(items["Rehacer"]):
        raise Fallo('"Rehacer" no está habilitado tras el último paso')
    paso('"Ayuda" deshabilitado, "Rehacer" habilitado')

    # The picture of the screen, once it shows the histogram's last bar: the last class's bar,
    # at the paper's right, in the bars' edge colour.
    hoja = dibujo(ventana)
    if hoja is None or not lector.muestra(hoja):
        raise Fallo(f"no se ve el dibujo {NOMBRE_DIBUJO!r}")
    x, y, ancho, alto = lector.extension(hoja)

    def con_la_ultima_barra():
        c = lector.Captura()
        # The right half of the paper, where the last classes' bars stand.
        for i in range(x + ancho - 1, x + ancho // 2, -1):
            for j in range(y, y + alto, 2):
                if c.pixel(i, j) == BORDE_BARRA:
                    return c
        return None
    try:
        pantalla = lector.espera(con_la_ultima_barra, 20, "el histograma pintado en pantalla",
                                 proceso)
        pantalla.guarda(captura)
    except (OSError, subprocess.SubprocessError) as error:
        raise Fallo(f"no se pudo capturar la pantalla en {captura}: {error}") from error
    with open(captura, "rb") as f:
        if f.read(8) != b"\x89PNG\r\n\x1a\n":
            raise Fallo(f"{captura} no es un PNG")
    paso(f"pantalla guardada en {captura}")

    # The picture told in words: the paper, the axes and every bar with its height.
    hoja = dibujo(ventana)
    if hoja is None or not lector.muestra(hoja):
        raise Fallo(f"no se ve el dibujo {NOMBRE_DIBUJO!r}")
    # An image, summed up in one sentence, with its parts one by one: the sheet, its title,
    # the two axes, the labels of each, and a bar for each class.
    if hoja.getRole() != pyatspi.ROLE_IMAGE:
        raise Fallo(f"el dibujo tiene el papel {hoja.getRoleName()!r}, no el de una imagen")
    descripcion = hoja.description
    clases = len(texto_enunciado) - 7
    if (not descripcion.startswith("Dibujo del histograma:")
            or f" {clases} rectángulos" not in descripcion):
        raise Fallo(f"el resumen del dibujo no es el del histograma completo: {descripcion!r}")
    partes = [hoja.getChildAtIndex(i).name for i in range(hoja.childCount)]
    if len(partes) != 6 + clases or not partes[0].startswith("Hoja cuadriculada de"):
        raise Fallo(f"las partes del dibujo no son las {6 + clases} esperadas: {partes!r}")
    for i in range(1, clases + 1):
        if not partes[5 + i].startswith(f"Rectángulo del intervalo {i}: de "):
            raise Fallo(f"la parte {5 + i} del dibujo no es la barra {i}: {partes[5 + i]!r}")
    paso(f"dibujo descrito: {descripcion[:60]}... ({clases} barras)")

    # The same kind of exercise again, then the screen cleared.
    lector.pulsa(items["Rehacer"])
    lector.espera(lambda: not lector.muestra(ayuda), 5, '"Rehacer" no ocultó la solución', proceso)
    enunciado = lista_nueva(ventana, NOMBRE_ENUNCIADO, "enunciado nuevo", proceso)
    comprueba_menu(items, {"Ayuda", "Rehacer", "Borrar", "Descripción", "Acerca de", "Salir"})
    lector.pulsa(items["Borrar"])
    lector.espera(lambda: not lector.muestra(enunciado), 5, '"Borrar" no ocultó el enunciado',
                  proceso)
    comprueba_menu(items, HABILITADOS_AL_EMPEZAR)
    paso('"Rehacer" y "Borrar" hechos')

    lector.sale_con_salir(items["Salir"], proceso)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(f"uso: {sys.argv[0]} BINARIO CAPTURA.png")
    sys.exit(lector.ejecuta(prueba, sys.argv[1], sys.argv[2]))

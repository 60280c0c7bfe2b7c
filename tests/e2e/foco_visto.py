#!/usr/bin/python3
"""foco_visto.py BINARY [SCREEN.png]

Where the keyboard focus is, as the screen shows it and as a screen reader hears it, on the real
program: the menu bar's walk by F10 and the arrows draws its band on every command it stops on
(blue on an enabled one, grey on one that cannot be chosen now) and takes it off the one it
leaves, also where a disabled command's letter takes the bar to it; while the description covers
the statement, Tab and Shift+Tab go from the description to the photograph's caption and back,
never to the statement, and no line of the statement shows the focus band; the description
opened and closed by the bar's keys or by the accessibility interface's activate action gives
the focus back to the line of the statement it came from. The screen is read
from the X server (imagemagick's import), the focus from the accessibility bus. SCREEN.png keeps
the last screen read, for a person to look at.
"""

import sys

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

import pyatspi  # noqa: E402

import lector  # noqa: E402
from lector import Fallo, paso, xdotool  # noqa: E402

# The band under what has the focus, on the menu bar and on a panel's line.
BANDA = (0, 90, 200)
BANDA_DESHABILITADA = (110, 110, 110)
# The band's corner inside the focus frame's two rings of two pixels.
DENTRO_DEL_MARCO = 4
COMANDOS = ["Ejercicio", "Ayuda", "Rehacer", "Borrar", "Practicar", "Descripción", "Acerca de",
            "Salir"]
PIE = "Cerros de Serrandel, V Región"
ENUNCIADO = "Enunciado del ejercicio"
DESCRIPCION = "Descripción del ejercicio"
# Every wait ends as soon as what it waits for is seen; a loaded machine may take long.
RESPUESTA = 20

ultima_captura = None


def captura():
    global ultima_captura
    ultima_captura = lector.Captura()
    return ultima_captura


def banda_de(item):
    x, y, _, _ = lector.extension(item)
    return captura().pixel(x + DENTRO_DEL_MARCO, y + DENTRO_DEL_MARCO)


def con_foco(ventana):
    """The name of what holds the keyboard focus (a menu bar's command, a list, the caption)."""
    nombres = [a.name for a in lector.descendientes(ventana, lector.fuera_de_listas)
               if lector.tiene(a, pyatspi.STATE_FOCUSED) and a.getRole() != pyatspi.ROLE_MENU_BAR]
    return nombres[-1] if nombres else None


def tecla(tecla_, que):
    paso(f"tecla {tecla_}: {que}")
    xdotool("key", "--clearmodifiers", tecla_)


def espera_banda(item, proceso):
    esperada = BANDA if lector.habilitado(item) else BANDA_DESHABILITADA
    try:
        lector.espera(lambda: banda_de(item) == esperada, RESPUESTA,
                      f'la banda {esperada} en "{item.name}"', proceso)
    except Fallo as error:
        raise Fallo(f"{error}; se ve {banda_de(item)}") from error


def espera_sin_banda(item, proceso):
    lector.espera(lambda: banda_de(item) not in (BANDA, BANDA_DESHABILITADA), RESPUESTA,
                  f'"{item.name}" sin banda', proceso)


def espera_foco(ventana, nombre, proceso):
    lector.espera(lambda: con_foco(ventana) == nombre, RESPUESTA, f'el foco en "{nombre}"',
                  proceso)


def bandas_en(caja, captura_):
    """How many pixels of the focus band lie inside caja (x, y, width, height)."""
    x0, y0, ancho, alto = caja
    return sum(captura_.pixel(x, y) == BANDA
               for y in range(max(y0, 0), min(y0 + alto, captura_.alto))
               for x in range(max(x0, 0), min(x0 + ancho, captura_.ancho)))


def barra(ventana, proceso):
    items = [lector.item_menu(ventana, nombre) for nombre in COMANDOS]
    tecla("F10", "la barra de menú, en su primer comando")
    anterior = None
    for n, item in enumerate(items):
        if n:
            tecla("Right", f'al comando "{item.name}"')
        espera_foco(ventana, item.name, proceso)
        espera_banda(item, proceso)
        if anterior is not None:
            espera_sin_banda(anterior, proceso)
        anterior = item
    tecla("Escape", "fuera de la barra")
    espera_foco(ventana, PIE, proceso)
    espera_sin_banda(items[-1], proceso)
    # A disabled command's letter takes the bar to it, with its band.
    ayuda = items[1]
    if lector.habilitado(ayuda):
        raise Fallo('"Ayuda" debería estar deshabilitada al empezar')
    tecla("alt+a", "la barra, en Ayuda, que no se puede elegir aún")
    espera_foco(ventana, ayuda.name, proceso)
    espera_banda(ayuda, proceso)
    tecla("Escape", "fuera de la barra")
    espera_foco(ventana, PIE, proceso)
    espera_sin_banda(ayuda, proceso)


def tapado(ventana, proceso):
    tecla("alt+e", "el enunciado")
    espera_foco(ventana, ENUNCIADO, proceso)
    tecla("alt+d", "la descripción, sobre el enunciado")
    espera_foco(ventana, DESCRIPCION, proceso)
    descripcion = next(a for a in lector.listas(ventana) if a.name == DESCRIPCION)
    enunciado = next(a for a in lector.listas(ventana) if a.name == ENUNCIADO)
    # The statement's part in view: below the description, which covers its top.
    dx, dy, dancho, dalto = lector.extension(descripcion)
    ex, ey, eancho, ealto = lector.extension(enunciado)
    if not (dy <= ey < dy + dalto and dx < ex + eancho and ex < dx + dancho):
        raise Fallo(f"la descripción {dx, dy, dancho, dalto} no tapa el enunciado "
                    f"{ex, ey, eancho, ealto}")
    visto = (ex, dy + dalto, eancho, ey + ealto - (dy + dalto))
    for clave, esperado in [("Tab", PIE), ("Tab", DESCRIPCION), ("Tab", PIE),
                            ("shift+Tab", DESCRIPCION), ("shift+Tab", PIE),
                            ("shift+Tab", DESCRIPCION)]:
        tecla(clave, esperado)
        espera_foco(ventana, esperado, proceso)
        if esperado == DESCRIPCION:
            lector.espera(lambda: bandas_en(lector.extension(descripcion), captura()), RESPUESTA,
                          "la banda del foco en la línea de la descripción", proceso)
        else:
            lector.espera(lambda: not bandas_en(lector.extension(descripcion), captura()),
                          RESPUESTA, "ninguna línea de la descripción con la banda", proceso)
        if bandas_en(visto, ultima_captura):
            raise Fallo(f"tras {clave}, una línea del enunciado tapado muestra la banda del foco")
        if con_foco(ventana) != esperado:
            raise Fallo(f'tras {clave}, el foco pasó a "{con_foco(ventana)}"')
    # Closed, the description gives the statement back to Tab.
    tecla("Escape", "cierra la descripción")
    lector.espera(lambda: not lector.muestra(descripcion), RESPUESTA, "la descripción cerrada",
                  proceso)
    tecla("Tab", PIE)
    espera_foco(ventana, PIE, proceso)
    tecla("Tab", ENUNCIADO)
    espera_foco(ventana, ENUNCIADO, proceso)


def linea_con_foco(lista):
    """The index of the list's line that holds the focus, or None."""
    for i in range(lista.childCount):
        if lector.tiene(lista.getChildAtIndex(i), pyatspi.STATE_FOCUSED):
            return i
    return None


def rutas(ventana, proceso):
    """From the statement's third line, the description opened and closed by the bar's keys and
    by the accessibility interface's activate action: the focus comes back to that line each
    time, and Tab never reaches the statement while the description covers it."""
    enunciado = next(a for a in lector.listas(ventana) if a.name == ENUNCIADO)
    tecla("Home", "la primera línea del enunciado")
    tecla("Down", "la segunda")
    tecla("Down", "la tercera")
    lector.espera(lambda: linea_con_foco(enunciado) == 2, RESPUESTA,
                  "el foco en la tercera línea del enunciado", proceso)

    def de_vuelta(que):
        espera_foco(ventana, ENUNCIADO, proceso)
        lector.espera(lambda: linea_con_foco(enunciado) == 2, RESPUESTA,
                      f"{que}: el foco de vuelta en la tercera línea, no en la "
                      f"{linea_con_foco(enunciado)}", proceso)
        paso(f"{que}: de vuelta en la tercera línea del enunciado")

    tecla("F10", "la barra de menú")
    for _ in range(COMANDOS.index("Descripción")):
        tecla("Right", "hacia Descripción")
    espera_foco(ventana, "Descripción", proceso)
    tecla("Return", "la descripción")
    espera_foco(ventana, DESCRIPCION, proceso)
    tecla("Escape", "cierra la descripción")
    de_vuelta("F10, las flechas, Enter y Escape")
    tecla("F10", "la barra de menú")
    espera_foco(ventana, COMANDOS[0], proceso)
    tecla("Escape", "fuera de la barra")
    de_vuelta("F10 y Escape")

    descripcion_item = lector.item_menu(ventana, "Descripción")
    lector.pulsa(descripcion_item, nota=" por su acción de activar")
    espera_foco(ventana, DESCRIPCION, proceso)
    tecla("Tab", PIE)
    espera_foco(ventana, PIE, proceso)
    tecla("shift+Tab", DESCRIPCION)
    espera_foco(ventana, DESCRIPCION, proceso)
    lector.pulsa(descripcion_item, nota=" otra vez: cierra la descripción")
    de_vuelta("la acción de activar, dos veces")


def prueba(proceso, salida):
    ventana = lector.espera_ventana(proceso, 40)
    lector.enfoca_ventana(proceso)
    espera_foco(ventana, PIE, proceso)
    try:
        barra(ventana, proceso)
        tapado(ventana, proceso)
        rutas(ventana, proceso)
    finally:
        if salida and ultima_captura is not None:
            ultima_captura.guarda(salida)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    salida = sys.argv[2] if len(sys.argv) == 3 else None
    return lector.ejecuta(prueba, sys.argv[1], salida)


if __name__ == "__main__":
    sys.exit(main())

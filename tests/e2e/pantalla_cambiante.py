#!/usr/bin/python3
"""pantalla_cambiante.py BINARY

Meant to run inside `entorno.sh --xorg --pantalla 1280x1024`: a real X server whose outputs
change during a course, as in a classroom where a projector is set up. The course is at its
tenth step with the description open; then, one after the other, the resolution drops to
1024 x 768, a projector is plugged in left of the primary screen, the primary screen is
unplugged, the remaining screen is set too narrow for the exercise and wide again, twice, a
window manager with a task bar starts and ends. After each change the window must lie on a screen
that exists, inside the room it leaves to windows (maximised while a window manager runs), and
show what it showed before, inside the window: the statement, the help, the drawing, the
description and the caption; on the narrow screen, the notice, with the keyboard focus, and
only "Salir"; wide again, the focus back on the step line it was on. "Borrar" then
keeps the window in its place; the program ends with "Salir" and status 0.
"""

import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

import escritorio  # noqa: E402
import lector  # noqa: E402
from escritorio import Rect, orden, extension  # noqa: E402
from lector import Fallo, paso  # noqa: E402

CURSO = [escritorio.ENUNCIADO, escritorio.AYUDA, escritorio.DIBUJO, escritorio.DESCRIPCION,
         escritorio.PIE]
AVISO = "Aviso de resolución de pantalla"
PRINCIPAL, PROYECTOR = "DUMMY0", "DUMMY1"


def primaria():
    """The primary output's rectangle, or the first one when none is primary."""
    monitores = re.findall(r"^\s*\d+: \+(\*?)(\S+) (\d+)/\d+x(\d+)/\d+\+(\d+)\+(\d+)",
                           orden("xrandr", "--listmonitors"), re.M)
    if not monitores:
        raise Fallo("xrandr no muestra ninguna salida encendida")
    marcada = [m for m in monitores if m[0]] or monitores
    _, _, ancho, alto, x, y = marcada[0]
    return Rect(int(x), int(y), int(ancho), int(alto))


def area():
    """The room for windows: the work area a window manager announces (clipped to the primary
    output), else the primary output."""
    pantalla = primaria()
    m = re.search(r"=\s*(\d+), (\d+), (\d+), (\d+)",
                  subprocess.run(["xprop", "-root", "_NET_WORKAREA"], capture_output=True,
                                 text=True).stdout)
    if not m:
        return pantalla
    t = Rect(*map(int, m.groups()))
    x1, y1 = max(t.x, pantalla.x), max(t.y, pantalla.y)
    x2 = min(t.x + t.ancho, pantalla.x + pantalla.ancho)
    y2 = min(t.y + t.alto, pantalla.y + pantalla.alto)
    return Rect(x1, y1, x2 - x1, y2 - y1)


def maximizada(ventana_x):
    estado = orden("xprop", "-id", str(ventana_x), "_NET_WM_STATE")
    return "MAXIMIZED_VERT" in estado and "MAXIMIZED_HORZ" in estado


def en_su_sitio(ventana, ventana_x, esperados, con_gestor):
    """None while the window is not yet laid out for the room it has; else a description."""
    sitio = area()
    borde = escritorio.marco_x11(ventana_x)
    cliente = extension(ventana)
    # Without a window manager nobody keeps _NET_WM_STATE up to date: only the frame counts.
    if (con_gestor and not maximizada(ventana_x)) or not borde.dentro_de(sitio):
        return None
    # Placed by itself, the window is as wide as the room; maximised, as large as the room.
    if not con_gestor and (borde.x, borde.y, borde.ancho) != (sitio.x, sitio.y, sitio.ancho):
        return None
    if con_gestor and (borde.ancho, borde.alto) != (sitio.ancho, sitio.alto):
        return None
    vistos = escritorio.controles(ventana)
    if sorted(vistos) != sorted(esperados):
        return None
    for a in vistos.values():
        if not extension(a).dentro_de(cliente) or not extension(a).dentro_de(sitio, holgura=1):
            return None
    return f"ventana {borde} en {sitio}, {len(vistos)} controles dentro"


def espera_sitio(momento, proceso, ventana, ventana_x, esperados, con_gestor=False):
    def sitio():
        return en_su_sitio(ventana, ventana_x, esperados, con_gestor)
    try:
        texto = lector.espera(sitio, 15, momento, proceso)
    except Fallo:
        # What the check found, for the report.
        raise Fallo(f"{momento}: la ventana {escritorio.marco_x11(ventana_x)} "
                    f"(maximizada: {maximizada(ventana_x)}) en {area()}, se ven "
                    f"{sorted(escritorio.controles(ventana))}, se esperaban {sorted(esperados)}")
    paso(f"{momento}: {texto}")


def con_foco(ventana):
    """The lists that hold the keyboard focus, by name."""
    import pyatspi
    return [lista.name for lista in lector.listas(ventana)
            if lector.tiene(lista, pyatspi.STATE_FOCUSED)]


def linea_con_foco(ventana):
    """The list that holds the keyboard focus and its focused line: (name, index), or None."""
    import pyatspi
    for lista in lector.listas(ventana):
        if lector.tiene(lista, pyatspi.STATE_FOCUSED):
            lineas = (lista.getChildAtIndex(i) for i in range(lista.childCount))
            return lista.name, next((i for i, linea in enumerate(lineas)
                                     if lector.tiene(linea, pyatspi.STATE_FOCUSED)), None)
    return None


def xrandr(*argumentos):
    paso("xrandr " + " ".join(argumentos))
    orden("xrandr", *argumentos)


def prueba(proceso):
    ventana = lector.espera_ventana(proceso, 30)
    ventana_x = lector.espera(lambda: escritorio.ventana_x11(proceso), 10, "ventana X", proceso)
    items = {n: lector.item_menu(ventana, n) for n in escritorio.MENU}
    lector.pulsa(items["Ejercicio"])
    lector.pulsa(items["Descripción"])
    escritorio.item_habilitado(items, "Ayuda", proceso)
    for _ in range(9):
        lector.pulsa(items["Ayuda"])
    ayuda = lector.espera(lambda: escritorio.controles(ventana).get(escritorio.AYUDA), 10,
                          "no apareció la solución", proceso)
    lector.espera(lambda: ayuda.childCount >= 30, 10, "faltan pasos", proceso)
    lineas = ayuda.childCount
    espera_sitio("1280 x 1024", proceso, ventana, ventana_x, CURSO)
    # With no window manager, the keyboard is given to the window by hand; the newest step
    # holds the focus, and keeps it through the change that follows.
    orden("xdotool", "windowfocus", "--sync", str(ventana_x))
    foco = lector.espera(lambda: con_foco(ventana), 10, "ninguna lista tiene el foco", proceso)
    if foco != [escritorio.AYUDA]:
        raise Fallo(f"el foco está en {foco}, no en la solución")

    xrandr("--output", PRINCIPAL, "--mode", "1024x768")
    espera_sitio("resolución de 1024 x 768", proceso, ventana, ventana_x, CURSO)
    if con_foco(ventana) != foco:
        raise Fallo(f"tras el cambio de resolución el foco está en {con_foco(ventana)}")
    # The newest step still in view, the steps shown still there.
    escritorio.lineas_enteras(ayuda, "solución", [ayuda.childCount - 1])
    if ayuda.childCount != lineas:
        raise Fallo(f"la solución tenía {lineas} líneas y ahora {ayuda.childCount}")

    xrandr("--addmode", PROYECTOR, "1024x768")
    xrandr("--output", PROYECTOR, "--mode", "1024x768", "--left-of", PRINCIPAL)
    espera_sitio("proyector a la izquierda", proceso, ventana, ventana_x, CURSO)

    xrandr("--output", PRINCIPAL, "--off")
    espera_sitio("pantalla principal desenchufada", proceso, ventana, ventana_x, CURSO)

    # Too narrow and wide again, twice: the notice takes the focus whenever it shows, so that a
    # screen reader reads it, and gives it back to the step line the student was on.
    linea = lector.espera(lambda: linea_con_foco(ventana), 10, "ninguna lista tiene el foco",
                          proceso)
    if linea[0] != escritorio.AYUDA or linea[1] is None:
        raise Fallo(f"antes de estrecharse la pantalla el foco está en {linea}")
    for vez in (1, 2):
        xrandr("--output", PROYECTOR, "--mode", "800x600")
        espera_sitio(f"pantalla estrecha, vez {vez}", proceso, ventana, ventana_x, [escritorio.PIE])
        aviso = lector.espera(
            lambda: next((a for a in lector.listas(ventana)
                          if a.name == AVISO and lector.muestra(a)), None),
            10, "no apareció el aviso", proceso)
        paso(f"aviso con {aviso.childCount} líneas")
        for nombre in escritorio.MENU:
            if lector.habilitado(items[nombre]) != (nombre == "Salir"):
                raise Fallo(f'con el aviso, "{nombre}" habilitado: {lector.habilitado(items[nombre])}')
        lector.espera(lambda: con_foco(ventana) == [AVISO], 10,
                      f"el aviso no tiene el foco, vez {vez}: {con_foco(ventana)}", proceso)
        paso(f"el aviso tiene el foco, vez {vez}")

        xrandr("--output", PROYECTOR, "--mode", "1024x768")
        espera_sitio(f"ancha otra vez, vez {vez}", proceso, ventana, ventana_x, CURSO)
        escritorio.item_habilitado(items, "Ayuda", proceso)
        lector.espera(lambda: linea_con_foco(ventana) == linea, 10,
                      f"de vuelta, el foco no está en {linea} sino en {linea_con_foco(ventana)}",
                      proceso)
        paso(f"de vuelta, el foco en la línea {linea[1]} de la solución, vez {vez}")

    paso("arranca openbox con una barra de tareas")
    gestor = subprocess.Popen(["openbox", "--sm-disable"], stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    barra = None
    try:
        espera_sitio("con gestor de ventanas", proceso, ventana, ventana_x, CURSO, True)
        configuracion = os.path.join(os.environ["XDG_RUNTIME_DIR"], "tint2rc")
        with open(configuracion, "w", encoding="utf-8") as f:
            f.write("panel_items = T\npanel_position = bottom center horizontal\n"
                    "panel_size = 100% 40\nstrut_policy = follow_size\npanel_layer = top\n")
        barra = subprocess.Popen(["tint2", "-c", configuracion], stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        lector.espera(lambda: area().alto < primaria().alto, 15, "la barra no reservó su sitio")
        espera_sitio("con barra de tareas", proceso, ventana, ventana_x, CURSO, True)
    finally:
        for otro in (barra, gestor):
            if otro is not None:
                otro.terminate()
                otro.wait(timeout=10)
    paso("openbox y la barra terminaron")
    espera_sitio("sin gestor de ventanas", proceso, ventana, ventana_x, CURSO)

    # "Borrar" puts the window back where the layout of this screen wants it.
    lector.pulsa(items["Borrar"])
    espera_sitio("tras Borrar", proceso, ventana, ventana_x, [escritorio.PIE])

    lector.sale_con_salir(items["Salir"], proceso)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(f"uso: {sys.argv[0]} BINARIO")
    sys.exit(lector.ejecuta(prueba, sys.argv[1]))

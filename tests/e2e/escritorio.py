#!/usr/bin/python3
"""escritorio.py BINARY DESKTOP_ENTRY

A course on the desktop that entorno.sh set up (ENTORNO_ESCRITORIO), checked against the room
that desktop gives to windows: "Ejercicio" with both information panels open, the whole guided
solution, "Rehacer" and "Borrar". After each of them every panel, the picture and the caption
of the photograph that are showing must lie inside the work area and inside the window; the
statement and the last help line must be readable whole; and the window must keep its place
across "Borrar". On X11 the window must also carry the packaged icon and the class that links
it to its desktop entry, and be maximised where a window manager runs.

Positions come from the accessibility bus; the work area from the X server's root window
(_NET_WORKAREA) or, on Wayland, from the compositor's scene (weston-debug scene-graph), where a
client cannot know its own position.
"""

import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

import pyatspi  # noqa: E402

import lector  # noqa: E402
from lector import Fallo, paso  # noqa: E402

MENU = ["Ejercicio", "Ayuda", "Rehacer", "Borrar", "Descripción", "Acerca de", "Salir"]
PASOS = 15

# What a screen reader calls the controls that the layout places.
ENUNCIADO = "Enunciado del ejercicio"
AYUDA = "Pasos de la solución"
CREDITOS = "Créditos"
DESCRIPCION = "Descripción del ejercicio"
DIBUJO = "Histograma en papel cuadriculado"
PIE = "Pie de la fotografía"
CONTROLES = [ENUNCIADO, AYUDA, CREDITOS, DESCRIPCION, DIBUJO, PIE]

ESCRITORIO = os.environ.get("ENTORNO_ESCRITORIO", "ninguno")
WAYLAND = ESCRITORIO == "weston"
# The desktop's scale, as entorno.sh gives it to Qt programs.
ESCALA = float(os.environ.get("QT_SCALE_FACTOR") or 1)
# The layout's screen, pixels, and the statement's rows on it: DejaVu Sans at 11 points.
DISENIO = (1024, 768)
FILA_DISENIO = 18


class Rect:
    def __init__(self, x, y, ancho, alto):
        self.x, self.y, self.ancho, self.alto = x, y, ancho, alto

    def dentro_de(self, otro, holgura=0):
        return (self.x >= otro.x - holgura and self.y >= otro.y - holgura
                and self.x + self.ancho <= otro.x + otro.ancho + holgura
                and self.y + self.alto <= otro.y + otro.alto + holgura)

    def por(self, razon):
        return Rect(self.x * razon, self.y * razon, self.ancho * razon, self.alto * razon)

    def __eq__(self, otro):
        return (self.x, self.y, self.ancho, self.alto) == (otro.x, otro.y, otro.ancho, otro.alto)

    def __repr__(self):
        return f"{self.ancho}x{self.alto}+{self.x}+{self.y}"


def orden(*argumentos):
    try:
        return subprocess.run(argumentos, stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, timeout=20, check=True).stdout
    except (OSError, subprocess.SubprocessError) as error:
        raise Fallo(f"{' '.join(argumentos)} falló: {error}") from error


def extension(a):
    """Where the accessible lies, in Qt's logical pixels of the screen (of the window's client
    area on Wayland)."""
    e = a.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return Rect(e.x, e.y, e.width, e.height)


# --- The room the desktop gives ------------------------------------------------------------

def escena():
    """weston's scene: [(kind, pid, Rect)] for every view, kind "panel", "ventana" or other."""
    texto = orden("weston-debug", "scene-graph")
    vistas = []
    for bloque in re.split(r"\n\s*View \d+ ", texto)[1:]:
        pid = re.search(r"PID (\d+)", bloque)
        pos = re.search(r"position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", bloque)
        if not pos:
            continue
        x1, y1, x2, y2 = map(int, pos.groups())
        tipo = "panel" if "panel for output" in bloque else (
            "ventana" if "xdg_toplevel" in bloque or "top-level" in bloque else "otra")
        vistas.append((tipo, int(pid.group(1)) if pid else None, Rect(x1, y1, x2 - x1, y2 - y1)))
    return texto, vistas


def salida_weston(texto):
    m = re.search(r"Output 0 .*?\n\s*position: \((\d+), (\d+)\) -> \((\d+), (\d+)\)", texto, re.S)
    if not m:
        raise Fallo(f"weston no describe su salida:\n{texto}")
    x1, y1, x2, y2 = map(int, m.groups())
    return Rect(x1, y1, x2 - x1, y2 - y1)


def area_de_trabajo():
    """The work area, in the screen's pixels."""
    if WAYLAND:
        texto, vistas = escena()
        salida = salida_weston(texto)
        paneles = [r for t, _, r in vistas if t == "panel"]
        if not paneles:
            raise Fallo(f"weston no muestra su panel:\n{texto}")
        arriba = max(r.y + r.alto for r in paneles)  # weston's panel lies along the top
        return Rect(salida.x, arriba, salida.ancho, salida.y + salida.alto - arriba)
    m = re.search(r"=\s*(\d+), (\d+), (\d+), (\d+)", orden("xprop", "-root", "_NET_WORKAREA"))
    if m:
        return Rect(*map(int, m.groups()))
    raiz = orden("xwininfo", "-root")
    ancho = int(re.search(r"Width: (\d+)", raiz).group(1))
    alto = int(re.search(r"Height: (\d+)", raiz).group(1))
    return Rect(0, 0, ancho, alto)


def ventana_x11(proceso):
    """The program's top-level X window."""
    for linea in orden("xdotool", "search", "--all", "--pid", str(proceso.pid),
                       "--name", lector.TITULO).split():
        return int(linea)
    raise Fallo("no se encuentra la ventana X del programa")


def cliente_x11(ventana):
    """The window without the desktop's frame, in the screen's pixels."""
    info = orden("xwininfo", "-id", str(ventana))
    valor = {c: int(re.search(rf"{c}:\s+(-?\d+)", info).group(1))
             for c in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return Rect(valor["Absolute upper-left X"], valor["Absolute upper-left Y"], valor["Width"],
                valor["Height"])


def marco_x11(ventana):
    """The window with the desktop's frame around it, in the screen's pixels."""
    cliente = cliente_x11(ventana)
    izq = der = arr = aba = 0
    m = re.search(r"=\s*(\d+), (\d+), (\d+), (\d+)",
                  orden("xprop", "-id", str(ventana), "_NET_FRAME_EXTENTS"))
    if m:
        izq, der, arr, aba = map(int, m.groups())
    return Rect(cliente.x - izq, cliente.y - arr, cliente.ancho + izq + der,
                cliente.alto + arr + aba)


def marco_wayland(proceso):
    """The program's surface in weston's scene, title bar included."""
    texto, vistas = escena()
    propias = [r for t, pid, r in vistas if pid == proceso.pid and r.ancho > 1 and r.alto > 1]
    if not propias:
        raise Fallo(f"la ventana del programa no está en la escena de weston:\n{texto}")
    return max(propias, key=lambda r: r.ancho * r.alto)


def marco(proceso, ventana_x):
    return marco_wayland(proceso) if WAYLAND else marco_x11(ventana_x)


# --- Identity on X11 ------------------------------------------------------------------------

def comprueba_identidad(ventana, entrada):
    with open(entrada, encoding="utf-8") as f:
        clase = re.search(r"^StartupWMClass=(.*)$", f.read(), re.M)
    if not clase:
        raise Fallo(f"{entrada} no dice StartupWMClass")
    wm_class = orden("xprop", "-id", str(ventana), "WM_CLASS")
    if f'"{clase.group(1)}"' not in wm_class.split("=", 1)[-1].split(",")[-1]:
        raise Fallo(f"WM_CLASS {wm_class.strip()!r} no da la clase {clase.group(1)!r} de {entrada}")
    # Its first two numbers: the width and height of the first picture it holds.
    icono = orden("xprop", "-id", str(ventana), "-len", "16", "-f", "_NET_WM_ICON", "32c",
                  "_NET_WM_ICON")
    lados = re.search(r"=\s*(\d+), (\d+)", icono)
    if not lados or int(lados.group(1)) < 16:
        raise Fallo(f"la ventana no lleva icono: {icono.strip()!r}")
    paso(f"WM_CLASS {wm_class.split('=', 1)[-1].strip()}, icono de {lados.group(1)} px")
    if ESCRITORIO != "ninguno":
        estado = orden("xprop", "-id", str(ventana), "_NET_WM_STATE")
        if "MAXIMIZED_VERT" not in estado or "MAXIMIZED_HORZ" not in estado:
            raise Fallo(f"la ventana no está maximizada: {estado.strip()!r}")
        paso("ventana maximizada")


# --- The course -----------------------------------------------------------------------------

def controles(ventana):
    """The placed controls that show, by what a screen reader calls them (the caption label is
    read by its text and says what it is in its description)."""
    vistos = {}
    for a in lector.descendientes(ventana, lector.fuera_de_listas):
        nombre = PIE if a.getRole() == pyatspi.ROLE_LABEL and a.description == PIE else a.name
        if nombre in CONTROLES and lector.muestra(a):
            vistos[nombre] = a
    return vistos


def comprueba(momento, ventana, proceso, ventana_x, esperados):
    """Every control in esperados shows, and each showing control lies inside the window's
    client area and the work area."""
    area = area_de_trabajo()
    cliente = extension(ventana)
    borde = marco(proceso, ventana_x)
    # The accessibility bus speaks Qt's logical pixels; the X server, the screen's own.
    razon = 1 if WAYLAND else cliente_x11(ventana_x).ancho / cliente.ancho
    vistos = controles(ventana)
    faltan = [n for n in esperados if n not in vistos]
    if faltan:
        raise Fallo(f"{momento}: no se ven {faltan}")
    if not borde.dentro_de(area):
        raise Fallo(f"{momento}: la ventana {borde} se sale del área de trabajo {area}")
    # On Wayland the client area's position is the window's own; the window lies in the area.
    en_pantalla = Rect(0, 0, cliente.ancho, cliente.alto) if WAYLAND else area
    for nombre, a in vistos.items():
        r = extension(a)
        # One pixel of leeway for the rounding of scaled positions.
        if not r.dentro_de(cliente) or not r.por(razon).dentro_de(en_pantalla, holgura=1):
            raise Fallo(f"{momento}: {nombre!r} en {r} se sale de la ventana {cliente} "
                        f"o del área de trabajo {area}")
    paso(f"{momento}: {len(vistos)} controles dentro de {area} (ventana {borde}, cliente {cliente})")
    return borde


def lineas_enteras(lista, que, indices):
    """The list's lines at those indices lie whole inside the list: the text fits the panel."""
    caja = extension(lista)
    for i in indices:
        r = extension(lista.getChildAtIndex(i))
        if not (r.y >= caja.y and r.y + r.alto <= caja.y + caja.alto):
            raise Fallo(f"{que}: la línea {i + 1} de {lista.childCount}, en {r}, no se lee "
                        f"entera en la lista {caja}")


def comprueba_escala(ventana_x, cliente, enunciado):
    """The window drawn at the scale the program keeps: the desktop's, or less where that leaves
    the work area fewer pixels than the layout's screen. Its texts at that one scale: the
    statement's rows as many of its pixels apart as on the layout's screen."""
    if not WAYLAND:
        area = area_de_trabajo()
        guardada = min(ESCALA, max(1, min(area.ancho / DISENIO[0], area.alto / DISENIO[1])))
        razon = cliente_x11(ventana_x).ancho / cliente.ancho
        if abs(razon / guardada - 1) > 0.01:
            raise Fallo(f"dibujada a {razon:.3f} píxeles de la pantalla por píxel, no a la "
                        f"escala que cabe en {area}: {guardada:.3f}")
        paso(f"dibujada a {razon:.3f} píxeles de la pantalla por píxel")
    filas = [extension(enunciado.getChildAtIndex(i)).y for i in (1, 2)]
    if filas[1] - filas[0] != FILA_DISENIO:
        raise Fallo(f"las filas del enunciado a {filas[1] - filas[0]} píxeles una de otra, no a "
                    f"{FILA_DISENIO} como en la pantalla de diseño")
    paso(f"filas del enunciado a {FILA_DISENIO} píxeles de la escala, como en la de diseño")


def item_habilitado(items, nombre, proceso):
    lector.espera(lambda: lector.habilitado(items[nombre]), 10,
                  f'"{nombre}" no se habilitó', proceso)


def prueba(proceso, entrada):
    ventana = lector.espera_ventana(proceso, 30)
    paso(f"escritorio {ESCRITORIO}")
    ventana_x = None
    if not WAYLAND:
        ventana_x = lector.espera(lambda: ventana_x11(proceso), 10, "ventana X", proceso)
        comprueba_identidad(ventana_x, entrada)
    items = {n: lector.item_menu(ventana, n) for n in MENU}
    if not lector.habilitado(items["Ejercicio"]):
        raise Fallo('"Ejercicio" deshabilitado: el programa pide otra resolución')
    antes = comprueba("al empezar", ventana, proceso, ventana_x, [PIE])

    lector.pulsa(items["Ejercicio"])
    lector.pulsa(items["Descripción"])
    lector.pulsa(items["Acerca de"])
    lector.espera(lambda: len(controles(ventana)) >= 4, 10, "no se abrieron los paneles", proceso)
    comprueba("enunciado e información", ventana, proceso, ventana_x,
              [ENUNCIADO, DESCRIPCION, CREDITOS, PIE])
    enunciado = controles(ventana)[ENUNCIADO]
    lector.espera(lambda: enunciado.childCount >= 16, 10, "el enunciado sigue vacío", proceso)
    # The statement panel is made as high as its lines: all of them show.
    lineas_enteras(enunciado, "enunciado", [0, enunciado.childCount - 1])
    comprueba_escala(ventana_x, extension(ventana), enunciado)

    item_habilitado(items, "Ayuda", proceso)
    ayuda = None
    for n in range(1, PASOS + 1):
        cuantas = ayuda.childCount if ayuda else 0
        lector.pulsa(items["Ayuda"], nota=f" ({n} de {PASOS})")
        if ayuda is None:
            ayuda = lector.espera(lambda: controles(ventana).get(AYUDA), 10,
                                  "no apareció la solución", proceso)
        lector.espera(lambda: ayuda.childCount > cuantas, 10,
                      f"el paso {n} no añadió líneas", proceso)
    lector.espera(lambda: not lector.habilitado(items["Ayuda"]), 10,
                  '"Ayuda" sigue habilitado tras el último paso', proceso)
    comprueba("solución completa", ventana, proceso, ventana_x,
              [ENUNCIADO, AYUDA, DIBUJO, DESCRIPCION, CREDITOS, PIE])
    # The help panel keeps its end in view.
    lineas_enteras(ayuda, "solución", [ayuda.childCount - 1])

    lector.pulsa(items["Rehacer"])
    lector.espera(lambda: AYUDA not in controles(ventana), 10, '"Rehacer" no ocultó la solución',
                  proceso)
    comprueba("tras Rehacer", ventana, proceso, ventana_x, [ENUNCIADO, PIE])
    lector.pulsa(items["Ayuda"])
    lector.espera(lambda: AYUDA in controles(ventana), 10, "no apareció la solución", proceso)
    comprueba("primer paso tras Rehacer", ventana, proceso, ventana_x,
              [ENUNCIADO, AYUDA, DIBUJO, PIE])

    lector.pulsa(items["Borrar"])
    lector.espera(lambda: ENUNCIADO not in controles(ventana), 10,
                  '"Borrar" no ocultó el enunciado', proceso)
    despues = comprueba("tras Borrar", ventana, proceso, ventana_x, [PIE])
    if despues != antes:
        raise Fallo(f'la ventana pasó de {antes} a {despues} con "Borrar"')
    paso(f"la ventana sigue en {despues}")

    lector.sale_con_salir(items["Salir"], proceso)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(f"uso: {sys.argv[0]} BINARIO ENTRADA.desktop")
    sys.exit(lector.ejecuta(prueba, sys.argv[1], sys.argv[2]))

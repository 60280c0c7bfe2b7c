"""What the end-to-end tests share: starting the program and reading and driving its window
through the accessibility bus (AT-SPI), as a screen reader does.

Meant to run with Debian's /usr/bin/python3 (python3-pyatspi, python3-gi) inside entorno.sh.
Every wait is bounded; a failed check raises Fallo, whose message says what was expected.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comun"))
from prueba import TITULO, Fallo  # noqa: E402,F401  (the tests import both from here)

# Each call to the program over the bus gives up after 5 s (10 s while it is starting).
Atspi.set_timeout(5000, 10000)


def paso(texto):
    print(f"- {texto}", flush=True)


def espera(condicion, segundos, que, proceso=None):
    """Polls condicion() until it gives something true and returns that; fails after segundos,
    or as soon as proceso has ended."""
    limite = time.monotonic() + segundos
    while True:
        try:
            valor = condicion()
        except GLib.Error:
            valor = None  # The program is busy or half-built: ask again.
        if valor:
            return valor
        if proceso is not None and proceso.poll() is not None:
            raise Fallo(f"{que}: el programa terminó antes (estado {proceso.returncode})")
        if time.monotonic() > limite:
            raise Fallo(f"{que}: no ocurrió en {segundos} s")
        time.sleep(0.05)


# --- The process ----------------------------------------------------------------------------

def arranca(binario):
    paso(f"arranca {binario}")
    return subprocess.Popen([binario], stdin=subprocess.DEVNULL)


def espera_fin(proceso, segundos):
    """The exit status once the program has ended by itself, or None if it is still running."""
    try:
        return proceso.wait(timeout=segundos)
    except subprocess.TimeoutExpired:
        return None


def cierra(proceso):
    """Makes sure the program is gone, whatever happened before."""
    if proceso.poll() is None:
        proceso.kill()
        proceso.wait(timeout=10)


# --- The window -----------------------------------------------------------------------------

def ventana_de(proceso):
    """The program's frame with the expected title, once it shows; None before that."""
    for aplicacion in pyatspi.Registry.getDesktop(0):
        if aplicacion is None or aplicacion.get_process_id() != proceso.pid:
            continue
        # Every read goes to the program itself: a cached state could be stale.
        aplicacion.set_cache_mask(Atspi.Cache.NONE)
        for ventana in aplicacion:
            if (ventana is not None and ventana.getRole() == pyatspi.ROLE_FRAME
                    and ventana.name == TITULO and muestra(ventana)):
                return ventana
    return None


def espera_ventana(proceso, segundos=20):
    ventana = espera(lambda: ventana_de(proceso), segundos,
                     f'la ventana "{TITULO}" no apareció', proceso)
    paso(f'ventana "{ventana.name}" a la vista')
    return ventana


def descendientes(raiz, entrar=lambda a: True):
    """Every accessible below raiz, depth first; entrar(a) says whether to look inside a."""
    for hijo in raiz:
        if hijo is None:
            continue
        yield hijo
        if entrar(hijo):
            yield from descendientes(hijo, entrar)


ROLES_LISTA = (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX)
ROLES_ITEM_MENU = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PUSH_BUTTON)


def fuera_de_listas(a):
    # The lines of a list are many and never hold anything else.
    return a.getRole() not in ROLES_LISTA


def item_menu(ventana, nombre):
    """The menu bar's command whose caption a screen reader reads as nombre."""
    for a in descendientes(ventana, fuera_de_listas):
        if a.getRole() in ROLES_ITEM_MENU and a.name == nombre:
            return a
    leidos = [a.name for a in descendientes(ventana, fuera_de_listas)
              if a.getRole() in ROLES_ITEM_MENU]
    raise Fallo(f'no hay orden de menú "{nombre}"; se leen: {leidos}')


def listas(ventana):
    return [a for a in descendientes(ventana, fuera_de_listas) if a.getRole() in ROLES_LISTA]


def lineas(lista):
    """The lines of a list box, as the names of its items, blanks included."""
    return [lista.getChildAtIndex(i).name for i in range(lista.childCount)]


# --- The X server: keys and what the screen shows ----------------------------------------------

def xdotool(*argumentos):
    return subprocess.run(["xdotool", *argumentos], check=True, capture_output=True, text=True,
                          timeout=30).stdout


def enfoca_ventana(proceso):
    """Gives the program's window the keyboard focus: with no window manager nobody else does."""
    def busca():
        try:
            return xdotool("search", "--onlyvisible", "--pid", str(proceso.pid)).split()
        except subprocess.CalledProcessError:
            return None
    ventanas = espera(busca, 20, "la ventana no está en el servidor X", proceso)
    xdotool("windowfocus", "--sync", ventanas[0])
    paso(f"foco del teclado en la ventana {ventanas[0]}")


class Captura:
    """What the X server's screen shows at one moment, pixel by pixel (imagemagick's import)."""

    def __init__(self):
        ancho, alto = xdotool("getdisplaygeometry").split()
        self.ancho, self.alto = int(ancho), int(alto)
        self.datos = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                                    check=True, capture_output=True, timeout=30).stdout
        if len(self.datos) != self.ancho * self.alto * 3:
            raise Fallo(f"la captura tiene {len(self.datos)} bytes, no {self.ancho} x {self.alto} x 3")

    def pixel(self, x, y):
        i = (y * self.ancho + x) * 3
        return tuple(self.datos[i:i + 3])

    def filas(self, desde, hasta):
        """The bytes of rows desde to hasta - 1, to compare two captures."""
        return self.datos[desde * self.ancho * 3:hasta * self.ancho * 3]

    def guarda(self, ruta):
        os.makedirs(os.path.dirname(ruta) or ".", exist_ok=True)
        subprocess.run(["convert", "-size", f"{self.ancho}x{self.alto}", "-depth", "8",
                        "rgb:-", ruta], input=self.datos, check=True, timeout=30)


def extension(a):
    """Where a shows on the screen: x, y, width, height in the screen's pixels."""
    caja = a.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return caja.x, caja.y, caja.width, caja.height


# --- States and actions ---------------------------------------------------------------------

def tiene(a, estado):
    return a.getState().contains(estado)


def muestra(a):
    return tiene(a, pyatspi.STATE_SHOWING)


def habilitado(a):
    return tiene(a, pyatspi.STATE_ENABLED) and tiene(a, pyatspi.STATE_SENSITIVE)


def pulsa(a, puede_terminar=False, nota=""):
    """Presses a command through its first action. With puede_terminar the program may end
    before it answers, which is no failure."""
    paso(f'pulsa "{a.name}"{nota}')
    try:
        accion = a.queryAction()
        if accion.nActions < 1:
            raise Fallo(f'"{a.name}" no ofrece ninguna acción')
        accion.doAction(0)
    except GLib.Error as error:
        if not puede_terminar:
            raise Fallo(f'pulsar "{a.name}" falló: {error}') from error


# --- Reporting ------------------------------------------------------------------------------

def sale_con_salir(item, proceso):
    """Presses "Salir" and checks that the program ends by itself with status 0."""
    pulsa(item, puede_terminar=True)
    estado = espera_fin(proceso, 10)
    if estado is None:
        raise Fallo('el programa sigue abierto 10 s después de "Salir"')
    if estado != 0:
        raise Fallo(f'tras "Salir" el programa terminó con estado {estado}, no 0')
    paso("terminó con estado 0")


def arbol(a, nivel=0, hijos=12):
    """The accessible tree below a as text, for the failure report; long lists are cut."""
    try:
        estados = sorted(pyatspi.stateToString(s) for s in a.getState().getStates())
        texto = f"{'  ' * nivel}[{a.getRoleName()}] {a.name!r} ({a.childCount}) {' '.join(estados)}\n"
        for i in range(min(a.childCount, hijos)):
            texto += arbol(a.getChildAtIndex(i), nivel + 1, hijos)
        if a.childCount > hijos:
            texto += f"{'  ' * (nivel + 1)}... {a.childCount - hijos} más\n"
        return texto
    except GLib.Error as error:
        return f"{'  ' * nivel}(ilegible: {error})\n"


def informa(error, proceso):
    """Prints what failed and what the program shows to a screen reader at that moment."""
    print(f"FALLO: {error}", file=sys.stderr, flush=True)
    if proceso.poll() is not None:
        print(f"(el programa ya terminó, estado {proceso.returncode})", file=sys.stderr)
        return
    try:
        for aplicacion in pyatspi.Registry.getDesktop(0):
            if aplicacion is not None and aplicacion.get_process_id() == proceso.pid:
                print("Árbol accesible del programa:", file=sys.stderr)
                print(arbol(aplicacion), file=sys.stderr, end="", flush=True)
                return
        print("(el programa no aparece en el bus de accesibilidad)", file=sys.stderr)
    except GLib.Error as error2:
        print(f"(no se pudo leer el árbol accesible: {error2})", file=sys.stderr)


def ejecuta(prueba, binario, *argumentos):
    """Starts the program, runs prueba(proceso, *argumentos) and always ends the program;
    exits 0 when the test passed, 1 when not."""
    try:
        proceso = arranca(binario)
    except OSError as error:
        print(f"FALLO: no se pudo arrancar {binario}: {error}", file=sys.stderr)
        return 1
    try:
        prueba(proceso, *argumentos)
    except (Fallo, GLib.Error) as error:
        informa(error, proceso)
        return 1
    finally:
        cierra(proceso)
    print("OK", flush=True)
    return 0

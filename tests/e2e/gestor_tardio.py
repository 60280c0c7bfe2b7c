#!/usr/bin/python3
"""gestor_tardio.py BINARY

Meant to run inside `entorno.sh` on a bare X server: a lab machine whose session starts the
window manager after the program. `histograma --ejercicio 314159` shows its window on the bare
server; openbox starts some time later (from at once to five seconds, a few delays in turn),
plain and with a theme of thick borders. Each time the window must end up shown (mapped),
managed by openbox (ICCCM's WM_STATE normal, inside openbox's frame), maximised and inside the
work area; it must have the keyboard, as a window being shown gets it (Alt+E, pressed where the
keys go, gives the statement); it must stay so for longer than the program watches it after the
change; and once maximised, it must never be restored again on the way (a flicker the student
would see).
Once, another client then unmaps the window, which openbox takes for the window withdrawing
itself, as a manager taking a window over has been seen to leave it: the program, still
watching it after the manager's start, must show it again, managed, maximised and with the keyboard. Then the
program ends on SIGTERM with status 0.

Run it also with both cores busy: a late window manager on a loaded machine is when a window
has been lost.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

import escritorio  # noqa: E402
from escritorio import Rect, orden  # noqa: E402
import lector  # noqa: E402
from lector import Fallo, paso  # noqa: E402

NUMERO = "314159"
NOMBRE_ENUNCIADO = "Enunciado del ejercicio"
# (openbox's theme, seconds from the window showing to openbox starting, whether another
# client then unmaps the window, which openbox takes for the window withdrawing itself)
CASOS = [(None, 0, False), (None, 0.5, False), (None, 2, True), (None, 5, False),
         ("bordes", 1, False), ("bordes", 3, False)]
# Longer than the program watches the window after a change of desktop (about ten seconds).
VIGILANCIA = 13
TEMA_BASE = "/usr/share/themes/Clearlooks/openbox-3"


def configuracion(carpeta, tema):
    """openbox's rc.xml for the case, and the environment openbox runs with."""
    entorno = dict(os.environ)
    with open("/etc/xdg/openbox/rc.xml", encoding="utf-8") as f:
        rc = f.read()
    if tema == "bordes":
        # Clearlooks with borders six pixels wide, found through openbox's data folders.
        destino = os.path.join(carpeta, "themes", "Bordes", "openbox-3")
        shutil.copytree(TEMA_BASE, destino)
        with open(os.path.join(destino, "themerc"), encoding="utf-8") as f:
            themerc = f.read()
        with open(os.path.join(destino, "themerc"), "w", encoding="utf-8") as f:
            f.write(re.sub(r"^border\.width:.*$", "border.width: 6", themerc, flags=re.M))
        rc, cambios = re.subn(r"(<theme>\s*<name>)[^<]*(</name>)", r"\1Bordes\2", rc)
        if cambios != 1:
            raise Fallo("el rc.xml de openbox no nombra su tema")
        entorno["XDG_DATA_HOME"] = carpeta
    ruta = os.path.join(carpeta, "rc.xml")
    with open(ruta, "w", encoding="utf-8") as f:
        f.write(rc)
    return ruta, entorno


def ventana_x(proceso):
    salida = subprocess.run(["xdotool", "search", "--all", "--pid", str(proceso.pid), "--name",
                             lector.TITULO], capture_output=True, text=True).stdout.split()
    return int(salida[0]) if salida else None


def mapeada(ventana):
    return "IsViewable" in orden("xwininfo", "-id", str(ventana))


def estado(ventana):
    """What the desktop does with the window, as (description, all is well). The frame is not
    compared with the work area: a manager may keep borders on a maximised window."""
    info = orden("xwininfo", "-id", str(ventana))
    vista = re.search(r"Map State: (\w+)", info).group(1)
    icccm = subprocess.run(["xprop", "-id", str(ventana), "WM_STATE"], capture_output=True,
                           text=True).stdout
    normal = "window state: Normal" in icccm
    arbol = orden("xwininfo", "-tree", "-id", str(ventana))
    en_marco = "(the root window)" not in re.search(r"Parent window id:.*", arbol).group(0)
    maxima = escritorio_maximizada(ventana)
    cliente = escritorio.cliente_x11(ventana)
    area = escritorio.area_de_trabajo()
    dentro = cliente.dentro_de(area)
    texto = (f"{vista}, WM_STATE {'normal' if normal else 'ausente o no normal'}, "
             f"{'en el marco de openbox' if en_marco else 'hija de la raíz'}, "
             f"{'maximizada' if maxima else 'no maximizada'}, cliente {cliente} en {area}")
    return texto, vista == "IsViewable" and normal and en_marco and maxima and dentro


def espera_en_su_sitio(ventana, que, proceso):
    """Waits until the window is seen, managed and maximised; fails with que and its state."""
    try:
        lector.espera(lambda: estado(ventana)[1], 30, que, proceso)
    except Fallo as fallo:
        raise Fallo(f"{fallo}: {estado(ventana)[0]}") from fallo


def escritorio_maximizada(ventana):
    texto = subprocess.run(["xprop", "-id", str(ventana), "_NET_WM_STATE"], capture_output=True,
                           text=True).stdout
    return "_NET_WM_STATE_MAXIMIZED_VERT" in texto and "_NET_WM_STATE_MAXIMIZED_HORZ" in texto


def con_el_teclado(ventana):
    """Whether the X server sends the keys to the window itself (not to the manager's frame or
    to a window of its own that holds the focus while no client has it)."""
    foco = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout
    return foco.strip() == str(ventana)


def espera_el_teclado(ventana, que, proceso):
    try:
        lector.espera(lambda: con_el_teclado(ventana), 30, que, proceso)
    except Fallo as fallo:
        foco = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True,
                              text=True).stdout.strip()
        raise Fallo(f"{fallo}: el foco del teclado está en la ventana {foco}, no en {ventana}"
                    ) from fallo


def enunciado_con_alt_e(proceso, que):
    """Alt+E, pressed as the student presses it (to whatever window has the keyboard), shows the
    statement of the exercise asked for."""
    lector.xdotool("key", "alt+e")
    ventana = lector.espera_ventana(proceso)

    def lleno():
        return any(lista.name == NOMBRE_ENUNCIADO and lector.muestra(lista) and
                   lista.childCount > 5 for lista in lector.listas(ventana))
    lector.espera(lleno, 30, que, proceso)


def espia_estado(ventana):
    """Every change of the window's _NET_WM_STATE from now on, one line each."""
    return subprocess.Popen(["xprop", "-spy", "-id", str(ventana), "_NET_WM_STATE"],
                            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True)


def un_caso(binario, tema, retraso, quitada):
    nombre = f"openbox{' con bordes' if tema else ''} a los {retraso} s"
    carpeta = tempfile.mkdtemp(prefix="gestor-")
    proceso = subprocess.Popen([binario, "--ejercicio", NUMERO], stdin=subprocess.DEVNULL)
    gestor = espia = None
    try:
        ventana = lector.espera(lambda: ventana_x(proceso), 30, "la ventana X no apareció",
                                proceso)
        lector.espera(lambda: mapeada(ventana), 30, "la ventana no se mostró", proceso)
        time.sleep(retraso)
        paso(f"{nombre}: arranca openbox")
        rc, entorno = configuracion(carpeta, tema)
        gestor = subprocess.Popen(["openbox", "--sm-disable", "--config-file", rc],
                                  stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, env=entorno)
        espia = espia_estado(ventana)
        espera_en_su_sitio(ventana, f"{nombre}: la ventana no quedó a la vista, gestionada y "
                           "maximizada", proceso)
        paso(f"{nombre}: {estado(ventana)[0]}")
        espera_el_teclado(ventana, f"{nombre}: la ventana no tiene el teclado", proceso)
        enunciado_con_alt_e(proceso, f"{nombre}: Alt+E no mostró el enunciado")
        paso(f"{nombre}: con el teclado: Alt+E muestra el enunciado")
        if quitada:
            # Left unmapped and withdrawn, as a manager taking the window over has left it: the
            # program, which watches it still after the manager's start, shows it again.
            # The manager's own changes as it lets the window go are no flicker: watched anew
            # from the window's return.
            espia.terminate()
            espia.wait(timeout=10)
            orden("xdotool", "windowunmap", str(ventana))
            paso(f"{nombre}: otro cliente la desmapea")
            lector.espera(lambda: not estado(ventana)[1], 10, "la ventana no se desmapeó")
            espera_en_su_sitio(ventana, f"{nombre}: la ventana desmapeada no volvió a la vista, "
                               "gestionada y maximizada", proceso)
            paso(f"{nombre}: de vuelta: {estado(ventana)[0]}")
            espera_el_teclado(ventana, f"{nombre}: de vuelta, la ventana no tiene el teclado",
                              proceso)
            paso(f"{nombre}: de vuelta, con el teclado")
            espia = espia_estado(ventana)
        limite = time.monotonic() + VIGILANCIA
        while time.monotonic() < limite:
            texto, bien = estado(ventana)
            if not bien:
                raise Fallo(f"{nombre}: la ventana dejó de estar en su sitio: {texto}")
            if proceso.poll() is not None:
                raise Fallo(f"{nombre}: el programa terminó (estado {proceso.returncode})")
            time.sleep(0.2)
        paso(f"{nombre}: sigue en su sitio {VIGILANCIA} s después")
        espia.terminate()
        cambios = espia.communicate(timeout=10)[0].splitlines()
        primera = next((i for i, linea in enumerate(cambios) if "MAXIMIZED_VERT" in linea
                        and "MAXIMIZED_HORZ" in linea), None)
        restaurada = [linea for linea in cambios[primera:] if "MAXIMIZED_VERT" not in linea
                      or "MAXIMIZED_HORZ" not in linea] if primera is not None else []
        if restaurada:
            raise Fallo(f"{nombre}: ya maximizada, la ventana volvió a restaurarse: {cambios}")
        proceso.terminate()
        if lector.espera_fin(proceso, 10) != 0:
            raise Fallo(f"{nombre}: tras SIGTERM el programa terminó con estado "
                        f"{proceso.returncode}, no 0")
    finally:
        for otro in (espia, gestor):
            if otro is not None and otro.poll() is None:
                otro.terminate()
                otro.wait(timeout=10)
        lector.cierra(proceso)
        shutil.rmtree(carpeta, ignore_errors=True)
        # The next case starts on a bare server again.
        lector.espera(lambda: not gestor_vivo(), 10, "openbox no terminó")


def gestor_vivo():
    texto = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                           text=True).stdout
    m = re.search(r"window id # (0x[0-9a-f]+)", texto)
    return bool(m) and subprocess.run(["xwininfo", "-id", m.group(1)], capture_output=True
                                      ).returncode == 0


def main(binario):
    for tema, retraso, quitada in CASOS:
        un_caso(binario, tema, retraso, quitada)
    print("OK", flush=True)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(f"uso: {sys.argv[0]} BINARIO")
    try:
        sys.exit(main(sys.argv[1]))
    except Fallo as error:
        print(f"FALLO: {error}", file=sys.stderr, flush=True)
        sys.exit(1)

#!/usr/bin/python3
"""senales.py BINARY

A session that logs out (SIGHUP, then SIGTERM), Ctrl+C in the terminal that started the program
(SIGINT) or a `kill` by the teacher's script, in the middle of a course: the program ends as
"Salir" ends it, by itself, with status 0 and nothing on standard error, not by the signal's
default action.
"""

import signal
import subprocess
import sys

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

import lector  # noqa: E402
from lector import Fallo, paso  # noqa: E402

SENALES = [signal.SIGTERM, signal.SIGINT, signal.SIGHUP]


def a_mitad_del_curso(binario, senal):
    proceso = subprocess.Popen([binario], stdin=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               text=True)
    try:
        ventana = lector.espera_ventana(proceso)
        lector.pulsa(lector.item_menu(ventana, "Ejercicio"))
        ayuda = lector.espera(lambda: lector.habilitado(lector.item_menu(ventana, "Ayuda"))
                              and lector.item_menu(ventana, "Ayuda"), 10,
                              '"Ayuda" no se habilitó tras "Ejercicio"', proceso)
        for _ in range(3):
            lector.pulsa(ayuda)
        paso(f"envía {senal.name}")
        proceso.send_signal(senal)
        estado = lector.espera_fin(proceso, 10)
        if estado is None:
            raise Fallo(f"el programa sigue abierto 10 s después de {senal.name}")
        errores = proceso.stderr.read()
        if estado != 0 or errores:
            raise Fallo(f"tras {senal.name} el programa terminó con estado {estado} y salida de "
                        f"errores {errores!r}; se esperaba estado 0, como con \"Salir\", y nada")
        paso(f"{senal.name}: terminó con estado 0")
    except (Fallo, lector.GLib.Error) as error:
        lector.informa(error, proceso)
        raise Fallo(f"{senal.name}: {error}") from error
    finally:
        lector.cierra(proceso)


def main(binario):
    fallos = 0
    for senal in SENALES:
        try:
            a_mitad_del_curso(binario, senal)
        except Fallo:
            fallos += 1
    print("OK" if not fallos else f"FALLÓ con {fallos} señales", flush=True)
    return 1 if fallos else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(f"uso: {sys.argv[0]} BINARIO")
    sys.exit(main(sys.argv[1]))

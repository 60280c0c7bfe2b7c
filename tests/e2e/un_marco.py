#!/usr/bin/python3
"""un_marco.py BINARY MARCOS

The program's first picture is its final one: at start-up it hands the desktop exactly one
frame. MARCOS, loaded into the program, notes every frame the program paints: on Wayland
(entorno.sh --escritorio weston) libmarcos_wayland.so, each painted buffer the window commits;
on X11 libmarcos_xcb.so, each paint of the window sent to the X server. What the window manager
draws around the window (its title bar), and what the program's toolkit hands the desktop again
unpainted (when the X server asks for a window it has lost, or the compositor configures or
exposes it once more, as both do more often on a busy machine), is no frame of the program's.
The start-up is taken as over once no frame has come for a while after the first one; the test
measures no time.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

# Once the first frame has come, this long without another ends the start-up (seconds): far
# longer than any pass of the event loop, which is when a second paint would come.
QUIETO = 2.0
# A program that shows nothing in this long has failed (seconds).
LIMITE = 40.0


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    programa, shim = sys.argv[1:]
    with tempfile.NamedTemporaryFile("r") as notas:
        entorno = dict(os.environ, LD_PRELOAD=shim, MARCOS_SALIDA=notas.name)
        proceso = subprocess.Popen([programa], env=entorno, stdin=subprocess.DEVNULL)
        inicio = time.monotonic()
        ultimo_visto, cuantos = None, 0
        try:
            while True:
                time.sleep(0.1)
                if proceso.poll() is not None:
                    sys.exit(f"el programa terminó durante el arranque ({proceso.returncode})")
                with open(notas.name) as f:
                    marcos = [linea for linea in f if linea.strip()]
                if len(marcos) != cuantos:
                    cuantos, ultimo_visto = len(marcos), time.monotonic()
                if cuantos and time.monotonic() - ultimo_visto > QUIETO:
                    break
                if not cuantos and time.monotonic() - inicio > LIMITE:
                    sys.exit(f"la ventana no mostró ningún marco en {LIMITE:.0f} s")
        finally:
            proceso.send_signal(signal.SIGTERM)
            proceso.wait(timeout=10)
    if cuantos != 1:
        print(f"la ventana pintó {cuantos} marcos al arrancar; debía pintar uno")
        sys.exit(1)
    print("1 passed, 0 failed: un solo marco al arrancar")


if __name__ == "__main__":
    main()

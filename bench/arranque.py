#!/usr/bin/python3
"""arranque.py PROGRAM MINIMAL MARCOS_XCB MARCOS_WAYLAND [RUNS]

Start-up of the program side by side with the smallest Qt program that opens the same window
(MINIMAL), on the desktop that tests/e2e/entorno.sh set up (ENTORNO_ESCRITORIO): how many
frames each paints at start-up, the time from launch until the last of them, and the peak
memory, as medians over RUNS launches of each (default 10), taken in turns, and as ratios.

Frames are noted as each program hands them to the desktop, by a library loaded into it: on
X11 each paint of the window sent to the X server (MARCOS_XCB), on Wayland each painted buffer
its window commits (MARCOS_WAYLAND); what is sent again unpainted, when the X server asks for a
window it has lost or the compositor configures it again, is no new frame. The start-up is over
once no frame has come for QUIETO seconds after the first.
"""

import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# Start-up is over once the window has painted nothing for this long (seconds).
QUIETO = 1.0
# A run that shows no frame in this long has failed (seconds).
LIMITE = 20.0

ESCRITORIO = os.environ.get("ENTORNO_ESCRITORIO", "ninguno")
WAYLAND = ESCRITORIO == "weston"


def hijo_de(pid):
    while True:
        r = subprocess.run(["pgrep", "-P", str(pid)], stdout=subprocess.PIPE, check=False)
        if r.stdout.split():
            return int(r.stdout.split()[0])
        time.sleep(0.001)


def una_vez(orden, shim):
    """(frames, ms from launch to the last frame, peak resident memory in KiB)."""
    with tempfile.NamedTemporaryFile("r") as memoria, tempfile.NamedTemporaryFile("r") as notas:
        entorno = dict(os.environ, LD_PRELOAD=shim, MARCOS_SALIDA=notas.name)
        inicio = time.monotonic_ns()
        tiempo = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", memoria.name] + orden,
                                  stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, env=entorno)
        programa = hijo_de(tiempo.pid)

        def marcos():
            with open(notas.name) as f:
                return [int(l) for l in f if l.strip()]

        while True:
            time.sleep(0.05)
            m = marcos()
            ahora = time.monotonic_ns()
            if m and ahora - m[-1] > QUIETO * 1e9:
                break
            if not m and ahora - inicio > LIMITE * 1e9 or tiempo.poll() is not None:
                tiempo.kill()
                sys.exit(f"{orden[0]}: no pintó su ventana")
        os.kill(programa, signal.SIGTERM)
        tiempo.wait(timeout=10)
        kib = int(memoria.read().strip().splitlines()[-1])
    return len(m), (m[-1] - inicio) / 1e6, kib


def main():
    if len(sys.argv) not in (5, 6):
        sys.exit(__doc__)
    programa, minimo, marcos_xcb, marcos_wayland = sys.argv[1:5]
    veces = int(sys.argv[5]) if len(sys.argv) == 6 else 10
    shim = marcos_wayland if WAYLAND else marcos_xcb
    # The bare window is shown as the program shows itself: maximised where something manages
    # windows.
    ordenes = {"histograma": [programa],
               "Qt mínimo": [minimo] + (["--maximizada"] if ESCRITORIO != "ninguno" else [])}
    medidas = {n: [] for n in ordenes}
    for o in ordenes.values():
        una_vez(o, shim)  # warm the file cache
    for i in range(veces):
        for n in (list(ordenes) if i % 2 == 0 else list(reversed(ordenes))):
            medidas[n].append(una_vez(ordenes[n], shim))

    def med(n, k):
        return statistics.median(m[k] for m in medidas[n])

    print(f"escritorio: {ESCRITORIO}, {veces} arranques de cada uno")
    print(f"{'':14}{'marcos':>8}{'último marco':>16}{'memoria máx.':>16}")
    for n in ordenes:
        marcos = sorted({m[0] for m in medidas[n]})
        print(f"{n:14}{'/'.join(map(str, marcos)):>8}{med(n, 1):>13.1f} ms"
              f"{med(n, 2) / 1024:>12.1f} MiB")
    print(f"{'razón':14}{'':>8}{med('histograma', 1) / med('Qt mínimo', 1):>16.2f}"
          f"{med('histograma', 2) / med('Qt mínimo', 2):>16.2f}")


if __name__ == "__main__":
    main()

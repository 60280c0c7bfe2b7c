#!/usr/bin/python3
"""arranque.py PROGRAM MINIMAL [RUNS]

Start-up time (from launch until its window is shown) and peak memory of the program, side by
side with the smallest Qt program that opens the same window, as medians over RUNS launches
(default 10) and as ratios. Run it on an X display (bench/medir.sh gives it a virtual one).
"""

import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

TITULO = "Quillantar - Polvarin - Tembrali"


def visible():
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITULO],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=False)
    return r.returncode == 0 and r.stdout.strip() != b""


def una_vez(programa):
    """Seconds until the window is shown, and the peak resident memory in KiB."""
    with tempfile.NamedTemporaryFile("r") as medida:
        inicio = time.monotonic()
        proceso = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", medida.name, programa],
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        while not visible():
            if time.monotonic() - inicio > 20 or proceso.poll() is not None:
                proceso.kill()
                sys.exit(f"{programa}: no mostró su ventana")
            time.sleep(0.002)
        segundos = time.monotonic() - inicio
        # A moment for the first paint to finish, so the memory includes it.
        time.sleep(0.3)
        hijo = subprocess.run(["pgrep", "-P", str(proceso.pid)], stdout=subprocess.PIPE,
                              check=False).stdout.split()
        for pid in hijo:
            os.kill(int(pid), signal.SIGTERM)
        proceso.wait(timeout=10)
        kib = int(medida.read().strip().splitlines()[-1])
    while visible():
        time.sleep(0.01)
    return segundos, kib


def mediana(programa, veces):
    una_vez(programa)  # warm the file cache
    medidas = [una_vez(programa) for _ in range(veces)]
    return (statistics.median(m[0] for m in medidas), statistics.median(m[1] for m in medidas))


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    veces = int(sys.argv[3]) if len(sys.argv) == 4 else 10
    t, m = mediana(sys.argv[1], veces)
    t0, m0 = mediana(sys.argv[2], veces)
    print(f"{'':22}{'arranque':>12}{'memoria máx.':>16}")
    print(f"{'histograma':22}{t * 1000:>9.1f} ms{m / 1024:>12.1f} MiB")
    print(f"{'Qt mínimo':22}{t0 * 1000:>9.1f} ms{m0 / 1024:>12.1f} MiB")
    print(f"{'razón':22}{t / t0:>12.2f}{m / m0:>16.2f}")


if __name__ == "__main__":
    main()

#!/usr/bin/env bash
# Builds the benchmarks and runs them all: the logic alone, each menu command in the real
# window on the offscreen platform (1024 x 768), the picture's memory and repaint on three
# screens, and the real program's start-up (frames painted, time to the last of them, peak
# memory) against a minimal Qt window on a bare X server, xfwm4, openbox and weston.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$raiz/scripts/lib.sh"
instala_faltantes "${PAQUETES_PROGRAMA[@]}" "${PAQUETES_PRUEBAS[@]}" libbenchmark-dev time procps

b="$raiz/build/bench"
cd "$raiz"
cmake --preset bench
cmake --build --preset bench -j "$NUCLEOS"

echo "== La lógica sola: un ejercicio nuevo y sus quince pasos"
"$b/bench/bench_logica"
echo "== Cada comando del menú con su repintado (plataforma offscreen, 1024 x 768)"
XDG_RUNTIME_DIR="$(mktemp -d)" \
QT_QPA_PLATFORM="offscreen:configfile=$raiz/bench/pantallas/1024x768.json" \
    "$b/bench/bench_comandos" --benchmark_report_aggregates_only=true
echo "== El dibujo: memoria máxima tras dos cursos y repintado del histograma terminado"
# mide_dibujo PANTALLA [VARIABLE=VALOR...]: on the screen of bench/pantallas/PANTALLA.json.
mide_dibujo() {
    local pantalla="$1"
    shift
    env XDG_RUNTIME_DIR="$(mktemp -d)" \
        QT_QPA_PLATFORM="offscreen:configfile=$raiz/bench/pantallas/$pantalla.json" "$@" \
        "$b/bench/bench_dibujo" --benchmark_report_aggregates_only=true
}
mide_dibujo 1024x768
mide_dibujo 3840x2160
# 7680 x 4320 device pixels shown at twice the scale, as a desktop sets such a screen: 3840 x
# 2160 logical pixels, the largest whose squared paper fits the drawing's 16-bit twips.
mide_dibujo 7680x4320 QT_SCALE_FACTOR=2
echo "== Arranque: marcos pintados, último marco y memoria máxima, frente a una ventana Qt mínima"
# On each desktop the tests run on: a bare X server, two window managers and Wayland.
for escritorio in ninguno xfwm4-panel openbox-dock weston; do
    ENTORNO_LIMITE=900 bash "$raiz/tests/e2e/entorno.sh" --escritorio "$escritorio" \
        /usr/bin/python3 "$raiz/bench/arranque.py" "$b/src/qt/histograma" "$b/bench/bench_minimo" \
        "$b/bench/libmarcos_xcb.so" "$b/bench/libmarcos_wayland.so" "${VECES:-10}"
done
echo "== La página web en Chromium: tamaño, arranque frente a una página simple, comandos, memoria"
instala_faltantes "${PAQUETES_WEB[@]}" "${PAQUETES_PRUEBAS_WEB[@]}"
cmake --preset web -DHISTOGRAMA_TESTS=OFF
cmake --build --preset web -j "$NUCLEOS" --target histograma
# Lighthouse, from npm, for the total blocking time on its desktop preset.
npm install --prefix "$raiz/build/web/lighthouse" --no-save --no-audit --no-fund --loglevel=error \
    lighthouse@12.8.2
# puppeteer-core, from npm, for the processor time of each start.
instala_npm "$raiz/build/web/npm"
LIGHTHOUSE="$raiz/build/web/lighthouse/node_modules/.bin/lighthouse" \
    NODE_PATH="$raiz/build/web/npm/node_modules" \
    /usr/bin/python3 "$raiz/bench/web/medir_web.py" "$raiz/build/web/histograma.html" "${VECES:-10}"

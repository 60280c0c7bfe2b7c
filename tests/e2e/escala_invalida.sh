#!/usr/bin/env bash
# escala_invalida.sh BINARY
#
# Meant to run inside `entorno.sh` on a bare X server of 1024 x 768. A QT_SCALE_FACTOR that is
# not a positive number (zero, negative, nan, infinite, not a number at all), or a number with
# which the window would not fit or could not be read (far too large, far too small, under one
# on this screen), is ignored: the program says so in one Spanish line on standard error, and
# shows its window at the desktop's own scale, as large as the screen, as if the variable were
# not set.
# shellcheck source=../comun/preludio.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/preludio.sh"
argumentos 1 BINARIO "$@"
binario="$1"
[ -n "${DISPLAY:-}" ] || falla "no hay servidor X (¿fuera de entorno.sh?)"
ancho_pantalla="$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1] }')"

carpeta_de_trabajo
programa=""
limpia() {
    [ -n "$programa" ] && kill "$programa" 2>/dev/null && wait "$programa" 2>/dev/null
}

fallos=0
caso() {
    local valor="$1" porque="$2"
    local esperado="histograma: se ignora QT_SCALE_FACTOR=\"$valor\", $porque; se usa la escala del escritorio."
    env QT_SCALE_FACTOR="$valor" "$binario" </dev/null >"$trabajo/salida" 2>"$trabajo/errores" &
    programa=$!
    local ventana="" ancho=""
    for _ in $(seq 200); do
        ventana="$(xdotool search --onlyvisible --name "$titulo" 2>/dev/null | head -n1)"
        [ -n "$ventana" ] && break
        kill -0 "$programa" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$ventana" ] && ancho="$(xdotool getwindowgeometry "$ventana" | awk '/Geometry:/ { split($2, d, "x"); print d[1] }')"
    kill "$programa" 2>/dev/null
    wait "$programa" 2>/dev/null
    programa=""
    if [ -n "$ventana" ] && [ "$ancho" = "$ancho_pantalla" ] &&
        [ "$(wc -l <"$trabajo/errores")" -eq 1 ] && [ "$(cat "$trabajo/errores")" = "$esperado" ]; then
        echo "ok: QT_SCALE_FACTOR=$valor"
    else
        echo "FALLO: QT_SCALE_FACTOR=$valor: ventana '${ventana}' de ancho '${ancho}' (pantalla $ancho_pantalla); salida de errores:" >&2
        cat "$trabajo/errores" >&2
        fallos=$((fallos + 1))
    fi
}

for valor in 0 -1 nan inf abc; do
    caso "$valor" "que no es un número positivo"
done
for valor in 1e9 1e5 3 1e-300 0.5 0.005; do
    caso "$valor" "una escala con la que la ventana no cabe en la pantalla o no se puede leer"
done
exit "$((fallos > 0))"

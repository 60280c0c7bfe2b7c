#!/usr/bin/env bash
# servidor_perdido.sh BINARY
#
# The X server ends under the running program (killed, or gone with the session): the program
# says so in one Spanish line on standard error and ends with status 1, as when there is no
# screen at start-up, not with Qt's English message. Once on a server that is killed while the
# program waits for the student, once while a course is under way with every panel open.
# Needs Xvfb and xdotool; starts its own X server, and stops everything it started.
# shellcheck source=../comun/preludio.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/preludio.sh"
argumentos 1 BINARIO "$@"
binario="$1"
esperado="histograma: se perdió la conexión con la pantalla gráfica (el servidor X terminó); el programa se cierra."

carpeta_de_trabajo
mkdir -m 700 "$trabajo/xdg"
servidor=""
programa=""
limpia() {
    [ -n "$programa" ] && kill "$programa" 2>/dev/null && wait "$programa" 2>/dev/null
    [ -n "$servidor" ] && kill "$servidor" 2>/dev/null && wait "$servidor" 2>/dev/null
}

fallos=0
caso() {
    local nombre="$1" teclas="$2"
    : >"$trabajo/pantalla"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$trabajo/pantalla" </dev/null >"$trabajo/xvfb.log" 2>&1 &
    servidor=$!
    for _ in $(seq 100); do
        [ -s "$trabajo/pantalla" ] && break
        sleep 0.1
    done
    local pantalla=":$(head -n1 "$trabajo/pantalla")"
    env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u DBUS_SESSION_BUS_ADDRESS DISPLAY="$pantalla" \
        QT_QPA_PLATFORM=xcb HOME="$trabajo" XDG_RUNTIME_DIR="$trabajo/xdg" \
        timeout 60 "$binario" </dev/null >"$trabajo/salida" 2>"$trabajo/errores" &
    programa=$!
    local ventana=""
    for _ in $(seq 200); do
        ventana="$(DISPLAY="$pantalla" xdotool search --onlyvisible --name "$titulo" 2>/dev/null | head -n1)"
        [ -n "$ventana" ] && break
        kill -0 "$programa" 2>/dev/null || break
        sleep 0.1
    done
    if [ -n "$ventana" ] && [ -n "$teclas" ]; then
        # The keyboard to the window (no window manager gives it), then the commands.
        DISPLAY="$pantalla" xdotool windowfocus --sync "$ventana" key --delay 150 $teclas 2>/dev/null
        sleep 1
    fi
    kill -KILL "$servidor" 2>/dev/null
    wait "$servidor" 2>/dev/null
    servidor=""
    wait "$programa"
    local estado=$?
    programa=""
    local lineas
    lineas="$(wc -l <"$trabajo/errores")"
    if [ -n "$ventana" ] && [ "$estado" -eq 1 ] && [ "$lineas" -eq 1 ] &&
        [ "$(cat "$trabajo/errores")" = "$esperado" ]; then
        echo "ok: $nombre"
    else
        echo "FALLO: $nombre: ventana '$ventana', estado $estado, $lineas líneas en la salida de errores:" >&2
        cat "$trabajo/errores" >&2
        fallos=$((fallos + 1))
    fi
}

caso "servidor X terminado con el programa esperando" ""
caso "servidor X terminado a mitad de un curso" "alt+e alt+a alt+a alt+a alt+d alt+c"

exit "$((fallos > 0))"

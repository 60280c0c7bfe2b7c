#!/usr/bin/env bash
# sin_pantalla.sh BINARY
#
# With no graphical screen to show its window on, the program says so in one Spanish line on
# standard error and ends with status 1, not with Qt's abort or a crash: no X11 or Wayland
# display at all, an X11 display that no server answers, a Wayland display that no compositor
# answers, and Qt's platforms that draw straight on the hardware without it: linuxfb without a
# framebuffer (Qt comes up with no screen at all) and eglfs without a DRM device (Qt gives up
# while starting).
# shellcheck source=../comun/preludio.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/preludio.sh"
argumentos 1 BINARIO "$@"
binario="$1"
esperado="histograma: no se encontró ninguna pantalla gráfica (X11 o Wayland) donde mostrar la ventana."

carpeta_de_trabajo
mkdir -m 700 "$trabajo/xdg"

# An X display number that no server here uses.
n=4711
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do
    n=$((n + 1))
done

fallos=0
caso() {
    local nombre="$1"
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        HOME="$trabajo" XDG_RUNTIME_DIR="$trabajo/xdg" "$@" \
        timeout 30 "$binario" </dev/null >"$trabajo/salida" 2>"$trabajo/errores"
    local estado=$?
    local lineas
    lineas="$(wc -l <"$trabajo/errores")"
    if [ "$estado" -eq 1 ] && [ "$lineas" -eq 1 ] && [ "$(cat "$trabajo/errores")" = "$esperado" ] &&
        [ ! -s "$trabajo/salida" ]; then
        echo "ok: $nombre"
    else
        echo "FALLO: $nombre: estado $estado, $lineas líneas en la salida de errores:" >&2
        cat "$trabajo/errores" "$trabajo/salida" >&2
        fallos=$((fallos + 1))
    fi
}

caso "sin DISPLAY ni WAYLAND_DISPLAY"
caso "DISPLAY :$n sin servidor" DISPLAY=":$n"
caso "WAYLAND_DISPLAY sin compositor" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=histograma-nada
caso "linuxfb sin framebuffer" QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0
# The DRM device named in eglfs's own configuration, so that a machine that has one still
# shows the case.
printf '{ "device": "/nonexistent/card0" }\n' >"$trabajo/kms.json"
caso "eglfs sin dispositivo DRM" QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_INTEGRATION=eglfs_kms \
    QT_QPA_EGLFS_KMS_CONFIG="$trabajo/kms.json"

exit "$((fallos > 0))"

#!/usr/bin/env bash
# sin_bus.sh BINARY
#
# Meant to run inside `ENTORNO_BUS=no entorno.sh`: an X server and no D-Bus session bus, as
# under startx or ssh -X, with Qt's accessibility asked for, which is what looks for the bus.
# The program starts, shows its window and leaves with Alt+S ("Salir"); it must end with
# status 0 having started nothing that outlives it (no dbus-launch, no dbus-daemon) and written
# nothing in the home folder (no ~/.dbus).
# shellcheck source=../comun/preludio.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/preludio.sh"
argumentos 1 BINARIO "$@"
binario="$1"

[ -n "${DISPLAY:-}" ] || falla "no hay servidor X (¿fuera de entorno.sh?)"
[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || falla "hay un bus de sesión: $DBUS_SESSION_BUS_ADDRESS"
[ ! -S "${XDG_RUNTIME_DIR:-/nonexistent}/bus" ] || falla "hay un bus de sesión en $XDG_RUNTIME_DIR"

carpeta_de_trabajo
casa="$trabajo/casa"
mkdir -m 700 "$casa"
programa=""
# Every process that inherits this mark was started by the program or by what it started.
marca="HISTOGRAMA_SIN_BUS=$$.$RANDOM.$RANDOM"
marcados() {
    local entorno
    for entorno in /proc/[0-9]*/environ; do
        if tr '\0' '\n' <"$entorno" 2>/dev/null | grep -qxF "$marca"; then
            entorno="${entorno%/environ}"
            echo "${entorno#/proc/}"
        fi
    done
}
limpia() {
    [ -n "$programa" ] && kill "$programa" 2>/dev/null
    local restos
    mapfile -t restos < <(marcados)
    [ "${#restos[@]}" -gt 0 ] && kill "${restos[@]}" 2>/dev/null
}

echo "- arranca $binario sin bus de sesión"
env HOME="$casa" "$marca" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$binario" \
    </dev/null >"$trabajo/salida" 2>&1 &
programa=$!

ventana=""
for _ in $(seq 300); do
    ventana="$(xdotool search --onlyvisible --name "$titulo" 2>/dev/null | head -n1)"
    [ -n "$ventana" ] && break
    kill -0 "$programa" 2>/dev/null || break
    sleep 0.1
done
[ -n "$ventana" ] || { cat "$trabajo/salida" >&2; falla "la ventana no apareció en 30 s"; }

echo "- elige \"Salir\" con Alt+S"
xdotool windowfocus --sync "$ventana" key --clearmodifiers alt+s
for _ in $(seq 200); do
    kill -0 "$programa" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$programa" 2>/dev/null && falla "el programa no terminó en 20 s tras Alt+S"
wait "$programa"
estado=$?
programa=""
[ "$estado" -eq 0 ] || { cat "$trabajo/salida" >&2; falla "terminó con estado $estado"; }

mapfile -t restos < <(marcados)
if [ "${#restos[@]}" -gt 0 ]; then
    for pid in "${restos[@]}"; do
        echo "  sigue en marcha: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
    done
    falla "el programa dejó procesos en marcha"
fi
escritos="$(find "$casa" -mindepth 1)"
[ -z "$escritos" ] || falla "el programa escribió en la carpeta personal: $escritos"
echo "sin bus de sesión: arrancó, terminó con estado 0, no dejó procesos ni ficheros"

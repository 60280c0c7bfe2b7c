#!/usr/bin/env bash
# entorno.sh COMMAND...
#
# Runs COMMAND inside a private desktop: a virtual X server of 1024 x 768 at 24 bits, its own
# D-Bus session bus and the accessibility bus (AT-SPI) on it, so that a program started by
# COMMAND exposes its widgets to a screen reader. Everything started here is stopped again on
# the way out, whatever happens; the exit status is COMMAND's (or 125 when the desktop could
# not be set up, 124 when COMMAND outran ENTORNO_LIMITE seconds, default 120).
# With ENTORNO_BUS=no the desktop has the X server only: no session bus and no accessibility
# bus, as under startx or ssh -X.
#
# Needs: xvfb, dbus-daemon, dbus-send, at-spi2-core. Works as root, without a display, without
# a session bus and without a terminal.
# shellcheck disable=SC2317  # The clean-up functions are reached only through the traps.
set -uo pipefail

if [ "$#" -eq 0 ]; then
    echo "uso: $0 ORDEN [ARGUMENTOS...]" >&2
    exit 2
fi

LIMITE="${ENTORNO_LIMITE:-120}"
LANZADOR_ATSPI=/usr/libexec/at-spi-bus-launcher

falla() {
    echo "entorno.sh: $*" >&2
    exit 125
}

# "pid ppid" for every running process, read from /proc (procps may be missing).
padres() {
    local stat linea
    for stat in /proc/[0-9]*/stat; do
        { read -r linea <"$stat"; } 2>/dev/null || continue
        linea="${linea##*) }"   # What follows the command name: state, ppid, ...
        linea="${linea#* }"
        echo "${stat//[^0-9]/} ${linea%% *}"
    done
}

# The children of process $1, then theirs, and so on, deepest first, from the table $2 made by
# padres: the buses start helpers of their own (the accessibility bus daemon and its
# registry), and those have to go too.
descendientes() {
    local pid ppid
    while read -r pid ppid; do
        if [ "$ppid" = "$1" ]; then
            descendientes "$pid" "$2"
            echo "$pid"
        fi
    done <<<"$2"
}

# Whether any of the processes is still running; ended children of ours linger as zombies
# until this shell ends, and those do not count.
vivos() {
    local pid linea
    for pid in "$@"; do
        { read -r linea <"/proc/$pid/stat"; } 2>/dev/null || continue
        linea="${linea##*) }"
        [ "${linea%% *}" != Z ] && return 0
    done
    return 1
}

# Stops everything started here: politely, then for good after two seconds.
PIDS_PROPIOS=()
limpia() {
    local estado=$?
    trap - EXIT INT TERM HUP
    local pids=() rama=() pid tabla
    tabla="$(padres)"
    for pid in "${PIDS_PROPIOS[@]}"; do
        mapfile -t rama < <(descendientes "$pid" "$tabla")
        pids+=("${rama[@]}" "$pid")
    done
    if [ "${#pids[@]}" -gt 0 ]; then
        kill -TERM "${pids[@]}" 2>/dev/null
        for _ in $(seq 20); do
            vivos "${pids[@]}" || break
            sleep 0.1
        done
        kill -KILL "${pids[@]}" 2>/dev/null
    fi
    [ -n "${TEMPORAL:-}" ] && rm -rf "$TEMPORAL"
    exit "$estado"
}
trap limpia EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

for orden in Xvfb dbus-daemon dbus-send; do
    command -v "$orden" >/dev/null || falla "falta $orden"
done
[ -x "$LANZADOR_ATSPI" ] || falla "falta $LANZADOR_ATSPI (paquete at-spi2-core)"

TEMPORAL="$(mktemp -d "${TMPDIR:-/tmp}/entorno.XXXXXX")" || falla "no se pudo crear el directorio temporal"
chmod 700 "$TEMPORAL"
export XDG_RUNTIME_DIR="$TEMPORAL/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export HOME="${HOME:-$TEMPORAL}"

# Waits up to $1 seconds for the file $2 to hold a whole line.
espera_linea() {
    local fin=$((SECONDS + $1)) fichero="$2"
    until [ -s "$fichero" ] && [ "$(tail -c1 "$fichero" | wc -l)" -eq 1 ]; do
        [ "$SECONDS" -ge "$fin" ] && return 1
        sleep 0.1
    done
}

# --- X server: it picks a free display number itself and writes it to the descriptor given.
: >"$TEMPORAL/pantalla"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$TEMPORAL/pantalla" </dev/null >"$TEMPORAL/xvfb.log" 2>&1 &
PIDS_PROPIOS+=("$!")
if ! espera_linea 10 "$TEMPORAL/pantalla"; then
    cat "$TEMPORAL/xvfb.log" >&2
    falla "Xvfb no arrancó en 10 s"
fi
DISPLAY=":$(head -n1 "$TEMPORAL/pantalla")"
export DISPLAY

# Runs COMMAND on this desktop's X server only (no other platform, no theme of the real
# desktop) and ends with its status.
ejecuta_orden() {
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME XAUTHORITY SESSION_MANAGER
    timeout --kill-after=5 "$LIMITE" "$@" </dev/null &
    PIDS_PROPIOS+=("$!")
    wait "$!"
    local estado=$?
    [ "$estado" -eq 124 ] && echo "entorno.sh: la orden superó $LIMITE s" >&2
    exit "$estado"
}

if [ "${ENTORNO_BUS:-si}" = no ]; then
    unset DBUS_SESSION_BUS_ADDRESS
    ejecuta_orden "$@"
fi

# --- Session bus, in the foreground of its own background job so that it stays our child.
dbus-daemon --session --nofork --nopidfile --address="unix:dir=$XDG_RUNTIME_DIR" --print-address=4 \
    4>"$TEMPORAL/bus" </dev/null >"$TEMPORAL/dbus.log" 2>&1 &
PIDS_PROPIOS+=("$!")
if ! espera_linea 10 "$TEMPORAL/bus"; then
    cat "$TEMPORAL/dbus.log" >&2
    falla "el bus de sesión no arrancó en 10 s"
fi
DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$TEMPORAL/bus")"
export DBUS_SESSION_BUS_ADDRESS

# --- Accessibility bus: started now rather than on first use, and waited for until it
# answers with its address. The registry on it is started by the bus when first asked for.
"$LANZADOR_ATSPI" --launch-immediately </dev/null >"$TEMPORAL/atspi.log" 2>&1 &
PID_ATSPI=$!
PIDS_PROPIOS+=("$PID_ATSPI")
direccion_atspi=""
fin=$((SECONDS + 10))
while [ "$SECONDS" -lt "$fin" ]; do
    direccion_atspi="$(timeout 2 dbus-send --session --print-reply=literal --reply-timeout=1000 \
        --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')"
    [ -n "$direccion_atspi" ] && break
    kill -0 "$PID_ATSPI" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$direccion_atspi" ]; then
    cat "$TEMPORAL/atspi.log" >&2
    falla "el bus de accesibilidad no respondió en 10 s"
fi

# Qt exposes its widgets even though no desktop says a screen reader is running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
unset NO_AT_BRIDGE
ejecuta_orden "$@"

#!/usr/bin/env bash
# entorno.sh [--lector] COMMAND...
#
# Runs COMMAND inside a private desktop: a virtual X server of 1024 x 768 at 24 bits (or the
# WIDTHxHEIGHTxDEPTH of ENTORNO_PANTALLA), its own D-Bus session bus and the accessibility bus
# (AT-SPI) on it, so that a program started by COMMAND exposes its widgets to a screen reader.
# Everything started here is stopped again on the way out, whatever happens; the exit status is
# COMMAND's (or 125 when the desktop could not be set up, 124 when COMMAND outran
# ENTORNO_LIMITE seconds, default 120).
# With ENTORNO_BUS=no the desktop has the X server only: no session bus and no accessibility
# bus, as under startx or ssh -X.
#
# --lector also runs the Orca screen reader on that desktop, speaking Spanish through a
# speech-dispatcher of its own that pipes the text to espeak-ng and plays it on no device.
# Everything runs in a PID namespace of its own, since only one Orca may run per user. COMMAND
# finds Orca's debug log, where every utterance is a "SPEECH OUTPUT: '...'" line, in
# ENTORNO_LECTOR_REGISTRO.
#
# Needs: xvfb, dbus-daemon, dbus-send, at-spi2-core; with --lector also util-linux (unshare),
# orca, speech-dispatcher, espeak-ng and the es_ES.UTF-8 locale (locales-all). Works as root,
# without a display, without a session bus, without a sound card and without a terminal.
# shellcheck disable=SC2317  # The clean-up functions are reached only through the traps.
set -uo pipefail

LECTOR=0
if [ "${1:-}" = --lector ]; then
    LECTOR=1
    shift
fi
if [ "$#" -eq 0 ]; then
    echo "uso: $0 [--lector] ORDEN [ARGUMENTOS...]" >&2
    exit 2
fi
# Orca refuses to start while another one of the same user runs: a PID namespace of our own
# hides every other, so that parallel runs cannot meet.
if [ "$LECTOR" -eq 1 ] && [ -z "${ENTORNO_ESPACIO_PROPIO:-}" ]; then
    command -v unshare >/dev/null || { echo "entorno.sh: falta unshare" >&2; exit 125; }
    ENTORNO_ESPACIO_PROPIO=1 exec unshare -p -f --mount-proc bash "$0" --lector "$@"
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
Xvfb -displayfd 3 -screen 0 "${ENTORNO_PANTALLA:-1024x768x24}" -nolisten tcp -noreset \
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

# --- The screen reader, with a speech server of its own.
if [ "$LECTOR" -eq 1 ]; then
    for orden in orca speech-dispatcher espeak-ng; do
        command -v "$orden" >/dev/null || falla "falta $orden"
    done
    LECTOR_DIR="$TEMPORAL/lector"
    mkdir -p "$LECTOR_DIR/casa" "$LECTOR_DIR/orca" "$LECTOR_DIR/speechd/modules" \
        "$XDG_RUNTIME_DIR/speech-dispatcher"
    # libao plays on the null driver: there is no sound card, and speaking must not wait for one.
    echo "default_driver=null" >"$LECTOR_DIR/casa/.libao"
    cat >"$LECTOR_DIR/speechd/speechd.conf" <<FIN
LogLevel 3
LogDir "$LECTOR_DIR/speechd"
DefaultLanguage "es"
DefaultVolume 100
AudioOutputMethod "libao"
AddModule "espeak-ng-tubo" "sd_generic" "espeak-ng-tubo.conf"
DefaultModule "espeak-ng-tubo"
FIN
    # The text goes to espeak-ng as it would to a loudspeaker; its sound is thrown away.
    cat >"$LECTOR_DIR/speechd/modules/espeak-ng-tubo.conf" <<'FIN'
GenericExecuteSynth "printf %s \'$DATA\' | espeak-ng -v $VOICE -s $RATE -p $PITCH -q --stdin -w /dev/null"
GenericCmdDependency "espeak-ng"
GenericLanguage "es" "es" "utf-8"
AddVoice "es" "MALE1" "es"
DefaultVoice "es"
GenericRateAdd 160
GenericPitchAdd 50
GenericVolumeAdd 1
GenericRateMultiply 160
GenericPitchMultiply 50
GenericVolumeMultiply 1
GenericRateForceInteger 1
GenericPitchForceInteger 1
GenericVolumeForceInteger 0
FIN
    SOCKET_VOZ="$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
    HOME="$LECTOR_DIR/casa" speech-dispatcher -s -t 0 -C "$LECTOR_DIR/speechd" -S "$SOCKET_VOZ" \
        </dev/null >"$LECTOR_DIR/speechd.salida" 2>&1 &
    PIDS_PROPIOS+=("$!")
    fin=$((SECONDS + 10))
    until [ -S "$SOCKET_VOZ" ]; do
        if [ "$SECONDS" -ge "$fin" ]; then
            cat "$LECTOR_DIR/speechd.salida" >&2
            falla "speech-dispatcher no abrió su socket en 10 s"
        fi
        sleep 0.1
    done
    # Orca writes its debug log through a buffer; the test reads it as it grows, so every line
    # must reach the file at once. No braille display either: there is none to look for.
    cat >"$LECTOR_DIR/orca/orca-customizations.py" <<'FIN'
import orca.debug
import orca.settings

if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
orca.settings.enableBraille = False
FIN
    export ENTORNO_LECTOR_REGISTRO="$LECTOR_DIR/orca.log"
    # Orca speaks Spanish: its own words in the locale's language, the program's through the
    # Spanish voice.
    HOME="$LECTOR_DIR/casa" LANG=es_ES.UTF-8 LANGUAGE=es LC_ALL=es_ES.UTF-8 \
        orca -u "$LECTOR_DIR/orca" --debug-file "$ENTORNO_LECTOR_REGISTRO" \
        </dev/null >"$LECTOR_DIR/orca.salida" 2>&1 &
    PIDS_PROPIOS+=("$!")
fi

# Qt exposes its widgets even though no desktop says a screen reader is running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
unset NO_AT_BRIDGE
ejecuta_orden "$@"

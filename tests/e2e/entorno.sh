#!/usr/bin/env bash
# entorno.sh [OPTIONS] COMMAND...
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
# Options, before COMMAND:
#   --lector              also runs the Orca screen reader on that desktop, speaking Spanish
#                         through a speech-dispatcher of its own that pipes the text to espeak-ng
#                         and plays it on no device. Everything runs in a PID namespace of its
#                         own, since only one Orca may run per user. COMMAND finds Orca's debug
#                         log, where every utterance is a "SPEECH OUTPUT: '...'" line, in
#                         ENTORNO_LECTOR_REGISTRO.
#   --pantalla AxB        the screen's size in pixels (in place of ENTORNO_PANTALLA)
#   --escala F            the desktop's display scale for Qt programs (QT_SCALE_FACTOR)
#   --xorg                a real X server (Xorg with the dummy video driver) in place of Xvfb:
#                         its outputs can be switched on and off and change their resolution
#                         with xrandr (DUMMY0, the primary one, to DUMMY15), as a projector
#                         plugged in or a resolution chosen does. Needs root.
#   --escritorio NOMBRE   what runs on the screen besides COMMAND:
#       ninguno           nothing: a bare X server (the default)
#       xfwm4-panel       xfwm4 with a task bar along the bottom (tint2)
#       openbox-dock      openbox with a 64-pixel dock down the left side (tint2)
#       weston            no X server: a headless Wayland compositor (weston) with its panel
#   COMMAND finds ENTORNO_ESCRITORIO set to the desktop's name.
#
# Needs: xvfb, dbus-daemon, dbus-send, at-spi2-core; with --lector also util-linux (unshare),
# orca, speech-dispatcher, espeak-ng and the es_ES.UTF-8 locale (locales-all); for the desktops
# x11-utils and the window manager, tint2 or weston. Works as root, without a display, without
# a session bus, without a sound card and without a terminal.
# shellcheck disable=SC2317  # The clean-up functions are reached only through the traps.
set -uo pipefail

uso() {
    echo "uso: $0 [--lector] [--pantalla AxB] [--escala F] [--xorg] [--escritorio ninguno|xfwm4-panel|openbox-dock|weston] ORDEN [ARGUMENTOS...]" >&2
    exit 2
}
ARGUMENTOS=("$@")
LECTOR=0
PANTALLA=""
ESCALA=""
ESCRITORIO=ninguno
XORG=0
while [ "$#" -gt 0 ]; do
    case "$1" in
        --lector) LECTOR=1; shift ;;
        --pantalla) [ "$#" -ge 2 ] || uso; PANTALLA="$2"; shift 2 ;;
        --escala) [ "$#" -ge 2 ] || uso; ESCALA="$2"; shift 2 ;;
        --xorg) XORG=1; shift ;;
        --escritorio) [ "$#" -ge 2 ] || uso; ESCRITORIO="$2"; shift 2 ;;
        --) shift; break ;;
        -*) uso ;;
        *) break ;;
    esac
done
[ "$#" -eq 0 ] && uso
[ -z "$PANTALLA" ] || [[ "$PANTALLA" =~ ^[0-9]+x[0-9]+$ ]] || uso
case "$ESCRITORIO" in ninguno | xfwm4-panel | openbox-dock | weston) ;; *) uso ;; esac
# The X server's screen, WIDTHxHEIGHTxDEPTH.
PANTALLA_X="${PANTALLA:+${PANTALLA}x24}"
PANTALLA_X="${PANTALLA_X:-${ENTORNO_PANTALLA:-1024x768x24}}"
# Orca refuses to start while another one of the same user runs: a PID namespace of our own
# hides every other, so that parallel runs cannot meet.
if [ "$LECTOR" -eq 1 ] && [ -z "${ENTORNO_ESPACIO_PROPIO:-}" ]; then
    command -v unshare >/dev/null || { echo "entorno.sh: falta unshare" >&2; exit 125; }
    ENTORNO_ESPACIO_PROPIO=1 exec unshare -p -f --mount-proc bash "$0" "${ARGUMENTOS[@]}"
fi

LIMITE="${ENTORNO_LIMITE:-120}"
# How long each service of the desktop may take to start (seconds): on a machine whose cores
# are all busy with other work an X server has been seen to take over 10 s; one that has not
# started in this long will not.
ARRANQUE=60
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
case "$ESCRITORIO" in
    xfwm4-panel) necesarias=(xfwm4 tint2 xprop) ;;
    openbox-dock) necesarias=(openbox tint2 xprop) ;;
    weston) necesarias=(weston weston-debug) ;;
    *) necesarias=() ;;
esac
for orden in "${necesarias[@]}"; do
    command -v "$orden" >/dev/null || falla "falta $orden"
done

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

# Waits up to $1 seconds for the command that follows to succeed.
espera_orden() {
    local fin=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -ge "$fin" ] && return 1
        sleep 0.1
    done
}

# --- X server: it picks a free display number itself and writes it to the descriptor given.
if [ "$ESCRITORIO" != weston ] && [ "$XORG" -eq 1 ]; then
    [ -x /usr/lib/xorg/Xorg ] || falla "falta Xorg (xserver-xorg-core)"
    [ "$(id -u)" -eq 0 ] || falla "Xorg con el controlador dummy necesita root"
    # Room for two outputs side by side; the first mode listed is the one it starts with.
    cat >"$TEMPORAL/xorg.conf" <<FIN
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "tarjeta"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
  Identifier "pantalla"
  Device "tarjeta"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "${PANTALLA_X%x*}"
    Virtual 4096 2048
  EndSubSection
EndSection
FIN
    : >"$TEMPORAL/pantalla"
    /usr/lib/xorg/Xorg -displayfd 3 -config "$TEMPORAL/xorg.conf" -configdir "$TEMPORAL/nada" \
        -nolisten tcp -noreset -novtswitch -sharevts -logfile "$TEMPORAL/xorg.log" \
        3>"$TEMPORAL/pantalla" </dev/null >"$TEMPORAL/xorg.salida" 2>&1 &
    PIDS_PROPIOS+=("$!")
    if ! espera_linea "$ARRANQUE" "$TEMPORAL/pantalla"; then
        cat "$TEMPORAL/xorg.salida" "$TEMPORAL/xorg.log" >&2
        falla "Xorg no arrancó en $ARRANQUE s"
    fi
    DISPLAY=":$(head -n1 "$TEMPORAL/pantalla")"
    export DISPLAY
elif [ "$ESCRITORIO" != weston ]; then
    : >"$TEMPORAL/pantalla"
    Xvfb -displayfd 3 -screen 0 "$PANTALLA_X" -nolisten tcp -noreset \
        3>"$TEMPORAL/pantalla" </dev/null >"$TEMPORAL/xvfb.log" 2>&1 &
    PIDS_PROPIOS+=("$!")
    if ! espera_linea "$ARRANQUE" "$TEMPORAL/pantalla"; then
        cat "$TEMPORAL/xvfb.log" >&2
        falla "Xvfb no arrancó en $ARRANQUE s"
    fi
    DISPLAY=":$(head -n1 "$TEMPORAL/pantalla")"
    export DISPLAY
else
    unset DISPLAY
fi

# Runs COMMAND on this desktop's display server only (no other platform, no theme or scale of
# the real desktop) and ends with its status.
ejecuta_orden() {
    unset QT_QPA_PLATFORMTHEME XAUTHORITY SESSION_MANAGER QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
    if [ "$ESCRITORIO" = weston ]; then
        export QT_QPA_PLATFORM=wayland
    else
        export QT_QPA_PLATFORM=xcb
        unset WAYLAND_DISPLAY
    fi
    [ -n "$ESCALA" ] && export QT_SCALE_FACTOR="$ESCALA"
    timeout --kill-after=5 "$LIMITE" "$@" </dev/null &
    PIDS_PROPIOS+=("$!")
    wait "$!"
    local estado=$?
    [ "$estado" -eq 124 ] && echo "entorno.sh: la orden superó $LIMITE s" >&2
    exit "$estado"
}

if [ "${ENTORNO_BUS:-si}" = no ]; then
    [ "$ESCRITORIO" = ninguno ] || falla "ENTORNO_BUS=no solo sirve sin escritorio"
    unset DBUS_SESSION_BUS_ADDRESS
    ejecuta_orden "$@"
fi

# --- Session bus, in the foreground of its own background job so that it stays our child.
dbus-daemon --session --nofork --nopidfile --address="unix:dir=$XDG_RUNTIME_DIR" --print-address=4 \
    4>"$TEMPORAL/bus" </dev/null >"$TEMPORAL/dbus.log" 2>&1 &
PIDS_PROPIOS+=("$!")
if ! espera_linea "$ARRANQUE" "$TEMPORAL/bus"; then
    cat "$TEMPORAL/dbus.log" >&2
    falla "el bus de sesión no arrancó en $ARRANQUE s"
fi
DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$TEMPORAL/bus")"
export DBUS_SESSION_BUS_ADDRESS

# --- Accessibility bus: started now rather than on first use, and waited for until it
# answers with its address. The registry on it is started by the bus when first asked for.
"$LANZADOR_ATSPI" --launch-immediately </dev/null >"$TEMPORAL/atspi.log" 2>&1 &
PID_ATSPI=$!
PIDS_PROPIOS+=("$PID_ATSPI")
direccion_atspi=""
fin=$((SECONDS + ARRANQUE))
while [ "$SECONDS" -lt "$fin" ]; do
    direccion_atspi="$(timeout 2 dbus-send --session --print-reply=literal --reply-timeout=1000 \
        --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')"
    [ -n "$direccion_atspi" ] && break
    kill -0 "$PID_ATSPI" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$direccion_atspi" ]; then
    cat "$TEMPORAL/atspi.log" >&2
    falla "el bus de accesibilidad no respondió en $ARRANQUE s"
fi

# --- The desktop around the program.

ANCHO="${PANTALLA_X%%x*}"
ALTO="${PANTALLA_X#*x}"
ALTO="${ALTO%%x*}"

# A tint2 panel: $1 its position ("bottom center horizontal", "center left vertical"), $2 its
# size ("100% 30": length, then thickness in pixels). It reserves its room (a strut), so the
# window manager takes it off the work area.
panel_tint2() {
    cat >"$TEMPORAL/tint2rc" <<FIN
panel_items = T
panel_position = $1
panel_size = $2
panel_margin = 0 0
panel_padding = 2 2 2
panel_layer = top
panel_monitor = all
strut_policy = follow_size
panel_background_id = 0
taskbar_mode = single_desktop
task_icon = 1
task_text = 1
task_maximum_size = 140 30
FIN
    tint2 -c "$TEMPORAL/tint2rc" </dev/null >"$TEMPORAL/tint2.log" 2>&1 &
    PIDS_PROPIOS+=("$!")
}

# The work area the window manager announces, once it is smaller than the screen: the first
# desktop's x, y, width and height, of "_NET_WORKAREA = x, y, w, h, x, y, w, h, ...".
area_reducida() {
    local area x y ancho alto
    area="$(xprop -root -notype _NET_WORKAREA 2>/dev/null)" || return 1
    area="${area#*= }"
    read -r x y ancho alto _ <<<"${area//,/ }"
    [[ "$x $y $ancho $alto" =~ ^[0-9]+\ [0-9]+\ [0-9]+\ [0-9]+$ ]] &&
        [ "$x $y $ancho $alto" != "0 0 $ANCHO $ALTO" ]
}

gestor_listo() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

case "$ESCRITORIO" in
    xfwm4-panel | openbox-dock)
        if [ "$ESCRITORIO" = xfwm4-panel ]; then
            xfwm4 --compositor=off --sm-client-disable </dev/null >"$TEMPORAL/gestor.log" 2>&1 &
        else
            openbox --sm-disable </dev/null >"$TEMPORAL/gestor.log" 2>&1 &
        fi
        PIDS_PROPIOS+=("$!")
        if ! espera_orden "$ARRANQUE" gestor_listo; then
            cat "$TEMPORAL/gestor.log" >&2
            falla "el gestor de ventanas no arrancó en $ARRANQUE s"
        fi
        if [ "$ESCRITORIO" = xfwm4-panel ]; then
            panel_tint2 "bottom center horizontal" "100% 30"
        else
            panel_tint2 "center left vertical" "100% 64"
        fi
        if ! espera_orden "$ARRANQUE" area_reducida; then
            cat "$TEMPORAL/tint2.log" "$TEMPORAL/gestor.log" >&2
            falla "el panel no reservó su sitio en $ARRANQUE s"
        fi
        ;;
    weston)
        WAYLAND_DISPLAY=wayland-entorno
        weston --backend=headless-backend.so --debug --socket="$WAYLAND_DISPLAY" \
            --width="$ANCHO" --height="$ALTO" \
            </dev/null >"$TEMPORAL/weston.log" 2>&1 &
        PIDS_PROPIOS+=("$!")
        export WAYLAND_DISPLAY
        # Ready once its own panel is on the screen.
        panel_weston() { weston-debug scene-graph 2>/dev/null | grep -q 'panel for output'; }
        if ! espera_orden "$ARRANQUE" panel_weston; then
            cat "$TEMPORAL/weston.log" >&2
            falla "weston no arrancó en $ARRANQUE s"
        fi
        ;;
esac
export ENTORNO_ESCRITORIO="$ESCRITORIO"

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
    fin=$((SECONDS + ARRANQUE))
    until [ -S "$SOCKET_VOZ" ]; do
        if [ "$SECONDS" -ge "$fin" ]; then
            cat "$LECTOR_DIR/speechd.salida" >&2
            falla "speech-dispatcher no abrió su socket en $ARRANQUE s"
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

#!/usr/bin/env bash
# The Debian package on a clean Debian: a minimal bookworm system made with debootstrap takes
# it with apt-get, which brings in its dependencies, and the command of its desktop entry then
# shows the program's window on a virtual X server, having found Qt's Spanish translations.
# The minimal system is made once and kept in BUILD_DIR/debian-limpio/base; each run installs
# into a fresh copy of it (an overlay over it, which the run throws away), so the system the
# package meets is always the untouched minimal one. The packages apt-get downloads are kept
# beside it, so a second run downloads nothing that has not changed.
# Usage: instala_limpio.sh BUILD_DIR
# Exit 77 (skipped) when this machine cannot make such a system (not root, or no mirror).
# shellcheck source=../comun/preludio.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/preludio.sh"
set -e
argumentos 1 BUILD_DIR "$@"
construccion="$1"

[ "$(id -u)" -eq 0 ] || { echo "not root: a clean system cannot be made here"; exit 77; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing"; exit 77; }

guardado="$construccion/debian-limpio"
base="$guardado/base"
archivos="$guardado/archivos"
carpeta_de_trabajo
raiz="$trabajo/raiz"
xvfb=""
programa=""
limpia() {
    [ -n "$programa" ] && kill "$programa" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    local montaje
    for montaje in "$raiz/tmp/.X11-unix" "$raiz/var/cache/apt/archives" "$raiz/proc" "$raiz"; do
        # Lazily: detached at once even if busy, so the removal below never reaches through.
        mountpoint -q "$montaje" 2>/dev/null && umount -l "$montaje"
    done
}

cpack -G DEB --config "$construccion/CPackConfig.cmake" -B "$trabajo" >/dev/null
deb="$(basename "$(ls "$trabajo"/histograma_*.deb)")"

# The same Debian mirror this machine installs from.
espejo="$(grep -h -m1 -E '^(URIs:|deb) ' /etc/apt/sources.list.d/*.sources /etc/apt/sources.list \
    2>/dev/null | grep -o -m1 -E 'https?://[^ ]+' | head -n1 || true)"
espejo="${espejo:-http://deb.debian.org/debian}"
# The minimal system, made once; the mark comes last, so a making that was cut short is redone.
if [ ! -f "$guardado/base.hecha" ]; then
    rm -rf "$base"
    mkdir -p "$guardado"
    if ! debootstrap --variant=minbase bookworm "$base" "$espejo" >"$trabajo/debootstrap.log" 2>&1; then
        tail -n 5 "$trabajo/debootstrap.log"
        rm -rf "$base"
        echo "debootstrap could not make a clean system from $espejo"
        exit 77
    fi
    touch "$guardado/base.hecha"
else
    echo "reusing the minimal system made earlier in $base"
fi

# This run's system: the minimal one seen through an overlay whose changes are thrown away, or
# a copy where overlays cannot be mounted.
mkdir -p "$raiz" "$trabajo/cambios" "$trabajo/obra" "$archivos/partial"
if ! mount -t overlay overlay \
    -o "lowerdir=$base,upperdir=$trabajo/cambios,workdir=$trabajo/obra" "$raiz" 2>/dev/null; then
    cp -a "$base/." "$raiz/"
fi
mount --bind "$archivos" "$raiz/var/cache/apt/archives"
cp "$trabajo/$deb" "$raiz/tmp/"
mount -t proc proc "$raiz/proc"
chroot "$raiz" env DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null
chroot "$raiz" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./tmp/$deb" \
    >"$trabajo/apt.log" 2>&1 || { tail -n 20 "$trabajo/apt.log"; exit 1; }

# The desktop entry's command, on an X server that listens on its Unix socket only; the
# clean system reaches the socket through a bind mount of the sockets' directory.
orden="$(sed -n 's/^Exec=//p' "$raiz/usr/share/applications/edu.histograma.Histograma.desktop")"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$trabajo/pantalla" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 1 100); do
    [ -s "$trabajo/pantalla" ] && break
    sleep 0.1
done
pantalla="$(head -n1 "$trabajo/pantalla")"
[ -n "$pantalla" ] || { echo "Xvfb did not start"; exit 1; }
mkdir -m 700 -p "$raiz/tmp/xdg"
mkdir -p "$raiz/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$raiz/tmp/.X11-unix"
chroot "$raiz" env DISPLAY=":$pantalla" XDG_RUNTIME_DIR=/tmp/xdg $orden \
    >"$trabajo/programa.log" 2>&1 &
programa=$!

for _ in $(seq 1 100); do
    if DISPLAY=":$pantalla" xdotool search --onlyvisible --name "$titulo" >/dev/null 2>&1; then
        echo "installed on a clean bookworm and started: window \"$titulo\" shown"
        # Qt's own dialogs speak Spanish: the package brought Qt's translations.
        if grep -q "traducciones de Qt" "$trabajo/programa.log"; then
            cat "$trabajo/programa.log"
            echo "the installed program found no Spanish translations of Qt"
            exit 1
        fi
        echo "Qt's Spanish translations installed with it, and found"
        echo "1 passed, 0 failed"
        exit 0
    fi
    kill -0 "$programa" 2>/dev/null || break
    sleep 0.2
done
cat "$trabajo/programa.log"
echo "the installed program did not show its window"
exit 1

#!/usr/bin/env bash
# The Debian package on a clean Debian: a minimal bookworm system made with debootstrap takes
# it with apt-get, which brings in its dependencies, and the command of its desktop entry then
# shows the program's window on a virtual X server.
# Usage: instala_limpio.sh BUILD_DIR
# Exit 77 (skipped) when this machine cannot make such a system (not root, or no mirror).
set -euo pipefail
construccion="$1"
titulo="Quillantar - Polvarin - Tembrali"

[ "$(id -u)" -eq 0 ] || { echo "not root: a clean system cannot be made here"; exit 77; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing"; exit 77; }

trabajo="$(mktemp -d)"
raiz="$trabajo/raiz"
xvfb=""
programa=""
limpia() {
    [ -n "$programa" ] && kill "$programa" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    mountpoint -q "$raiz/tmp/.X11-unix" 2>/dev/null && umount "$raiz/tmp/.X11-unix"
    mountpoint -q "$raiz/proc" 2>/dev/null && umount "$raiz/proc"
    rm -rf "$trabajo"
}
trap limpia EXIT

cpack -G DEB --config "$construccion/CPackConfig.cmake" -B "$trabajo" >/dev/null
deb="$(basename "$(ls "$trabajo"/histograma_*.deb)")"

# The same Debian mirror this machine installs from.
espejo="$(grep -h -m1 -E '^(URIs:|deb) ' /etc/apt/sources.list.d/*.sources /etc/apt/sources.list \
    2>/dev/null | grep -o -m1 -E 'https?://[^ ]+' | head -n1 || true)"
espejo="${espejo:-http://deb.debian.org/debian}"
if ! debootstrap --variant=minbase bookworm "$raiz" "$espejo" >"$trabajo/debootstrap.log" 2>&1; then
    tail -n 5 "$trabajo/debootstrap.log"
    echo "debootstrap could not make a clean system from $espejo"
    exit 77
fi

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
        echo "1 passed, 0 failed"
        exit 0
    fi
    kill -0 "$programa" 2>/dev/null || break
    sleep 0.2
done
cat "$trabajo/programa.log"
echo "the installed program did not show its window"
exit 1

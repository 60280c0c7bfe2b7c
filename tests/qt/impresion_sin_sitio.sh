#!/usr/bin/env bash
# impresion_sin_sitio.sh PRUEBAS_QT CARPETA
#
# Runs the Qt tests that print to a PDF where it cannot be written, on real file systems: a
# 64 kB tmpfs filled to the last byte (a full disk) and a tmpfs mounted read-only (where even
# root cannot write). Both are mounted under CARPETA in a mount namespace of this test's own,
# so that nothing outside it sees them and they go away with it. Needs root, or user
# namespaces that map the user to root (unshare -r).
# shellcheck source=../comun/preludio.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/preludio.sh"
set -e
argumentos 2 "PRUEBAS_QT CARPETA" "$@"

if [ -z "${SIN_SITIO_DENTRO:-}" ]; then
    opciones=(-m)
    [ "$(id -u)" -eq 0 ] || opciones=(-r -m)
    SIN_SITIO_DENTRO=1 exec unshare "${opciones[@]}" bash "$0" "$@"
fi

pruebas="$1"
carpeta="$2"
mkdir -p "$carpeta/lleno" "$carpeta/solo_lectura"
mount --make-rprivate / 2>/dev/null || true
mount -t tmpfs -o size=64k tmpfs "$carpeta/lleno"
# Filled until the disk refuses a byte more.
dd if=/dev/zero of="$carpeta/lleno/relleno" bs=4k 2>/dev/null || true
head -c 1 /dev/zero >>"$carpeta/lleno/relleno" 2>/dev/null && {
    echo "impresion_sin_sitio.sh: el disco de prueba no se llenó" >&2
    exit 1
}
mount -t tmpfs -o ro,size=64k tmpfs "$carpeta/solo_lectura"

HISTOGRAMA_DISCO_LLENO="$carpeta/lleno" HISTOGRAMA_SOLO_LECTURA="$carpeta/solo_lectura" \
    "$pruebas" --pantalla=1024x768 --gtest_filter='En1024_ImpresionSinSitio.*'

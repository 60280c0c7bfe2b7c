#!/usr/bin/env bash
# Draws the packaged icon (icono.svg) as the PNG files the program carries for its window, so
# that it needs no SVG support at run time. Run again after changing the icon; needs
# rsvg-convert (librsvg2-bin).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
for lado in 16 24 32 48 64 128; do
    rsvg-convert -w "$lado" -h "$lado" "$raiz/packaging/icono.svg" -o "$raiz/assets/icono/$lado.png"
done

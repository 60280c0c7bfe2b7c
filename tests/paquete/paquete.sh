#!/usr/bin/env bash
# The desktop entry and the AppStream metadata validate, and the Debian package carries the
# program, stripped, with its entry, icon and metadata and the dependencies worked out from the
# binary.
# Usage: paquete.sh SOURCE_DIR BUILD_DIR
# shellcheck source=../comun/preludio.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/preludio.sh"
set -e
argumentos 2 "SOURCE_DIR BUILD_DIR" "$@"
fuente="$1"
construccion="$2"
id=edu.histograma.Histograma

desktop-file-validate "$fuente/packaging/$id.desktop"
appstreamcli validate --no-net "$fuente/packaging/$id.metainfo.xml"

carpeta_de_trabajo
cpack -G DEB --config "$construccion/CPackConfig.cmake" -B "$trabajo" >/dev/null
deb="$(ls "$trabajo"/histograma_*.deb)"

depende="$(dpkg-deb -f "$deb" Depends)"
for d in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 qt6-qpa-plugins fonts-dejavu-core \
    qt6-translations-l10n; do
    grep -q "$d" <<<"$depende" || { echo "Depends has no $d: $depende"; exit 1; }
done

contenido="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for f in ./usr/bin/histograma "./usr/share/applications/$id.desktop" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" "./usr/share/metainfo/$id.metainfo.xml"; do
    grep -qx "$f" <<<"$contenido" || { echo "the package lacks $f"; exit 1; }
done

# The program is stripped: no symbol table and no debugging data (the test build has both).
desempaque="$trabajo/contenido"
dpkg-deb -x "$deb" "$desempaque"
secciones="$(readelf -S -W "$desempaque/usr/bin/histograma")"
if grep -Eq ' \.(symtab|debug_[a-z_]+) ' <<<"$secciones"; then
    echo "the packaged program is not stripped:"
    grep -E ' \.(symtab|debug_[a-z_]+) ' <<<"$secciones"
    exit 1
fi

# The entry starts what the package installs.
grep -qx 'Exec=histograma' "$fuente/packaging/$id.desktop"
echo "1 passed, 0 failed"

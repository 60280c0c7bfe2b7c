# Shared by scripts/run and scripts/test: installs the Debian packages that are missing.
# Sourced, not run.

# Runs a command as root: directly when we are root, otherwise through sudo.
como_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# instala_faltantes PAQUETE...: installs only those not installed yet, so a second run does
# nothing and needs no network.
instala_faltantes() {
    local faltan=()
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            faltan+=("$p")
        fi
    done
    if [ "${#faltan[@]}" -gt 0 ]; then
        echo "Instalando: ${faltan[*]}"
        como_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
        como_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
            --no-install-recommends "${faltan[@]}"
    fi
}

# What building and running the program needs; Qt's own dialogs take their Spanish texts from
# qt6-translations-l10n.
PAQUETES_PROGRAMA=(g++ make cmake pkgconf qt6-base-dev libxcb1-dev libgl-dev qt6-qpa-plugins fonts-dejavu-core
    qt6-translations-l10n)

# What the tests add: GoogleTest and Google Benchmark (the benchmarks, and what counts the
# frames painted at start-up, are built with the tests), a virtual X server with a session bus
# and the accessibility bus for driving the real program, tools to screenshot it, and the Orca
# screen reader speaking Spanish through speech-dispatcher and espeak-ng in a PID namespace of
# its own (util-linux); the desktops the program is tried on (two window managers, a panel that
# also serves as a dock, a Wayland compositor and Qt's Wayland platform); a real X server whose
# outputs and resolutions change (Xorg with the dummy video driver, xrandr); the Liberation
# fonts, as a machine without DejaVu has them; poppler-utils to read printed PDFs back.
PAQUETES_PRUEBAS=(libgtest-dev libbenchmark-dev desktop-file-utils appstream dpkg-dev debootstrap procps xvfb xauth xdotool x11-utils dbus dbus-x11 at-spi2-core
    python3 python3-pyatspi python3-gi imagemagick
    orca speech-dispatcher espeak-ng locales-all util-linux
    xfwm4 openbox tint2 weston qt6-wayland fonts-liberation2
    xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils poppler-utils)

# What the web page's build adds: emscripten with Debian's acorn for its optimizer, Python and
# fontTools to put the photograph and a cut-down DejaVu Sans inside the page (the font as WOFF2,
# with Brotli), cwebp (webp) for the photograph as WebP, binaryen's wasm-as for the start's
# CRC-32 in WebAssembly, and terser to minify the page's scripts as they go in (their sources
# stay readable; emscripten alone only strips their blanks and comments).
PAQUETES_WEB=(emscripten node-acorn python3 python3-fonttools python3-brotli fonts-dejavu-core webp
    binaryen terser)
# What its tests add: Chromium driven through its driver by Selenium, and Firefox (driven by
# puppeteer-core, from the npm registry).
PAQUETES_PRUEBAS_WEB=(chromium chromium-driver python3-selenium firefox-esr)

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
NUCLEOS="$(nproc 2>/dev/null || echo 2)"

# What the page's tests take from the npm registry: puppeteer-core drives Firefox; scorm-again is a
# SCORM 1.2 run-time as course platforms embed it, for the test of the page's package; axe-core
# checks the page against WCAG; ESLint, with its recommended rules and the browser's globals,
# checks the page's scripts.
PAQUETES_NPM=(puppeteer-core@26.1.0 scorm-again@3.4.3 axe-core@4.14.1 eslint@10.15.0 @eslint/js@10.0.1
    globals@17.14.0)

# instala_npm DIRECTORIO: installs them into DIRECTORIO/node_modules when one is not there yet;
# all together, as npm removes from that folder what it is not told to install.
instala_npm() {
    local destino="$1" p
    for p in "${PAQUETES_NPM[@]}"; do
        if [ ! -d "$destino/node_modules/${p%@*}" ]; then
            npm install --prefix "$destino" --no-save --no-audit --no-fund --loglevel=error \
                "${PAQUETES_NPM[@]}"
            return
        fi
    done
}

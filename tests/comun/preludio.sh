# preludio.sh: the start the end-to-end shell scripts share, sourced by each first thing:
#   source "$(dirname "${BASH_SOURCE[0]}")/../comun/preludio.sh"
#
# Sets bash's strict options (-u, pipefail; a script that stops at its first failing command
# adds -e itself), and gives:
#   titulo              the window's title, the one the Python tests find the window by
#                       (prueba.py in this folder)
#   argumentos N USO "$@"
#                       exits 2 with "uso: SCRIPT USO" unless the script was given N arguments
#   falla TEXTO...      "FALLO: TEXTO" on standard error, and exit 1
#   carpeta_de_trabajo  makes a temporary folder, $trabajo, removed on the way out, after the
#                       script's own limpia (if it defines one) has stopped what it started
set -uo pipefail

titulo="$(/usr/bin/python3 -B -c 'import sys; sys.path.insert(0, sys.argv[1]); import prueba; print(prueba.TITULO)' \
    "$(dirname "${BASH_SOURCE[0]}")")"

argumentos() {
    local cuantos="$1" uso="$2"
    shift 2
    if [ "$#" -ne "$cuantos" ]; then
        echo "uso: $0 $uso" >&2
        exit 2
    fi
}

falla() {
    echo "FALLO: $*" >&2
    exit 1
}

carpeta_de_trabajo() {
    trabajo="$(mktemp -d)"
    # shellcheck disable=SC2317  # Reached only through the trap.
    trap 'declare -F limpia >/dev/null && limpia; rm -rf "$trabajo"' EXIT
}

# shellcheck shell=bash
# What the scripts in this folder share. Sourced, not run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=${JOBS:-$(nproc)}

say() { printf '== %s\n' "$*" >&2; }

# fail MESSAGE [STATUS]
fail() {
    printf '%s: %s\n' "${0##*/}" "$1" >&2
    exit "${2:-1}"
}

# packages [GROUP...]: the Debian packages of those groups, or of all, one a line.
packages() {
    awk -v wanted=" $* " '
        /^#/ { next }
        /^\[/ { chosen = wanted == "  " || index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        chosen { for (i = 1; i <= NF; i++) print $i }' "$ROOT/scripts/packages.txt"
}

# build PRESET [TARGET...]: installs what is missing, then builds those targets, or everything.
build() {
    local preset=$1
    shift
    "$ROOT/scripts/install" build libraries graphics baker
    [[ -f $ROOT/build/$preset/build.ninja ]] || cmake -S "$ROOT" --preset "$preset" --log-level=WARNING >&2
    ninja -C "$ROOT/build/$preset" -j "$JOBS" "$@" >&2
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    (cd "$ROOT" && ctest -j "$JOBS" --preset "$@")
}

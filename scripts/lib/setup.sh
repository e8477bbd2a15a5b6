# Shared by the scripts. Leaves the working directory alone, so that paths given as options keep their meaning.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# install_packages [SCRIPT]: installs the packages of scripts/lib/packages.txt that are missing, those that every script
# needs and those marked for SCRIPT. As root, or through sudo for another user; where neither can be had, says what to
# run as root instead.
install_packages() {
    local package missing=() as_root=()
    for package in $(awk -v script="${1-}" \
        '!/^#/ && NF { keep = NF == 1; for (i = 2; i <= NF; ++i) keep = keep || $i == script; if (keep) print $1 }' \
        "$root/scripts/lib/packages.txt"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null || ! sudo -v 2>/dev/null; then
            echo "$0 needs Debian packages that it cannot install without root: run" \
                "su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}' and then $0 again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$root/build/$preset" ${1:+--target "$@"}
}

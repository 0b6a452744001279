# Installs the Debian packages that building and testing need, when they are
# missing. Sourced by scripts/run and scripts/test.
zarvel_install() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    if ! command -v apt-get >/dev/null; then
        echo "apt-get is not available; please install: ${missing[*]}" >&2
        return 1
    fi
    $sudo apt-get update -qq || true
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

ZARVEL_BUILD_PACKAGES=(build-essential cmake ninja-build qt6-base-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libbenchmark-dev zlib1g-dev libarchive-dev)

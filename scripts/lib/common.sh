# Shared by the scripts: the project root, and installing Debian packages that are missing.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

say() { printf '==> %s\n' "$*"; }

# Installs the named Debian packages that are not installed yet (apt-get update first).
ensure_packages() {
    local missing=()
    local p
    local native
    native=$(dpkg --print-architecture)
    for p in "$@"; do
        # A name without an architecture means the machine's own (or "all"), not a foreign
        # one that happens to be installed too.
        local arch_wanted="$native|all"
        [[ $p == *:* ]] && arch_wanted=${p##*:}
        dpkg-query -W -f='${Status} ${Architecture}\n' "$p" 2>/dev/null |
            grep -qE "^install ok installed ($arch_wanted)\$" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    say "installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# To build and run the window and the tool.
run_packages=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core)
# To build and pass every test, on top of those.
test_packages=(libgtest-dev libbenchmark-dev libmpfr-dev libgmp-dev clang libclang-rt-14-dev
    desktop-file-utils appstream
    xvfb dbus at-spi2-core python3 python3-gi gir1.2-atspi-2.0 python3-xlib xdotool imagemagick
    locales
    dpkg-dev lintian man-db)

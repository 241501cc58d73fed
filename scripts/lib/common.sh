# Shared by the scripts: the project root, running a command as root, and installing the
# Debian packages and locales that are missing.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

say() { printf '==> %s\n' "$*"; }

# Runs a command as root: directly when this is root, else through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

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
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# Generates a locale (such as ru_RU.UTF-8) unless it is there already; needs package locales.
ensure_locale() {
    local name=$1
    local pattern="^${name%%.*}\\.utf-?8\$"
    locale -a 2>/dev/null | grep -qiE "$pattern" && return 0
    say "generating the locale $name"
    as_root sed -i "s/^# *${name} /${name} /" /etc/locale.gen
    as_root locale-gen >/dev/null
    locale -a | grep -qiE "$pattern" || {
        echo "the locale $name is still missing after locale-gen" >&2
        return 1
    }
}

# To build and run the window and the tool.
run_packages=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core)
# To build and pass every test, on top of those.
test_packages=(libgtest-dev libbenchmark-dev libmpfr-dev libgmp-dev clang libclang-rt-14-dev
    desktop-file-utils appstream
    xvfb dbus at-spi2-core python3 python3-gi gir1.2-atspi-2.0 python3-xlib xdotool imagemagick
    locales
    dpkg-dev lintian man-db zsh fish)
# To build the web page and serve it; the browser tests add Chromium and its WebDriver.
web_packages=(cmake ninja-build emscripten node-acorn esbuild python3)
web_test_packages=(chromium chromium-driver python3-selenium)

# What scripts/cross-test needs: the foreign architectures, the cross compilers, Wine, qemu and
# Emscripten, and the two locales fuse-wire.exe is run under.
ensure_cross_packages() {
    local arch
    for arch in i386 arm64; do
        if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
            say "adding the Debian architecture $arch"
            as_root dpkg --add-architecture "$arch"
        fi
    done
    # The build machine's own MPFR and GMP are named with their architecture: once the arm64
    # ones are installed, dpkg-query takes "libmpfr-dev" alone for installed.
    local native
    native=$(dpkg --print-architecture)
    ensure_packages g++ cmake ninja-build googletest python3 python3-gmpy2 \
        "libmpfr-dev:$native" "libgmp-dev:$native" \
        g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine64 wine32:i386 \
        g++-aarch64-linux-gnu libmpfr-dev:arm64 libgmp-dev:arm64 qemu-user locales \
        emscripten node-acorn nodejs
    ensure_locale ru_RU.UTF-8
    ensure_locale en_US.UTF-8
}

# Debian packages the program needs; sourced by run.sh and test.sh.
install_deps() {
    local wanted=(qt6-base-dev qt6-multimedia-dev qt6-svg-dev gstreamer1.0-plugins-base
        gstreamer1.0-plugins-good qt6-translations-l10n ninja-build cmake g++ fonts-liberation
        fonts-dejavu-core)
    if [ "$1" = test ]; then
        # libsqlite3-dev: the benchmark's yardstick, never linked into the program.
        # libreoffice-calc-nogui: a real spreadsheet program reads the exports back.
        wanted+=(poppler-utils xvfb xdotool imagemagick ccache clang-format clang-tidy clang-14
            libclang-rt-14-dev libsqlite3-dev libreoffice-calc-nogui)
    fi
    local missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo=sudo
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

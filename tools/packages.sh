# The Debian 12 packages that ./play and ./check need, and how the missing ones get installed.

game_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libgl1 libegl1 libgl1-mesa-dri
    libpango1.0-dev fonts-inter fonts-noto-cjk fonts-material-design-icons-iconfont
    libmpg123-dev libaubio-dev libkissfft-dev libcurl4-openssl-dev ca-certificates libssl-dev
    nlohmann-json3-dev libfmt-dev libglm-dev libglib2.0-dev zenity xdg-utils
    abcmidi fluidsynth musescore-general-soundfont-small sox lame librsvg2-bin
)

test_packages=(
    libgtest-dev libgmock-dev clang-format dpkg-dev file
    xvfb xauth xdotool dbus dunst mono-mcs mono-runtime
)

install_missing() {
    if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
        [ -n "${KITE_PACKAGES_INSTALLED:-}" ] && return
        echo "This is not Debian 12, so nothing is installed for you. Install what matches these packages," >&2
        echo "then run the command again with KITE_PACKAGES_INSTALLED=1:" >&2
        printf '  %s\n' "$@" >&2
        exit 1
    fi

    local present missing=()
    present=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$present" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    echo "Installing the missing packages: ${missing[*]}"
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

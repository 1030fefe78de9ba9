# Shared by ./play and ./check: installs the missing packages and builds. Run from the project's root.

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' tools/packages.txt); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Starstead needs these Debian packages: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "They will be installed through sudo, which may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build [TARGET...]: a release build, unless build/ was configured otherwise before.
build() {
    [ -f build/build.ninja ] || cmake --preset release
    ninja -C build "$@"
}

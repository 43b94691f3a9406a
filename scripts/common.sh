# Shared by the scripts beside it: finds the project, installs packages, builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

program_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev libsqlite3-dev
    fonts-dejavu-core fonts-liberation)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev python3-xlrd python3-dbfread
    libdbd-xbase-perl)

# need PACKAGE...: installs those that are missing. Without Debian's tools it leaves that to you.
need() {
    command -v dpkg-query >/dev/null || return 0
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET ON|OFF [TARGET...]: configures with or without the tests, then builds.
build() {
    local preset=$1 testing=$2
    shift 2
    (cd "$root" && cmake --preset "$preset" -DBUILD_TESTING="$testing" --log-level=WARNING &&
        cmake --build --preset "$preset" ${1:+--target "$@"})
}

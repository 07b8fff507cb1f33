# Shared by the README's commands: installs what is missing and builds the project.
# shellcheck shell=bash
set -euo pipefail

ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${TELLURA_BUILD_DIR:-$ROOT_DIR/build}"

install_missing_packages() {
  local missing=()
  while read -r package; do
    [ -n "$package" ] || continue
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done <"$ROOT_DIR/scripts/packages.txt"
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build_project() {
  cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTELLURA_WINDOWS_BUILD_JOBS="$(nproc)" >/dev/null
  cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}

# A build folder beside the ordinary one in which the core and app tests run under sanitizers
# (cmake/Sanitizers.cmake): `build_sanitized <folder> <sanitizers> <targets...>`. It borrows the ordinary
# build's program, so build_project comes first.
build_sanitized() {
  local dir="$1" sanitizers="$2"
  shift 2
  cmake -S "$ROOT_DIR" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELLURA_SANITIZE="$sanitizers" \
    -DTELLURA_BUILD_BENCH=OFF -DTELLURA_DESKTOP_PROGRAM="$BUILD_DIR/tellura-desktop" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)" --target "$@"
}

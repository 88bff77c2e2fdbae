#!/usr/bin/env bash
# Makes sure what the build and the tests need is installed. On Debian and its kin it asks
# dpkg for the packages; as root it installs what is missing with apt-get, otherwise it
# stops with the exact command to run. Elsewhere (another Linux, macOS) it looks for the
# tools and headers themselves and names what it cannot find; CMake has the last word.
# With the argument "programs", only what the programs need (a build without tests); with
# "deb", also what `make deb` needs to build and check the package; with "autopkgtest",
# the runner of the package's tests; with "bench", the `dialog` program the benchmark
# compares the drills with.
set -euo pipefail

packages=(g++ cmake make libncurses-dev)
test_packages=(libgtest-dev tmux)
case "${1:-}" in
  programs) test_packages=() ;;
  deb) packages+=(dpkg-dev debhelper lintian desktop-file-utils appstream) ;;
  autopkgtest) packages+=(autopkgtest) ;;
  bench) packages+=(dialog) ;;
esac
packages+=("${test_packages[@]}")

# Whether the C++ compiler finds a header, with the include folders given in CXXFLAGS.
header_found() {
  local compiler=${CXX:-c++}
  command -v "$compiler" >/dev/null 2>&1 || return 1
  # shellcheck disable=SC2086  # CXXFLAGS is a list of flags
  echo "#include <$1>" | "$compiler" ${CXXFLAGS:-} -std=c++20 -fsyntax-only -x c++ - >/dev/null 2>&1
}

check_without_dpkg() {
  local missing=()
  command -v "${CXX:-c++}" >/dev/null 2>&1 || missing+=("a C++20 compiler (${CXX:-c++})")
  for tool in cmake make; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
  done
  header_found curses.h || missing+=("the ncursesw headers (curses.h)")
  if [[ ${#test_packages[@]} -gt 0 ]]; then
    command -v tmux >/dev/null 2>&1 || missing+=("tmux")
    header_found gtest/gtest.h || missing+=("the GoogleTest headers (gtest/gtest.h)")
  fi
  [[ ${#missing[@]} -eq 0 ]] && return 0
  echo "Quintaro's build could not find:" >&2
  for m in "${missing[@]}"; do echo "  - $m" >&2; done
  echo "Install them with your system's package manager; headers in another folder can be" >&2
  echo "named in CXXFLAGS (-I...) and CMAKE_PREFIX_PATH. Going on with the build." >&2
}

if ! command -v dpkg-query >/dev/null 2>&1; then
  check_without_dpkg
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q </dev/null
  apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
else
  echo "Quintaro needs these Debian packages. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

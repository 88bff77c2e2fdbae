#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes sure what the build and the tests need is installed. On Debian and its kin it asks
# dpkg for the packages; as root it installs what is missing with apt-get, otherwise it
# stops with the exact command to run. Elsewhere (another Linux, macOS) it looks for the
# tools and headers themselves and names what it cannot find; CMake has the last word.
# With the argument "programs", only what the programs need (a build without tests); with
# "deb", also what `make deb` needs to build and check the package; with "autopkgtest",
# the runner of the package's tests; with "bench", the `dialog` program the benchmark
# compares the drills with; with "fuzz", clang and its libFuzzer and sanitizer runtimes,
# for `make fuzz` and the second compiler in CI; with "lint", clang-format for the style check.
# Unless only the programs are wanted, it
# also makes the 8-bit locales the pseudo-terminal tests run the programs in.
set -euo pipefail

packages=(g++ cmake make libncurses-dev libpugixml-dev)
test_packages=(libgtest-dev tmux locales mandoc)
wanted=${1:-}
case "$wanted" in
  programs) test_packages=() ;;
  deb) packages+=(dpkg-dev debhelper lintian desktop-file-utils appstream) ;;
  autopkgtest) packages+=(autopkgtest) ;;
  bench) packages+=(dialog) ;;
  fuzz) packages+=(clang libclang-rt-14-dev) ;;
  lint) packages+=(clang-format) ;;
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
  header_found pugixml.hpp || missing+=("the pugixml headers (pugixml.hpp), which qu_import reads KVTML with")
  if [[ ${#test_packages[@]} -gt 0 ]]; then
    command -v tmux >/dev/null 2>&1 || missing+=("tmux")
    header_found gtest/gtest.h || missing+=("the GoogleTest headers (gtest/gtest.h)")
  fi
  if [[ "$wanted" == fuzz ]]; then
    command -v clang++ >/dev/null 2>&1 || missing+=("clang++ with its libFuzzer and sanitizer runtimes")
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

# The 8-bit locales of the charset tests, as `locale -a` names them once made.
eight_bit_locales=("es_ES ISO-8859-1 es_ES.iso88591" "es_ES ISO-8859-15 es_ES.iso885915")

ensure_locales() {
  local entry source charset listed
  [[ ${#test_packages[@]} -gt 0 ]] || return 0
  for entry in "${eight_bit_locales[@]}"; do
    read -r source charset listed <<<"$entry"
    locale -a 2>/dev/null | grep -qx "$listed" && continue
    if [[ $(id -u) -eq 0 ]]; then
      echo "Making the locale $source.$charset"
      localedef -i "$source" -f "$charset" "$source.$charset"
    else
      echo "The charset tests skip without the locale $source.$charset; make it with:" >&2
      echo "  sudo localedef -i $source -f $charset $source.$charset" >&2
    fi
  done
}

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -eq 0 ]]; then
  ensure_locales
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q </dev/null
  apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
  ensure_locales
else
  echo "Quintaro needs these Debian packages. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

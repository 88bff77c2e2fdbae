#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# install CMAKE BUILD STAGING: installs the build under /usr in STAGING (DESTDIR), beside a
#   file and an empty folder that were there before.
# uninstall CMAKE BUILD STAGING: uninstalls it, and fails unless STAGING holds exactly
#   what it held before the install.
set -eu
mode=$1 cmake=$2 build=$3 staging=$4
before=usr/share/applications/other.desktop
empty_before=usr/share/metainfo

case $mode in
install)
    rm -rf "$staging"
    mkdir -p "$staging/$(dirname "$before")"
    echo "[Desktop Entry]" > "$staging/$before"
    mkdir -p "$staging/$empty_before"
    DESTDIR=$staging "$cmake" --install "$build" --prefix /usr
    for file in usr/bin/quintaro usr/lib/quintaro/qu_lanza usr/share/quintaro/Qu_Conju.CFG \
        usr/share/man/man1/quintaro.1.gz; do
        [ -e "$staging/$file" ] || { echo "not installed: $file" >&2; exit 1; }
    done
    ;;
uninstall)
    DESTDIR=$staging "$cmake" -DPREFIX=/usr -P "$build/packaging/uninstall.cmake"
    left=$(cd "$staging" && find . -mindepth 1 | sort)
    expected=$(printf '%s\n' ./usr ./usr/share ./usr/share/applications "./$before" "./$empty_before")
    if [ "$left" != "$expected" ]; then
        echo "After the uninstall, the staging folder holds:" >&2
        echo "$left" >&2
        exit 1
    fi
    rm -rf "$staging"
    ;;
esac

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# As root, where installing a package is fine (CI, a container): installs the package that
# `make deb` built with apt-get, runs the launcher and every drill through `quintaro` as a
# user without a home folder, removes the package, and fails when anything of it is left.
set -eu
cd "$(dirname "$0")/.."
deb=$(ls build-deb/quintaro_*.deb | grep -v dbgsym | head -n 1)
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -q "./$deb" </dev/null
files=$(dpkg -L quintaro)

user=quintaro-homeless
id "$user" >/dev/null 2>&1 || useradd --no-create-home --home-dir "/nonexistent/$user" "$user"
scratch=$(mktemp -d)
chown "$user" "$scratch"
status=0
runuser -u "$user" -- env -u XDG_DATA_HOME HOME="/nonexistent/$user" AUTOPKGTEST_TMP="$scratch" \
    sh debian/tests/drills-start || status=$?
rm -rf "$scratch"
userdel "$user"

apt-get remove -y -q quintaro </dev/null
# Files of the package must be gone; of its folders, those no other package holds.
for path in $files; do
    [ "$path" = /. ] && continue
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        dpkg -S "$path" >/dev/null 2>&1 && continue
    fi
    if [ -e "$path" ] || [ -L "$path" ]; then
        echo "Left after apt-get remove: $path" >&2
        status=1
    fi
done
exit "$status"

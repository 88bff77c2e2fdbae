#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Names every source, script and build file whose first three lines carry no
# "SPDX-License-Identifier: GPL-3.0-or-later" line, and fails when there is one. Run from
# anywhere in a git checkout; files git does not track are left out.
set -eu
cd "$(dirname "$0")/.."
wanted='SPDX-License-Identifier: GPL-3.0-or-later'
missing=0
for file in $(git ls-files -- '*.cpp' '*.h' '*.h.in' '*.sh' '*.py' '*.cmake' '*.cmake.in' \
    '*CMakeLists.txt' '*.[1-9].in' Makefile .clang-format .ci/run debian/rules 'debian/tests/*'); do
    case $file in
    debian/tests/control) continue ;;  # a deb822 file, not a script: its comment is optional
    esac
    if ! head -n 3 "$file" | grep -qF "$wanted"; then
        echo "no licence line: $file"
        missing=1
    fi
done
exit "$missing"

#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program as a job of its own, the terminal's foreground: Ctrl-C and Ctrl-\ then
# reach the program alone, not the make that started it. When the program is stopped
# (Ctrl-Z), whatever started us stops as well, so the shell gets the terminal back; on
# fg the program goes on where it stopped.
set -m
"$@"
status=$?
while [ -n "$(jobs -sp)" ]; do
    kill -STOP 0
    fg > /dev/null
    status=$?
done
exit "$status"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as installed: unpacked into a throw-away root with dpkg -x, the program
# is started from there on a virtual X server and its main window must come up in German;
# vantilo-calc and the manual pages of the root work as well.
# Usage: installed_package_test.sh PACKAGE_DIR
. "$(dirname "$0")/e2e_lib.sh"
debs=("$1"/vantilo_*_*.deb)
[ -f "${debs[0]}" ] || fail "no package in $1"
root=$E2E_TMP/root
dpkg -x "${debs[0]}" "$root"

[ "$("$root/usr/bin/vantilo-calc" -- '2^10')" = 1024 ] || fail "the installed vantilo-calc does not compute"
for page in vantilo vantilo-calc; do
    MANWIDTH=80 man -l "$root/usr/share/man/man1/$page.1.gz" | grep -q '^SYNOPSIS' ||
        fail "man -l $page.1.gz shows no synopsis"
done
launcher=$(ls "$root"/usr/share/applications/*.desktop)
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$launcher")
[ -x "$root/usr/bin/$exec_name" ] || fail "the launcher starts \"$exec_name\", which the package lacks"

start_x
start_wm
start_app LANG=de_DE.UTF-8 LC_ALL= "$root/usr/bin/vantilo"
main=$(wait_window "Vantilo V2.0" 30) || fail "no main window titled \"Vantilo V2.0\""
sleep 2
text=$(ocr "$main")
echo "main window reads: $text"
for word in Stundensignal Stoppuhr Alarm; do
    grep -q "$word" <<<"$text" || fail "the main window does not read \"$word\""
done
close_window "Vantilo V2.0"
wait_exit 15
echo "the installed program starts in German"

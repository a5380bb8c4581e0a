#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack into OUT_DIR and checks it: lintian finds no error,
# it holds what a user needs, and its dependencies name the Qt 6 and ALSA libraries.
# Prints the package's size, its Depends line and lintian's report.
# Usage: deb_package_test.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; exit 1; }
rm -rf "$out/_CPack_Packages"
debs=("$out"/vantilo_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single vantilo_*.deb in $out"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

fail=0
contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./|/|')
for path in /usr/bin/vantilo /usr/bin/vantilo-calc \
    /usr/share/vantilo/translations/vantilo_de.qm /usr/share/vantilo/translations/vantilo_en.qm \
    '/usr/share/applications/.*\.desktop' '/usr/share/icons/hicolor/scalable/apps/.*\.svg' \
    '/usr/share/metainfo/.*\.metainfo\.xml' \
    /usr/share/man/man1/vantilo.1.gz /usr/share/man/man1/vantilo-calc.1.gz \
    /usr/share/doc/vantilo/Vantilo-Handbuch.pdf /usr/share/doc/vantilo/Vantilo-Manual.pdf \
    /usr/share/doc/vantilo/copyright /usr/share/bash-completion/completions/vantilo-calc; do
    grep -qx "$path" <<<"$contents" || { echo "FAIL: the package lacks $path"; fail=1; }
done

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libasound2; do
    grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || { echo "FAIL: Depends does not name $lib"; fail=1; }
done
[ "$(dpkg-deb --field "$deb" Section)" = utils ] || { echo "FAIL: section is not utils"; fail=1; }

status=0
report=$(lintian --fail-on error "$deb" 2>&1) || status=$?
echo "lintian (errors and warnings):"
grep -v 'running with root privileges' <<<"$report" || true
[ $status -eq 0 ] || { echo "FAIL: lintian reports an error (status $status)"; fail=1; }
exit $fail

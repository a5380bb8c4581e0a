#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into a temporary prefix and checks the result the way desktop tools
# read it: the launcher with desktop-file-validate, the metainfo with appstreamcli.
# Usage: install_test.sh BUILD_DIR APP_ID BINDIR DATADIR
set -eu
build=$1 app_id=$2 bindir=$3 datadir=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
need() {
    if [ ! -s "$prefix/$1" ]; then
        echo "missing from the installed tree: $1"
        fail=1
    fi
}
need "$bindir/vantilo"
need "$bindir/vantilo-calc"
need "$datadir/applications/$app_id.desktop"
need "$datadir/icons/hicolor/scalable/apps/$app_id.svg"
need "$datadir/metainfo/$app_id.metainfo.xml"
need "$datadir/vantilo/translations/vantilo_de.qm"
need "$datadir/vantilo/translations/vantilo_en.qm"
[ "$fail" -eq 0 ] || exit 1

desktop-file-validate "$prefix/$datadir/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/$datadir/metainfo/$app_id.metainfo.xml"
echo "installed tree validates"

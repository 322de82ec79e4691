#!/usr/bin/env bash
# check_install.sh CMAKE BUILD_DIR BINDIR DATADIR
# Installs BUILD_DIR into a fresh prefix and checks that the program, its menu
# entry, its description and its icons are where a desktop looks for them, that
# they name each other correctly and that the desktop's validators accept them.
set -euo pipefail
cmake=$1 build=$2 bindir=$3 datadir=$4
id=org.fitolum.Fitolum

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# PNG width and height from the IHDR chunk, big-endian at bytes 16..23.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3*256+$4, $7*256+$8 }'
}

desktop=$prefix/$datadir/applications/$id.desktop
metainfo=$prefix/$datadir/metainfo/$id.metainfo.xml

[ -x "$prefix/$bindir/fitolum" ] || fail "program not installed as $bindir/fitolum"
[ -f "$desktop" ] || fail "menu entry missing: $desktop"
[ -f "$metainfo" ] || fail "description missing: $metainfo"
for size in 16 32 48 64 128 256; do
    icon=$prefix/$datadir/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$icon" ]; then
        fail "icon missing: $icon"
    elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
        fail "icon $icon is $(png_size "$icon"), not ${size}x${size}"
    fi
done
[ -f "$prefix/$datadir/icons/hicolor/scalable/apps/$id.svg" ] || fail "scalable icon missing"

if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$prefix/$bindir/$exec_name" ] || fail "Exec=$exec_name is not the installed program"
    icon_name=$(sed -n 's/^Icon=//p' "$desktop")
    [ "$icon_name" = "$id" ] || fail "Icon=$icon_name is not $id"
fi
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
    grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
        || fail "metainfo does not launch $id.desktop"
    grep -q '@[A-Z_]*@' "$metainfo" && fail "metainfo still holds unconfigured @...@ fields"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed and valid under $prefix"

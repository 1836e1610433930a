#!/usr/bin/env bash
# Installs what is missing, builds, and runs the host with the given arguments (try --help).
# Without arguments it makes an example project and computes all its parcels.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

# Standard output is kept for the figures.
"$root/scripts/build.sh" zembrolin-host zembrolin-example >&2
[ $# -eq 0 ] || exec "$root/build/zembrolin-host" "$@"

example=$root/build/example
rm -rf "$example"
"$root/build/zembrolin-example" "$example"
"$root/build/zembrolin-host" "$example/Parcels/parcels.shp" --select all --unattended

cat >&2 <<END

These are the area and the wooded area in square metres, and the wooded percentage. They are in
    $example/Parcels/parcels.dbf
and the outline of each parcel's wood is in
    $example/Parcels/Output/parcels_wood.shp
To see them on a map, run
    $0 $(printf %q "$example/Parcels/parcels.shp") --select all
END

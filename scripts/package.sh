#!/usr/bin/env bash
# Builds the Debian package from its own preset (build/package: the game without tests,
# installed to /usr/games) and checks it with desktop-file-validate, appstreamcli and lintian.
# Prints where the package and the store screenshot were written.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=package
"$root/scripts/setup.sh" "$root/scripts/packages.txt" "$root/scripts/packages-package.txt"
"$root/scripts/build.sh" "$preset"
"$root/scripts/build.sh" "$preset" package_screenshot
build="$root/build/$preset"
rm -rf "$build/package"
(cd "$build" && cpack --config CPackConfig.cmake)
debs=("$build"/package/sweetduo_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "cpack wrote no package" >&2; exit 1; }

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
desktop-file-validate "$tree"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml
lintian --fail-on error "$deb"
echo "Package: $deb"
echo "Store screenshot (to publish at the metadata's screenshot address): $build/packaging/screenshots/home.png"

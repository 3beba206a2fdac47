#!/usr/bin/env bash
# Makes the Debian package of the build with CPack, in a temporary folder, and has lintian judge
# it: any error or warning fails. The package also asks for what the program needs at run time
# beside the libraries it links with: its face and Qt's German texts.
# package_test.sh BUILD_FOLDER
set -euo pipefail
build="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null || fail "cpack"
package="$(find "$out" -maxdepth 1 -name 'zahlenreigen_*.deb')"
[ -n "$package" ] || fail "no package was made"

depends="$(dpkg-deb --field "$package" Depends)"
for needed in fonts-liberation2 qt6-translations-l10n; do
  [[ ", $depends," == *", $needed,"* ]] || fail "the package does not depend on $needed: $depends"
done

# Run as root, lintian says so on stderr; that is no finding about the package.
lintian --fail-on error,warning "$package" 2>/dev/null || fail "lintian found the above"
echo "lintian found no error and no warning in $(basename "$package"): passed"

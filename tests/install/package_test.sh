#!/usr/bin/env bash
# Makes the Debian package of the build with CPack, in a temporary folder, and has lintian judge
# it: any error or warning fails. The package also asks for what the program needs at run time
# beside the libraries it links with (its face and Qt's German texts), and its changelog and
# manual page speak of the version it has.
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

version="$(dpkg-deb --field "$package" Version)"
inside() { dpkg-deb --fsys-tarfile "$package" | tar -xO "./usr/share/$1" | gzip -dc; }
[ "$(inside doc/zahlenreigen/changelog.gz | head -n 1)" = \
  "zahlenreigen ($version) unstable; urgency=medium" ] ||
  fail "the changelog does not begin with version $version"
inside man/man1/zahlenreigen.1.gz | grep -q "^\.TH ZAHLENREIGEN 1 .*\"Zahlenreigen $version\"" ||
  fail "the manual page is not that of version $version"

# Run as root, lintian says so on stderr; that is no finding about the package.
lintian --fail-on error,warning "$package" 2>/dev/null || fail "lintian found the above"
echo "lintian found no error and no warning in $(basename "$package"): passed"

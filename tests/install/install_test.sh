#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks what lies where, validates the desktop
# entry and the metainfo, starts the installed program by its desktop entry's command, and
# uninstalls it again with scripts/uninstall:
# install_test.sh BUILD_FOLDER ENDING_TESTS
set -euo pipefail
build="$1"
ending_tests="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# A folder that was there before the install, with a file of someone else's in it.
mkdir -p "$prefix/share/applications"
touch "$prefix/share/applications/other.desktop"
cmake --install "$build" --prefix "$prefix" >/dev/null

id=de.zahlenreigen.Zahlenreigen
for file in lib/zahlenreigen/zahlenreigen lib/zahlenreigen/Zahlenreigen.hlp \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/man/man1/zahlenreigen.1.gz share/doc/zahlenreigen/copyright \
  share/doc/zahlenreigen/changelog.gz; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "the ${size}x${size} icon is no PNG"
done
[ -L "$prefix/bin/zahlenreigen" ] || fail "bin/zahlenreigen is not a link"
[ "$(readlink -f "$prefix/bin/zahlenreigen")" = "$(readlink -f "$prefix/lib/zahlenreigen/zahlenreigen")" ] ||
  fail "bin/zahlenreigen does not lead to the program"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "the metainfo"

# The command of the desktop entry, found on the PATH as a desktop finds it.
command="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/share/applications/$id.desktop")"
export PATH="$prefix/bin:$PATH"
[ "$(env -u DISPLAY "$command" --version)" = "zahlenreigen 1.0" ] || fail "--version"
env -u DISPLAY "$command" --help >/dev/null || fail "--help"
status=0
env -u DISPLAY "$command" --no-such-option 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "an unknown option gave $status, not 2"

# Started from there on a screen, it asks for the count, shows its window and ends.
ZR_PROGRAM_UNDER_TEST="$command" "$ending_tests" \
  --gtest_filter='Causes/*ClosedByItsCloseBox:Causes/*Sigterm' || fail "the installed program"

# Uninstalled, the prefix holds what it held before and nothing of ours.
"$(dirname "$0")/../../scripts/uninstall" "$build" || fail "scripts/uninstall"
left="$(cd "$prefix" && find . -mindepth 1 | sort | tr '\n' ' ')"
[ "$left" = "./share ./share/applications ./share/applications/other.desktop " ] ||
  fail "the uninstall left $left"
echo "installed into $prefix, started as '$command' and uninstalled: passed"

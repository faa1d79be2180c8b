# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# What CI's stages share: each sources this, then works from the top.
set -euo pipefail
export LC_ALL=C
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mkdir -p build
build_tools=(cmake g++ make)
# shellcheck disable=SC2034 # the stages read these
{
	version=$(sed -n '1s/^korvane (\(.*\)) .*/\1/p' NEWS)
	packages=build/release/packages
	test_tools=(/usr/include/gtest/gtest.h=libgtest-dev strace)
	mingw_tools=("x86_64-w64-mingw32-g++=g++-mingw-w64-x86-64" wine /usr/lib/wine/wine64=wine64)
	release_tools=("${build_tools[@]}" "${mingw_tools[@]}" dpkg-shlibdeps=dpkg-dev git zip
		qemu-arm-static=qemu-user-static)
	tarballs=()
	while read -r name target _; do
		tarballs+=("$packages/korvane-$version-linux-$name.tar.gz")
		if [ "$target" = "$(uname -m)-linux-gnu" ]; then release_tools+=("$target-g++=g++")
		else release_tools+=("$target-g++=g++-${target//_/-}"); fi
	done < <(grep -v '^#' packaging/targets)
}

# need ITEM...: installs what is missing. An ITEM is a command or a path,
# and =PACKAGE where the package has another name.
need() {
	local want=() item sudo=()
	for item; do
		[ -e "${item%%=*}" ] || command -v "${item%%=*}" >/dev/null || want+=("${item#*=}")
	done
	[ ${#want[@]} -gt 0 ] || return 0
	[ "$(id -u)" = 0 ] || sudo=(sudo)
	"${sudo[@]}" apt-get update -q
	DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${want[@]}"
}
root_only() { [ "$(id -u)" = 0 ] || { echo "${0##*/}: run as root: $1" >&2; exit 1; }; }
on_exit() { # the cleanup, on every exit, a signal's too
	# shellcheck disable=SC2064 # the caller's cleanup, as the caller wrote it
	trap "$1" EXIT
	trap 'exit 129' HUP; trap 'exit 130' INT; trap 'exit 143' TERM
}
all_packed() { # LOG: a release's log: the tarballs', the .deb's and the zip's programs passed
	grep ' passed, ' "$1" && [ "$(grep -c ' passed, 0 failed: ' "$1")" = $((${#tarballs[@]} + 2)) ]
}
no_skips() { # LOG [PATTERN]: no test skipped itself, but those PATTERN names
	! sed -n '/tests did not run/,$p' "$1" | grep ' - ' | grep -vE "${2:-^$}" || { echo "$1: skipped, above"; exit 1; }
}
finds() { # OPTIONS TEXT PATTERN...: grep finds each PATTERN in TEXT, or names the first it misses
	local re; for re in "${@:3}"; do grep -q "$1" -- "$re" <<<"$2" || { echo "${0##*/}: no $re"; return 1; }; done
}

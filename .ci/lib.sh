# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# What CI's stages share: each sources this, then works from the top.
set -euo pipefail
export LC_ALL=C
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mkdir -p build
# shellcheck disable=SC2034 # the stages read these
{
	build_tools=(cmake g++ make)
	version=$(sed -n '1s/^korvane (\(.*\)) .*/\1/p' NEWS)
	packages=build/release/packages
	test_tools=(/usr/include/gtest/gtest.h=libgtest-dev strace)
	mapfile -t mingw_tools < <(bash packaging/release --tools win64)
	mapfile -t release_tools < <(bash packaging/release --tools)
	tarballs=() debs=()
	while read -r name _ _ arches _; do
		tarballs+=("$packages/korvane-$version-linux-$name.tar.gz")
		for arch in ${arches//,/ }; do debs+=("$packages/korvane_${version}_$arch.deb"); done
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
fail() { echo "${0##*/}: $*" >&2; exit 1; } # MESSAGE: stop the stage, saying why
logged() { # LOG COMMAND...: COMMAND, its output in LOG, shown if it fails
	"${@:2}" >"$1" 2>&1 || { cat "$1"; fail "failed: ${*:2}"; }
}
on_exit() { # the cleanup, on every exit, a signal's too
	# shellcheck disable=SC2064 # the caller's cleanup, as the caller wrote it
	trap "$1" EXIT
	trap 'exit 1' HUP INT TERM
}
all_packed() { # LOG: a release's log: the tarballs' and the zip's programs passed
	grep ' passed, ' "$1"
	[ "$(grep -c ' passed, 0 failed: ' "$1")" = $((${#tarballs[@]} + 1)) ]
}
no_skips() { # LOG [PATTERN]: no test skipped itself, except those PATTERN names
	if sed -n '/tests did not run/,$p' "$1" | grep ' - ' | grep -vE "${2:-^$}"; then
		fail "$1: tests skipped themselves, above"
	fi
}
finds() { # OPTIONS TEXT PATTERN...: grep finds each PATTERN in TEXT, or names the first it misses
	local pattern
	for pattern in "${@:3}"; do
		grep -q "$1" -- "$pattern" <<<"$2" || fail "no $pattern"
	done
}

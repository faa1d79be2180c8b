# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# What CI's stages share: each sources this, then works from the top.
set -euo pipefail
export LC_ALL=C
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mkdir -p build # where every stage builds and keeps its logs
build_tools=(cmake g++ make)
# shellcheck disable=SC2034 # the stages that source this read these
{
	version=$(sed -n '1s/^korvane (\(.*\)) .*/\1/p' NEWS)
	packages=build/release/packages
	test_tools=(/usr/include/gtest/gtest.h=libgtest-dev strace)
	# The static programs' tarballs, one for each line of packaging/targets,
	# and what the release needs: their compilers (the host's own is in g++),
	# qemu, mingw-w64 and wine.
	release_tools=("${build_tools[@]}" dpkg-deb=dpkg-dev git gzip zip qemu-arm-static=qemu-user-static
		"x86_64-w64-mingw32-g++=g++-mingw-w64-x86-64" "wine=wine64,wine")
	tarballs=()
	while read -r name target _; do
		tarballs+=("$packages/korvane-$version-linux-$name.tar.gz")
		if [ "$target" = "$(uname -m)-linux-gnu" ]; then release_tools+=("$target-g++=g++")
		else release_tools+=("$target-g++=g++-${target//_/-}"); fi
	done < <(grep -v '^#' packaging/targets)
}

# need ITEM...: installs what is missing; an ITEM is a command or a path,
# with =PACKAGE,... where the packages are named otherwise.
need() {
	local want=() item sudo=()
	for item; do
		[ -e "${item%%=*}" ] || command -v "${item%%=*}" >/dev/null ||
			{ IFS=, read -ra item <<<"${item#*=}"; want+=("${item[@]}"); }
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
# Every test can run on this machine: one that skips itself fails the stage.
no_skips() { ! grep -q 'tests did not run' "$1" || { echo "$1: tests were skipped"; exit 1; }; }
# The indented block right after the line "<!-- ci: NAME ... -->" in
# README.md or HACKING.md, blank lines between: what CI runs, as root.
block() { # NAME
	awk -v mark="<!-- ci: $1 " 'index($0, mark) == 1 { on = 1; next }
		on && /^    / { sub(/^    /, ""); print; got = 1; next } on && (got || NF) { exit }' README.md HACKING.md
}
finds() { # grep's options, text, pattern...: grep finds each in the text, or the first it does not is named
	local re; for re in "${@:3}"; do grep -q "$1" -- "$re" <<<"$2" || { echo "${0##*/}: no $re"; return 1; }; done
}
modes() { # a folder: every folder in it 0755, every file 0644 or 0755
	local odd; odd=$(find "$1" \( \( -type d ! -perm 755 \) -o \( -type f ! -perm 644 ! -perm 755 \) \) -exec ls -ld {} +)
	[ -z "$odd" ] || { echo "$odd"; echo "${0##*/}: modes the umask made"; return 1; }
}

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The behaviour table. Each case is korvane's arguments, then "=", then what
# the run must write, byte for byte, with status 0. Every program korvane
# ships passes it before it is packed, through its emulator (qemu, wine):
#   tests/cases.sh [EMULATOR...] ORACLE KORVANE
#   tests/cases.sh qemu-arm-static -cpu arm1176 build/oracle build/korvane
# The oracle is built by the same compiler and run the same way. It reads
# the clock's second before a run; after the run it writes what a run seeded
# with that second must write, built from the items after "=" (oracle.cpp
# lists them). A run that the clock's next second overtook is run again.
# shellcheck disable=SC2035,SC2283 # the table's words: ?ARG is no file pattern, = no assignment
set -uf # -f: the items "?ARG" are not file patterns
export TZ=UTC0 WINEDEBUG=-all
emulator=("${@:1:$#-2}") oracle=${*: -2:1} korvane=${*: -1}
passed=0 failed=0
err=$(mktemp) && trap 'rm -f "$err"' EXIT

tally() { # what was checked, and its status: 0 passed
	if [ "$2" = 0 ]; then
		passed=$((passed + 1))
	else
		failed=$((failed + 1))
		echo "FAIL $1"
	fi
	return "$2"
}
c() { # ARGUMENT... = ITEM...
	local args=() second out expected status=1 _
	while [ "$1" != = ]; do args+=("$1") && shift; done
	shift
	for _ in 1 2 3 4 5; do
		second=$("${emulator[@]}" "$oracle") && second=${second%$'\r'}
		out=$("${emulator[@]}" "$korvane" "${args[@]}" 2>"$err"; echo ".$?")
		expected=$("${emulator[@]}" "$oracle" "$second" "$(printf '%(%a %b %e %T %Y)T' "$second")" "$@"; echo ".$?")
		# Run again when the oracle failed: with status 3 when the next second
		# overtook the run, with another when wine failed it of its own accord.
		# Run again, too, when wine itself failed korvane: then there is a
		# status, no output, and no korvane line on standard error.
		[[ $expected == .[1-9]* ]] && continue
		[[ $out == .[1-9]* ]] && ! grep -q '^korvane:' "$err" && continue
		break
	done
	if [ "$out" = "$expected" ] && ! grep -q '^korvane:' "$err"; then status=0; fi
	tally "korvane$(printf ' %q' "${args[@]}")" $status || printf '  expected %q\n  got      %q\n' "$expected" "$out"
	cat "$err"
}

# The fixed texts; -h and -v alone write no string.
c -h = help
c -help -t = help
c -v = version
c -v -t -i1 = version
c -h -v = help version
c -v -h -x = ?-x help version
c -time -version = version

# -c gives the length, -i the number of strings, -t the stamp after the last.
c = 1x6
c -t = 1x6 stamp
c -i5 = 5x6
c -i5 -t = 5x6 stamp
c -i1 = 1x6
c -i0 = 1x6
c -i-4 -t = 1x6 stamp
c -c8 -t = 1x8 stamp
c -c8 -i1 -t = 1x8 stamp
c -t -c8 -i3 = 3x8 stamp
c -c1 -i2 = 2x1
c -c1 -i3 -t = 3x1 stamp
c -time -c5 = 1x5 stamp
c -h -c4 = help 1x4
c -v -c4 -i2 -t = version 2x4 stamp
c -h -i1 -t = help
# -h and -v do not cut an -i run short by one string.
c -h -i3 -t = help 3x6 stamp
c -v -i2 = version 2x6
# A negative -c is no -c at all.
c -c-5 = 1x6
c -c-5 -i3 -t = 3x6 stamp
c -v -c-5 = version

# Unknown options, reported in argument order; the run goes on.
c - = ?- 1x6
c -C5 -H -I2 -L -P1 -T -V = ?-C5 ?-H ?-I2 ?-L ?-P1 ?-T ?-V 1x6
c -x -y = ?-x ?-y 1x6
c --c5 -c3 = ?--c5 1x3
c $'-\xff' $'-\x01' = $'?-\xff' $'?-\x01' 1x6

# Values: attached, read as atoi reads them, and a later one wins.
c -c = 1x6
c -c 12 = 1x6
c -c12abc = 1x12
c -c+7 = 1x7
c $'-c \t\n9' = 1x9
c -c0000000000000000000000000000011 = 1x11
c -cabc = 1x6
c '-c- 5' = 1x6
c -count5 = 1x6
c -c3 -c7 = 1x7
c -i3 -i2 -c2 = 2x2
# Values past the 32-bit range are clamped to its bounds.
c -p99999999999999999999999 -c9 = 1x9
c -i-99999999999999999999 -c4 = 1x4
c -p2147483648 -c3 = 1x3
c -c4 -p-2147483649 = 1x4
c -p4294967298 = 1x6
c -i-4294967294 = 1x6
c -c-4294967292 = 1x6
c -p-4294967294 -c5 = 1x5

# Flags ignore the rest of the argument; words without a '-' are skipped.
c -lower = 1x6l
c -lc12 = 1x6l
c word 10 /etc/passwd '' c5 = 1x6

# Groups and sets: a '-' draws nothing, and each set is the platform's rand.
c -l -c12 = 1x12l
c -l -p2 -c7 = 1x7p2l
c -p1 = 1x6p1
c -p3 = 1x6p3
c -p6 = 1x6
c -t -l -c200 = 1x200l stamp
c -t -c10 -i4 -p3 = 4x10p3 stamp
c -t -c10 -i2 -p5 -l = 2x10p5l stamp
c -t -i3 -p1 -l = 3x6p1l stamp
c -t -i2 -p6 = 2x6p6 stamp
c -t -c7 -p-2 = 1x7 stamp

# A full disk ends the run at once with the error line and status 1. A
# Windows program ends that line with CR LF.
for _ in 1 2 3; do
	out=$("${emulator[@]}" "$korvane" -c8 2>&1 >/dev/full; echo "status $?") && out=${out//$'\r'/}
	! grep -q '^korvane:' <<<"$out" || break
done
grep -qx 'korvane: write error: No space left on device' <<<"$out" && [[ $out == *"status 1" ]]
tally "korvane -c8 >/dev/full: $out" $?
echo "$passed passed, $failed failed: ${emulator[*]} $korvane"
[ "$failed" = 0 ]

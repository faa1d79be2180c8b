// SPDX-License-Identifier: MIT
// What korvane must write, by the C library that korvane is built with and
// runs on: cases.sh runs it beside korvane, through the same emulator.
//   oracle                        prints the clock's second
//   oracle SECOND STAMP ITEM...   prints what a run seeded with SECOND must
//                                 write, or exits 3 if the clock has left SECOND
// Each ITEM is the next piece of that output:
//   help, version   the help screen, the version line
//   ?ARG            the message for the unknown option ARG
//   NxL[pG][l]      N strings of L characters, a '-' between groups of G, l for lower case
//   stamp           "Runtime is: STAMP", then an empty line
#include <cstdio>
#include <cstring>
#include <ctime>

#include "expected.h"

int main(int argc, char *argv[])
{
	const long long now = std::time(nullptr);
	if (argc == 1)
		return std::printf("%lld\n", now) < 0;
	if (argc < 3 || std::atoll(argv[1]) != now)
		return 3;
	std::string out;
	for (int i = 3; i < argc; i++) {
		const char *item = argv[i];
		int strings = 0, length = 0, group = 0, used = 0;
		if (std::strcmp(item, "help") == 0) {
			out += USAGE + HELP + "\n";
		} else if (std::strcmp(item, "version") == 0) {
			out += VERSION;
		} else if (std::strcmp(item, "stamp") == 0) {
			out += std::string("Runtime is: ") + argv[2] + "\n\n";
		} else if (item[0] == '?') {
			out += std::string("Unknown option ") + (item + 1) + " Try -h to display help\n";
		} else if (std::sscanf(item, "%dx%d%n", &strings, &length, &used) == 2) {
			item += used;
			if (std::sscanf(item, "p%d%n", &group, &used) == 1)
				item += used;
			if (std::strcmp(item, "l") != 0 && *item != '\0')
				return 2;
			out += Strings(static_cast<unsigned>(now), strings, length, group, *item == 'l');
		} else {
			return 2;
		}
	}
	return std::fputs(out.c_str(), stdout) < 0 || std::fflush(stdout) != 0;
}

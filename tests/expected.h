// SPDX-License-Identifier: MIT
// What korvane must write: its fixed texts, and the strings of a seed by the
// C library's own srand and rand, one draw per character, r % the size of
// the set, and a '-' before each positive multiple of group, which draws
// nothing. The tests and the oracle both take them from here.
#pragma once

#include <cstdlib>
#include <string>

inline const char LOWER[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline const char UPPER[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The usage line and help text as -h writes them, and the version line.
inline const std::string USAGE = "\nkorvane [-h -l -t -v] [-cCharacters] [-iIterations] [-pCount]\n";
inline constexpr char HELP_TEXT[] =
    "\nExample usage: \n\n korvane -c10 -i2 -p5 -l\n\nThese arguments will output ten characters "
    "separated into two groups of five characters and two iterations with lower case characters "
    "enabled\n\nEXAMPLE output:\n\n qRjOe-QKsFp\n 1vYXs-Tj4aY\n\nThe -l argument enables the lower "
    "case character set making 26 additional symbols possible. Not all characters will appear in "
    "lower case as each character is randomly selected from available symbols for each character "
    "printed.\n\nThe -h argument displays this help screen\n\nThe -v argument displays version "
    "information\n\nThe -t argument displays a runtime stamp\n\nIf you obtain repeat values  wait "
    "at least one second before running the applicaiton again.\nThe functions used in this "
    "applicaiton select random output based on the current second.If you obtain repeat values then "
    "wait one second before running the applicaiton again or use the -i option to obtain multiple "
    "values. To get 5 strings include the argument -i5";
static_assert(sizeof HELP_TEXT - 1 == 945, "the help text is 945 characters, its flaws included");
inline const std::string HELP = HELP_TEXT;
inline const std::string VERSION = "korvane, version " KORVANE_VERSION "\n";

inline std::string Strings(unsigned seed, int strings, int length, int group, bool lower)
{
	std::srand(seed);
	std::string out;
	for (int s = 0; s < strings; s++) {
		for (int i = 0; i < length; i++) {
			if (group > 0 && i > 0 && i % group == 0)
				out += '-';
			out += lower ? LOWER[std::rand() % 62] : UPPER[std::rand() % 36];
		}
		out += '\n';
	}
	return out;
}

// SPDX-License-Identifier: MIT
// What the behaviour table (cases.sh) cannot set: the clock that the stamp
// shows, and the program's own name.
#include <gtest/gtest.h>

#include <cstdint>

#include "run.h"

namespace {

// The stamp shows the first clock reading, in local time and asctime's
// layout, though the clock moves on before it is written; the seed is the
// second reading. A reading whose year is past int's range has no local
// time, and the stamp says so, still followed by its empty line.
TEST(Stamp, ShowsTheStartTimeInLocalTime)
{
	const struct {
		long long start;
		const char *tz, *stamp;
	} cases[] = {
	    {0, "UTC", "Thu Jan  1 00:00:00 1970"},
	    {946684799, "UTC", "Fri Dec 31 23:59:59 1999"},
	    {951815101, "UTC", "Tue Feb 29 09:05:01 2000"},
	    {1712485230, "UTC", "Sun Apr  7 10:20:30 2024"},
	    {1778497200, "UTC", "Mon May 11 11:00:00 2026"},
	    {1781008496, "UTC", "Tue Jun  9 12:34:56 2026"},
	    {1752653350, "UTC", "Wed Jul 16 08:09:10 2025"},
	    {1913742007, "UTC", "Fri Aug 23 19:00:07 2030"},
	    {1788501966, "UTC", "Fri Sep  4 06:06:06 2026"},
	    {1793483100, "UTC", "Sat Oct 31 21:45:00 2026"},
	    {1951737193, "UTC", "Thu Nov  6 13:13:13 2031"},
	    {4107542401, "UTC", "Mon Mar  1 00:00:01 2100"},
	    {1798747200, "JST-9", "Fri Jan  1 05:00:00 2027"},
	    {0, "EST5", "Wed Dec 31 19:00:00 1969"},
	    {INT64_MIN, "UTC", "unknown"},
	};
	for (const auto &c : cases) {
		const Result r = Korvane({"-t", "-i2"}, Stdout::Pipe, {Clock(c.start), std::string("TZ=") + c.tz});
		EXPECT_EQ(r.out, Strings(static_cast<unsigned>(c.start + 1), 2, 6, 0, false) +
		                     "Runtime is: " + c.stamp + "\n\n");
		EXPECT_EQ(r.err, "") << c.start;
		EXPECT_EQ(r.status, 0) << c.start;
	}
}

// Only the arguments after the program's name are options.
TEST(Options, TheProgramNameIsNeverExamined)
{
	for (const std::string name : {"", "-c3", "-h"}) {
		const Result r = Shell("exec -a '" + name + "' \"$KORVANE\" -i2");
		EXPECT_EQ(r.out, Strings(START + 1, 2, 6, 0, false)) << name;
		EXPECT_EQ(r.status, 0);
	}
}

}  // namespace

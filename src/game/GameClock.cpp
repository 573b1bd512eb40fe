/*
 * Turns a count of whole seconds into the "Time:  HH:MM:SS" text, padding each field below 10 with
 * a leading zero.
 */
#include "game/GameClock.h"

#include <cstdio>
#include "game/Namespace.h"

namespace pelagora::game {

namespace {
std::string TwoDigits(unsigned n)
{
    char text[16];
    std::snprintf(text, sizeof text, n < 10 ? "0%u" : "%u", n);
    return text;
}
}  // namespace

std::string FormatGameTime(unsigned seconds)
{
    // For example, 3725 seconds gives h = 1, m = (3725 - 3600) / 60 = 2 and s = 5, so the text is
    // "Time:  01:02:05".
    const unsigned h = seconds / 3600, m = (seconds - 3600 * h) / 60, s = seconds % 60;
    return "Time:  " + TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

}  // namespace pelagora::game

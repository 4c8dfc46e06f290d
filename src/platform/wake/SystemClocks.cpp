/*
 * Reads a clock with clock_gettime and joins both parts into seconds: 5 s and 250000000 ns give
 * 5.25.
 */
#include "SystemClocks.h"

#include <time.h>

namespace Tallyglass {

namespace {

double read(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

double SystemClocks::bootTime() const
{
    return read(CLOCK_BOOTTIME);
}

double SystemClocks::monotonic() const
{
    return read(CLOCK_MONOTONIC);
}

} // namespace Tallyglass

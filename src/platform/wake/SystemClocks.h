#pragma once

namespace Tallyglass {

// The two clocks that tell a suspend apart from ordinary time: the boot-time
// clock keeps counting while the machine sleeps, the monotonic one does not.
class SystemClocks
{
public:
    virtual ~SystemClocks() = default;

    // Seconds on CLOCK_BOOTTIME.
    virtual double bootTime() const;
    // Seconds on CLOCK_MONOTONIC.
    virtual double monotonic() const;
};

} // namespace Tallyglass

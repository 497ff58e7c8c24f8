#pragma once

#include <atomic>

#include "engine/core/date_time.h"

/// The device's date, time and zone; the player may set them to anything. Nothing else reads the system's clock.
/// Every clock may be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// The clock provided to the registry, or else the system's.
    static Clock& Instance();

    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC now, daylight saving included.
    virtual Seconds UtcOffset() const = 0;
    /// The same apart from daylight saving.
    virtual Seconds BaseUtcOffset() const = 0;

    /// Local time.
    DateTime Now() const { return UtcNow() + UtcOffset(); }
};

/// The operating system's clock and zone.
class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    Seconds UtcOffset() const override;
    Seconds BaseUtcOffset() const override;
};

/// A clock that moves only when told to. Tests share one between the game and the server's threads.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime utc, Seconds baseOffset = 0s) : utc(utc), baseOffset(baseOffset) {}

    DateTime UtcNow() const override { return utc; }
    Seconds UtcOffset() const override { return baseOffset.load() + daylightSaving.load(); }
    Seconds BaseUtcOffset() const override { return baseOffset; }

    /// A negative span turns the clock back.
    void Advance(Seconds span) { utc = UtcNow() + span; }
    void SetUtc(DateTime time) { utc = time; }
    void SetLocal(DateTime time) { utc = time - UtcOffset(); }
    /// Moves the device to another zone; UTC stays as it is.
    void SetZone(Seconds newBaseOffset, Seconds newDaylightSaving = 0s);

private:
    std::atomic<DateTime> utc;
    std::atomic<Seconds> baseOffset;
    std::atomic<Seconds> daylightSaving{0s};
};

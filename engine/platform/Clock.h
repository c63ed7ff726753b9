#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A civil date and time of the device's local zone, to the second.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // Seconds since 1970-01-01 00:00:00 of the same zone.
    int64_t ToSeconds() const;
    static DateTime FromSeconds(int64_t seconds);
    // ISO 8601 without zone: "2026-12-23T08:30:00" (a space instead of the T is accepted too;
    // seconds may be left out). nullopt for anything else or an impossible date.
    static std::optional<DateTime> ParseIso(std::string_view text);
    std::string ToIso() const;
    int DayOfWeek() const;  // 0 = Sunday
    bool operator==(const DateTime&) const = default;
};

// The device's local clock. It starts at the wall clock (or at --clock), then runs with the
// application's unscaled time, so a headless run with a set clock is reproducible. The driver's
// `clock` command moves it.
class LocalClock {
  public:
    static LocalClock& Current();

    DateTime Now() const;
    int64_t NowSeconds() const;
    void Set(const DateTime& now);
    void Advance(int64_t seconds);
    // Starts from the machine's wall clock in its local zone.
    void ResetToWallClock();

  private:
    int64_t base_ = 0;         // local seconds at the moment of the last Set
    double baseGameTime_ = 0;  // Time::unscaledTime at that moment
};

}  // namespace eng

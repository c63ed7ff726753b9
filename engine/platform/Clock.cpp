/*
 * Converts between calendar fields and seconds since 1970, and runs a game clock on top of that.
 * Each conversion goes through a day count: ToSeconds and DayOfWeek build it from the date,
 * FromSeconds splits it off and turns it back. LocalClock stores a base and the game time at which
 * that base was set, so Set must update both together.
 */
#include "engine/platform/Clock.h"

#include <cstdio>
#include <ctime>

#include "engine/object/Time.h"

namespace eng {

namespace {
// Howard Hinnant's days-from-civil and its inverse.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, so a leap day falls at its end; January and February belong
    // to the year before.
    y -= m <= 2;
    // Subtracting 399 first rounds negative years down: year -1 gives era -1 and yoe 399, not era
    // 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // March becomes month 0 and February month 11; 1 April gives (153 + 2) / 5 = 31 days.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(int64_t(yoe) + era * 400 + (m <= 2));
}

// Rounds toward minus infinity where / truncates toward zero. FromSeconds(-1) thus gets day -1
// with 86399 seconds left, which is 1969-12-31 23:59:59.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}
}  // namespace

int64_t DateTime::ToSeconds() const {
    return DaysFromCivil(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 + minute * 60 +
           second;
}

DateTime DateTime::FromSeconds(int64_t s) {
    DateTime t;
    int64_t days = FloorDiv(s, 86400);
    int64_t rest = s - days * 86400;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = int(rest / 3600);
    t.minute = int(rest / 60 % 60);
    t.second = int(rest % 60);
    return t;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    std::string s(text.substr(0, 32));
    DateTime t;
    char sep = 0;
    int consumed = 0;
    int n = std::sscanf(s.c_str(), "%4d-%2d-%2d%c%2d:%2d%n", &t.year, &t.month, &t.day, &sep,
                        &t.hour, &t.minute, &consumed);
    if (n < 6 || (sep != 'T' && sep != ' ')) return std::nullopt;
    std::string_view rest = std::string_view(s).substr(size_t(consumed));
    if (!rest.empty()) {
        int used = 0;
        // The seconds must use up what is left, so a trailing zone such as "Z" is refused.
        if (std::sscanf(std::string(rest).c_str(), ":%2d%n", &t.second, &used) != 1 ||
            size_t(used) != rest.size())
            return std::nullopt;
    }
    // The month is checked before DaysInMonth uses it as an index.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
        t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    return t;
}

std::string DateTime::ToIso() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buf;
}

int DateTime::DayOfWeek() const {
    int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day));
    // days % 7 can be as low as -6 before 1970, so adding 11 keeps the sum positive; day 0 gives
    // 11 % 7 = 4.
    return int(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

LocalClock& LocalClock::Current() {
    static LocalClock clock;
    return clock;
}

int64_t LocalClock::NowSeconds() const {
    return base_ + int64_t(Time::unscaledTime - baseGameTime_);
}

DateTime LocalClock::Now() const {
    return DateTime::FromSeconds(NowSeconds());
}

void LocalClock::Set(const DateTime& now) {
    base_ = now.ToSeconds();
    baseGameTime_ = Time::unscaledTime;
}

void LocalClock::Advance(int64_t seconds) {
    // Leaving baseGameTime_ alone keeps the time already run since the last Set.
    base_ += seconds;
}

void LocalClock::ResetToWallClock() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Set({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
         local.tm_sec});
}

}  // namespace eng

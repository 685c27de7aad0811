/*
 * Calendar arithmetic and cell text for the file list. Dates use std::chrono's proleptic Gregorian
 * civil calendar, converting between UTC nanoseconds and CalendarTime fields with the weekday
 * filled in. Years outside 1601..30827 read as an all-zero time. Sizes, attribute words and file
 * times become display text, with the Chinese pieces converted to engine text by utf8ToGb.
 */
#include "core/formats.h"

#include "core/codec.h"

#include <chrono>

namespace qv {

int dayOfWeek(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days d = year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                                      std::chrono::day{unsigned(day)}};
    return static_cast<int>(weekday{d}.c_encoding());
}

CalendarTime calendarAt(int year, int month, int day, int hour, int minute, int second) {
    CalendarTime t;
    t.year = static_cast<uint16_t>(year);
    t.month = static_cast<uint16_t>(month);
    t.day = static_cast<uint16_t>(day);
    t.weekday = static_cast<uint16_t>(dayOfWeek(year, month, day));
    t.hour = static_cast<uint16_t>(hour);
    t.minute = static_cast<uint16_t>(minute);
    t.second = static_cast<uint16_t>(second);
    return t;
}

int weekdayNumber(int year, int month, int day) {
    const int w = dayOfWeek(year, month, day);
    // c_encoding's Sunday 0 becomes 7; the other days keep their numbers.
    return w == 0 ? 7 : w;
}

bool isValidDate(int year, int month, int day) {
    using namespace std::chrono;
    // ok() checks the month range and checks the day against that month's length, leap years
    // included.
    return year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                          std::chrono::day{unsigned(day)}}
        .ok();
}

CalendarTime calendarFromUnixNanos(int64_t nanos) {
    using namespace std::chrono;
    const sys_time<nanoseconds> tp{nanoseconds{nanos}};
    // floor, not truncation, so a time before 1970 lands on the earlier day and the time of day
    // stays non-negative: −1 ns is the last nanosecond of the day before.
    const sys_days days = floor<std::chrono::days>(tp);
    const year_month_day ymd{days};
    const hh_mm_ss<nanoseconds> hms{tp - days};
    CalendarTime t;
    const int y = static_cast<int>(ymd.year());
    // A year outside 1601..30827 gives an all-zero CalendarTime, which isZero detects.
    if (y < 1601 || y > 30827)
        return t;
    t.year = static_cast<uint16_t>(y);
    t.month = static_cast<uint16_t>(unsigned(ymd.month()));
    t.day = static_cast<uint16_t>(unsigned(ymd.day()));
    t.weekday = static_cast<uint16_t>(weekday{days}.c_encoding());
    t.hour = static_cast<uint16_t>(hms.hours().count());
    t.minute = static_cast<uint16_t>(hms.minutes().count());
    t.second = static_cast<uint16_t>(hms.seconds().count());
    t.millisecond = static_cast<uint16_t>(duration_cast<milliseconds>(hms.subseconds()).count());
    return t;
}

bool unixNanosFromCalendar(const CalendarTime& t, int64_t& nanos) {
    using namespace std::chrono;
    // Every field is range-checked before a time point is built from it.
    if (!isValidDate(t.year, t.month, t.day) || t.hour > 23 || t.minute > 59 || t.second > 59 ||
        t.millisecond > 999)
        return false;
    const sys_days days = year_month_day{std::chrono::year{t.year}, std::chrono::month{t.month},
                                         std::chrono::day{t.day}};
    const auto tp = days + hours{t.hour} + minutes{t.minute} + seconds{t.second} + milliseconds{t.millisecond};
    nanos = duration_cast<nanoseconds>(tp.time_since_epoch()).count();
    return true;
}

// Divides by 1024 per unit and truncates: 1536 gives "1 KB", 1048575 gives "1023 KB" and 1048576
// gives "1 MB". Anything from 1024^4 up stays in TB, however large. A negative size takes the
// first branch, as in "-5 B".
std::string formatSize(int64_t bytes) {
    if (bytes < 1024)
        return std::to_string(bytes) + " B";
    static const char* const units[] = {" KB", " MB", " GB", " TB"};
    int64_t value = bytes / 1024;
    for (int i = 0; i < 3; ++i) {
        if (value < 1024)
            return std::to_string(value) + units[i];
        value /= 1024;
    }
    return std::to_string(value) + units[3];
}

std::string attributeText(uint32_t word) {
    static const struct {
        uint32_t bit;
        const char* name;
    } names[] = {{attrReadOnly, "只读"}, {attrHidden, "隐藏"}, {attrSystem, "系统"},
                 {attrDirectory, "目录"}, {attrArchive, "存档"}};
    std::string out;
    // Names are joined in table order with commas. attrNormal and unknown bits add nothing, so
    // 0x11 gives 只读,目录.
    for (const auto& n : names) {
        if (word & n.bit) {
            if (!out.empty())
                out += ',';
            out += utf8ToGb(n.name);
        }
    }
    return out;
}

std::string fileTimeText(const CalendarTime& t) {
    // Built from pieces converted once: this runs three times per row of a load.
    static const std::string days[] = {utf8ToGb("星期日"), utf8ToGb("星期一"), utf8ToGb("星期二"),
                                       utf8ToGb("星期三"), utf8ToGb("星期四"), utf8ToGb("星期五"),
                                       utf8ToGb("星期六")};
    static const std::string units[] = {utf8ToGb("年"), utf8ToGb("月"), utf8ToGb("日"), utf8ToGb("时"),
                                        utf8ToGb("分"), utf8ToGb("秒"), utf8ToGb("毫秒")};
    const unsigned values[] = {t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond};
    // A weekday outside 0..6 shows as Sunday. Values are not zero-padded; each is followed by its
    // unit, as in 12时5分.
    std::string out = days[t.weekday < 7 ? t.weekday : 0];
    out += ',';
    for (int i = 0; i < 7; ++i) {
        out += std::to_string(values[i]);
        out += units[i];
    }
    return out;
}

} // namespace qv

#pragma once
// Cell formats shared by the list, the meta-variables and the tasks.

#include <cstdint>
#include <string>

namespace qv {

// Attribute word bits.
enum AttributeBit : uint32_t {
    attrReadOnly = 1,
    attrHidden = 2,
    attrSystem = 4,
    attrDirectory = 16,
    attrArchive = 32,
    attrNormal = 128,
};

struct CalendarTime {
    uint16_t year = 0, month = 0, weekday = 0 /* 0 = Sunday */, day = 0;
    uint16_t hour = 0, minute = 0, second = 0, millisecond = 0;
    bool operator==(const CalendarTime&) const = default;
    bool isZero() const { return *this == CalendarTime{}; }
};

struct FileTimes {
    CalendarTime created, accessed, modified;
    bool operator==(const FileTimes&) const = default;
};

// 0 = Sunday ... 6 = Saturday for a proleptic Gregorian date.
int dayOfWeek(int year, int month, int day);
// Monday 1 ... Sunday 7.
int weekdayNumber(int year, int month, int day);
bool isValidDate(int year, int month, int day);
// A calendar time with its weekday filled in; the caller checks the date first.
CalendarTime calendarAt(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// Calendar time of UTC nanoseconds since 1970 (weekday filled in), and back.
CalendarTime calendarFromUnixNanos(int64_t nanos);
bool unixNanosFromCalendar(const CalendarTime& t, int64_t& nanos);

std::string formatSize(int64_t bytes);
std::string attributeText(uint32_t word);
std::string fileTimeText(const CalendarTime& t);

} // namespace qv

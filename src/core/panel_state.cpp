/*
 * Lookups and typed accessors over PanelState's name-to-value map, plus the date text format used
 * by date boxes. Every typed read starts from value(), so an unknown name is read as empty text
 * before any conversion.
 */
#include "core/panel_state.h"

#include "core/text.h"

#include <cstdio>

namespace qv {

const std::string& PanelState::value(const std::string& name) const {
    // A static empty string, so the returned reference stays valid for an unknown name.
    static const std::string empty;
    const auto it = m_values.find(name);
    return it == m_values.end() ? empty : it->second;
}

void PanelState::removePrefixed(const std::string& prefix) {
    // The map is sorted, so names starting with prefix sit together from lower_bound on. Erasing
    // stops at the first name without the prefix.
    auto it = m_values.lower_bound(prefix);
    while (it != m_values.end() && it->first.compare(0, prefix.size(), prefix) == 0)
        it = m_values.erase(it);
}

int PanelState::index(const std::string& name) const { return static_cast<int>(integerValue(value(name))); }

long long PanelState::number(const std::string& name) const { return integerValue(value(name)); }

CalendarTime PanelState::date(const std::string& name) const { return parseDateText(value(name)); }

void PanelState::setDate(const std::string& name, const CalendarTime& t) { set(name, dateText(t)); }

std::string dateText(const CalendarTime& t) {
    char buf[80]; // room for any field value, so nothing is cut
    std::snprintf(buf, sizeof buf, "%04u-%02u-%02u %02u:%02u:%02u", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

CalendarTime parseDateText(const std::string& text) {
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // sscanf returns how many fields it read. Text with only the three date fields gives n == 3
    // and midnight. Fewer fields, an invalid date or an out-of-range time gives all zeros.
    const int n = std::sscanf(text.c_str(), "%u-%u-%u %u:%u:%u", &y, &mo, &d, &h, &mi, &s);
    CalendarTime t;
    if (n < 3 || !isValidDate(static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d)) || h > 23 ||
        mi > 59 || s > 59)
        return t;
    t.year = static_cast<uint16_t>(y);
    t.month = static_cast<uint16_t>(mo);
    t.day = static_cast<uint16_t>(d);
    t.hour = static_cast<uint16_t>(h);
    t.minute = static_cast<uint16_t>(mi);
    t.second = static_cast<uint16_t>(s);
    // Computed here, because the text carries no weekday.
    t.weekday = static_cast<uint16_t>(dayOfWeek(t.year, t.month, t.day));
    return t;
}

} // namespace qv

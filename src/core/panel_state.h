#pragma once
// The value of every control of the panel window, by control name (the widgets' objectName,
// UTF-8 source literals such as "编辑框替换源"). Values are engine text (GB18030):
// check and radio boxes "1"/"0", combo boxes the 0-based index in decimal, edit boxes their text,
// multi-line boxes their lines joined by "\r\n", date boxes "YYYY-MM-DD HH:MM:SS".
// The control table (settings/) fills every control's default; panel records read from here.

#include "core/formats.h"

#include <map>
#include <string>

namespace qv {

class PanelState {
public:
    bool has(const std::string& name) const { return m_values.count(name) != 0; }
    // The raw value; empty when the control is unknown.
    const std::string& value(const std::string& name) const;
    void set(const std::string& name, std::string value) { m_values[name] = std::move(value); }
    // Drops every value whose name begins with `prefix` (a list of steps rewritten whole).
    void removePrefixed(const std::string& prefix);

    bool flag(const std::string& name) const { return value(name) == "1"; }
    int index(const std::string& name) const;
    const std::string& text(const std::string& name) const { return value(name); }
    // Edit-box text read as a number: truncated toward zero, non-numeric gives 0.
    long long number(const std::string& name) const;
    CalendarTime date(const std::string& name) const;

    void setFlag(const std::string& name, bool on) { set(name, on ? "1" : "0"); }
    void setIndex(const std::string& name, int index) { set(name, std::to_string(index)); }
    void setDate(const std::string& name, const CalendarTime& t);

    const std::map<std::string, std::string>& values() const { return m_values; }

private:
    std::map<std::string, std::string> m_values;
};

// "YYYY-MM-DD HH:MM:SS" and back; weekday filled in, unreadable text gives all-zero fields.
std::string dateText(const CalendarTime& t);
CalendarTime parseDateText(const std::string& text);

} // namespace qv

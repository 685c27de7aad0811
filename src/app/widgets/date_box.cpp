/*
 * Keeps a date box in step with a stored CalendarTime. setValue shows its date and keeps the time
 * of day, value() merges the shown date back into it, and valueEdited is raised only for changes
 * not made by setValue.
 */
#include "app/widgets/date_box.h"

#include <QContextMenuEvent>

namespace qv {

DateBox::DateBox(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setMinimumDate(QDate(1601, 1, 1));
    connect(this, &QDateEdit::dateChanged, this, [this] {
        // m_setting is raised during setValue, so its setDate call does not emit valueEdited.
        if (!m_setting)
            emit valueEdited(value());
    });
}

void DateBox::setValue(const CalendarTime& t) {
    m_setting = true;
    m_time = t;
    const QDate d(t.year, t.month, t.day);
    // A stored date that QDate rejects, such as month 13, shows today instead.
    setDate(d.isValid() ? d : QDate::currentDate());
    m_setting = false;
}

CalendarTime DateBox::value() const {
    CalendarTime t = m_time;
    const QDate d = date();
    t.year = static_cast<uint16_t>(d.year());
    t.month = static_cast<uint16_t>(d.month());
    t.day = static_cast<uint16_t>(d.day());
    // dayOfWeek gives 1 for Monday through 7 for Sunday, and the modulo moves Sunday to 0: 7 % 7 =
    // 0, while Monday stays 1.
    t.weekday = static_cast<uint16_t>(d.dayOfWeek() % 7);
    return t;
}

void DateBox::contextMenuEvent(QContextMenuEvent* event) {
    // Right click switches between the calendar and the up/down buttons.
    setCalendarPopup(!calendarPopup());
    event->accept();
}

} // namespace qv

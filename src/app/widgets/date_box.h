#pragma once
// A date box: a drop-down calendar or, after a right click, up/down buttons. Its value is the
// PanelState date text "YYYY-MM-DD HH:MM:SS"; the time of day of a stored value is kept.

#include "core/formats.h"

#include <QDateEdit>

namespace qv {

class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);
    void setValue(const CalendarTime& t);
    CalendarTime value() const;

signals:
    void valueEdited(const qv::CalendarTime& t);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    CalendarTime m_time; // hour, minute, second of the stored value
    bool m_setting = false;
};

} // namespace qv

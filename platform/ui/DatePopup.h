#pragma once

#include <QDate>
#include <QFrame>

class QCalendarWidget;
class QPushButton;

namespace platform::ui {

// The date edit's drop-down: a month calendar with the buttons "Today" and "Clear", whose
// texts come from the control localizer (ids cxSDatePopupToday, cxSDatePopupClear).
class DatePopup : public QFrame
{
    Q_OBJECT

public:
    explicit DatePopup(QWidget *parent);

    // Shows the month of the date (today's when null) below the anchor.
    void popUp(QWidget *anchor, const QDate &date);

    QPushButton *todayButton() const { return m_today; }
    QPushButton *clearButton() const { return m_clear; }
    QCalendarWidget *calendar() const { return m_calendar; }

signals:
    // A date was chosen; a null date for "Clear".
    void dateChosen(const QDate &date);

private:
    void choose(const QDate &date);

    QCalendarWidget *m_calendar;
    QPushButton *m_today;
    QPushButton *m_clear;
};

} // namespace platform::ui

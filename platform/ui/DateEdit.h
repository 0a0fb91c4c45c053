#pragma once

#include <QDate>
#include <QLineEdit>

namespace platform::ui {

class DatePopup;

// A masked date edit, "dd/mm/yyyy". Its value is a date or the empty date (a null QDate): it
// is empty until the user types a date or one is set. Leaving it with a date half typed, or
// one that does not exist (31/02/2024), beeps and brings back the last date it held. Alt+Down
// or its button opens a calendar with "Today" and "Clear".
class DateEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DateEdit(QWidget *parent = nullptr);

    // The typed date, or the empty date while the text is not a whole valid date.
    QDate date() const;
    void setDate(const QDate &date);
    bool isEmpty() const;

    void showPopup();
    DatePopup *popup() const { return m_popup; }

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool isBlank() const;

    QDate m_accepted;
    DatePopup *m_popup;
};

} // namespace platform::ui

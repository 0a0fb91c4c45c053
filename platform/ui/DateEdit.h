#pragma once

#include <QDate>
#include <QLineEdit>

namespace platform::ui {

class DatePopup;

// A masked date edit, "dd/mm/yyyy". Its value is a date or the empty date (a null QDate): it
// is empty until the user types a date or one is set. A two-digit year is read as the
// workstation's short date format reads it (TypedDate) and shown with four digits on leaving.
// Leaving it with a date half typed, or one that does not exist (31/02/2026), keeps the focus
// in it with the text as typed and raises the conversion message ("'31/02/2026' não é uma data
// válida"), so the user sees why and corrects it. A click into the empty box puts the caret
// at its start, where the digits go. Alt+Down or its button opens a calendar with "Today" and
// "Clear".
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
    void mousePressEvent(QMouseEvent *event) override;

private:
    DatePopup *m_popup;
};

} // namespace platform::ui

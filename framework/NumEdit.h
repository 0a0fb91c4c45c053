#pragma once

#include <QLineEdit>

#include <functional>

namespace framework {

class NumEditFormat;

// TNumEdit: a single-line edit for numbers. Its value is its text: keys are filtered and
// rearranged so the text stays a number with `Decimals` places (NumEditKeyFilter); while it
// has the focus it shows the plain number, without it the formatted one (thousands separators
// when ShowSeparator, in the chosen alignment). Leaving it checks MinValue..MaxValue (no range
// when both are 0): a value outside keeps the focus in the control, selects its text and
// raises OnOutOfRange (a beep when nothing is bound to it) instead of OnExit. It cannot
// scroll: keys that would type beyond its visible width are refused, and so is a pasted
// number too large to hold (NumEditFormat::holds). Ctrl+A selects the whole text.
//
// Enter, exit and out-of-range are this control's own signals (not ControlEvents), since the
// range check decides whether the control is left.
class TNumEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TNumEdit(QWidget *parent = nullptr);
    ~TNumEdit() override;

    // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter.
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment alignment);

    int Decimals() const { return m_decimals; }
    void SetDecimals(int decimals);

    long double MaxValue() const { return m_maxValue; }
    void SetMaxValue(long double value) { m_maxValue = value; }
    long double MinValue() const { return m_minValue; }
    void SetMinValue(long double value) { m_minValue = value; }

    bool ShowSeparator() const { return m_showSeparator; }
    void SetShowSeparator(bool on);

    // Reads the text (never fails); setting writes the plain format and checks no range.
    long double GetValue() const;
    void SetValue(long double value);

    // The key-press event: sees each character key before the filtering and may change it
    // or clear it (a null QChar).
    void SetOnKeyPress(std::function<void(QChar &key)> handler);

    // What the control paints while it has no focus.
    QString unfocusedText() const;

    // Whether the value passes the exit check: within MinValue..MaxValue, or no range.
    bool inRange() const;

signals:
    void OnEnter();
    void OnExit();
    void OnOutOfRange();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    NumEditFormat format() const;
    bool fitsWidth(const QString &text) const;
    void typeKey(QChar key, QKeyEvent *original);
    void selectAllIfFocused();

    Qt::Alignment m_alignment = Qt::AlignRight;
    int m_decimals = 2;
    long double m_maxValue = 0;
    long double m_minValue = 0;
    bool m_showSeparator = true;
    std::function<void(QChar &)> m_onKeyPress;
    bool m_inside = false; // entered and not yet left, for the window
    bool m_clickEntered = false; // focus came with the mouse press being handled
};

} // namespace framework

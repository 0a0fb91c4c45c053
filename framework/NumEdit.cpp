#include "framework/NumEdit.h"

#include "framework/NumEditFormat.h"
#include "framework/NumEditKeyFilter.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Guard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

namespace framework {

using platform::ui::Beep;
using platform::ui::guarded;

namespace {

// QLineEdit's own margin between its contents rectangle and the text.
constexpr int textMargin = 2;

// The character an edit receives for a key, or a null QChar for keys that type nothing
// (arrows, Home, Delete, function keys), which the edit handles without any filtering.
QChar characterOf(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        return QChar(NumEditKeyFilter::backspace);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {};
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier)) {
        if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
            return QChar(char16_t(event->key() - Qt::Key_A + 1));
        return {};
    }
    const QString text = event->text();
    if (text.size() == 1 && text[0].isPrint())
        return text[0];
    return {};
}

bool leavesTheWindow(const QFocusEvent *event)
{
    return event->reason() == Qt::ActiveWindowFocusReason
        || event->reason() == Qt::PopupFocusReason;
}

} // namespace

TNumEdit::TNumEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(m_alignment | Qt::AlignVCenter);
    // Pasting (keys, context menu, a drop) lets any text in: a number too large for the
    // control is taken back as a refused key is, with a beep.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (format().holds(text()))
            return;
        undo();
        Beep::sound();
    });
}

TNumEdit::~TNumEdit() = default;

NumEditFormat TNumEdit::format() const
{
    return NumEditFormat::workstation();
}

void TNumEdit::SetAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    setAlignment(alignment | Qt::AlignVCenter);
    selectAllIfFocused();
    update();
}

void TNumEdit::SetDecimals(int decimals)
{
    m_decimals = std::clamp(decimals, 0, 255);
    setText(format().plain(GetValue(), m_decimals));
    selectAllIfFocused();
    update();
}

void TNumEdit::SetShowSeparator(bool on)
{
    if (on == m_showSeparator)
        return;
    m_showSeparator = on;
    update();
}

long double TNumEdit::GetValue() const
{
    return format().textToValue(text(), objectName());
}

void TNumEdit::SetValue(long double value)
{
    setText(format().plain(value, m_decimals));
    selectAllIfFocused();
    update();
}

void TNumEdit::SetOnKeyPress(std::function<void(QChar &)> handler)
{
    m_onKeyPress = std::move(handler);
}

QString TNumEdit::unfocusedText() const
{
    const NumEditFormat numbers = format();
    return m_showSeparator ? numbers.display(GetValue(), m_decimals)
                           : numbers.plain(GetValue(), m_decimals);
}

void TNumEdit::selectAllIfFocused()
{
    if (hasFocus())
        selectAll();
}

bool TNumEdit::inRange() const
{
    if (m_minValue == 0 && m_maxValue == 0)
        return true;
    const long double value = GetValue();
    return m_minValue <= value && value <= m_maxValue;
}

void TNumEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    QChar key = characterOf(event);
    if (key.isNull() || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (m_onKeyPress) {
        const QChar raw = key;
        key = QChar(); // a failing handler leaves the key unused
        guarded([&] {
            QChar changed = raw;
            m_onKeyPress(changed);
            key = changed;
        });
        if (key.isNull())
            return;
    }
    const NumEditState before { text(),
                                hasSelectedText() ? int(selectionStart()) : cursorPosition(),
                                int(selectedText().size()) };
    const NumEditKeyResult result
        = NumEditKeyFilter(format(), m_decimals, objectName()).press(before, key);
    if (result.beep)
        Beep::sound();
    if (result.state != before) {
        setText(result.state.text);
        if (result.state.selLength > 0)
            setSelection(result.state.selStart, result.state.selLength);
        else
            setCursorPosition(result.state.selStart);
    }
    if (!result.key.isNull())
        typeKey(result.key, event);
}

// The edit receives the key: the clipboard keys and Backspace as the user pressed them, a
// character as typed (the full stop may have become the decimal separator).
void TNumEdit::typeKey(QChar key, QKeyEvent *original)
{
    const char16_t code = key.unicode();
    if (code == NumEditKeyFilter::backspace || code == NumEditKeyFilter::ctrlC
        || code == NumEditKeyFilter::ctrlV || code == NumEditKeyFilter::ctrlX) {
        QLineEdit::keyPressEvent(original);
        return;
    }
    QString typed = text();
    if (hasSelectedText())
        typed.replace(selectionStart(), selectedText().size(), key);
    else
        typed.insert(cursorPosition(), key);
    if (!fitsWidth(typed)) {
        Beep::sound();
        return;
    }
    QKeyEvent character(QEvent::KeyPress, int(code), Qt::NoModifier, QString(key));
    QLineEdit::keyPressEvent(&character);
}

bool TNumEdit::fitsWidth(const QString &typed) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    // One pixel more for the caret behind the last character.
    return fontMetrics().horizontalAdvance(typed) + 1 <= contents.width() - 2 * textMargin;
}

void TNumEdit::focusInEvent(QFocusEvent *event)
{
    if (m_inside) {
        // Back from another window, or the range check took the focus back.
        QLineEdit::focusInEvent(event);
        selectAll();
        return;
    }
    m_inside = true;
    setText(format().plain(GetValue(), m_decimals));
    QLineEdit::focusInEvent(event);
    guarded([this] { emit OnEnter(); });
    selectAll();
    m_clickEntered = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    update();
    if (!m_inside || leavesTheWindow(event))
        return;
    if (inRange()) {
        m_inside = false;
        guarded([this] { emit OnExit(); });
        return;
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::OnOutOfRange)))
        guarded([this] { emit OnOutOfRange(); });
    else
        Beep::sound();
    // Undo the move of the focus: it comes straight back here, still inside.
    setFocus(event->reason());
    selectAll();
}

void TNumEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    // The focus arrived with this press: the click that enters the field selects it all.
    if (std::exchange(m_clickEntered, false))
        selectAll();
}

void TNumEdit::paintEvent(QPaintEvent *event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    const QString shown = unfocusedText();
    const int width = fontMetrics().horizontalAdvance(shown);
    int left = contents.left() + textMargin;
    if (m_alignment.testFlag(Qt::AlignRight))
        left = contents.right() - width - textMargin - 1;
    else if (m_alignment.testFlag(Qt::AlignHCenter))
        left = (contents.left() + contents.right() - width) / 2;

    painter.setClipRect(contents);
    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const int baseline = contents.top() + (contents.height() - fontMetrics().height()) / 2
        + fontMetrics().ascent();
    painter.drawText(left, baseline, shown);
}

} // namespace framework

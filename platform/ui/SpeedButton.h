#pragma once

#include <QToolButton>

namespace platform::ui {

// A flat toolbar button that never takes the focus (pressing it leaves the focused control
// where it is, exit checks included), with its glyph above the caption. An accelerator in the
// caption ("&Sair") is shown underlined and Alt with that letter clicks the button at once.
// A disabled button refuses clicks and its accelerator.
class SpeedButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)

public:
    explicit SpeedButton(QWidget *parent = nullptr);

    // The hint is shown as a tool tip while hints are on (they are by default).
    void setHint(const QString &hint);
    QString hint() const { return m_hint; }
    void setShowHint(bool on);
    bool showHint() const { return m_showHint; }

protected:
    bool event(QEvent *event) override;

private:
    void updateToolTip();

    QString m_hint;
    bool m_showHint = true;
};

} // namespace platform::ui

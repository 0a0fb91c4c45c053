/*
 * Lays out a fixed-height white bar with hand-set geometry and follows its window's width. The
 * constructor installs an event filter on the window, which must not be null; each resize of the
 * window runs fitToWindow, and the frame's own change of size leads to resizeEvent, where the
 * strip, toolbar and bevel are placed. Only the controls inside the toolbar are positioned by a
 * layout.
 */
#include "platform/ui/ToolBarFrame.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>

namespace platform::ui {

namespace {

void paintWhite(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    // A child widget does not paint its Window colour unless auto fill is on.
    widget->setAutoFillBackground(true);
}

} // namespace

ToolBarFrame::ToolBarFrame(QWidget *window)
    : QWidget(window)
    , m_strip(new QWidget(this))
    , m_toolBar(new QWidget(this))
    , m_layout(new QHBoxLayout(m_toolBar))
    , m_bevel(new QFrame(this))
{
    setObjectName(QStringLiteral("Panel_ToolBar"));
    m_strip->setObjectName(QStringLiteral("Panel_TopToolBar"));
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    for (QWidget *widget : { static_cast<QWidget *>(this), m_strip, m_toolBar })
        paintWhite(widget);

    m_bevel->setFrameShape(QFrame::HLine);
    m_bevel->setFrameShadow(QFrame::Sunken);

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addStretch();

    window->installEventFilter(this);
    fitToWindow();
}

void ToolBarFrame::addControl(QWidget *control)
{
    // Before the closing stretch, so controls pack to the left.
    m_layout->insertWidget(m_layout->count() - 1, control, 0, Qt::AlignVCenter);
}

QWidget *ToolBarFrame::addGap(const QString &objectName, int width)
{
    auto *gap = new QWidget(m_toolBar);
    gap->setObjectName(objectName);
    gap->setFixedSize(width, toolBarHeight - 4);
    paintWhite(gap);
    addControl(gap);
    return gap;
}

bool ToolBarFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitToWindow();
    // False lets the window go on to handle its own resize.
    return false;
}

void ToolBarFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_strip->setGeometry(0, 0, width(), stripHeight);
    m_toolBar->setGeometry(0, stripHeight, width(), toolBarHeight);
    // The bevel starts at 37 - 3 = 34 while the toolbar covers rows 5 to 34, so they share one
    // pixel row; raise keeps the line on top there.
    m_bevel->setGeometry(0, frameHeight - bevelHeight, width(), bevelHeight);
    m_bevel->raise();
}

void ToolBarFrame::fitToWindow()
{
    setGeometry(0, 0, parentWidget()->width(), frameHeight);
}

} // namespace platform::ui

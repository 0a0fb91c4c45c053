#pragma once

#include <QWidget>

class QFrame;
class QHBoxLayout;

namespace platform::ui {

// The white toolbar frame across the top of a window (Panel_ToolBar, 37 high): a white strip
// of 5 (Panel_TopToolBar), the toolbar of 30 at top 5 (ToolBar1), whose controls stand left
// to right in the order added (hidden ones take no room), and a bottom bevel line of 3
// (Bevel_Panel). It keeps the width of the window it belongs to.
class ToolBarFrame : public QWidget
{
    Q_OBJECT

public:
    static constexpr int frameHeight = 37;
    static constexpr int stripHeight = 5;
    static constexpr int toolBarHeight = 30;
    static constexpr int bevelHeight = 3;

    explicit ToolBarFrame(QWidget *window);

    QWidget *toolBar() const { return m_toolBar; }
    void addControl(QWidget *control);
    // An empty white gap (a divider, or a separator panel) of the given width.
    QWidget *addGap(const QString &objectName, int width);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitToWindow();

    QWidget *m_strip;
    QWidget *m_toolBar;
    QHBoxLayout *m_layout;
    QFrame *m_bevel;
};

} // namespace platform::ui

#pragma once

#include "platform/ui/Window.h"

namespace platform::ui {
class ToolBarFrame;
}

namespace framework {

// The frame of the module's ordinary windows: a white toolbar strip across the top. No
// behaviour of its own.
class TF_Global_Form5 : public platform::ui::Window
{
    Q_OBJECT

public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);
    ~TF_Global_Form5() override;

    // Panel_ToolBar holds Panel_TopToolBar, ToolBar1 and Bevel_Panel.
    platform::ui::ToolBarFrame *Panel_ToolBar;
    QWidget *Panel_Separator_1;

    QWidget *ToolBar1() const;

private:
    void buildLayout();
};

} // namespace framework

#include "framework/TF_Global_Form5.h"

#include "framework/FormLook.h"
#include "platform/ui/ToolBarFrame.h"

namespace framework {

using platform::ui::ToolBarFrame;

TF_Global_Form5::TF_Global_Form5(QWidget *parent)
    : Window(parent)
    , Panel_ToolBar(new ToolBarFrame(this))
    , Panel_Separator_1(nullptr)
{
    buildLayout();
}

TF_Global_Form5::~TF_Global_Form5() = default;

QWidget *TF_Global_Form5::ToolBar1() const
{
    return Panel_ToolBar->toolBar();
}

// | element           | properties                                                         |
// | window            | "<Inserir um Título>", fixed border, client 398 x 210, font         |
// |                   | "MS Sans Serif" 8 pt in white, centred on the screen                |
// | Panel_ToolBar     | top, 37 high, white: Panel_TopToolBar 5, ToolBar1 at 5 (30 high),   |
// |                   | Bevel_Panel bottom line 3                                           |
// | Panel_Separator_1 | white panel in ToolBar1, 1 x 26                                     |
void TF_Global_Form5::buildLayout()
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setFixedSize(398, 210);
    setFont(formFont());
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    Panel_Separator_1 = Panel_ToolBar->addGap(QStringLiteral("Panel_Separator_1"), 1);
}

} // namespace framework

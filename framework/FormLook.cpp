#include "framework/FormLook.h"

#include "platform/ui/SpeedButton.h"

namespace framework {

QFont formFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    return font;
}

platform::ui::SpeedButton *toolbarButton(const QString &objectName, const QString &caption,
                                         const QString &hint)
{
    auto *button = new platform::ui::SpeedButton;
    button->setObjectName(objectName);
    button->setText(caption);
    button->setHint(hint);
    button->setFixedSize(65, 26);
    QFont font = formFont();
    font.setBold(true);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    button->setPalette(palette);
    return button;
}

} // namespace framework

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
    // Navy while the button can act; a disabled one keeps the style's grey caption.
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        palette.setColor(group, QPalette::ButtonText, QColor(0, 0, 128));
    button->setPalette(palette);
    return button;
}

platform::ui::SpeedButton *toolbarButton(const QString &objectName, const QString &caption,
                                         const QString &hint, ToolbarGlyph glyph)
{
    platform::ui::SpeedButton *button = toolbarButton(objectName, caption, hint);
    button->setIcon(toolbarGlyph(glyph));
    // What the 26 pixels leave above the caption's line: the style puts 4 pixels between glyph
    // and caption, and a caption with less than its font's height loses its underlined Alt
    // letter's line.
    const int room = button->height() - button->fontMetrics().height() - 4;
    button->setIconSize(QSize(room, room).boundedTo(QSize(16, 16)));
    return button;
}

} // namespace framework

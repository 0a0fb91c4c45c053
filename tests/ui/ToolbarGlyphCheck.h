/*
 * Gives toolbar tests one shared check of a button's picture. It first checks style and size, then
 * renders the icon in its normal and disabled modes and compares the two images pixel by pixel.
 */
#pragma once

#include "platform/ui/SpeedButton.h"

#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

// A toolbar button shows a glyph above its caption, whole within the button, and its disabled
// glyph looks different: grey where the enabled one has colour, and fainter.
inline void expectGlyphAboveCaption(const platform::ui::SpeedButton *button)
{
    SCOPED_TRACE(button->objectName().toStdString());
    // Stops here without an icon, since there would be no pixels to compare.
    ASSERT_FALSE(button->icon().isNull());
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_LE(button->iconSize().height() + button->fontMetrics().height(), button->height());
    const QImage normal = button->icon().pixmap(button->iconSize(), QIcon::Normal).toImage();
    const QImage disabled = button->icon().pixmap(button->iconSize(), QIcon::Disabled).toImage();
    int opaqueNormal = 0;
    int opaqueDisabled = 0;
    bool colouredWhenEnabled = false;
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
            const QColor enabled = normal.pixelColor(x, y);
            const QColor grey = disabled.pixelColor(x, y);
            // A pixel counts as opaque above half alpha, so a faded glyph drops out of the count
            // although it is still drawn.
            opaqueNormal += enabled.alpha() > 128;
            opaqueDisabled += grey.alpha() > 128;
            colouredWhenEnabled |= enabled.alpha() > 0 && enabled.hsvSaturation() > 60;
            if (grey.alpha() > 0) {
                EXPECT_LT(grey.hsvSaturation(), 10) << "at " << x << "," << y;
            }
        }
    }
    // For a 16 × 16 image this asks for more than 32 opaque pixels; with 100 of them, the disabled
    // glyph may keep at most 24.
    EXPECT_GT(opaqueNormal, normal.width() * normal.height() / 8) << "the glyph draws something";
    EXPECT_TRUE(colouredWhenEnabled);
    EXPECT_LT(opaqueDisabled, opaqueNormal / 4) << "the disabled glyph is faint";
}

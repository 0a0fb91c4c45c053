#pragma once

#include "framework/ToolbarGlyphs.h"

#include <QFont>
#include <QRect>
#include <QString>

namespace platform::ui {
class SpeedButton;
}

namespace framework {

// The module's window font, "MS Sans Serif" 8 pt (the system substitutes its nearest font).
QFont formFont();

// A toolbar button of the module's windows: flat, 65 x 26, caption in navy bold 8 pt, glyph
// above the caption (in the room the caption leaves; grey and faded while disabled); the hint
// shows as a tool tip while hints are on.
platform::ui::SpeedButton *toolbarButton(const QString &objectName, const QString &caption,
                                         const QString &hint, ToolbarGlyph glyph);
// The same without a glyph, for the lookups' OK, Cancel and table buttons.
platform::ui::SpeedButton *toolbarButton(const QString &objectName, const QString &caption,
                                         const QString &hint = {});

// A control named and placed at its layout position, for layouts written as tables.
template<class Control>
Control *placed(Control *control, const QString &objectName, const QRect &geometry)
{
    control->setObjectName(objectName);
    control->setGeometry(geometry);
    return control;
}

} // namespace framework

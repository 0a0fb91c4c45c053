#pragma once

#include <QIcon>
#include <QImage>

namespace framework {

// The glyphs of the module's toolbar buttons, our own drawings so that every desktop shows the
// same: each icon holds its picture in colour and, for a disabled button, a faded grey copy
// (the second glyph state).
enum class ToolbarGlyph { Preview, Print, Export, Send, Exit, Find, Details, Chart };

QIcon toolbarGlyph(ToolbarGlyph glyph);

// The disabled state of a picture: grey, and at less than half its opacity.
QImage disabledGlyph(const QImage &picture);

} // namespace framework

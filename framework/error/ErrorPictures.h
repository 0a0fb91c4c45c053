#pragma once

#include <QImage>

namespace framework {

// The error window's two pictures, drawn here rather than loaded: the window's background
// (479 x 209: a white card with a blue side band and a footer strip behind the button) and
// the error icon (48 x 49: a red disc with a white exclamation mark). Both keep transparent
// pixels where nothing is drawn.
class ErrorPictures
{
public:
    static QImage background();
    static QImage icon();
};

} // namespace framework

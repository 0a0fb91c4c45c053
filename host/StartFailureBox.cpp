/*
 * Builds a modal error box in one of three languages and blocks until it is closed.
 */
#include "host/StartFailureBox.h"

#include <QMessageBox>

#include <array>

namespace host {

void showStartFailure(int language, const std::string &reason)
{
    static const std::array<const char *, 3> texts {
        "O Talmo não pôde ser iniciado.",
        "Talmo no pudo iniciarse.",
        "Talmo could not start.",
    };
    // Language numbers start at 1, so 3 becomes index 2, English; a number outside 1 to 3 falls
    // back to Portuguese.
    const std::size_t index = language >= 1 && language <= 3 ? std::size_t(language - 1) : 0;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Talmo"), QString::fromUtf8(texts[index]),
                    QMessageBox::Ok);
    box.setInformativeText(QString::fromStdString(reason));
    box.exec();
}

} // namespace host

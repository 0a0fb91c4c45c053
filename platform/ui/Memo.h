#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace platform::ui {

// A multi-line text: Enter breaks the line, Tab moves to the next control.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Memo(QWidget *parent = nullptr);

    // The lines; a text that ends with a line break has no empty last line.
    QStringList lines() const;
    void setLines(const QStringList &lines);
    void appendLine(const QString &line);

    // The whole text, lines joined by line breaks.
    QString text() const { return toPlainText(); }
    // Carriage return, line feed or both break lines.
    void setText(const QString &text);
};

} // namespace platform::ui

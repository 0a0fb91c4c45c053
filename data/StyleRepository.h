#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace data {

// A named cell style of the shared style repository: colours and, when it sets one, a font.
struct CellStyle
{
    QString name;
    QColor background;
    std::optional<QColor> text;
    QString fontFamily; // empty: the style sets no font
    int fontSize = 0;
    bool bold = false;
};

// A grid style sheet: which style each part of a grid view takes.
struct GridStyleSheet
{
    QString name;
    QString caption;
    bool builtIn = true;
    std::vector<std::pair<QString, QString>> parts; // part -> style name
};

struct StyleRepository
{
    std::vector<CellStyle> styles;
    std::vector<GridStyleSheet> styleSheets;

    const CellStyle *find(const QString &name) const;
    static StyleRepository mainRepository();
};

// A list of same-sized pictures shared by windows.
struct ImageList
{
    QString name;
    QSize size;
    bool transparent = true;
    std::vector<QImage> images;
};

} // namespace data

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform::i18n {

// Translated built-in texts of the platform's controls (the date edit's "Today" and "Clear"),
// loaded from an INI file with one section per language:
//
//     [Português]
//     cxSDatePopupToday=Hoje
//     cxSDatePopupClear=Limpar
//
// A control asks for a text by its id and gets its built-in text back while the localizer is
// inactive, or when the selected language has no entry for the id. Process-wide, as the
// platform's built-in texts are.
class ControlLocalizer
{
public:
    static ControlLocalizer &instance();

    // Replaces the languages with the file's sections, in file order; deactivates. A file that
    // cannot be read (missing, a folder, no permission, a symbolic link loop) changes nothing
    // and answers false: the controls then keep their built-in texts.
    bool loadFromFile(const QString &path);
    // Same, from the file's text (UTF-8; Latin-1 when the bytes are not valid UTF-8).
    void loadFromText(const QByteArray &content);

    QStringList languageNames() const;
    // Selects the language at a 0-based index; beyond the last, the last one.
    void selectLanguage(int index);
    int selectedLanguage() const { return m_selected; }

    void setActive(bool active) { m_active = active; }
    bool isActive() const { return m_active; }

    QString text(const QString &id, const QString &builtIn) const;

private:
    struct Section
    {
        QString name;
        QHash<QString, QString> texts;
    };

    std::vector<Section> m_sections;
    int m_selected = -1;
    bool m_active = false;
};

} // namespace platform::i18n

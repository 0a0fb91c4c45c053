#pragma once

#include "data/StyleRepository.h"
#include "platform/db/Database.h"
#include "platform/i18n/LanguageDispatcher.h"

#include <QObject>
#include <QString>

namespace data {

// The module's data module: the database object every query reaches through the alias
// Data_Base, the language dispatcher of the translated windows, the translator of the
// controls' own texts, the shared styles and image lists.
class TDataModule_Library : public QObject
{
    Q_OBJECT

public:
    explicit TDataModule_Library(QObject *parent = nullptr);
    ~TDataModule_Library() override;

    platform::i18n::LanguageDispatcher siLangDispatcher_Main;
    platform::db::Database Database1{QStringLiteral("Data_Base")};
    StyleRepository Main_StyleRepository;
    ImageList imageListVeiculos;
    ImageList ImageListCheckListVeiculos;
    ImageList ImageListPneus;

    // Creation: loads the controls' translated texts when the file beside the host can be
    // read; a missing or unreadable file leaves the controls' built-in texts.
    void DataModuleCreate();
    // Runs just before Database1 logs in by itself: the deployment's server, user and
    // password, from the settings outside the code, fill the parameters left empty. Read only
    // then, so that a module on the host's session never depends on the settings file.
    void completeOwnLogin(platform::db::Database &sender);
    // Runs when Database1 logs in by itself: enables the role, sets the session formats and
    // makes the "DEFAULT COMPANY" parameter (1 when missing or not a number) the company.
    void Database1AfterConnect(platform::db::Database &sender);
    void SetEmpresa(double codigo_empresa);
    // Reads the host's session parameter rows as "NAME=value" lines and deletes them.
    QString LeParametrosSessao();

    // The database object's parameters as the layout sets them; the deployment's server, user
    // and password stay empty until a login of its own needs them (completeOwnLogin).
    static QStringList layoutParams();
    // The folder searched for the controls' translation file (the host program's folder).
    static QString translationFilePath();
};

} // namespace data

#pragma once

#include "framework/TF_Consult_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"

#include <QLineEdit>

// A consultation window as the module's would be: a filter edit and a grid of cost objects
// whose titles sort it (CliqueTitulo). Runs on the alias Data_Base.
class SampleConsultWindow : public framework::TF_Consult_Form5
{
public:
    SampleConsultWindow()
        : edDescricao(new QLineEdit(this))
        , DBGrid1(new platform::ui::DataGrid(this))
        , Q_Consulta(new platform::db::Query(this))
    {
        setWindowTitle(QStringLiteral("Objetos de Custo"));
        resize(540, 260);
        edDescricao->setObjectName(QStringLiteral("edDescricao"));
        edDescricao->setGeometry(8, 45, 200, 22);
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        DBGrid1->setGeometry(8, 75, 524, 177);
        DBGrid1->setRowIndicator(true);
        DBGrid1->setQuery(Q_Consulta);
        Q_Consulta->sql().setLines({
            QStringLiteral("select codigo_objeto_custo \"Código\", descricao \"Descrição\","),
            QStringLiteral("       decode(ativo, 1, 'Sim', 'Não') \"Ativo\""),
            QStringLiteral("  from talmo_ger.objeto_custo"),
            QStringLiteral("/* Clausula WHERE */"),
            QStringLiteral("/* Clausula ORDER BY */"),
            QStringLiteral("ORDER BY \"Código\""),
        });
        connect(DBGrid1, &platform::ui::DataGrid::titleClicked, this,
                platform::ui::guard([this](int column) { CliqueTitulo(DBGrid1, column); }));
    }

    QLineEdit *edDescricao;
    platform::ui::DataGrid *DBGrid1;
    platform::db::Query *Q_Consulta;
};

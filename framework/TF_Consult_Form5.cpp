#include "framework/TF_Consult_Form5.h"

#include "framework/FormLook.h"
#include "framework/TitleSortLines.h"
#include "platform/db/Query.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarFrame.h"

#include <QPrintDialog>

namespace framework {

using platform::ui::guard;
using platform::ui::SpeedButton;

TF_Consult_Form5::TF_Consult_Form5(QWidget *parent)
    : TF_Single_Form5(parent)
    , ToolButton1(nullptr)
    , B_Localiza(nullptr)
    , b_detalhe(nullptr)
    , b_imprime(nullptr)
    , b_grafico(nullptr)
    , PrintDialog1(nullptr)
{
    buildLayout();
}

TF_Consult_Form5::~TF_Consult_Form5() = default;

// | element      | properties                                                               |
// | window       | system menu, minimise, maximise; caption "F_Consult_Form5"               |
// | B_Sair       | hint "Fechar a janela"                                                   |
// | ToolButton1  | divider, 8 wide, at left 66                                              |
// | B_Localiza   | at left 74, "&Localizar", hint "Localiza um registro" (hints of the      |
// |              | toolbar: off); click B_LocalizaClick                                     |
// | b_detalhe    | at left 139, "&Detalhes", hint "Exibir detalhes do item selecionado"     |
// | b_imprime    | at left 204, "&Imprime", hint "Imprimir os dados da consulta"            |
// | b_grafico    | at left 269, "&Gráfico", hint "Exibir o gráfico da consulta", hidden     |
// | PrintDialog1 | the system printer dialog, default options                               |
void TF_Consult_Form5::buildLayout()
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowTitle(QStringLiteral("F_Consult_Form5"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    B_Sair->setHint(QStringLiteral("Fechar a janela"));

    ToolButton1 = Panel_ToolBar->addGap(QStringLiteral("ToolButton1"), 8);
    B_Localiza = toolbarButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                               QStringLiteral("Localiza um registro"), ToolbarGlyph::Find);
    B_Localiza->setShowHint(false);
    b_detalhe = toolbarButton(QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                              QStringLiteral("Exibir detalhes do item selecionado"),
                              ToolbarGlyph::Details);
    b_imprime = toolbarButton(QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                              QStringLiteral("Imprimir os dados da consulta"), ToolbarGlyph::Print);
    b_grafico = toolbarButton(QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                              QStringLiteral("Exibir o gráfico da consulta"), ToolbarGlyph::Chart);
    b_grafico->hide();
    for (SpeedButton *button : { B_Localiza, b_detalhe, b_imprime, b_grafico })
        Panel_ToolBar->addControl(button);

    PrintDialog1 = new QPrintDialog(this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));

    connect(B_Localiza, &QAbstractButton::clicked, this,
            guard([this](bool) { B_LocalizaClick(B_Localiza); }));
}

void TF_Consult_Form5::B_LocalizaClick(QObject *)
{
    clearActiveControl();
}

void TF_Consult_Form5::CliqueTitulo(platform::ui::DataGrid *Grid, int Column)
{
    platform::db::Query *query = Grid->query();
    if (!query)
        return;
    platform::ui::BusyCursor busy;
    const QString fieldName = Grid->fieldName(Column);
    query->sql().setLines(titleSortLines(query->sql().lines(), fieldName));
    query->open();
}

} // namespace framework

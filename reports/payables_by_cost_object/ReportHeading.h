#pragma once

#include <QDate>
#include <QString>

namespace reports {

// What the report's start copies from the request into the page header and the print options,
// besides the query's own date columns. The filter screen fills it from its controls; the batch
// run from the command line's filter through the same look-ups.
struct ReportHeading
{
    QString localCompany; // as the local company list shows it
    QString company;      // as the company list shows it
    bool pending = true;
    bool settled = true;
    // The description labels as the screen shows them ("< Todos >", a description, or empty).
    QString costObject;
    QString account;
    QString kind;
    QString index;
    QString supplier;
    int periodBasis = 2; // 0 settlement, 1 issue, 2 due date, 3 creation
    bool showTitles = true;      // "Exibir Títulos a Pagar"
    bool showCostObjects = true; // "Exibir Objetos de Custo"
    QDate periodStart;
    QDate periodEnd;
    QDate referenceDate; // the base date; binds the index-quote query
};

} // namespace reports

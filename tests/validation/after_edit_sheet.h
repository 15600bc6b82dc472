#pragma once

#include <QStringList>

#include "sheet/sheet_harness.h"
#include "sheet/sheet_services.h"
#include "sheet/validation/after_edit_rules.h"
#include "sheet/validation/validation_frame.h"
#include "support/grid_fixture.h"

// Every text number reads as "#<number>", so tests see which texts a box
// joined.
inline QString text(int number)
{
    return u'#' + QString::number(number);
}

// An AfterEdit row: the MMC, the direction flag, the kind digits and the
// parameters from index 0 on ("" leaves one Null), with the masks given or
// admitting everything.
inline QString afterEditRow(int mmc, int byRow, const QString& kinds, const QStringList& parameters,
                            const QString& system = QString())
{
    QStringList columns{QStringLiteral("mmc_no"), QStringLiteral("by_row"),
                        QStringLiteral("kinds")};
    QStringList values{QString::number(mmc), QString::number(byRow), u'\'' + kinds + u'\''};
    for (int i = 0; i < parameters.size(); ++i) {
        if (parameters.at(i).isEmpty())
            continue;
        columns << QStringLiteral("param_%1").arg(i);
        values << u'\'' + parameters.at(i) + u'\'';
    }
    if (!system.isEmpty()) {
        columns << QStringLiteral("System");
        values << u'\'' + system + u'\'';
    }
    return QStringLiteral("INSERT INTO \"AfterEdit\" (%1) VALUES (%2);\n")
        .arg(columns.join(u','), values.join(u','));
}

// A sheet grid of `rows` rows and `cols` columns (one fixed row and column)
// whose cells read "r<row>c<col>", with the after-edit check over it. The
// sheets' own rules, before and after the table, record that they ran;
// number kinds record what they were asked.
struct AfterEditSheet : SheetHarness
{
    SheetServices services;
    AfterEditRules rules = AfterEditRules::program();
    QStringList calls;

    explicit AfterEditSheet(const QString& sheetInfoRows = QString(), int rows = 40, int cols = 28,
                            const QString& workRows = QString(), int kind = 1)
        : SheetHarness(sheetInfoRows, workRows, kind)
    {
        for (int number : {2023, 2024, 2025, 2026, 2027, 2028, 2033, 2034, 2035, 2036, 2038, 2392,
                           2393, 2394, 2395, 10000})
            state.gLangTexts.insert(number, 0, text(number));
        QStringList lines;
        for (int r = 0; r < rows; ++r) {
            QStringList cells;
            for (int c = 0; c < cols; ++c)
                cells << QStringLiteral("r%1c%2").arg(r).arg(c);
            lines << cells.join(u'|');
        }
        form.grdForm = gridOf(lines, 1, 1);
        services.CheckNumberOfKind = [this](SheetContext&, int kind, QString& entry) {
            calls << QStringLiteral("kind %1 %2").arg(kind).arg(entry);
        };
    }

    // Makes the listed sheets' own rules record their runs.
    void recordRules(int mmc)
    {
        if (rules.lists(AfterEditPhase::BeforeTable, mmc))
            rules.setRule(AfterEditPhase::BeforeTable, mmc,
                          [this](AfterEditCheck&) { calls << QStringLiteral("before"); });
        if (rules.lists(AfterEditPhase::AfterTable, mmc))
            rules.setRule(AfterEditPhase::AfterTable, mmc,
                          [this](AfterEditCheck&) { calls << QStringLiteral("after"); });
    }

    // The user enters `typed` in the cell (row, col) of sheet `mmc`, which
    // read `old` when it became current.
    void edit(int mmc, int row, int col, const QString& typed, const QString& old = "old")
    {
        Grid& grid = form.grdForm;
        grid.Select(row, col);
        grid.setTextMatrix(row, col, old);
        form.edit.gOldCellText = old;
        grid.setTextMatrix(row, col, typed);
        form.edit.gEditValid = true;
        CheckAfterEditForEachMMC(*context, services, rules, mmc, row, col);
    }

    QString cell(int row, int col) const { return form.grdForm.TextMatrix(row, col); }
    bool valid() const { return form.edit.gEditValid; }

    QStringList messages()
    {
        QStringList shown = ui.scripted.shown;
        ui.scripted.shown.clear();
        return shown;
    }
};

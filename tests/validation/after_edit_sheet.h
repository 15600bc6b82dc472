#pragma once

#include <QStringList>

#include "sheet/cell_selection.h"
#include "sheet/sheet_harness.h"
#include "sheet/sheet_services.h"
#include "sheet/validation/after_edit_rules.h"
#include "sheet/validation/validation_frame.h"
#include "support/grid_fixture.h"

// Every text number reads as "#<number>", so tests see which texts a box
// joined.
#ifndef VARNIK_TEST_NUMBERED_TEXT
#define VARNIK_TEST_NUMBERED_TEXT
inline QString text(int number)
{
    return u'#' + QString::number(number);
}
#endif

// The joined texts of the shared rule messages.
inline QString rangeMessage(int minimum, int maximum)
{
    return text(2025) + QStringLiteral(" %1 ").arg(minimum) + text(2026) +
           QStringLiteral(" %1").arg(maximum) + text(2027);
}

inline QString cutQuestion(int limit)
{
    return text(2392) + QStringLiteral(" (%1) ").arg(limit) + text(2393) + QStringLiteral("\r\n") +
           text(2394);
}

// The same as the boxes show them with their titles (messagesWithTitles).
inline QString rangeBox(int minimum, int maximum)
{
    return rangeMessage(minimum, maximum) + QStringLiteral(" [") + text(2028) + u']';
}

inline QString cutBox(int limit)
{
    return cutQuestion(limit) + QStringLiteral(" []");
}

inline QString usedInRow(int number)
{
    return text(2038) + text(2395) + QString::number(number);
}

// The pick-list pop-up as a user answers it: a double click on the entry
// named, or Esc when none is named. It keeps what it was offered.
class ScriptedPicker : public CellPicker
{
public:
    QString answer;
    bool shown = false;
    QStringList offered;
    QString reason;

    QString pick(CellSelection& popup) override
    {
        shown = true;
        offered = popup.lstCellItem.items();
        reason = popup.reason;
        const qsizetype index = offered.indexOf(answer);
        const CellSelection::Outcome outcome =
            answer.isEmpty() || index < 0 ? popup.keyPress(27) : popup.dblClick(int(index));
        return outcome == CellSelection::Outcome::Chosen ? popup.choice() : QString();
    }
};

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

    // The answers to the questions to come, "y" for Yes and anything else
    // for No, one character each.
    void answerQuestions(const QString& answers)
    {
        for (const QChar answer : answers)
            ui.scripted.answers.enqueue(answer == u'y' ? UserMessages::Answer::Yes
                                                       : UserMessages::Answer::No);
    }

    // The number-kind check records what it is asked and answers: "refuse",
    // a number chosen from its list, or "" to take the text as typed.
    void answerNumberKinds(const QString& answer)
    {
        services.CheckNumberOfKind = [this, answer](SheetContext&, int kind, QString& entry) {
            calls << QStringLiteral("kind %1 %2").arg(kind).arg(entry);
            Grid& grid = form.grdForm;
            if (answer == u"refuse") {
                grid.setTextMatrix(grid.Row(), grid.Col(), form.edit.gOldCellText);
                form.edit.gEditValid = false;
            } else if (!answer.isEmpty()) {
                grid.setTextMatrix(grid.Row(), grid.Col(), answer);
                entry = answer;
            }
        };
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

    // Cells given as "row,col=text".
    void setCells(const QStringList& cells)
    {
        for (const QString& cell : cells) {
            const qsizetype equals = cell.indexOf(u'=');
            const QStringList at = cell.left(equals).split(u',');
            form.grdForm.setTextMatrix(at.at(0).toInt(), at.at(1).toInt(), cell.mid(equals + 1));
        }
    }

    // The cells named in `expected` ("row,col=text") as they stand now.
    QStringList cellsNow(const QStringList& expected) const
    {
        QStringList now;
        for (const QString& cell : expected) {
            const QString where = cell.left(cell.indexOf(u'='));
            const QStringList at = where.split(u',');
            now << where + u'=' + this->cell(at.at(0).toInt(), at.at(1).toInt());
        }
        return now;
    }
    bool valid() const { return form.edit.gEditValid; }

    // Every box shown, as "text [title]".
    QStringList messagesWithTitles() const
    {
        QStringList shown;
        const ScriptedMessages& boxes = ui.scripted;
        for (int i = 0; i < boxes.shown.size(); ++i)
            shown << boxes.shown.at(i) + QStringLiteral(" [") + boxes.titles.value(i) + u']';
        return shown;
    }

    QStringList messages()
    {
        QStringList shown = ui.scripted.shown;
        ui.scripted.shown.clear();
        return shown;
    }
};

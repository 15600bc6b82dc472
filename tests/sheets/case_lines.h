#pragma once

#include <QFile>
#include <QStringList>

#include "platform/dao/criteria.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_file.h"
#include "sheet/print_context.h"
#include "sheet_harness.h"

// What the family's cases of one MMC show and write: the data rows of the
// sheet grid, the MMC's section of the print file and its preview of the
// grid. A case that fails adds its message as a last line; a section the
// print file cannot take is its message alone.

// The data rows, cells joined by "|".
inline QStringList dataRows(const Grid& grid)
{
    QStringList rows;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.Cols(); ++col)
            cells << grid.TextMatrix(row, col);
        rows << cells.join(u'|');
    }
    return rows;
}

// The data rows the grid hides (shown 0 high, its minimum height counted).
inline QList<int> hiddenRows(const Grid& grid)
{
    QList<int> hidden;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (grid.effectiveRowHeight(row) == 0)
            hidden << row;
    return hidden;
}

// The lines of the print-to-file case, with the MMC's table and captions
// opened as the print frame opens them; a text written without a line end
// is an entry of its own.
inline QStringList printedLines(SheetHarness& sheet, int mmc)
{
    QStringList lines;
    auto table = sheet.state.gWorkDb.openTable(QString::number(mmc));
    if (!table)
        return {table.error().message};
    dao::Recordset items = sheet.info->itemRows(sheet.state, mmc);
    dao::Recordset captions = sheet.info->rows(QStringLiteral("mmc_text"),
                                               dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
    int count = 1;
    PrintFileContext print{sheet.state,
                           *sheet.info,
                           *table,
                           items,
                           captions,
                           [&lines](const QString& line) { lines << line; },
                           count,
                           [&lines](const QString& text) {
                               lines << text;
                           }};
    if (auto written = (*sheet.registry.printFileCase(mmc))(print, mmc); !written)
        lines << written.error().message;
    return lines;
}

// The MMC's section of the print file as the print frame writes it, its
// bytes from its title line "[ TITLE ]" on; after the section of MMC
// `printedBefore` where one is given, as File > Print writes several.
inline QByteArray printedSectionBytes(SheetHarness& sheet, int mmc, int printedBefore = 0)
{
    // The file's header is made from the file information row in force.
    if (auto rows = sheet.state.gWorkDb.scalar(
            QStringLiteral("SELECT count(*) FROM file_info WHERE use = 1"));
        !rows || rows->toInt() == 0)
        (void)sheet.state.gWorkDb.execute(QStringLiteral("INSERT INTO file_info (use) VALUES (1)"));
    const QString path = sheet.dir.filePath(QStringLiteral("Database.txt"));
    PrintFile print(sheet.state, *sheet.info, sheet.registry);
    Result<void> written = print.OpenPrintFile(path);
    if (written && printedBefore > 0)
        written = print.PrintFileForEachMMC(printedBefore, QStringLiteral("BEFORE"));
    if (written)
        written = print.PrintFileForEachMMC(mmc, QStringLiteral("TITLE"));
    if (written)
        written = print.ClosePrintFile();
    if (!written)
        return written.error().message.toLatin1();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString().toLatin1();
    const QByteArray bytes = file.readAll();
    return bytes.mid(bytes.indexOf("[ TITLE ]"));
}

// The same as lines: the title line, the lines of its case, and the two
// line ends that close it (as two empty lines).
inline QStringList printedSection(SheetHarness& sheet, int mmc, int printedBefore = 0)
{
    const QByteArray bytes = printedSectionBytes(sheet, mmc, printedBefore);
    if (!bytes.startsWith("[ TITLE ]"))
        return {QString::fromLatin1(bytes)};
    const QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // The last entry is what follows the last line end: nothing.
    return lines.mid(0, lines.size() - 1);
}

// The lines of the preview case, from a grid copy (the sheet grid when none
// is given), for the sheet's selectors as `shown` gives them.
inline QStringList previewedLines(SheetHarness& sheet, int mmc, PreviewSheet shown = {},
                                  const Grid* copy = nullptr)
{
    preview::PreviewDoc doc;
    shown.mmc = mmc;
    PreviewContext preview{sheet.state, *sheet.info, copy ? *copy : sheet.form.grdForm, doc, shown};
    doc.startDoc();
    // A number without a case previews as an empty document, as the window does.
    const PreviewProc* method = sheet.registry.previewCase(mmc);
    const Result<void> written = method ? (*method)(preview, mmc) : Result<void>();
    doc.endDoc();
    QStringList lines = doc.lines();
    if (!written)
        lines << written.error().message;
    return lines;
}

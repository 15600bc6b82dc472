#pragma once

// A workbook as the tests read it back: openpyxl, run by Debian's own
// interpreter (the first python3 on PATH may lack Debian's modules), dumps
// the worksheets as JSON (support/dump_workbook.py).

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariant>

struct WorkbookSheet
{
    QString name;
    /// By 1-based (row, column); empty cells are absent. A text is a
    /// QString, a number a double.
    QMap<QPair<int, int>, QVariant> cells;

    QVariant cell(int row, int column) const { return cells.value({row, column}); }
    /// The text of a cell stored as a text; "<number>" for a number, so a
    /// text that lost its type shows, and "" for an empty cell.
    QString text(int row, int column) const
    {
        const QVariant value = cell(row, column);
        if (!value.isValid())
            return QString();
        return value.typeId() == QMetaType::QString ? value.toString() : QStringLiteral("<number>");
    }
    /// The rows that hold a cell, in order.
    QList<int> rows() const
    {
        QList<int> found;
        for (auto it = cells.cbegin(); it != cells.cend(); ++it)
            if (found.isEmpty() || found.last() != it.key().first)
                found << it.key().first;
        return found;
    }
};

struct WorkbookContents
{
    /// Why the workbook could not be read; empty when it was.
    QString failure;
    QList<WorkbookSheet> sheets;
};

inline WorkbookContents readWorkbook(const QString& path)
{
    WorkbookContents book;
    QProcess dump;
    dump.start(QStringLiteral(VARNIK_PYTHON3), {QStringLiteral(VARNIK_WORKBOOK_DUMP), path});
    if (!dump.waitForFinished(-1) || dump.exitStatus() != QProcess::NormalExit ||
        dump.exitCode() != 0) {
        book.failure = QStringLiteral("the workbook dump failed: %1 %2")
                           .arg(dump.errorString(), QString::fromUtf8(dump.readAllStandardError()));
        return book;
    }
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(dump.readAllStandardOutput(), &error);
    if (error.error != QJsonParseError::NoError) {
        book.failure = QStringLiteral("the workbook dump is not JSON: ") + error.errorString();
        return book;
    }
    for (const QJsonValue& sheetValue : json.object().value(QStringLiteral("sheets")).toArray()) {
        const QJsonObject sheetObject = sheetValue.toObject();
        WorkbookSheet sheet;
        sheet.name = sheetObject.value(QStringLiteral("name")).toString();
        for (const QJsonValue& cellValue : sheetObject.value(QStringLiteral("cells")).toArray()) {
            const QJsonArray cell = cellValue.toArray();
            sheet.cells.insert({cell.at(0).toInt(), cell.at(1).toInt()}, cell.at(2).toVariant());
        }
        book.sheets << sheet;
    }
    return book;
}

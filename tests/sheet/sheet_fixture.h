#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Rows for the fixture databases of the sheet tests, written as the
// program's data sources write them.

// Working tables of other sheets, reduced to the leading fields the sheet
// code reads by position (tenant, group, type; port, assigned flag).
inline const QString kOtherSheetTables = QStringLiteral(R"(
DROP TABLE IF EXISTS "601";
CREATE TABLE "601" ("tenant_no" BYTE, "grp_no" BYTE, "type" BYTE);
DROP TABLE IF EXISTS "6011";
CREATE TABLE "6011" ("tenant_no" BYTE, "grp_no" BYTE, "type" BYTE);
DROP TABLE IF EXISTS "611";
CREATE TABLE "611" ("port_no" SHORT, "assigned" BYTE);
DROP TABLE IF EXISTS "612";
CREATE TABLE "612" ("port_no" SHORT, "assigned" BYTE);
CREATE TABLE IF NOT EXISTS "701" ("tenant_no" BYTE, "cos_no" BYTE, "feat_no" BYTE, "value" BYTE);
)");

// A text value, or NULL for a null QString.
inline QString sqlText(const QString& text)
{
    return text.isNull() ? QStringLiteral("NULL") : u'\'' + text + u'\'';
}

// A numbering-plan record; a device below 0 stays Null.
inline QString planRow(int port, int device, const QString& tenant1,
                       const QString& tenant2 = QString())
{
    return QStringLiteral("INSERT INTO \"724\" VALUES (%1, %2, %3, %4);\n")
        .arg(port)
        .arg(device < 0 ? QStringLiteral("NULL") : QString::number(device), sqlText(tenant1),
             sqlText(tenant2));
}

// An INSERT of the given columns; a System mask is added when given.
inline QString insertRow(const QString& table, QStringList columns, QStringList values,
                         const QString& systemMask)
{
    if (!systemMask.isNull()) {
        columns << QStringLiteral("System");
        values << sqlText(systemMask);
    }
    for (QString& column : columns)
        column = u'"' + column + u'"';
    return QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3);\n")
        .arg(table, columns.join(u','), values.join(u','));
}

// A LineType row listing `devices`, for the systems of `systemMask`.
inline QString lineTypeRow(int number, const QList<int>& devices,
                           const QString& systemMask = QString())
{
    QStringList columns{QStringLiteral("mmc_no"), QStringLiteral("device_count")};
    QStringList values{QString::number(number), QString::number(devices.size())};
    for (int i = 0; i < devices.size(); ++i) {
        columns << QStringLiteral("device_%1").arg(i + 1);
        values << QString::number(devices.at(i));
    }
    return insertRow(QStringLiteral("LineType"), columns, values, systemMask);
}

inline QString excepRow(int mmc, int kind, const QString& range,
                        const QString& systemMask = QString())
{
    return insertRow(QStringLiteral("excep_info"), {"mmc_no", "list_kind", "list_range"},
                     {QString::number(mmc), QString::number(kind), sqlText(range)}, systemMask);
}

// An item_info row; item_data stays Null when not given.
inline QString itemRow(int mmc, int id, const QString& name, const QString& itemData = QString(),
                       const QString& systemMask = QString())
{
    return insertRow(QStringLiteral("item_info"), {"mmc_no", "id", "name", "item_data"},
                     {QString::number(mmc), QString::number(id), sqlText(name), sqlText(itemData)},
                     systemMask);
}

// A slot of the card layout (working table 999); `card` is a number or NULL.
inline QString cardRow(int cabinet, int slot, const QString& card)
{
    return QStringLiteral(
               "INSERT INTO \"999\" (cabinet_no, slot_no, card_id) VALUES (%1, %2, %3);\n")
        .arg(cabinet)
        .arg(slot)
        .arg(card);
}

// An item word of an MMC (item_english), the word of code `id`.
inline QString itemWordRow(int mmc, int id, const QString& word)
{
    return insertRow(QStringLiteral("item_english"), {"mmc_no", "text_id", "text"},
                     {QString::number(mmc), QString::number(id), sqlText(word)}, QString());
}

// A caption of an MMC (mmc_text) by its text id.
inline QString captionRow(int mmc, int id, const QString& text)
{
    return insertRow(QStringLiteral("mmc_text"), {"mmc_no", "text_id", "text"},
                     {QString::number(mmc), QString::number(id), sqlText(text)}, QString());
}

// A sheet_draw row and its captions in text id order (the header row, then
// the fixed columns of the data rows).
inline QString layoutRows(int mmc, const QString& selectors, int fixedCols, int fixedRows, int cols,
                          int rows, const QStringList& captions)
{
    QString sql = QStringLiteral("INSERT INTO sheet_draw (mmc_no, selector_flags, fixed_cols, "
                                 "fixed_rows, col_count, row_count, default_col_width, "
                                 "default_row_height) VALUES (%1, '%2', %3, %4, %5, %6, 1200, "
                                 "350);\n")
                      .arg(mmc)
                      .arg(selectors)
                      .arg(fixedCols)
                      .arg(fixedRows)
                      .arg(cols)
                      .arg(rows);
    for (int id = 0; id < captions.size(); ++id)
        sql += captionRow(mmc, id, captions.at(id));
    return sql;
}

// Records of a working table, one row of values each, in table order.
inline QString recordRows(int mmc, const QStringList& rows)
{
    QString sql;
    for (const QString& row : rows)
        sql += QStringLiteral("INSERT INTO \"%1\" VALUES (%2);\n").arg(mmc).arg(row);
    return sql;
}

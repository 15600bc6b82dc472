#pragma once

// What the tests of the card layout 999 share: the sheet's layout and flag
// words, a small catalogue of cards and devices, the texts it prints, and
// a sheet window model with the card tables and the family in place.

#include <QtTest>

#include "cards/card_fixture.h"
#include "cards/card_tables.h"
#include "mmc850_fixture.h"
#include "sheet/sheet_dispatch.h"

namespace cardlayouttest {

// A card of a family; rows for other countries only when `foreign`.
inline QString cardDefineRow(int id, const QString& name, int ports, int family,
                             bool foreign = false)
{
    QString sql = QStringLiteral("INSERT INTO card_define (card_id, name, port_count, syskind) "
                                 "VALUES (%1, '%2', %3, %4);\n")
                      .arg(id)
                      .arg(name)
                      .arg(ports)
                      .arg(family);
    if (foreign)
        sql.replace(QStringLiteral("syskind) VALUES ("),
                    QStringLiteral("syskind, country) VALUES ("))
            .replace(QStringLiteral(");\n"), QStringLiteral(", '%1');\n").arg(mask(47, {5})));
    return sql;
}

inline QString deviceDefineRow(int id, const QString& name)
{
    return QStringLiteral("INSERT INTO device_define (device_id, name) VALUES (%1, '%2');\n")
        .arg(id)
        .arg(name);
}

inline QString sheetInfo()
{
    QString sql = layoutRows(999, QStringLiteral("01"), 1, 1, 3, 13, {"SLOT", "CARD", "FLAG"});
    sql += captionRow(999, 301, QStringLiteral("CABINET"));
    sql += itemWordRow(999, 0, QStringLiteral("OFF")) + itemWordRow(999, 1, QStringLiteral("ON"));
    // Family 1 (kinds 1-8, 30-37): 77 is the row of another country only,
    // 70 has a name too long for its print entry.
    sql += cardDefineRow(23, QStringLiteral("STN 32"), 32, 1) +
           cardDefineRow(26, QStringLiteral("STN 16"), 16, 1) +
           cardDefineRow(28, QStringLiteral("TRK 8"), 8, 1) +
           cardDefineRow(42, QStringLiteral("MISC"), 8, 1) +
           cardDefineRow(77, QStringLiteral("EXPORT"), 8, 1, true);
    sql += cardDefineRow(0, QStringLiteral("MAIN CPU"), 18, 2);
    for (int id = 0; id < 4; ++id)
        sql += cardDefineRow(id, QStringLiteral("SMALL %1").arg(id), 4, 3);
    sql += cardDefineRow(0, QStringLiteral("BASE0"), 8, 5) +
           cardDefineRow(32, QStringLiteral("BASE1"), 4, 5) +
           cardDefineRow(33, QStringLiteral("BASE2"), 4, 5) +
           cardDefineRow(47, QStringLiteral("MISC"), 6, 5);
    sql += deviceDefineRow(0, QStringLiteral("SINGLE LINE")) +
           deviceDefineRow(5, QStringLiteral("DOOR PHONE")) +
           deviceDefineRow(7, QStringLiteral("CO LINE")) +
           deviceDefineRow(12, QStringLiteral("MUSIC")) +
           deviceDefineRow(15, QStringLiteral("PAGING")) +
           deviceDefineRow(25, QStringLiteral("KEY PHONE 8")) +
           deviceDefineRow(26, QStringLiteral("COMPACT 12")) +
           deviceDefineRow(39, QStringLiteral("HYBRID 8"));
    return sql;
}

inline LangTable texts()
{
    LangTable texts = mmc850test::texts();
    texts.insert(227, 0, QStringLiteral("CAB"));
    texts.insert(228, 0, QStringLiteral("SLOT"));
    texts.insert(8180, 0, QStringLiteral("DEVICE"));
    texts.insert(8382, 0, QStringLiteral("PORT"));
    texts.insert(9012, 0, QStringLiteral("PORTS"));
    texts.insert(10000, 0, QStringLiteral("None"));
    return texts;
}

// The card layout sheet of a working file of `kind`, the card tables read
// by the selector step as the window opens it.
struct Sheet : FamilySheet
{
    explicit Sheet(const QString& workRows = QString(), int kind = 1, int version = 210,
                   bool online = false)
        : FamilySheet(sheetInfo(), workRows, kind, 1)
    {
        state.gDbVersion = version;
        state.gOnLine = online;
        state.gLangTexts = texts();
        installCardTables(hooks);
        registerMmc850Family(registry);
    }

    // Opens the sheet on cabinet 0, then turns to `cabinet` as the group
    // selector does.
    void open(int cabinet = 0)
    {
        show(999);
        if (cabinet == 0)
            return;
        form.cboGroup.setListIndex(cabinet);
        form.lblIndex2 = QString::number(cabinet);
        SetSheetForEachMMC(*context, 999, 0, cabinet);
    }

    Result<void> saveCabinet(int cabinet)
    {
        int mmc = 999;
        return SaveSheetForEachMMC(*context, mmc, 0, cabinet);
    }

    QStringList column(int col)
    {
        QStringList cells;
        for (int row = 1; row < grid().Rows(); ++row)
            cells << grid().TextMatrix(row, col);
        return cells;
    }

    // The port grid's rows below its header, cells joined by "|".
    QStringList ports()
    {
        QStringList rows;
        const Grid& list = form.grdToll;
        for (int row = 1; row < list.Rows(); ++row)
            rows << list.TextMatrix(row, 0) + u'|' + list.TextMatrix(row, 1) + u'|' +
                        list.TextMatrix(row, 2);
        return rows;
    }

    void setCard(int cabinet, int slot, int card)
    {
        data.gCardOfSlot[size_t(slot * 3 + cabinet)] = quint8(card);
    }
    void setDevice(int port, int device) { data.gCardPortType[size_t(port)] = quint8(device); }

    // The records of the card tables and the plan, to see that nothing moved.
    QStringList allTables() { return stored(999) + stored(9991) + stored(724); }
};

} // namespace cardlayouttest

#pragma once

#include <QString>
#include <QTemporaryDir>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/settings/registry_store.h"
#include "print/key_labels.h"
#include "sheet/sheet_form.h"
#include "shell/app_state.h"
#include "support/config_file_fixture.h"
#include "support/shell_fakes.h"

// Every language text reads as "#number"; the messages with places keep them.
inline LangTable keyLabelTexts()
{
    LangTable texts;
    for (int number : {310, 311,  312,  313,  314,  315,  316,  317,  318,  319,  320, 321,
                       323, 8294, 2010, 2011, 2024, 2190, 2191, 2192, 9680, 9684, 9685})
        texts.insert(number, 0, u'#' + QString::number(number));
    texts.insert(9681, 0, QStringLiteral("#9681 %1"));
    texts.insert(9682, 0, QStringLiteral("#9682 %1 %2"));
    texts.insert(9683, 0, QStringLiteral("#9683 %1 %2"));
    return texts;
}

// The close question of the labels of `owner` (as the sheet's selector
// names it).
inline QString closeQuestion(const QString& owner)
{
    return QStringLiteral("#310 - %1\r\n\r\n#2010").arg(owner);
}

// A key programming sheet of `keys` keys: key k shows function "F<k>" and
// extension "<k>"; sheet 722 lists stations 201 and 202, sheet 723 key sets
// "1" and "2", the first chosen.
inline void fillKeySheet(SheetForm& form, int mmc, int keys)
{
    form.txtMmc = QString::number(mmc);
    form.lblGroup.caption = mmc == 722 ? QStringLiteral("Station") : QStringLiteral("Key Set");
    form.cboTenant.AddItem(QStringLiteral("1"));
    form.cboTenant.setListIndex(0);
    for (const QString& item : mmc == 722
                                   ? QStringList{QStringLiteral("201"), QStringLiteral("202")}
                                   : QStringList{QStringLiteral("1"), QStringLiteral("2")})
        form.cboGroup.AddItem(item);
    form.cboGroup.setListIndex(0);
    Grid& grid = form.grdForm;
    grid.setRows(keys + 1);
    grid.setCols(3);
    grid.setFixedRows(1);
    for (int k = 1; k <= keys; ++k) {
        grid.setTextMatrix(k, 0, QString::number(k));
        grid.setTextMatrix(k, 1, QStringLiteral(" F%1 ").arg(k));
        grid.setTextMatrix(k, 2, QStringLiteral(" %1").arg(k));
    }
}

// A working file from the template whose numbering plan gives stations 201
// and 202 to ports 5 and 6, settings in a folder of their own, messages
// answered by the test.
struct KeyLabelHarness
{
    QTemporaryDir dir;
    AppState state;
    RegistryStore store{dir.filePath(QStringLiteral("cfg"))};
    ScriptedMessages messages;

    KeyLabelHarness()
    {
        state.gLangTexts = keyLabelTexts();
        openConfigFileAsWorkDb(state, dir.filePath(QStringLiteral("work.wtq")));
        auto cleared = state.gWorkDb.deleteRows(QStringLiteral("724"));
        if (!cleared)
            qFatal("%s", qPrintable(cleared.error().message));
        for (int port : {5, 6}) {
            auto added = state.gWorkDb.insertRow(
                QStringLiteral("724"),
                {{QStringLiteral("port_no"), port},
                 {QStringLiteral("tenant1_no"), QString::number(196 + port)}});
            if (!added)
                qFatal("%s", qPrintable(added.error().message));
        }
    }

    // The rows of a label table as "owner|key_no|text", Null shown as "<null>".
    QStringList rows(const QString& table)
    {
        QStringList lines;
        auto rs = state.gWorkDb.openTable(table);
        if (!rs)
            return {rs.error().message};
        for (rs->moveFirst(); !rs->isEOF(); rs->moveNext())
            lines << QStringLiteral("%1|%2|%3")
                         .arg(rs->value(0).toInt())
                         .arg(rs->value(1).toInt())
                         .arg(rs->value(2).isNull() ? QStringLiteral("<null>")
                                                    : rs->value(2).toString());
        return lines;
    }
};

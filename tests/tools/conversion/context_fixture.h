#pragma once

// A conversion context between small files made from scripts: the source,
// the new file, the sheet information and the check list, for the topics
// that test one step of a conversion.

#include <memory>

#include <QTemporaryDir>

#include "platform/dao/database.h"
#include "platform/text/code_page.h"
#include "shell/app_state.h"
#include "support/shell_fixture.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_context.h"

// Each value or table the target did not take, as "mmc:row:field:value:cause".
inline QStringList notCarriedLines(const ConversionOutcome& outcome)
{
    QStringList lines;
    for (const NotCarried& item : outcome.notCarried) {
        QString cause;
        switch (item.cause) {
        case NotCarriedCause::TextTooLong:
            cause = QStringLiteral("too long");
            break;
        case NotCarriedCause::NumericOverflow:
            cause = QStringLiteral("overflow");
            break;
        case NotCarriedCause::TypeMismatch:
            cause = QStringLiteral("mismatch");
            break;
        case NotCarriedCause::NoSuchField:
            cause = QStringLiteral("no field");
            break;
        case NotCarriedCause::NoSuchTable:
            cause = QStringLiteral("no table");
            break;
        case NotCarriedCause::NoSuchPort:
            cause = QStringLiteral("no port");
            break;
        }
        lines << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(item.mmc)
                     .arg(item.row)
                     .arg(item.field, item.value.toString(), cause);
    }
    return lines;
}

// The sheet information's table of port fields, as the schema declares it.
inline const QString kConvDbTable = QStringLiteral(
    "CREATE TABLE conv_db (mmc_no SHORT NOT NULL, first_field BYTE NOT NULL, last_field BYTE "
    "NOT NULL, port_field_flags TEXT(255) NOT NULL DEFAULT '');");

struct ContextFixture
{
    std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    AppState state;
    ConversionRequest request;
    dao::Database source;
    dao::Database target;
    ConversionOutcome outcome;
    CheckList checkList;

    // The source and new file from their scripts, and a sheet information
    // whose conv_db holds `convDbRows` (SQL value lists, none when empty).
    void make(const QString& sourceScript, const QString& targetScript,
              const QString& convDbRows = {})
    {
        source = makeWithScript(dir->filePath(QStringLiteral("source.wtq")), sourceScript);
        target = makeWithScript(dir->filePath(QStringLiteral("target.wtq")), targetScript);
        state.gSheetInfoDb = makeWithScript(
            dir->filePath(QStringLiteral("sheetinfo.db")),
            convDbRows.isEmpty() ? kConvDbTable
                                 : kConvDbTable + "INSERT INTO conv_db VALUES " + convDbRows + ";");
        if (auto begun = checkList.begin(checkListFile()); !begun)
            qFatal("%s", qPrintable(begun.error().message));
    }

    QString checkListFile() const { return dir->filePath(QStringLiteral("ResultConv.log")); }

    ConversionContext context(PortRanges ranges)
    {
        return ConversionContext{state,     request, {}, source, target,
                                 checkList, outcome, {}, ranges};
    }

    ~ContextFixture()
    {
        checkList.close();
        source.close();
        target.close();
        state.gSheetInfoDb.close();
    }
};

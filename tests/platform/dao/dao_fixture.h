/*
 * Gives database tests a temporary folder, databases built in it from SQL text, and helpers to
 * read a column and check a result. The fixture must outlive its databases, since their folder
 * goes with it.
 */
#pragma once

#include <QTemporaryDir>
#include <QTest>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

// A database file in a temporary folder, made from a small script.
struct DaoFixture
{
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    dao::Database make(const QString& name, const QString& script)
    {
        // Failures end the run through qFatal, as QVERIFY returns without a value and cannot be
        // used in a function that returns a Database.
        auto db = dao::Database::create(path(name));
        if (!db)
            qFatal("create %s: %s", qPrintable(name), qPrintable(db.error().message));
        if (auto loaded = db->executeScript(script, name); !loaded)
            qFatal("script %s: %s", qPrintable(name), qPrintable(loaded.error().message));
        return std::move(db.value());
    }
};

// The numbering-plan shape most sheets read, with a few ports.
inline const QString kPlanScript = QStringLiteral(R"(
CREATE TABLE "724" ("port_no" SHORT, "device" BYTE DEFAULT 255, "tenant1_no" TEXT(4), "tenant2_no" TEXT(4));
INSERT INTO "724" VALUES (30, 1, '201', NULL);
INSERT INTO "724" VALUES (10, 1, '202', '302');
INSERT INTO "724" VALUES (20, 2, '203', NULL);
)");

// Leaves the recordset past its last row; an empty one gives an empty list.
inline QList<QVariant> column(dao::Recordset& rs, const QString& field)
{
    QList<QVariant> values;
    for (rs.moveFirst(); !rs.isEOF(); rs.moveNext())
        values.append(rs.value(field));
    return values;
}

// Evaluates the expression once. A failure returns from the enclosing function, or only from the
// lambda it stands in.
#define QVERIFY_RESULT(expr)                                                                       \
    do {                                                                                           \
        const auto& result_ = (expr);                                                              \
        QVERIFY2(result_.ok(), result_.ok() ? "" : qPrintable(result_.error().message));           \
    } while (false)

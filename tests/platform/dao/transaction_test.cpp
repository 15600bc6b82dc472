/*
 * Checks that changes made under a guard from db.transaction() stay only once it commits, and are
 * undone when it rolls back or goes out of scope. The inner braces in the tests set how long a
 * guard lives, so the checks after them see the table with the guard gone. Each test starts from
 * kPlanScript, with ports 30, 10 and 20 in table 724. Guards can be nested on one database, and
 * the outer one decides over the inner one's changes.
 */
#include <QFile>
#include <QtTest>

#include "support/test_main.h"

#include "dao_fixture.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"

namespace transaction_test {

using namespace dao;

class TransactionTest : public QObject
{
    Q_OBJECT

private slots:
    void failedStatementInsideLeavesTheTableAsItWas();
    void commitKeepsTheChanges();
    void innerRollbackUndoesOnlyItsOwnPart();
    void outerRollbackUndoesACommittedInnerPart();
    void rollbackLeavesTheFileUnwritten();
};

void TransactionTest::failedStatementInsideLeavesTheTableAsItWas()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("t.db"), kPlanScript);
    {
        auto tx = db.transaction();
        QVERIFY_RESULT(tx);
        // The delete and the insert both succeed, so there are real changes to undo when the
        // failures follow.
        QVERIFY_RESULT(db.deleteRows(QStringLiteral("724")));
        QVERIFY_RESULT(db.insertRow(QStringLiteral("724"), {{QStringLiteral("port_no"), 1}}));
        // A save that meets a value its table refuses gives up ...
        auto refused = db.insertRow(QStringLiteral("724"), {{QStringLiteral("device"), 999}});
        QVERIFY(!refused.ok());
        auto failed = db.execute(QStringLiteral("INSERT INTO \"724\" (no_such) VALUES (1)"));
        QVERIFY(!failed.ok());
        // ... and the guard undoes everything when it goes out of scope.
    }
    auto rs = db.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(rs);
    // The old rows are back in their old order, and the inserted port 1 is gone.
    QCOMPARE(column(rs.value(), QStringLiteral("port_no")), (QList<QVariant>{30, 10, 20}));
}

void TransactionTest::commitKeepsTheChanges()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("c.db"), kPlanScript);
    {
        auto tx = db.transaction();
        QVERIFY_RESULT(tx);
        QVERIFY_RESULT(
            db.deleteRows(QStringLiteral("724"), Criteria().eq(QStringLiteral("port_no"), 10)));
        QVERIFY_RESULT(tx->commit());
        QVERIFY(!tx->commit().ok()); // only once
    }
    // Closing and opening again makes the check read the file, not something the first connection
    // still holds.
    db.close();
    auto reopened = Database::open(fx.path(QStringLiteral("c.db")));
    QVERIFY_RESULT(reopened);
    auto rs = reopened->openTable(QStringLiteral("724"));
    QVERIFY_RESULT(rs);
    QCOMPARE(column(rs.value(), QStringLiteral("port_no")), (QList<QVariant>{30, 20}));
}

void TransactionTest::innerRollbackUndoesOnlyItsOwnPart()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("n.db"), kPlanScript);
    {
        auto outer = db.transaction();
        QVERIFY_RESULT(outer);
        QVERIFY_RESULT(
            db.deleteRows(QStringLiteral("724"), Criteria().eq(QStringLiteral("port_no"), 30)));
        {
            auto inner = db.transaction();
            QVERIFY_RESULT(inner);
            // Clears ports 10 and 20, the rows the outer delete had left. No commit follows, so
            // the end of this scope brings them back.
            QVERIFY_RESULT(db.deleteRows(QStringLiteral("724")));
        } // rolled back
        QVERIFY_RESULT(outer->commit());
    }
    auto rs = db.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(rs);
    // Port 30 stays deleted by the committed outer part.
    QCOMPARE(column(rs.value(), QStringLiteral("port_no")), (QList<QVariant>{10, 20}));
}

void TransactionTest::outerRollbackUndoesACommittedInnerPart()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("o.db"), kPlanScript);
    {
        auto outer = db.transaction();
        QVERIFY_RESULT(outer);
        {
            auto inner = db.transaction();
            QVERIFY_RESULT(inner);
            QVERIFY_RESULT(db.deleteRows(QStringLiteral("724")));
            // This commit is not final: the changes pass to the outer transaction and share its
            // fate.
            QVERIFY_RESULT(inner->commit());
        }
        // Rolls back by an explicit call, where the other tests leave it to the end of the scope.
        outer->rollback();
    }
    auto rs = db.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(rs);
    QCOMPARE(rs->recordCount(), 3);
}

void TransactionTest::rollbackLeavesTheFileUnwritten()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("u.db"), kPlanScript);
    // Reads the bytes from disk at each call, past the database layer, while db stays open.
    auto bytes = [&fx] {
        QFile file(fx.path(QStringLiteral("u.db")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    {
        auto tx = db.transaction();
        QVERIFY_RESULT(tx);
        // Empties the table inside the transaction, and the guard undoes it at the closing brace.
        QVERIFY_RESULT(db.deleteRows(QStringLiteral("724")));
    }
    // Not even the file's change counter moves.
    QCOMPARE(bytes(), before);
}

VARNIK_TEST_GUILESS_MAIN(TransactionTest)
} // namespace transaction_test
#include "transaction_test.moc"

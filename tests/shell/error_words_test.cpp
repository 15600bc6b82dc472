// What a message box shows of a failure: the database layer's causes in
// words, their statements and tables in the log only.

#include <QtTest>

#include "support/test_main.h"

#include "platform/dao/dao_error.h"
#include "shell/error_words.h"

namespace error_words_test {

class ErrorWordsTest : public QObject
{
    Q_OBJECT

private slots:
    void databaseCausesInWords_data();
    void databaseCausesInWords();
    void refusedValuesAndOtherFailuresAsTheyAre();
};

void ErrorWordsTest::databaseCausesInWords_data()
{
    // The cause travels as a plain int and becomes a dao::DaoErrc again in the test body.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("damaged") << int(dao::DaoErrc::Corrupt)
                             << "SELECT count(*) FROM sqlite_master: database disk image is "
                                "malformed"
                             << "Database is damaged.";
    QTest::newRow("a table missing") << int(dao::DaoErrc::TableNotFound) << "file_info"
                                     << "Table not found.";
    QTest::newRow("locked") << int(dao::DaoErrc::Busy) << "/data/site.wtq"
                            << "Database is locked.";
}

void ErrorWordsTest::databaseCausesInWords()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // Has to come before the call: QtTest swallows the expected warning and fails the test if it
    // never arrives. This is how the row proves that the raw text reaches the log, for example
    // "database: /data/site.wtq" while the user reads "Database is locked."
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("database: ") + message));
    const QString words = errorInWords(makeError(dao::DaoErrc(code), message));
    QCOMPARE(words, shown);
}

void ErrorWordsTest::refusedValuesAndOtherFailuresAsTheyAre()
{
    // Although this is a database code too, its message names the refused value, so it has to come
    // back unchanged and not as a general phrase.
    const Error tooLong = makeError(dao::DaoErrc::TextTooLong,
                                    QStringLiteral("port: text longer than its field (5555)"));
    QCOMPARE(errorInWords(tooLong), tooLong.message);
    // A code from the standard library's category, outside dao::DaoErrc, takes the same unchanged
    // way.
    const Error refused{std::make_error_code(std::errc::connection_refused),
                        QStringLiteral("Connection refused")};
    QCOMPARE(errorInWords(refused), QStringLiteral("Connection refused"));
}

VARNIK_TEST_GUILESS_MAIN(ErrorWordsTest)
} // namespace error_words_test
#include "error_words_test.moc"

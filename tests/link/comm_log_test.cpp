/*
 * Checks how link traffic is turned into text log records and which bytes of a message are blanked
 * out there. Messages are built by hand and framed with makeSioFrame; passcodePositions then names
 * the frame indexes to hide, and CommLog::record prints those as "**". The formatting tests call
 * the static functions directly, while the last test drives a CommLog object through open, write
 * and close and reads the file back.
 */
#include <QtTest>

#include "support/test_main.h"

#include <QTemporaryDir>

#include "link/comm_log.h"
#include "link/link_msg.h"
#include "link/sio_frame.h"

namespace comm_log_test {

namespace {

// The 8 header bytes and 11 data bytes are filled with 0xFF to 80, which framing makes 85: three
// bytes in front, the check byte and one closing byte. Data byte 4 thus lands at frame index 3 + 8
// + 4 = 15.
QByteArray loginReplyFrame()
{
    QByteArray reply =
        QByteArray::fromHex("01FE01F000010BE1") + QByteArray::fromHex("1103030131323334050303");
    reply += QByteArray(80 - reply.size(), char(0xFF));
    return makeSioFrame(reply);
}

} // namespace

class CommLogTest : public QObject
{
    Q_OBJECT

private slots:
    void recordLines_data();
    void recordLines();
    void header();
    void passcodeIsMasked();
    void passcodeTablesAreMasked_data();
    void passcodeTablesAreMasked();
    void fileIsTheUsersAndReplacedEachTime();
};

void CommLogTest::recordLines_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("bytesPerLine");
    QTest::newRow("one byte") << 1 << QList<int>{1};
    QTest::newRow("exactly 32") << 32 << QList<int>{32};
    // 85 = 32 + 32 + 21, so the last line is 11 + 3 * 21 = 74 characters long.
    QTest::newRow("a framed message") << 85 << QList<int>{32, 32, 21};
    QTest::newRow("64") << 64 << QList<int>{32, 32};
}

void CommLogTest::recordLines()
{
    QFETCH(int, count);
    QFETCH(QList<int>, bytesPerLine);
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(i));
    const QByteArray record = CommLog::record(QTime(9, 14, 5), CommLog::Direction::Received, bytes);
    QVERIFY(record.endsWith("\r\n"));
    // Only the final line end is chopped, so every line but the last still carries its '\r' after
    // the split.
    const QList<QByteArray> lines = record.chopped(2).split('\n');
    QCOMPARE(lines.size(), bytesPerLine.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        // The stamp is minutes and seconds without the hour; continuation lines have 11 blanks
        // instead, which keeps the byte columns aligned.
        QCOMPARE(line.left(11), i == 0 ? QByteArray("(14:05)R : ") : QByteArray(11, ' '));
        QCOMPARE(line.size(), 11 + 3 * bytesPerLine[i]);
    }
    QVERIFY(record.startsWith("(14:05)R : 00 "));
    QCOMPARE(CommLog::record(QTime(0, 14, 5), CommLog::Direction::Sent, "\x05"),
             QByteArray("(14:05)S : 05 \r\n"));
    // A byte above 0x7F must come out as two upper-case digits, and a small one keeps its leading
    // zero.
    QVERIFY(CommLog::record(QTime(0, 0, 0), CommLog::Direction::Sent, "\xAB\x0C")
                .endsWith(": AB 0C \r\n"));
}

void CommLogTest::header()
{
    const QByteArray rule = QByteArray(77, '-') + "\r\n";
    QCOMPARE(CommLog::header("DIRECT : COM 1 - 19200.8.None.1", QDate(2024, 3, 7)),
             rule + "1, Link ==> DIRECT : COM 1 - 19200.8.None.1\r\n2, Date ==> 2024-03-07\r\n" +
                 rule + "\r\n");
}

void CommLogTest::passcodeIsMasked()
{
    const QByteArray frame = loginReplyFrame();
    const QList<qsizetype> masked = passcodePositions(frame);
    // Data bytes 4 to 7 of the message ("1234") and the check byte.
    QCOMPARE(masked, (QList<qsizetype>{15, 16, 17, 18, 83}));
    // The positions index the framed bytes, so they must come from the same frame that is
    // recorded.
    const QByteArray record =
        CommLog::record(QTime(0, 0, 0), CommLog::Direction::Received, frame, masked);
    QVERIFY(record.contains("01 ** ** ** ** 05"));
    QVERIFY(!record.contains("31 32 33 34"));
    // Other messages keep every byte.
    QVERIFY(passcodePositions(makeSioFrame(makeLoginMsg(ProtocolVariant::ECode).toByteArray()))
                .isEmpty());
    QVERIFY(passcodePositions(QByteArray::fromHex("060515")).isEmpty());
}

void CommLogTest::passcodeTablesAreMasked_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("maskedData");
    // The reply and the upload of the system, tenant and station passcode
    // tables hide all their data; requests carry none, other tables hide
    // nothing.
    QTest::newRow("system passcode reply") << QByteArray::fromHex("0181FFF00000040F") << 4;
    QTest::newRow("tenant passcodes upload") << QByteArray::fromHex("0160FFF1000A0AE1") << 10;
    QTest::newRow("station passcodes upload") << QByteArray::fromHex("0102FFF1000C0CE1") << 12;
    QTest::newRow("station passcodes reply") << QByteArray::fromHex("0102FFF000000C0F") << 12;
    QTest::newRow("system passcode request") << QByteArray::fromHex("0181FFF0000100EF") << 0;
    // The seventh header byte is 0x14 here, yet nothing is masked: a data length alone does not
    // hide a table.
    QTest::newRow("numbering plan reply") << QByteArray::fromHex("0176FFF00001140F") << 0;
}

void CommLogTest::passcodeTablesAreMasked()
{
    QFETCH(QByteArray, header);
    QFETCH(int, maskedData);
    // 8 header bytes, 9 of text and 63 of filler make 80. With 12 masked bytes, three of the
    // filler are hidden too, so masking goes by length and not by content.
    QByteArray msg = header +
                     QByteArray("4321"
                                "0"
                                "8062") +
                     QByteArray(63, char(0xFF));
    const QByteArray frame = makeSioFrame(msg);
    QList<qsizetype> expected;
    for (int i = 0; i < maskedData; ++i)
        expected << 3 + 8 + i;
    // The check byte is hidden only together with data. For 4 masked bytes the list is 11, 12, 13,
    // 14 and 83.
    if (maskedData > 0)
        expected << frame.size() - 2;
    QCOMPARE(passcodePositions(frame), expected);
}

void CommLogTest::fileIsTheUsersAndReplacedEachTime()
{
    QTemporaryDir dir;
    // The "logs" folder does not exist in the fresh temporary directory, so open has to create it.
    const QString path = dir.filePath(QStringLiteral("logs/CommLog.log"));
    const QDateTime when(QDate(2024, 1, 2), QTime(3, 4, 5));
    // The fixed clock makes the stamps predictable: 03:04:05 is logged as "(04:05)".
    CommLog log([when] { return when; });
    QVERIFY(log.open(path, "first").ok());
    log.write(CommLog::Direction::Sent, "\x05");
    log.write(CommLog::Direction::Received, loginReplyFrame(),
              passcodePositions(loginReplyFrame()));
    log.close();
    QFile file(path);
    QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                   QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray first = file.readAll();
    // QFile refuses to open twice, so this close is needed for the second read below.
    file.close();
    QVERIFY(first.contains("1, Link ==> first\r\n"));
    QVERIFY(first.contains("(04:05)S : 05 \r\n"));
    QVERIFY(first.contains("** ** ** **"));

    QVERIFY(log.open(path, "second").ok());
    log.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray second = file.readAll();
    QVERIFY(second.contains("second"));
    QVERIFY(!second.contains("first"));
    QVERIFY(!second.contains("(04:05)"));
    // Nothing is written while the log is closed.
    log.write(CommLog::Direction::Sent, "\x05");
    QCOMPARE(QFileInfo(path).size(), second.size());
}

VARNIK_TEST_GUILESS_MAIN(CommLogTest)
} // namespace comm_log_test
#include "comm_log_test.moc"

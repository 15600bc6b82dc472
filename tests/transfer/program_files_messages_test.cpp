// The program store's messages byte by byte: what the PC sends, the lists
// it reads, and how replies are cut out of a TCP stream.

#include <QtTest>

#include "support/test_main.h"

#include "platform/text/code_page.h"
#include "program_files_fixture.h"
#include "transfer/file_reply_assembler.h"
#include "transfer/program_file_msg.h"

namespace program_files_messages_test {

namespace {

using namespace program_files;

// A program file's 512-byte header with its version, date and the two
// bytes the start copies.
QByteArray programHeader(const QByteArray& version, const QByteArray& date)
{
    // The filler x makes it visible in the expected bytes if the start copies from a wrong offset.
    QByteArray header(512, 'x');
    // Version and date must have at most 10 bytes: leftJustified does not cut, so a longer text
    // would push all later fields along.
    header.replace(16, 10, version.leftJustified(10, ' '));
    header.replace(32, 10, date.leftJustified(10, ' '));
    header[64] = char(0x12);
    header[65] = char(0x34);
    return header;
}

// The size 0x0001E241 is 123456. Its four bytes all differ, so a wrong byte order shows up in the
// message.
QByteArray start(const QString& name, const QByteArray& version)
{
    return FileUploadStart(ProgramFileKind::Gxr, UploadMode::UploadAndRestart,
                           programHeader(version, "2024/05/06"), name, 0x0001E241,
                           CodePage::western());
}

// Entries without a block head, 36 bytes each. The count must stay at 9 or below, as the dates
// have one digit for the day.
QByteArray files(int count)
{
    QByteArray all;
    for (int i = 1; i <= count; ++i)
        all += entry("F" + QByteArray::number(i) + ".PGM", quint32(i * 1000),
                     "2024-01-0" + QByteArray::number(i));
    return all;
}

// Puts a whole list into one line of text, rows parted by a bar, so that one comparison covers
// names, sizes, dates and order. An empty list gives an empty string.
QString listed(const FileList& list)
{
    QStringList rows;
    for (const FileListEntry& e : list.entries)
        rows << QStringLiteral("%1 %2 %3").arg(e.name).arg(e.size).arg(e.date);
    return rows.join(u'|');
}

} // namespace

// The data go straight into the message builders and parsers, with no link, socket or simulated
// system between, so a failure here points to the format itself.
class ProgramFilesMessagesTest : public QObject
{
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void serialBlocks_data();
    void serialBlocks();
    void fileList_data();
    void fileList();
    void sizeCode_data();
    void sizeCode();
    void answers();
    void streamReplies_data();
    void streamReplies();
};

// A start is 8 bytes of head, the 2 bytes at offset 64 of the file header, 14 of name, 4 of size
// with the high byte first, 10 of version and 10 of date: 48 in all.
void ProgramFilesMessagesTest::requests_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray startHead = bytes("FA1302010000FFFF") + bytes("1234");
    const QByteArray tail = bytes("0001E241");
    const QByteArray date = "2024/05/06";
    QTest::newRow("list request") << FileListRequest() << bytes("FA12FFFF0001FFEF");
    QTest::newRow("start, name of 8") << start(QStringLiteral("ABCD.PGM"), "V1.2")
                                      << startHead + "ABCD.PGM      " + tail + "V1.2      " + date;
    // The name is cut by length alone, with no regard for its extension: of 16 characters the last
    // two, GM, are lost.
    QTest::newRow("start, name of 16 cut to 14")
        << start(QStringLiteral("ABCDEFGHIJ12.PGM"), "V1.2")
        << startHead + "ABCDEFGHIJ12.P" + tail + "V1.2      " + date;
    // Zero bytes are not blanks: they are neither trimmed nor replaced, unlike the blanks in the
    // next row.
    QTest::newRow("start, version with zero bytes kept")
        << start(QStringLiteral("A.PGM"), QByteArray("V1.2") + QByteArray(6, '\0'))
        << startHead + "A.PGM         " + tail + "V1.2" + QByteArray(6, '\0') + date;
    // The header holds two blanks, V2.01 and three blanks. Trimming leaves five characters, and
    // five blanks fill the field to 10 again.
    QTest::newRow("start, version's blanks trimmed and filled")
        << start(QStringLiteral("A.PGM"), "  V2.01")
        << startHead + "A.PGM         " + tail + "V2.01     " + date;
    // The name is trimmed on both sides, then filled to 12 here, where the start fills it to 14.
    QTest::newRow("delete, name of 7")
        << FileDeleteRequest(ProgramFileKind::Lan, QStringLiteral(" LAN.PGM "), CodePage::western())
        << bytes("FA1501FF0001FFEF") + "LAN.PGM     ";
}

void ProgramFilesMessagesTest::requests()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, expected);
    // Compared as spaced hex, so that a failure prints readable bytes with their positions.
    QCOMPARE(message.toHex(' '), expected.toHex(' '));
}

void ProgramFilesMessagesTest::serialBlocks_data()
{
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<int>>("dataSizes");
    // Only a block shorter than 240 data bytes carries the last mark EF. With 480 bytes both
    // blocks are full, so neither has it, and no empty block is added to carry it.
    QTest::newRow("480: both full, neither last")
        << 480 << QStringList{"fa1303ff0001ffff", "fa1303ff0002ffff"} << QList<int>{240, 240};
    // 481 is 240 + 240 + 1. The seventh and eighth bytes of the head turn from FFFF to FFEF on the
    // third block, and bytes five and six count from 0001.
    QTest::newRow("481: a third of one byte, last")
        << 481 << QStringList{"fa1303ff0001ffff", "fa1303ff0002ffff", "fa1303ff0003ffef"}
        << QList<int>{240, 240, 1};
    QTest::newRow("239: one block, last")
        << 239 << QStringList{"fa1303ff0001ffef"} << QList<int>{239};
}

void ProgramFilesMessagesTest::serialBlocks()
{
    QFETCH(int, fileSize);
    QFETCH(QStringList, headers);
    QFETCH(QList<int>, dataSizes);
    QByteArray file;
    // The pattern repeats after 256 bytes, not after 240, so blocks that were swapped or sent
    // twice would not join to the same file.
    for (int i = 0; i < fileSize; ++i)
        file.append(char(i * 13));
    const QList<QByteArray> blocks = serialUploadBlocks(ProgramFileKind::Pri, file);
    QStringList gotHeaders;
    QList<int> gotSizes;
    QByteArray joined;
    // Takes each block apart again into its 8-byte head and its data. The joined data must equal
    // the file, which also shows that nothing was filled up or lost.
    for (const QByteArray& block : blocks) {
        gotHeaders << QString::fromLatin1(block.left(8).toHex());
        gotSizes << int(block.size() - 8);
        joined += block.mid(8);
    }
    QCOMPARE(gotHeaders, headers);
    QCOMPARE(gotSizes, dataSizes);
    QCOMPARE(joined, file);
}

// The data length counts the 20 head bytes after the length and mark bytes plus 36 for each entry:
// 20 for none, 56 for one, 164 for four.
void ProgramFilesMessagesTest::fileList_data()
{
    QTest::addColumn<QByteArray>("blocks");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no files") << listBlock(20, true, {}) << QString();
    QTest::newRow("four files") << listBlock(164, true, files(4))
                                << "F1.PGM 1000 2024-01-01|F2.PGM 2000 2024-01-02|"
                                   "F3.PGM 3000 2024-01-03|F4.PGM 4000 2024-01-04";
    const QByteArray nine = files(9);
    QString nineRows;
    // Both places marked %1 take the same number. The bar set before each row leaves one too many
    // in front, which mid(1) cuts off.
    for (int i = 1; i <= 9; ++i)
        nineRows += QStringLiteral("|F%1.PGM %2 2024-01-0%1").arg(i).arg(i * 1000);
    // Nine entries are 324 bytes, cut at 144 and 288 into two full blocks of four and a last one
    // with a single entry.
    QTest::newRow("nine files in three blocks")
        << listBlock(164, false, nine.left(144)) + listBlock(164, false, nine.mid(144, 144)) +
               listBlock(56, true, nine.mid(288))
        << nineRows.mid(1);
    // The name is two blanks, A.PGM, two bytes 0xFF and three blanks of filling. Once 0xFF counts
    // as a blank, trimming leaves A.PGM. The 0xFF filling of the date goes the same way.
    QTest::newRow("0xFF in a name reads as a blank")
        << listBlock(56, true, entry(QByteArray("  A.PGM") + char(0xFF) + char(0xFF), 7, "x"))
        << "A.PGM 7 x";
    // A length of 250 would stand for (250 - 20) / 36, six whole entries, but 172 bytes hold only
    // four. The reader must stop at the block's end.
    QTest::newRow("data_len past the block counts its four entries")
        << listBlock(250, true, files(4))
        << "F1.PGM 1000 2024-01-01|F2.PGM 2000 2024-01-02|"
           "F3.PGM 3000 2024-01-03|F4.PGM 4000 2024-01-04";
    // 74 bytes hold the head, one entry and 10 bytes of the second. The broken entry is left out
    // and not read in part.
    QTest::newRow("a block cut short gives what arrived")
        << listBlock(164, true, files(4)).left(28 + 36 + 10) << "F1.PGM 1000 2024-01-01";
}

void ProgramFilesMessagesTest::fileList()
{
    QFETCH(QByteArray, blocks);
    QFETCH(QString, expected);
    // Each row repeats the same head, and even the shortened one keeps its 28 bytes, so the sizes,
    // name and flag checked below are the same for all rows.
    const FileList list = FileListBlock(blocks, CodePage::western());
    QCOMPARE(list.totalSize, 4000000u);
    QCOMPARE(list.usedSize, 1234000u);
    // The system name comes back with its blanks, all 11 bytes; trimming is left to
    // systemSizeCodeOf.
    QCOMPARE(list.systemName, QByteArray("KELT500    "));
    QVERIFY(list.storeFlag);
    QCOMPARE(listed(list), expected);
}

// The current code is what the function falls back on. Rows with a known name start from 0, so the
// expected code can only come from the name.
void ProgramFilesMessagesTest::sizeCode_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expected");
    QTest::newRow("KELT500") << QByteArray("KELT500    ") << 0 << 1;
    QTest::newRow("KELT100") << QByteArray("KELT100    ") << 0 << 2;
    QTest::newRow("KELT500P, blanks both sides, lower case") << QByteArray(" kelt500p  ") << 0 << 3;
    // Zero bytes are not trimmed, so the name does not match KELT100 and the code stays 1 instead
    // of becoming 2.
    QTest::newRow("zero-padded name keeps the code")
        << QByteArray("KELT100") + QByteArray(4, '\0') << 1 << 1;
    QTest::newRow("another name keeps the code") << QByteArray("KELT200    ") << 3 << 3;
}

void ProgramFilesMessagesTest::sizeCode()
{
    QFETCH(QByteArray, name);
    QFETCH(int, current);
    QFETCH(int, expected);
    QCOMPARE(int(systemSizeCodeOf(name, SystemSizeCode(current))), expected);
}

void ProgramFilesMessagesTest::answers()
{
    // The eighth byte decides: E1 and 01 accept, 02 refuses. A reply cut off before that byte
    // counts as a refusal.
    QVERIFY(FileAnswer(bytes("FA13FFFF0001FFE1")));
    QVERIFY(FileAnswer(bytes("FA15FFFF0001FF01")));
    QVERIFY(!FileAnswer(bytes("FA13FFFF0001FF02")));
    QVERIFY(!FileAnswer(bytes("FA13FF")));

    using State = FileWriteProgress::State;
    const FileWriteProgress done = FileWriteProgress::read(bytes("FA14FFFF0001FFEF0001E241"));
    QCOMPARE(done.state(), State::Finished);
    QCOMPARE(done.written, 0x0001E241u);
    // The state byte 08 still is an error while 09 already means writing goes on, so these two
    // rows hold the border between them.
    QCOMPARE(FileWriteProgress::read(bytes("FA14FFFF0001FF0800000000")).state(), State::Failed);
    QCOMPARE(FileWriteProgress::read(bytes("FA14FFFF0001FF0900000100")).state(), State::Writing);
}

// A step reads as message id and reply length in decimal: 18 is a list (0x12), 19 an answer
// (0x13), 20 a progress record (0x14). The closing wait is the call that finds the buffer used up.
void ProgramFilesMessagesTest::streamReplies_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<bool>("storeAvailable");
    QTest::addColumn<QStringList>("steps");
    const QByteArray block = listBlock(20, true, {});
    const QByteArray progress = bytes("FA14FFFF0001FF7700001000");
    const QByteArray answer = bytes("FA13FFFF0001FFE1");
    QTest::newRow("a list block in two reads") << QList<QByteArray>{block.left(100), block.mid(100)}
                                               << true << QStringList{"wait", "18/172", "wait"};
    // The first block has FF and not EF as its eighth byte. It is held back until the last block
    // comes, and both go out as one reply of 344 bytes.
    QTest::newRow("a list's first block does not end it")
        << QList<QByteArray>{listBlock(164, false, files(4)), block} << true
        << QStringList{"wait", "18/344", "wait"};
    QTest::newRow("an answer and a progress record in one read")
        << QList<QByteArray>{answer + progress} << true << QStringList{"19/8", "20/12", "wait"};
    // Both 12-byte records leave in one step, so progress that has piled up does not have to be
    // worked off one wait at a time.
    QTest::newRow("two progress records end one wait")
        << QList<QByteArray>{progress + progress} << true << QStringList{"20/24", "wait"};
    // Of 18 bytes the first record is complete, yet it is kept back until the second is whole as
    // well, so a reply never ends inside a record.
    QTest::newRow("a record and a half waits for the rest")
        << QList<QByteArray>{progress + progress.left(6), progress.mid(6)} << true
        << QStringList{"wait", "20/24", "wait"};
    // The known answer behind the unknown message is not handed out in this step; the test stops
    // reading there.
    QTest::newRow("unknown id dropped")
        << QList<QByteArray>{bytes("FA42FFFF0001FFE1") + answer} << true << QStringList{"drop"};
    // The reply arrives with id 0 and leaves with id 19, so later code sees an ordinary upload
    // answer.
    QTest::newRow("id 0 is an upload answer without a store")
        << QList<QByteArray>{bytes("FA00FFFF0001FF01")} << false << QStringList{"19/8", "wait"};
    QTest::newRow("id 0 is unknown with a store")
        << QList<QByteArray>{bytes("FA00FFFF0001FF01")} << true << QStringList{"drop"};
    // Five bytes are too few for a record, but the id is already there. Without a store that alone
    // is reported, so the caller learns that progress is coming.
    QTest::newRow("progress without a store is seen while incomplete")
        << QList<QByteArray>{progress.left(5)} << false << QStringList{"wait+seen"};
}

void ProgramFilesMessagesTest::streamReplies()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(bool, storeAvailable);
    QFETCH(QStringList, steps);
    using Outcome = FileReplyAssembler::Outcome;
    FileReplyAssembler assembler;
    QStringList got;
    for (const QByteArray& read : reads) {
        assembler.append(read);
        // One read can hold several replies, so the assembler is asked until it has nothing more
        // to give. The break leaves this inner loop only, and the next read is then added to what
        // is still kept.
        for (;;) {
            const FileReplyAssembler::Step step = assembler.next(storeAvailable);
            const QString seen = step.progressSeen ? QStringLiteral("+seen") : QString();
            if (step.outcome == Outcome::Incomplete) {
                got << QStringLiteral("wait") + seen;
                break;
            }
            if (step.outcome == Outcome::Dropped) {
                got << QStringLiteral("drop");
                break;
            }
            // The cast makes the id print as a number; a plain char would be put in as a
            // character.
            got << QStringLiteral("%1/%2").arg(quint8(step.reply[1])).arg(step.reply.size()) + seen;
        }
    }
    QCOMPARE(got, steps);
}

VARNIK_TEST_APPLESS_MAIN(ProgramFilesMessagesTest)
} // namespace program_files_messages_test
#include "program_files_messages_test.moc"

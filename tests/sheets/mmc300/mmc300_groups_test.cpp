// The port group list 303: groups shown by station numbers (tenant 1, else
// tenant 2), each row's changes written over the record it showed, rows
// emptied closing up, the table never emptied by a save, a number no
// station has and members without a first port refused; its print file and
// preview.

#include <QtTest>

#include "support/test_main.h"

#include "port_fixture.h"

namespace mmc300_groups_test {

namespace {

// What a save stores for an empty cell. Stored Nulls show empty as well, so the display alone
// cannot tell the two apart.
constexpr const char* kNone = "32767";

// `members` is one comma-separated text of four values, which lets a record be given NULL as well
// as port numbers.
QString group(int first, const QString& members)
{
    return portRecordOf(303, first, members);
}

// The data rows of the sheet, their five cells joined by "|".
QStringList shownGroups(PortSheet& sheet)
{
    QStringList rows;
    const Grid& grid = sheet.grid();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < 5; ++col)
            cells << grid.TextMatrix(row, col);
        rows << cells.join(u'|');
    }
    return rows;
}

// `row` counts data rows from 0. Cells beyond the end of `cells` keep what they hold, so typing
// {""} empties the first port and leaves the members standing.
void typeRow(PortSheet& sheet, int row, const QStringList& cells)
{
    for (int col = 0; col < cells.size(); ++col)
        sheet.grid().setTextMatrix(sheet.grid().FixedRows() + row, col, cells.at(col));
}

// Pads on the right only: a text longer than `width` comes back whole, since leftJustified does
// not cut by default.
QString padded(const QString& text, int width)
{
    return text.leftJustified(width, u' ');
}

} // namespace

// Qt Test runs a slot once per row of the slot of the same name ending in _data, so the two must
// be renamed together. Each test builds its own PortSheet, so no records carry over from one to
// the next.
class PortGroupsTest : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void save_data();
    void save();
    void refusedSaveWritesNothing_data();
    void refusedSaveWritesNothing();
    void untouchedSaveWritesNothing_data();
    void untouchedSaveWritesNothing();
    void longerTableKeptWhole();
    void editedGroupWrittenInPlace();
    void editedGroupKeepsAFirstPortItCannotShow_data();
    void editedGroupKeepsAFirstPortItCannotShow();
    void printedLines_data();
    void printedLines();
    void previewLeavesOutBlankAndHiddenRows();
};

void PortGroupsTest::display_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("shown");

    // Tenant 1 offers two station rows (201, 202), tenant 2 one (2201).
    QTest::newRow("empty table: blank rows of the layout")
        << QString() << 0 << QStringList{"||||", "||||"};
    // Ports 11 and 3 show as 201 and 701. Port 9 has a number in tenant 2 only and shows as 2709.
    // The second row is a blank one of the layout.
    QTest::newRow("32767 and Null empty, tenant-2 number when no tenant-1 one")
        << group(11, "3, 32767, NULL, 9") << 0 << QStringList{"201|701|||2709", "||||"};
    // One group fills the single station row of tenant 2, so no blank row follows it.
    QTest::newRow("tenant 2 sheet still shows tenant-1 numbers")
        << group(3, "11, 9, 32767, 32767") << 1 << QStringList{"701|201|2709||"};
    // Shows exactly as the empty table does, though a record exists; the untouched saves below
    // check that each of the two stays as it was.
    QTest::newRow("all-empty record: a first row of empty cells")
        << group(32767, "32767, 32767, 32767, 32767") << 0 << QStringList{"||||", "||||"};
}

void PortGroupsTest::display()
{
    QFETCH(QString, rows);
    QFETCH(int, tenant);
    QFETCH(QStringList, shown);

    PortSheet sheet(rows);
    sheet.show(303, tenant);
    QCOMPARE(shownGroups(sheet), shown);
}

void PortGroupsTest::save_data()
{
    QTest::addColumn<QList<QStringList>>("typed");
    QTest::addColumn<QStringList>("stored");

    // The group stored before the save has had its cells cleared by then, so its record stays with
    // 32767 in each field instead of going.
    QTest::newRow("nothing typed: one all-empty record")
        << QList<QStringList>{} << QStringList{QStringLiteral("32767|32767|32767|32767|32767")};
    // A row of blanks counts as emptied, and the row after it becomes the only record: 202 is port
    // 12, the empty cell 32767, 2709 port 9.
    QTest::newRow("an emptied row is not saved")
        << QList<QStringList>{{" ", "", " "}, {"202", "", "2709"}}
        << QStringList{QStringLiteral("12|32767|9|32767|32767")};
    // Blanks around a number are ignored. 201 is both port 11's tenant-1 number and port 14's
    // tenant-2 number, and port 11 is stored. The record of port 11 stays ahead of that of port 3:
    // rows are not sorted by port.
    QTest::newRow("tenant-1 wins over tenant-2; grid order")
        << QList<QStringList>{{" 201 ", "2701", "", "205"}, {"701", "201"}}
        << QStringList{QStringLiteral("11|3|32767|14|32767"),
                       QStringLiteral("3|11|32767|32767|32767")};
}

void PortGroupsTest::save()
{
    QFETCH(QList<QStringList>, typed);
    QFETCH(QStringList, stored);

    // Port 14: station 205, whose tenant-2 number is 201 (tenant-1 of port 11).
    PortSheet sheet(group(12, "11, 32767, 32767, 32767") + planRow(14, 1, "205", "201"));
    sheet.show(303);
    // Clears all five cells of each data row first; otherwise the stored group's member would
    // remain under a typed row shorter than five cells.
    for (int row = 0; row < sheet.grid().Rows() - sheet.grid().FixedRows(); ++row)
        typeRow(sheet, row, QStringList(5, QString()));
    for (int row = 0; row < typed.size(); ++row)
        typeRow(sheet, row, typed.at(row));
    QVERIFY_RESULT(sheet.save(303));
    QCOMPARE(sheet.stored(303), stored);
}

void PortGroupsTest::refusedSaveWritesNothing_data()
{
    QTest::addColumn<QList<QStringList>>("typed");
    QTest::addColumn<QString>("said");

    // Begins with the quote that closes the cell's text in the message: the cell is empty, so the
    // message reads "" at that place.
    const QString noFirst = QStringLiteral("\" is empty while the rest of its entry is filled");
    QTest::newRow("a member typed without a first port")
        << QList<QStringList>{{"201"}, {"", "202"}} << "MMC 303, row 2, column PORT: \"" + noFirst;
    // Only the first cell is typed over. Member 201 is still in the row, which makes this a group
    // without a first port and not an emptied row.
    QTest::newRow("a stored group's first port emptied, its members kept")
        << QList<QStringList>{{""}} << "MMC 303, row 1, column PORT: \"" + noFirst;

    QTest::newRow("a member") << QList<QStringList>{{"201", "701", "999"}}
                              << "MMC 303, row 1, column MEMBER: \"999\" is no station number";
    QTest::newRow("a first port") << QList<QStringList>{{"999", "701"}}
                                  << "MMC 303, row 1, column PORT: \"999\"";
    // Row 1 is typed just as it is stored, so the check has to go on past an unchanged row. The
    // apostrophe must come back in the message as typed.
    QTest::newRow("a member of a group past a kept one")
        << QList<QStringList>{{"202", "201"}, {"701", "", "", "", "7'4"}}
        << "MMC 303, row 2, column MEMBER: \"7'4\"";
}

// A typed number no station of either tenant has is never stored as no
// station, and members are never dropped for want of a first port: the
// save is refused, naming the cell, and writes nothing.
void PortGroupsTest::refusedSaveWritesNothing()
{
    QFETCH(QList<QStringList>, typed);
    QFETCH(QString, said);

    PortSheet sheet(group(12, "11, 32767, 32767, 32767"));
    sheet.show(303);
    const QStringList before = sheet.stored(303);
    for (int row = 0; row < typed.size(); ++row)
        typeRow(sheet, row, typed.at(row));
    const Result<void> saved = sheet.save(303);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.startsWith(said), qPrintable(saved.error().message));
    // Holds also where an earlier row was valid and changed, as in the first case: a refusal
    // leaves no part of the save behind.
    QCOMPARE(sheet.stored(303), before);
}

void PortGroupsTest::untouchedSaveWritesNothing_data()
{
    QTest::addColumn<QString>("rows");

    QTest::newRow("an empty table stays empty") << QString();
    QTest::newRow("the all-empty record") << group(32767, "32767, 32767, 32767, 32767");
    // Rebuilding these records from their cells would turn the Nulls into 32767, so they must be
    // left alone.
    QTest::newRow("Nulls and a first port of no group")
        << group(32767, "NULL, 11, NULL, 32767") + group(0, "NULL, NULL, NULL, NULL");
}

void PortGroupsTest::untouchedSaveWritesNothing()
{
    QFETCH(QString, rows);

    PortSheet sheet(rows);
    sheet.show(303);
    const QStringList before = sheet.stored(303);
    // Taken after the display, so only the save is measured. Comparing the records alone would
    // miss a save that wrote the same values again.
    const dao::Database::ContentMark written = sheet.state.gWorkDb.contentMark();
    QVERIFY_RESULT(sheet.save(303));
    QCOMPARE(sheet.stored(303), before);
    QVERIFY(sheet.state.gWorkDb.contentMark() == written);
}

void PortGroupsTest::longerTableKeptWhole()
{
    // Three groups on a sheet of two station rows.
    PortSheet sheet(group(11, "12, 32767, 32767, 32767") + group(12, "3, 32767, 32767, 32767") +
                    group(3, "11, 12, 32767, 32767"));
    sheet.show(303);
    // The grid grows past the two rows of the layout; a group left off the sheet could be lost by
    // a save.
    QCOMPARE(shownGroups(sheet), (QStringList{"201|202|||", "202|701|||", "701|201|202||"}));
    const QStringList before = sheet.stored(303);
    const dao::Database::ContentMark written = sheet.state.gWorkDb.contentMark();
    QVERIFY_RESULT(sheet.save(303));
    QCOMPARE(sheet.stored(303), before);
    // Saved untouched, the file is not written at all, not even with the
    // records it held.
    QVERIFY(sheet.state.gWorkDb.contentMark() == written);
}

void PortGroupsTest::editedGroupWrittenInPlace()
{
    // The file refuses any record deleted or added: a member typed into a
    // group writes over its record alone.
    PortSheet sheet(group(11, "12, 32767, 32767, 32767") + group(12, "3, 32767, 32767, 32767") +
                    group(3, "11, 12, 32767, 32767") +
                    QStringLiteral("CREATE TRIGGER noDelete BEFORE DELETE ON \"303\" BEGIN "
                                   "SELECT RAISE(ABORT, 'deleted'); END;\n"
                                   "CREATE TRIGGER noInsert BEFORE INSERT ON \"303\" BEGIN "
                                   "SELECT RAISE(ABORT, 'added'); END;\n"));
    sheet.show(303);
    // Data row 1 is the group of port 12 and column 2 its second member, so 201 must arrive as
    // port 11 in the third field of that record.
    sheet.grid().setTextMatrix(sheet.grid().FixedRows() + 1, 2, QStringLiteral("201"));
    QVERIFY_RESULT(sheet.save(303));
    QCOMPARE(sheet.stored(303), (QStringList{"11|12|32767|32767|32767", "12|3|11|32767|32767",
                                             "3|11|12|32767|32767"}));
}

void PortGroupsTest::editedGroupKeepsAFirstPortItCannotShow_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("stored");

    // Member 2 of the group is typed; its first cell shows blank.
    QTest::newRow("a port with no number in the plan stays the first port")
        << "40" << QStringList{QStringLiteral("40|11|12|32767|32767")};
    QTest::newRow("no first port: the save is refused")
        << "32767" << QStringList{QStringLiteral("32767|11|32767|32767|32767")};
}

// Both groups show a blank first cell, so the save cannot judge by the cell: it has to look at the
// record. Port 40 stays and 202 is stored as port 12 in the second member; with 32767 there is no
// first port to keep, and the record stays as it was.
void PortGroupsTest::editedGroupKeepsAFirstPortItCannotShow()
{
    QFETCH(QString, first);
    QFETCH(QStringList, stored);

    PortSheet sheet(group(first.toInt(), "11, 32767, 32767, 32767"));
    sheet.show(303);
    QCOMPARE(shownGroups(sheet).first(), QStringLiteral("|201|||"));
    sheet.grid().setTextMatrix(sheet.grid().FixedRows(), 2, QStringLiteral("202"));
    const Result<void> saved = sheet.save(303);
    QCOMPARE(bool(saved), first != QLatin1String(kNone));
    QCOMPARE(sheet.stored(303), stored);
}

void PortGroupsTest::printedLines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");

    // `j` counts members from 1. "(2) 2709" is 8 characters and gets 4 blanks to fill the 12.
    auto member = [](int j, const QString& number) {
        return padded(u'(' + QString::number(j) + QStringLiteral(") ") + number, 12);
    };
    // Each group as the sheet shows it: port 9 (tenant-2 only) by its
    // tenant-2 number, a group without a first port under a blank key; the
    // all-empty record, which shows no number, is left out.
    const QString start201 = QStringLiteral("( 201) MEMBER : ");
    // The key is right-aligned in four characters, so a three-digit number has a blank before it
    // and a missing one gives four blanks.
    const QString start2709 = QStringLiteral("(2709) MEMBER : ");
    const QString startNone = QStringLiteral("(    ) MEMBER : ");
    const QString start701 = QStringLiteral("( 701) MEMBER : ");
    // Member 4 of the first group, 202, is not printed on this kind.
    QTest::newRow("kind 17: two members")
        << 17
        << QStringList{start201 + member(1, "701") + member(2, "2709"),
                       start2709 + member(1, "201") + member(2, "None"),
                       startNone + member(1, "202") + member(2, "None"),
                       start701 + member(1, "None") + member(2, "202")};
    QTest::newRow("kind 5: four members")
        << 5
        << QStringList{start201 + member(1, "701") + member(2, "2709") + member(3, "None") +
                           member(4, "202"),
                       start2709 + member(1, "201") + member(2, "None") + member(3, "None") +
                           member(4, "None"),
                       startNone + member(1, "202") + member(2, "None") + member(3, "None") +
                           member(4, "None"),
                       start701 + member(1, "None") + member(2, "202") + member(3, "None") +
                           member(4, "None")};
}

void PortGroupsTest::printedLines()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lines);

    // The last group has no member 1 but a member 2: the empty one prints as None and the other
    // keeps its place.
    PortSheet sheet(group(11, "3, 9, NULL, 12") + group(9, "11, 32767, 32767, 32767") +
                        group(32767, "32767, 32767, 32767, 32767") +
                        group(32767, "12, 32767, 32767, 32767") +
                        group(3, "32767, 12, 32767, 32767"),
                    kind);
    // The leading :: is needed, as the slot of the same name hides the free function here.
    QCOMPARE(::printedLines(sheet, 303), lines);
}

void PortGroupsTest::previewLeavesOutBlankAndHiddenRows()
{
    PortSheet sheet(group(11, "3, 32767, 32767, 9") + group(12, "11, 32767, 32767, 32767") +
                    group(3, "12, 32767, 32767, 32767"));
    sheet.show(303);
    // The row still holds member 201; the blank first cell is enough to leave it out.
    typeRow(sheet, 1, {" "}); // a blank first cell: not previewed
    // Copied after the typing, so that the blank cell is in the copy.
    Grid copy(sheet.grid());
    copy.setRowHeight(copy.FixedRows() + 2, 0); // left out by the print range
    // Column 0 is PORT, so column 3 is MEMBER3: the expected line goes from MEMBER2 to MEMBER4. An
    // empty member in a visible column keeps its caption and six blanks.
    copy.setColWidth(3, 0);
    const auto cell = [](const QString& caption, const QString& text) {
        return caption + QStringLiteral(": ") + padded(text, 6);
    };
    QCOMPARE(::previewedLines(sheet, 303, {}, &copy),
             QStringList{cell("PORT", "201") + cell("MEMBER1", "701") + cell("MEMBER2", "") +
                         cell("MEMBER4", "2709")});
}

VARNIK_TEST_MAIN(PortGroupsTest)
} // namespace mmc300_groups_test
#include "mmc300_groups_test.moc"

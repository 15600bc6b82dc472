// The key label page: where the numbers and labels stand for each margin
// and grid size, that the blocks of the 44-key page keep apart on A4, and
// that the page prints as one PDF page holding the labels.

#include <QtTest>

#include "support/test_main.h"

#include "platform/preview/document_output.h"
#include "platform/preview/page_geometry.h"
#include "platform/preview/preview_fixture.h"
#include "print/key_label_page.h"
#include "print/key_labels.h"

namespace key_label_page_test {

namespace {

using Points = QList<QPointF>;

// Labels "K1" … and numbers "N1" to "N4", each its own text to find.
KeyLabelSheet numberedSheet(int rows, const QString& top, const QString& left, int labelWidth = 0,
                            int numberWidth = 0)
{
    KeyLabelSheet sheet;
    // The count includes the heading row, as in the key sheet's grid, so 9 stands for eight keys
    // and 45 for forty-four. The loop below therefore stops one short of it, and labels[k - 1]
    // belongs to key k.
    sheet.rows = rows;
    // A width of 0 leaves the text as it is; a larger one fills it up to that length. With widths
    // 11 and 10, key 1 becomes "K1kkkkkkkkk" and number 1 "N199999999", so the key can still be
    // read from the front of the text.
    for (int k = 1; k < rows; ++k)
        sheet.labels << QStringLiteral("K%1").arg(k).leftJustified(labelWidth, u'k');
    for (int i = 0; i < 4; ++i)
        sheet.numbers[size_t(i)] =
            QStringLiteral("N%1").arg(i + 1).leftJustified(numberWidth, u'9');
    sheet.topMargin = top;
    sheet.leftMargin = left;
    return sheet;
}

// Collects the positions in the order the page holds its texts, so a label printed twice gives two
// points whose order counts in a comparison. The match is on the whole text, which keeps "K4"
// apart from "K44". `size` receives the point size of the last match and stays untouched when
// there is none.
Points placesOf(const preview::PreviewPage& page, const QString& text, qreal* size = nullptr)
{
    Points places;
    for (const preview::PlacedText& placed : page.texts)
        if (placed.text == text) {
            places << placed.position;
            if (size)
                *size = placed.font.pointSize;
        }
    return places;
}

// The area a placed text covers on paper, in millimetres.
QRectF areaOf(const preview::PlacedText& placed)
{
    // The metrics measure in points while positions are in millimetres, so the size is divided by
    // kPointsPerMm before the two are joined. The position is taken as the top left corner of the
    // text.
    const preview::PointMetrics metrics(preview::placedFont(placed.font));
    return QRectF(placed.position, QSizeF(metrics.width(placed.text), metrics.lineSpacing()) /
                                       preview::kPointsPerMm);
}

} // namespace

// Each test builds a KeyLabelSheet by hand, lets ExcuteKeyProgramPrint turn it into a preview
// document and examines the texts placed on its page. No working file or dialog is needed, and
// only the last test goes on to write a PDF.
class KeyLabelPageTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row.
    // The two are tied by strings: a column name or type that differs from its QFETCH fails only
    // when the test runs.
    void textsStandWhereTheMarginsPutThem_data();
    void textsStandWhereTheMarginsPutThem();
    void fortyFourKeyBlocksKeepApartOnA4();
    void emptyLabelLeavesItsPlaceEmpty();
    void labelsFitTheirKeys_data();
    void labelsFitTheirKeys();
    void pageAsPdfHoldsTheLabels();
};

void KeyLabelPageTest::textsStandWhereTheMarginsPutThem_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Points>("places");
    QTest::addColumn<qreal>("size");

    const QString zero = QStringLiteral("0");
    // The values must be streamed in the order in which the columns were added above. `places`
    // lists the upper copy of a label before the lower one.
    auto row = [](const char* name, int rows, const QString& top, const QString& left,
                  const char* text, Points places, qreal size) {
        QTest::newRow(name) << rows << top << left << QString::fromLatin1(text) << places << size;
    };
    // With no margins the four numbers stand 14 mm apart in one column: 2, 16, 30 and 44.
    row("8 keys: number 1", 9, zero, zero, "N1", {{12, 2}}, 10);
    row("8 keys: number 2", 9, zero, zero, "N2", {{12, 16}}, 10);
    row("8 keys: number 4", 9, zero, zero, "N4", {{12, 44}}, 10);
    // Eight keys stand in two rows of four, 22 mm apart, so key 4 is at 67 + 3 * 22 = 133 and key
    // 5 starts the second row 12 mm lower. The whole block is printed again 72 mm below: 23 + 72 =
    // 95.
    row("8 keys: key 1 twice", 9, zero, zero, "K1", {{67, 23}, {67, 95}}, 9.3);
    row("8 keys: key 4", 9, zero, zero, "K4", {{133, 23}, {133, 95}}, 9.3);
    row("8 keys: key 5", 9, zero, zero, "K5", {{67, 35}, {67, 107}}, 9.3);
    row("8 keys: key 8", 9, zero, zero, "K8", {{133, 35}, {133, 107}}, 9.3);
    // The top margin moves labels and numbers differently. At 1 the labels go down by 1 mm while
    // the numbers stay; at 3 the numbers go down by only 2 mm, from 2 to 4.
    row("8 keys, T 1: number 1 stays", 9, QStringLiteral("1"), zero, "N1", {{12, 2}}, 10);
    row("8 keys, T 1: key 1 lower", 9, QStringLiteral("1"), zero, "K1", {{67, 24}, {67, 96}}, 9.3);
    row("8 keys, T 1: key 8 lower", 9, QStringLiteral("1"), zero, "K8", {{133, 36}, {133, 108}},
        9.3);
    row("8 keys, T 3: number 1", 9, QStringLiteral("3"), zero, "N1", {{12, 4}}, 10);
    row("8 keys, T 3: number 3", 9, QStringLiteral("3"), zero, "N3", {{12, 32}}, 10);
    row("8 keys, T 3: number 4", 9, QStringLiteral("3"), zero, "N4", {{12, 46}}, 10);
    // The left margin is added to the column: 67 + 22 + 5 = 94.
    row("8 keys, L 5: key 2", 9, zero, QStringLiteral("5"), "K2", {{94, 23}, {94, 95}}, 9.3);
    row("8 keys, T -5: key 1 higher", 9, QStringLiteral("-5"), zero, "K1", {{67, 18}, {67, 90}},
        9.3);
    row("8 keys, blank T: as 0", 9, QString(), zero, "N1", {{12, 2}}, 10);
    // On the 44-key page a top margin of 1 already lowers the numbers, and by 2 mm, from 8 to 10,
    // unlike on the page of eight keys.
    row("44 keys: number 1", 45, zero, zero, "N1", {{10, 8}}, 10);
    row("44 keys: number 2", 45, zero, zero, "N2", {{10, 22}}, 10);
    row("44 keys: number 3", 45, zero, zero, "N3", {{10, 36}}, 10);
    row("44 keys: number 4", 45, zero, zero, "N4", {{10, 50}}, 10);
    row("44 keys, T 1: number 1", 45, QStringLiteral("1"), zero, "N1", {{10, 10}}, 10);
    row("44 keys, T 1: number 4", 45, QStringLiteral("1"), zero, "N4", {{10, 52}}, 10);
    // Keys 1 to 36 stand five to a row, 23 mm apart, with rows 11 mm apart: key 36 opens the
    // eighth row at 15 + 7 * 11 = 92. Their second copy is 88 mm lower and also 2 mm further
    // right.
    row("44 keys: key 1", 45, zero, zero, "K1", {{60, 15}, {62, 103}}, 8);
    row("44 keys: key 5", 45, zero, zero, "K5", {{152, 15}, {154, 103}}, 8);
    row("44 keys: key 6", 45, zero, zero, "K6", {{60, 26}, {62, 114}}, 8);
    row("44 keys: key 36", 45, zero, zero, "K36", {{60, 92}, {62, 180}}, 8);
    // Keys 37 to 44 are printed once only, in two columns of four at 4 and 21 mm. They run down
    // the column, not across: 95 + 3 * 15 = 140 is key 40, and key 41 starts the next column.
    row("44 keys: key 37", 45, zero, zero, "K37", {{4, 95}}, 8);
    row("44 keys: key 40", 45, zero, zero, "K40", {{4, 140}}, 8);
    row("44 keys: key 41", 45, zero, zero, "K41", {{21, 95}}, 8);
    row("44 keys: key 44", 45, zero, zero, "K44", {{21, 140}}, 8);
    row("44 keys, T 2 L 3: key 37", 45, QStringLiteral("2"), QStringLiteral("3"), "K37", {{7, 97}},
        8);
}

void KeyLabelPageTest::textsStandWhereTheMarginsPutThem()
{
    QFETCH(int, rows);
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(QString, text);
    QFETCH(Points, places);
    QFETCH(qreal, size);
    const preview::PreviewDoc doc = ExcuteKeyProgramPrint(numberedSheet(rows, top, left));
    QCOMPARE(doc.pageCount(), 1);
    // Stays 0 when the text is not on the page, so a missing text cannot pass for one of the right
    // size.
    qreal drawnSize = 0;
    QCOMPARE(placesOf(doc.page(0), text, &drawnSize), places);
    QCOMPARE(drawnSize, size);
    QVERIFY(doc.page(0).texts.first().font.family.isEmpty());
    // Counting all texts catches stray or missing ones that the row doesn't name: 4 + 2 * 8 = 20
    // for eight keys, 4 + 2 * 36 + 8 = 84 for forty-four.
    QCOMPARE(doc.page(0).texts.size(), 4 + 2 * (rows == 9 ? 8 : 36) + (rows == 9 ? 0 : 8));
}

void KeyLabelPageTest::fortyFourKeyBlocksKeepApartOnA4()
{
    // The longest texts the dialog lets a user type: eleven characters for a label, ten for a
    // number. Shorter ones could hide blocks that run into each other.
    const preview::PreviewDoc doc =
        ExcuteKeyProgramPrint(numberedSheet(45, QStringLiteral("0"), QStringLiteral("0"), 11, 10));
    const preview::PreviewPage& page = doc.page(0);
    // Numbers, the two copies of the rows of five, the last eight.
    QRectF blocks[4];
    QSet<QString> seen;
    for (const preview::PlacedText& placed : page.texts) {
        // A text cut to fit would make its block look narrower than it should, so the full length
        // is checked before the area is used.
        QCOMPARE(placed.text.size(), placed.text.startsWith(u'N') ? 10 : 11);
        const QRectF area = areaOf(placed);
        QVERIFY2(QRectF(0, 0, 210, 297).contains(area), qPrintable(placed.text));
        int block = 0;
        if (placed.text.startsWith(u'K')) {
            // Reads the key number up to the first filler: "K37kkkkkkkk" gives "37".
            const int key = placed.text.mid(1).section(u'k', 0, 0).toInt();
            // The first time a label turns up it belongs to the upper copy, the second time to the
            // lower one. This works because the filled labels all differ; with two equal labels
            // the copies would be mixed up.
            block = key > 36 ? 3 : seen.contains(placed.text) ? 2 : 1;
            seen.insert(placed.text);
        }
        blocks[block] = blocks[block].isNull() ? area : blocks[block].united(area);
    }
    // Compares each pair of blocks once. QRectF::intersects needs a shared area, so blocks that
    // merely touch at an edge pass.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            QVERIFY2(!blocks[a].intersects(blocks[b]),
                     qPrintable(QStringLiteral("blocks %1 and %2").arg(a).arg(b)));
}

void KeyLabelPageTest::emptyLabelLeavesItsPlaceEmpty()
{
    KeyLabelSheet sheet = numberedSheet(9, QStringLiteral("0"), QStringLiteral("0"));
    // Indexes count from 0: this empties key 2 and number 2, and the next line gives key 3 nothing
    // but blanks, which must count as empty too.
    sheet.labels[1] = QString();
    sheet.labels[2] = QStringLiteral("       ");
    sheet.numbers[1] = QString();
    const preview::PreviewPage page = ExcuteKeyProgramPrint(sheet).page(0);
    // Three numbers remain, and six labels in two copies each: 15 texts.
    QCOMPARE(page.texts.size(), 3 + 2 * 6);
    for (const preview::PlacedText& placed : page.texts)
        QVERIFY(!placed.text.trimmed().isEmpty());
    // What follows an empty place must not move up: key 4 and number 3 stand where they do on a
    // full sheet.
    QCOMPARE(placesOf(page, QStringLiteral("K4")), (Points{{133, 23}, {133, 95}}));
    QCOMPARE(placesOf(page, QStringLiteral("N3")), (Points{{12, 30}}));
    // A loaded label keeps its centring blanks.
    sheet.labels[0] = QStringLiteral("      AB");
    // Leading blanks are part of the placed text, so the position is still the key's own corner,
    // 67 and 23, and not the place of the first letter.
    QCOMPARE(placesOf(ExcuteKeyProgramPrint(sheet).page(0), sheet.labels[0]),
             (Points{{67, 23}, {67, 95}}));
}

void KeyLabelPageTest::labelsFitTheirKeys_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("label"); // every key's
    // Checked for eight keys only; in the rows of 45 the value is fetched but not compared.
    QTest::addColumn<bool>("whole");    // printed whole on the eight keys
    const QString fourteen = QStringLiteral("VM TRANSFER212");
    // 32 characters is the size of the text column the labels are saved in, and W is among the
    // widest letters.
    const QString longest = QString(32, u'W');
    QTest::newRow("8 keys, 14 letters") << 9 << fourteen << true;
    QTest::newRow("8 keys, centred as loaded") << 9 << KeyLabels::centred(fourteen, 15) << true;
    QTest::newRow("8 keys, 32 letters") << 9 << longest << false;
    QTest::newRow("44 keys, 14 letters") << 45 << fourteen << true;
    QTest::newRow("44 keys, 32 letters") << 45 << longest << false;
}

// Labels as long as a key's name runs: each stays on its own key, in
// smaller type, and cut only where the smallest type is still too wide.
void KeyLabelPageTest::labelsFitTheirKeys()
{
    QFETCH(int, rows);
    QFETCH(QString, label);
    QFETCH(bool, whole);
    KeyLabelSheet sheet = numberedSheet(rows, QStringLiteral("0"), QStringLiteral("0"));
    // All keys get the same long label, so each one has neighbours as wide as itself on the page.
    sheet.labels = QStringList(rows - 1, label);
    const preview::PreviewPage page = ExcuteKeyProgramPrint(sheet).page(0);
    QList<QRectF> areas;
    for (const preview::PlacedText& placed : page.texts) {
        if (placed.text.startsWith(u'N'))
            continue;
        const QRectF area = areaOf(placed);
        // The last eight of the 44 keys stand in columns 17 mm apart.
        const bool lastEight = rows == 45 && placed.position.y() >= 95 && area.left() < 50;
        // The room a label has is the distance to the next column less the gap between keys. The
        // rows of five have 23 mm, so the test allows a label there 23 - kKeyGapMm.
        const qreal pitch = rows == 9 ? 22.1 : lastEight ? 17 : 23;
        QVERIFY2(area.width() <= pitch - KeyLabelFonts::kKeyGapMm,
                 qPrintable(QStringLiteral("%1 mm at %2, %3")
                                .arg(area.width())
                                .arg(placed.position.x())
                                .arg(placed.position.y())));
        // A label may lose its end but not its beginning, and nothing may be added in its place,
        // such as dots.
        QVERIFY(label.trimmed().startsWith(placed.text));
        QVERIFY(placed.font.pointSize >= KeyLabelFonts::kSmallestLabel);
        // Strictly smaller: these labels are too wide for the normal size, so finding it here
        // would mean that no fitting took place.
        QVERIFY(placed.font.pointSize <
                (rows == 9 ? KeyLabelFonts::kEightKeys : KeyLabelFonts::kFortyFourKeys));
        if (rows == 9)
            QCOMPARE(placed.text == label.trimmed(), whole);
        areas << area;
    }
    // Two copies of eight labels make 16; two copies of 36 and the last eight make 80. Without
    // this count a label left out would go unnoticed.
    QCOMPARE(areas.size(), rows == 9 ? 16 : 80);
    // The width check above looks along a row only; comparing all pairs also finds labels that
    // overlap the row above or below.
    for (qsizetype a = 0; a < areas.size(); ++a)
        for (qsizetype b = a + 1; b < areas.size(); ++b)
            QVERIFY2(!areas.at(a).intersects(areas.at(b)),
                     qPrintable(QStringLiteral("labels %1 and %2").arg(a).arg(b)));
}

void KeyLabelPageTest::pageAsPdfHoldsTheLabels()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("labels.pdf"));
    KeyLabelSheet sheet = numberedSheet(9, QStringLiteral("0"), QStringLiteral("0"));
    // Takes the place of "K1", so the word must come back from the PDF once for each copy of the
    // key block.
    sheet.labels[0] = QStringLiteral("HOLD");
    sheet.numbers[0] = QStringLiteral("2015");
    QVERIFY(preview::writePdf(ExcuteKeyProgramPrint(sheet), path));
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().count(QStringLiteral("HOLD")), 2);
    QVERIFY(pages.first().contains(QStringLiteral("2015")));
    QCOMPARE(pages.first().count(QStringLiteral("K8")), 2);
}

VARNIK_TEST_MAIN(KeyLabelPageTest)

} // namespace key_label_page_test

#include "key_label_page_test.moc"

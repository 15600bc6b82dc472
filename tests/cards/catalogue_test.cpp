/*
 * Checks how the card catalogue turns ids into names and names into ids for a given system kind.
 * rows() fills the two definition tables with clashing entries: the same id in two families, names
 * that differ in case only, and rows that kind 2 does not admit. Each data row names a lookup, a
 * key and the expected text, and lookups() builds a file of that kind, asks the catalogue and
 * compares the answer as text. As the first applicable row wins, the order of the rows in rows()
 * is part of the test.
 */
#include <QtTest>

#include "support/test_main.h"

#include "card_fixture.h"
#include "sheet/card_catalogue.h"
#include "sheet/sheet_fixture.h"

namespace catalogue_test {

namespace {

// The port count is the same for each card, as no lookup here asks for it.
QString card(int id, const QString& name, int family, const QString& systemMask = QString())
{
    return insertRow(
        QStringLiteral("card_define"), {"card_id", "name", "port_count", "syskind"},
        {QString::number(id), sqlText(name), QStringLiteral("8"), QString::number(family)},
        systemMask);
}

QString device(int id, const QString& name, const QString& systemMask = QString())
{
    return insertRow(QStringLiteral("device_define"), {"device_id", "name"},
                     {QString::number(id), sqlText(name)}, systemMask);
}

// Rows that kind 2 does not admit come first; names differ in case only.
QString rows()
{
    // The mask lists kinds 1, 3, 4, 5 and 9. Card "Alpha" and device "Trunk" carry it, so kind 1
    // finds them first, while kind 2 passes over them to a later row.
    const QString notKind2 = mask(37, {1, 3, 4, 5, 9});
    return card(40, "Alpha", 1, notKind2) + card(41, "ALPHA", 1) + card(40, "Beta", 2) +
           card(255, "EMPTY", 1) + device(7, "Trunk", notKind2) + device(8, "trunk") +
           device(7, "Other");
}

} // namespace

class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void lookups_data();
    void lookups();
};

void CatalogueTest::lookups_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("lookup"); // card, card named, device, device named
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("found"); // "" for none

    QTest::newRow("card name, first row") << 1 << "card"
                                          << "40"
                                          << "Alpha";
    // Kind 2 does not admit "Alpha", and the other row with id 40, "Beta", is of family 2, so
    // nothing is left.
    QTest::newRow("card name, first applicable row") << 2 << "card"
                                                     << "40"
                                                     << "";
    // Kind 9 belongs to family 2, so id 40 means "Beta" here although "Alpha" comes first and
    // admits kind 9.
    QTest::newRow("card of another family") << 9 << "card"
                                            << "40"
                                            << "Beta";
    // Card 255 has a row named EMPTY, yet the lookup must not return that name.
    QTest::newRow("no card has no name") << 1 << "card"
                                         << "255"
                                         << "";
    // Kind 25 is in no family of the catalogue, so even an id that has rows finds nothing.
    QTest::newRow("kind without cards") << 25 << "card"
                                        << "40"
                                        << "";
    // Both 40 "Alpha" and 41 "ALPHA" match when case is ignored; the earlier row wins.
    QTest::newRow("card by name, any case") << 1 << "card named"
                                            << "alpha"
                                            << "40";
    QTest::newRow("card by name, first applicable") << 2 << "card named"
                                                    << "Alpha"
                                                    << "41";
    QTest::newRow("a name of another family") << 1 << "card named"
                                              << "Beta"
                                              << "";
    QTest::newRow("device name") << 1 << "device"
                                 << "7"
                                 << "Trunk";
    QTest::newRow("device name, first applicable") << 2 << "device"
                                                   << "7"
                                                   << "Other";
    QTest::newRow("device without a row") << 1 << "device"
                                          << "9"
                                          << "";
    QTest::newRow("device by name, any case") << 1 << "device named"
                                              << "TRUNK"
                                              << "7";
    // "Trunk" (7) is not admitted for kind 2, so the match is "trunk" (8).
    QTest::newRow("device by name, first applicable") << 2 << "device named"
                                                      << "TRUNK"
                                                      << "8";
    QTest::newRow("unknown device name") << 1 << "device named"
                                         << "Nothing"
                                         << "";
}

void CatalogueTest::lookups()
{
    QFETCH(int, kind);
    QFETCH(QString, lookup);
    QFETCH(QString, key);
    QFETCH(QString, found);
    // The work tables stay without records; the definition rows go in as the information rows.
    CardFile file(kind, QString(), rows());
    const CardCatalogue catalogue(*file.context);
    QString result;
    if (lookup == u"card") {
        result = catalogue.cardName(key.toInt());
    } else if (lookup == u"card named") {
        const auto type = catalogue.cardNamed(key);
        // The result itself is tested and not the id in it, so an id of 0 would still differ from
        // no match.
        result = type ? QString::number(type->id) : QString();
    } else if (lookup == u"device") {
        // Names come back as plain text, empty when there is none, and need no conversion.
        result = catalogue.deviceName(key.toInt());
    } else {
        // This branch takes whatever lookup word is left, so a new kind of lookup needs its own
        // branch above it.
        const auto id = catalogue.deviceNamed(key);
        result = id ? QString::number(*id) : QString();
    }
    QCOMPARE(result, found);
}

VARNIK_TEST_GUILESS_MAIN(CatalogueTest)
} // namespace catalogue_test
#include "catalogue_test.moc"

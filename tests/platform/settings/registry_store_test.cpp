/*
 * Exercises a store that keeps registry-style keys and values in INI files. Values go in through
 * SetRegistryValue and come back either through GetRegistryValue, which can say that there is no
 * value, or through text, which gives an empty string instead. Several tests go round the store
 * and open or write varnik.ini directly, to see what is stored or to plant values the store would
 * not write itself. Each test has its own temporary folder, so no state passes between them.
 */
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "support/test_main.h"

#include "platform/settings/registry_store.h"

namespace registry_store_test {

namespace {
// The part after kSettingsKey names the section in varnik.ini.
const QString kFormDef = RegistryStore::kSettingsKey + QStringLiteral("FORMDEF");
const QString kCommSetup = RegistryStore::kSettingsKey + QStringLiteral("COMMSETUP");
} // namespace

class RegistryStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void valueNamesMatchWhateverTheirCase();
    void missingValuesAndKeysReadAsNoValue();
    void textsReadBackWhole_data();
    void textsReadBackWhole();
    void nonTextValuesReadAsNoValue();
    void countryKeyIsASecondStore();
};

void RegistryStoreTest::valueNamesMatchWhateverTheirCase()
{
    QTemporaryDir dir;
    RegistryStore store(dir.path());
    store.SetRegistryValue(kCommSetup, QStringLiteral("IP_Addr"), QStringLiteral("10.0.0.1"));
    QCOMPARE(store.GetRegistryValue(kCommSetup, QStringLiteral("IP_ADDR")),
             QStringLiteral("10.0.0.1"));
    // Same name in another case, so this must replace the first address.
    store.SetRegistryValue(kCommSetup, QStringLiteral("ip_addr"), QStringLiteral("10.0.0.2"));
    QCOMPARE(store.text(kCommSetup, QStringLiteral("IP_Addr")), QStringLiteral("10.0.0.2"));
    // One value, not two.
    QSettings ini(dir.filePath(QStringLiteral("varnik.ini")), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("COMMSETUP"));
    QCOMPARE(ini.childKeys().size(), 1);
    // Sections too are one whatever the case of the key path.
    QCOMPARE(store.text(RegistryStore::kSettingsKey + QStringLiteral("commsetup"),
                        QStringLiteral("ip_addr")),
             QStringLiteral("10.0.0.2"));
}

void RegistryStoreTest::missingValuesAndKeysReadAsNoValue()
{
    QTemporaryDir dir;
    // The folder does not exist yet: reading must cope with that, and the first write must still
    // succeed.
    RegistryStore store(dir.filePath(QStringLiteral("not yet made")));
    QVERIFY(!store.GetRegistryValue(kFormDef, QStringLiteral("APPRUN")).has_value());
    // text gives an empty string for a missing value as well as for an empty one. Callers who need
    // the difference must use GetRegistryValue.
    QCOMPARE(store.text(kFormDef, QStringLiteral("APPRUN")), QString());
    store.SetRegistryValue(kFormDef, QStringLiteral("APPRUN"), QString());
    QCOMPARE(store.GetRegistryValue(kFormDef, QStringLiteral("APPRUN")),
             QString()); // empty, not missing
    QVERIFY(store.GetRegistryValue(kFormDef, QStringLiteral("APPRUN")).has_value());
    // Unknown key paths neither read nor write.
    store.SetRegistryValue(QStringLiteral("SOFTWARE\\Other"), QStringLiteral("X"),
                           QStringLiteral("1"));
    QVERIFY(!store.GetRegistryValue(QStringLiteral("SOFTWARE\\Other"), QStringLiteral("X"))
                 .has_value());
}

void RegistryStoreTest::textsReadBackWhole_data()
{
    QTest::addColumn<QString>("text");
    // What should come back; it differs from the stored text only in the last row.
    QTest::addColumn<QString>("readBack");
    QTest::newRow("Korean path") << QStringLiteral("/home/기술자/가입자.xls")
                                 << QStringLiteral("/home/기술자/가입자.xls");
    // In an INI file a bare comma separates list items and a semicolon can begin a comment, so
    // this text survives only if it is quoted and escaped.
    QTest::newRow("comma and quote")
        << QStringLiteral("a, \"b\"; c=d") << QStringLiteral("a, \"b\"; c=d");
    // Looks like a number but must come back as the same characters.
    QTest::newRow("negative number")
        << QStringLiteral("-2147483633") << QStringLiteral("-2147483633");
    QTest::newRow("stops at a NUL")
        << QStringLiteral("abc") + QChar(u'\0') + QStringLiteral("def") << QStringLiteral("abc");
}

void RegistryStoreTest::textsReadBackWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    QTemporaryDir dir;
    {
        RegistryStore store(dir.path());
        store.SetRegistryValue(kFormDef, QStringLiteral("IMPORT_FILE_PATH"), text);
    }
    RegistryStore again(dir.path());
    // The name is in lower case here, so matching without regard to case must also hold for a
    // newly opened store.
    QCOMPARE(again.text(kFormDef, QStringLiteral("import_file_path")), readBack);
}

void RegistryStoreTest::nonTextValuesReadAsNoValue()
{
    QTemporaryDir dir;
    {
        QFile ini(dir.filePath(QStringLiteral("varnik.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // Without quotes, QSettings reads "a, b" as a list of two strings, while 15 comes back as
        // text because the file itself carries no types.
        ini.write("[OPTION]\nFIXEDBACK=15\nLIST=a, b\n");
    }
    RegistryStore store(dir.path());
    const QString option = RegistryStore::kSettingsKey + QStringLiteral("OPTION");
    QCOMPARE(store.text(option, QStringLiteral("FIXEDBACK")), QStringLiteral("15"));
    QVERIFY(!store.GetRegistryValue(option, QStringLiteral("LIST")).has_value());
    {
        // A number stored as a number, not as text, is no text value.
        QSettings typed(dir.filePath(QStringLiteral("varnik.ini")), QSettings::IniFormat);
        // QSettings objects on the same file in one process see each other's changes at once, so
        // 18 is still an int here. Written out and read afresh it would be text, like the 15
        // above.
        typed.setValue(QStringLiteral("OPTION/FIXEDFONT"), 18);
        QVERIFY(!store.GetRegistryValue(option, QStringLiteral("FIXEDFONT")).has_value());
    }
}

void RegistryStoreTest::countryKeyIsASecondStore()
{
    QTemporaryDir dir;
    RegistryStore store(dir.path());
    store.SetRegistryValue(RegistryStore::kCountryKey, RegistryStore::kCountryValue,
                           QStringLiteral("USA"));
    // Names match whatever their case in this store too.
    QCOMPARE(store.text(RegistryStore::kCountryKey, QStringLiteral("country id")),
             QStringLiteral("USA"));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("country.ini"))));
    // The same name under an ordinary section finds nothing, so the country value has not spilled
    // into the settings.
    QVERIFY(!store.GetRegistryValue(kFormDef, RegistryStore::kCountryValue).has_value());
}

VARNIK_TEST_GUILESS_MAIN(RegistryStoreTest)
} // namespace registry_store_test
#include "registry_store_test.moc"

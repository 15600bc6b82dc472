// After the round trip of a whole configuration of kind 1 over loopback TCP
// (see round_trip_test.cpp), every sheet of the MMC tree drawn on the file
// that came back shows what it showed of the file that went up, but those of
// the tables the system fills itself: the same grid cell for cell, and the
// same messages.

#include <QtTest>

#include "support/test_main.h"

#include "round_trip_fixture.h"
#include "sheets/mmc100/mmc100_family.h"
#include "sheets/mmc110/mmc110_family.h"
#include "sheets/mmc200/mmc200_family.h"
#include "sheets/mmc300/mmc300_family.h"
#include "sheets/mmc400/mmc400_family.h"
#include "sheets/mmc420/mmc420_family.h"
#include "sheets/mmc500/mmc500_family.h"
#include "sheets/mmc600/mmc600_family.h"
#include "sheets/mmc610/mmc610_family.h"
#include "sheets/mmc700/mmc700_family.h"
#include "sheets/mmc710/mmc710_family.h"
#include "sheets/mmc720/mmc720_family.h"
#include "sheets/mmc730/mmc730_family.h"
#include "sheets/mmc740/mmc740_family.h"
#include "sheets/mmc800/mmc800_family.h"
#include "sheets/mmc810/mmc810_family.h"
#include "sheets/mmc830/mmc830_family.h"
#include "sheets/mmc840/mmc840_family.h"
#include "shell/mmc_list.h"

namespace round_trip_sheets_test {

using namespace roundtrip;

namespace {

void registerEveryFamily(SheetFamilyRegistry& registry)
{
    for (const auto family :
         {registerMmc100Family, registerMmc110Family, registerMmc200Family, registerMmc300Family,
          registerMmc400Family, registerMmc420Family, registerMmc500Family, registerMmc600Family,
          registerMmc610Family, registerMmc700Family, registerMmc710Family, registerMmc720Family,
          registerMmc730Family, registerMmc740Family, registerMmc800Family, registerMmc810Family,
          registerMmc830Family, registerMmc840Family, registerMmc850Family})
        family(registry);
}

// Every sheet of the tree drawn on the file at `path` as opening its window
// draws it, by MMC: its cells row by row, then the messages it showed.
QMap<int, QStringList> shownSheets(RoundTripRig& rig, const QString& path)
{
    rig.useFile(path);
    SheetFamilyRegistry registry;
    registerEveryFamily(registry);
    SheetHooks hooks;
    installCardTables(hooks);
    SheetInfoCache info(rig.state.gSheetInfoDb);
    MmcList list;
    if (auto made = MakeMmcList(rig.state, MmcListFlag::Tree, list); !made)
        qFatal("%s", qPrintable(made.error().message));
    QMap<int, QStringList> shown;
    for (const MmcItem& item : std::as_const(list)) {
        if (item.mmc_no <= 0)
            continue;
        SheetForm form;
        SheetData data;
        SheetContext context{rig.state, rig.ui, form, data, info, registry, hooks};
        const qsizetype messagesBefore = rig.ui.messageLog.shown.size();
        int mmc = item.mmc_no;
        int tenant = 0;
        int group = 0;
        QStringList rows;
        if (DrawSheetForm(context, mmc, tenant, group)) {
            const Grid& grid = form.grdForm;
            for (int row = 0; row < grid.Rows(); ++row) {
                QStringList cells;
                for (int col = 0; col < grid.Cols(); ++col)
                    cells << grid.TextMatrix(row, col);
                rows << cells.join(u'|');
            }
        } else {
            rows << QStringLiteral("not drawn");
        }
        rows << rig.ui.messageLog.shown.mid(messagesBefore);
        shown.insert(item.mmc_no, rows);
    }
    return shown;
}

} // namespace

class RoundTripSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void everySheetShowsWhatWentUp();
};

void RoundTripSheetsTest::everySheetShowsWhatWentUp()
{
    RoundTripRig rig(1);
    QString user;
    QString fresh;
    upAndBack(rig, 1, user, fresh);
    if (QTest::currentTestFailed())
        return;
    // Drawn off-line, as a technician opens a file.
    rig.state.gOnLine = false;

    const QMap<int, QStringList> sent = shownSheets(rig, user);
    const QMap<int, QStringList> back = shownSheets(rig, fresh);

    QCOMPARE(back.keys(), sent.keys());
    // Each sheet that differs, where it did. The sheets of the
    // tables the system fills itself (card states, versions, the station
    // overview) show what the system gave, not what the file held.
    QStringList differences;
    int compared = 0;
    for (auto sheet = sent.cbegin(); sheet != sent.cend(); ++sheet) {
        const QString table = QString::number(sheet.key());
        if (rig.tables.contains(table) && !rig.uploaded.contains(table))
            continue;
        const QStringList& before = sheet.value();
        compared += before.value(0) != QStringLiteral("not drawn");
        if (const QString parted = firstDifference(before, back.value(sheet.key()));
            !parted.isEmpty())
            differences << table + u' ' + parted;
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
    // Sheets drawn and compared, not merely listed.
    QVERIFY(compared > 50);
}

VARNIK_TEST_MAIN(RoundTripSheetsTest)
} // namespace round_trip_sheets_test
#include "round_trip_sheets_test.moc"

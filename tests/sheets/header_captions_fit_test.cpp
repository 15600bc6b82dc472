#include <QApplication>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

#include "support/test_main.h"

#include "cards/card_tables.h"
#include "platform/dao/recordset.h"
#include "platform/settings/program_paths.h"
#include "sheet/sheet_layout.h"
#include "sheet_harness.h"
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
#include "sheets/mmc850/mmc850_family.h"

namespace header_captions_fit_test {

namespace {

constexpr int kTwipsPerInch = 1440;
// What the grid keeps free beside a cell's text: a margin of 3 pixels on
// each side and the cell's right-hand line.
constexpr int kCellPadding = 3 + 3 + 1;
constexpr int kKinds = 37;

int pixelsOf(int twips, int dpi)
{
    return int((qint64(twips) * dpi + kTwipsPerInch / 2) / kTwipsPerInch);
}

int widestLine(const QFontMetrics& metrics, const QString& caption)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n\r|\r|\n"));
    int widest = 0;
    for (const QString& line : caption.split(lineBreak))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The captions of the grid's fixed rows that the cells they stand in (a
// merged block as one) cut off, as "row r col c 'caption' needs n px, has m".
QStringList clippedCaptions(const Grid& grid, const QFontMetrics& metrics, int dpi)
{
    QStringList clipped;
    QList<GridRange> seen;
    for (int r = 0; r < grid.FixedRows(); ++r) {
        if (grid.effectiveRowHeight(r) == 0)
            continue;
        for (int c = 0; c < grid.Cols(); ++c) {
            const GridRange block = grid.mergedRange(r, c);
            if (seen.contains(block))
                continue;
            seen.append(block);
            const QString caption = grid.TextMatrix(block.row1, block.col1);
            int width = 0;
            for (int col = block.col1; col <= block.col2; ++col)
                width += pixelsOf(grid.effectiveColWidth(col), dpi);
            if (caption.trimmed().isEmpty() || width == 0)
                continue;
            const int needed = widestLine(metrics, caption) + kCellPadding;
            if (needed > width)
                clipped << QStringLiteral("row %1 col %2 '%3' needs %4 px, has %5")
                               .arg(r)
                               .arg(c)
                               .arg(QString(caption).replace(u'\r', u' ').replace(u'\n', u'/'))
                               .arg(needed)
                               .arg(width);
        }
    }
    return clipped;
}

// Captions that stand twice side by side, or one above the other, in
// separate cells of the fixed rows instead of once over the cells they head.
QStringList repeatedCaptions(const Grid& grid)
{
    QStringList repeated;
    auto shown = [&](int r, int c) {
        return grid.effectiveRowHeight(r) > 0 && grid.effectiveColWidth(c) > 0 &&
               !grid.TextMatrix(r, c).trimmed().isEmpty();
    };
    auto check = [&](int r1, int c1, int r2, int c2) {
        if (shown(r1, c1) && shown(r2, c2) && grid.TextMatrix(r1, c1) == grid.TextMatrix(r2, c2) &&
            grid.mergedRange(r1, c1) != grid.mergedRange(r2, c2))
            repeated << QStringList{QStringLiteral("rows %1-%2 cols %3-%4 '%5' repeats")
                                        .arg(r1)
                                        .arg(r2)
                                        .arg(c1)
                                        .arg(c2)
                                        .arg(QString(grid.TextMatrix(r1, c1))
                                                 .replace(u'\r', u' ')
                                                 .replace(u'\n', u'/'))};
    };
    for (int r = 0; r < grid.FixedRows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c) {
            // The next shown column, hidden ones between them left out.
            int next = c + 1;
            while (next < grid.Cols() && grid.effectiveColWidth(next) == 0)
                ++next;
            if (next < grid.Cols())
                check(r, c, r, next);
            if (r + 1 < grid.FixedRows())
                check(r, c, r + 1, c);
        }
    return repeated;
}

dao::Database openBuilt(const QString& path)
{
    auto db = dao::Database::open(path, dao::OpenMode::ReadOnly);
    if (!db)
        qFatal("%s", qPrintable(db.error().message));
    return std::move(db.value());
}

} // namespace

// Every sheet's grid, laid out from the program's own sheet information and
// shown by its family as a window shows it, for every system kind, shows
// each caption of its fixed rows whole at the font the program uses (no
// caption is wider than its cell, or than its merged cells together), and
// once over the cells it heads.
class HeaderCaptionsFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCaptionFits_data();
    void everyCaptionFits();

private:
    QTemporaryDir m_dir;
    AppState m_state;
    QList<int> m_mmcs;
    // The tables read do not depend on the kind: read once for all of them.
    std::unique_ptr<SheetInfoCache> m_info;
    SheetFamilyRegistry m_registry;
};

void HeaderCaptionsFitTest::initTestCase()
{
    m_state.gSheetInfoDb = openBuilt(ProgramPaths::sheetInfoDbPath());
    m_state.gLangDb = openBuilt(ProgramPaths::langTableDbPath());
    QVERIFY_RESULT(m_state.gLangTexts.load(m_state.gLangDb));
    m_state.gWorkDb = makeFromSchema(m_dir.filePath(QStringLiteral("site.wtq")),
                                     QStringLiteral("template"), QString());
    auto layouts = m_state.gSheetInfoDb.openTable(QStringLiteral("sheet_draw"));
    QVERIFY_RESULT(layouts);
    for (layouts->moveFirst(); !layouts->isEOF(); layouts->moveNext())
        if (const int mmc = layouts->value(QStringLiteral("mmc_no")).toInt(); !m_mmcs.contains(mmc))
            m_mmcs.append(mmc);
    QVERIFY(m_mmcs.size() > 100);
    m_info = std::make_unique<SheetInfoCache>(m_state.gSheetInfoDb);
    registerMmc100Family(m_registry);
    registerMmc110Family(m_registry);
    registerMmc200Family(m_registry);
    registerMmc300Family(m_registry);
    registerMmc400Family(m_registry);
    registerMmc420Family(m_registry);
    registerMmc500Family(m_registry);
    registerMmc600Family(m_registry);
    registerMmc610Family(m_registry);
    registerMmc700Family(m_registry);
    registerMmc710Family(m_registry);
    registerMmc720Family(m_registry);
    registerMmc730Family(m_registry);
    registerMmc740Family(m_registry);
    registerMmc800Family(m_registry);
    registerMmc810Family(m_registry);
    registerMmc830Family(m_registry);
    registerMmc840Family(m_registry);
    registerMmc850Family(m_registry);
}

void HeaderCaptionsFitTest::everyCaptionFits_data()
{
    QTest::addColumn<int>("kind");
    // A run may take a share of the kinds, CAPTION_FIT_KINDS "first-last",
    // so that each run stays short; all of them when it is not set.
    const QString share = qEnvironmentVariable("CAPTION_FIT_KINDS");
    const int first = share.isEmpty() ? 1 : share.section(u'-', 0, 0).toInt();
    const int last = share.isEmpty() ? kKinds : share.section(u'-', 1, 1).toInt();
    for (int kind = first; kind <= last; ++kind)
        QTest::addRow("kind %d", kind) << kind;
}

void HeaderCaptionsFitTest::everyCaptionFits()
{
    QFETCH(int, kind);
    setIdentity(m_state, 1, kind);
    const QFontMetrics metrics(QApplication::font());
    const int dpi = int(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
    FakeShellUi ui;
    SheetHooks hooks;
    installCardTables(hooks);
    QStringList clipped;
    for (int mmc : std::as_const(m_mmcs)) {
        SheetForm form;
        SheetData data;
        SheetContext context{m_state, ui, form, data, *m_info, m_registry, hooks};
        int shown = mmc;
        int tenant = 0;
        int group = 0;
        if (!DrawSheetForm(context, shown, tenant, group))
            continue;
        for (const QString& caption :
             clippedCaptions(form.grdForm, metrics, dpi) + repeatedCaptions(form.grdForm))
            clipped << QStringLiteral("MMC %1 %2").arg(mmc).arg(caption);
    }
    // One line each: a message of its own would be cut short.
    for (const QString& caption : std::as_const(clipped))
        qWarning("%s", qPrintable(caption));
    QVERIFY2(clipped.isEmpty(),
             qPrintable(QStringLiteral("%1 captions cut off, listed above").arg(clipped.size())));
}

VARNIK_TEST_MAIN(HeaderCaptionsFitTest)
} // namespace header_captions_fit_test
#include "header_captions_fit_test.moc"

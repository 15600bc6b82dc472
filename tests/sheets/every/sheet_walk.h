#pragma once

// Every sheet a kind has, opened as the technician opens it from the tree,
// and every tenant and group its selectors offer.

#include <functional>

#include "full_files.h"
#include "print/print_file.h"

namespace everysheet {

// Where the walk stands: the sheet's MMC and the selector positions shown.
struct SheetAt
{
    int mmc = 0;
    int tenant = 0;
    int group = 0;
    QString tenantText;
    QString groupText;

    QString name() const
    {
        return QStringLiteral("MMC %1 tenant %2 group %3 (%4)")
            .arg(mmc)
            .arg(tenant)
            .arg(group)
            .arg(groupText);
    }
};

inline bool offersChoice(const Selector& selector)
{
    return selector.Visible() && selector.Enabled() && selector.ListCount() > 0;
}

// The share of the MMC list one run walks, so that each test stays short:
// EVERY_SHEET_PART "p/n" takes the positions p, p + n, p + 2n ...; all of
// them when it is not set. EVERY_SHEET_ONLY names one MMC to look at alone.
inline bool inThisPart(int position)
{
    const QString part = qEnvironmentVariable("EVERY_SHEET_PART");
    const int parts = part.section(u'/', 1, 1).toInt();
    return parts <= 1 || position % parts == part.section(u'/', 0, 0).toInt();
}

// Whether EVERY_SHEET_ONLY, when set, names this MMC.
inline bool isTheOnlyOneLookedAt(int mmc)
{
    return !qEnvironmentVariableIsSet("EVERY_SHEET_ONLY") ||
           qEnvironmentVariableIntValue("EVERY_SHEET_ONLY") == mmc;
}

// The fills of stored data, and those with the new file as it was made.
inline const QList<Fill>& fullFills()
{
    static const QList<Fill> fills{Fill::Offered, Fill::Outside};
    return fills;
}
inline const QList<Fill>& fullAndNewFills()
{
    static const QList<Fill> fills{Fill::Offered, Fill::Outside, Fill::New};
    return fills;
}
// Every fill a run builds and shares.
inline const QList<Fill>& everyBuiltFill()
{
    static const QList<Fill> fills{Fill::Offered, Fill::Outside, Fill::New, Fill::Sparse};
    return fills;
}

// The kinds and fills a run takes: EVERY_SHEET_KIND names one kind, and
// EVERY_SHEET_FILL one fill or "full" for the fills of stored data; every
// one when they are not set.
inline QList<int> kindsOfRun()
{
    const int kind = qEnvironmentVariableIntValue("EVERY_SHEET_KIND");
    return kind > 0 ? QList<int>{kind} : everyKind();
}
inline QList<Fill> fillsOfRun(const QList<Fill>& fills)
{
    const QString named = qEnvironmentVariable("EVERY_SHEET_FILL");
    if (named == QStringLiteral("full"))
        return fullFills();
    for (Fill fill : fills)
        if (named == fillName(fill))
            return {fill};
    return fills;
}

// The rows of a check's table that takes one fill: the kinds of this run.
inline void addKindRows()
{
    QTest::addColumn<int>("kind");
    for (int kind : kindsOfRun())
        QTest::addRow("kind %d", kind) << kind;
}

// The first fault of each sheet (or of each sheet and place), said as it is
// found; later faults of the same key are left unsaid.
class FirstFaults
{
public:
    void note(const QString& key, const QString& where, const QString& what)
    {
        if (m_faults.contains(key))
            return;
        m_faults.insert(key, what);
        qWarning().noquote() << where + QStringLiteral(": ") + what;
    }
    void note(int mmc, const QString& what)
    {
        note(QString::number(mmc), QStringLiteral("MMC %1").arg(mmc), what);
    }
    bool isEmpty() const { return m_faults.isEmpty(); }
    qsizetype size() const { return m_faults.size(); }

private:
    QHash<QString, QString> m_faults;
};

// The rows of a check's table: the kinds and fills of this run.
inline void addKindAndFillRows(const QList<Fill>& fills = fullFills())
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fillIndex");
    for (int kind : kindsOfRun())
        for (Fill fill : fillsOfRun(fills))
            QTest::addRow("kind %d, %s", kind, qPrintable(fillName(fill))) << kind << int(fill);
}

// The section of one MMC in a print to file of it alone.
inline QString printedSection(Program& program, int mmc, const QString& title)
{
    PrintFile file(program.state, program.workspace->info(), program.workspace->registry());
    file.now = program.workspace->hooks().now;
    const QString path = program.dir.filePath(QStringLiteral("Database.txt"));
    if (!file.OpenPrintFile(path) || !file.PrintFileForEachMMC(mmc, title) ||
        !file.ClosePrintFile())
        return QStringLiteral("(print failed)");
    QFile text(path);
    if (!text.open(QIODevice::ReadOnly))
        return QString();
    const QString all = QString::fromUtf8(text.readAll());
    return all.mid(all.indexOf(QStringLiteral("[ ")));
}

// A text the sheet shows as the print writes it: UTF-8 carries every
// script.
inline QString asPrinted(const QString& shown)
{
    return shown;
}

// A sheet a check passes over, and why.
struct ListedSheet
{
    int mmc;
    const char* reason;
};

// EVERY_SHEET_NO_LIST set: the sheets listed as not mended yet are checked
// like the rest, to see whether a mend has cleared them.
inline bool notYetMendedChecked()
{
    return qEnvironmentVariableIsSet("EVERY_SHEET_NO_LIST");
}

inline bool isListed(std::initializer_list<const QList<ListedSheet>*> lists, int mmc)
{
    for (const QList<ListedSheet>* list : lists)
        for (const ListedSheet& sheet : *list)
            if (sheet.mmc == mmc)
                return true;
    return false;
}

// Whether a check passes over a sheet: one that works otherwise for a
// reason it gives, or one not mended yet (unless EVERY_SHEET_NO_LIST).
inline bool passedOver(const QList<ListedSheet>& otherwise, const QList<ListedSheet>& notYetMended,
                       int mmc)
{
    return isListed({&otherwise}, mmc) ||
           (!notYetMendedChecked() && isListed({&notYetMended}, mmc));
}

// A drop-down list's words; none for a cell without one. With `typedToo`
// also those of a list the cell takes typing beside ("|OFF|ON").
inline QStringList offeredWords(Grid& grid, int row, int col, bool typedToo = false)
{
    GridInput input(grid);
    input.click(row, col);
    if (grid.Editable() == GridEditable::None)
        return {};
    input.doubleClick(row, col);
    const QString list = grid.ComboList();
    if (grid.isEditing())
        input.escape();
    if (list.isEmpty() || (list.startsWith(u'|') && !typedToo))
        return {};
    QStringList words = list.split(u'|');
    for (QString& word : words)
        word = word.section(u'\t', 0, 0).trimmed();
    words.removeAll(QString());
    return words;
}

// Makes a copy of the full file of a kind and fill the working file.
inline QString useCopyOf(Program& program, int kind, Fill fill, const QString& name)
{
    const QString full = FullFiles::instance().path(program, kind, fill);
    const QString copy = program.dir.filePath(name);
    QFile::remove(copy);
    if (!QFile::copy(full, copy))
        qFatal("%s cannot be copied", qPrintable(full));
    program.useFile(copy, kind);
    return full;
}

// Opens each sheet of the kind's MMC list in turn and, for every tenant and
// group it offers, calls `visit` with the window showing that choice.
// `beforeOpen` runs before each sheet opens.
inline void walkEverySheet(Program& program,
                           const std::function<void(SheetWindow&, const SheetAt&)>& visit,
                           const std::function<void(int mmc)>& beforeOpen = {})
{
    const MmcList list = program.state.gMmcList;
    for (int position = 0; position < list.size(); ++position) {
        const int mmc = list.at(position).mmc_no;
        if (!inThisPart(position) || !isTheOnlyOneLookedAt(mmc))
            continue;
        if (beforeOpen)
            beforeOpen(mmc);
        SheetWindow* window = program.open(position);
        if (!window)
            continue;
        SheetForm& form = window->form();
        const int tenants = offersChoice(form.cboTenant) ? form.cboTenant.ListCount() : 1;
        for (int tenant = 0; tenant < tenants; ++tenant) {
            if (offersChoice(form.cboTenant) && form.cboTenant.ListIndex() != tenant)
                form.cboTenant.userPick(tenant);
            const int groups = offersChoice(form.cboGroup) ? form.cboGroup.ListCount() : 1;
            for (int group = 0; group < groups; ++group) {
                if (offersChoice(form.cboGroup) && form.cboGroup.ListIndex() != group)
                    form.cboGroup.userPick(group);
                SheetAt at{mmc, tenant, group, form.cboTenant.Text(), form.cboGroup.Text()};
                visit(*window, at);
                if (program.workspace->activeWindow() != window)
                    break;
            }
            if (program.workspace->activeWindow() != window)
                break;
        }
        program.workspace->CloseAllSheets();
    }
}

} // namespace everysheet

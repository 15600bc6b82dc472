#pragma once

// Every sheet a kind has, opened as the technician opens it from the tree,
// and every tenant and group its selectors offer.

#include <functional>

#include "full_files.h"
#include "print/print_file.h"
#include "working_copy.h"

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
// them when it is not set. EVERY_SHEET_ONLY names the MMCs to look at alone
// ("714" or "714,730").
inline bool inThisPart(int position)
{
    const QString part = qEnvironmentVariable("EVERY_SHEET_PART");
    const int parts = part.section(u'/', 1, 1).toInt();
    return parts <= 1 || position % parts == part.section(u'/', 0, 0).toInt();
}

// The oldest database version a file can have (1.03): the version-up
// starts there.
constexpr int kOldestDbVersion = 103;

// A database version at which sheets show or save otherwise than at the
// version before it, and those sheets, on the kinds and the country the
// checks walk.
struct VersionOfChange
{
    int version;
    QList<int> mmcs;
    const char* what;
};

inline const QList<VersionOfChange>& versionsOfChange()
{
    static const QList<VersionOfChange> versions = {
        {kOldestDbVersion, {}, "every sheet"},
        {104, {210}, "210's items"},
        {105, {210, 750}, "210's items; 750's settings"},
        {106, {601}, "601's busy row"},
        {108, {832, 8321, 835, 836}, "832's last column a word; 835's words; 836's choices"},
        {121, {835, 836}, "835 shows every row; 836 hides its number"},
        {122, {601}, "601's camp-on row"},
        {131, {300}, "300's layout"},
        {133, {300, 3041, 3141, 614}, "3041's layout and entries; 614's split range"},
        {200,
         {110, 1101, 615, 831, 8311, 834, 8341},
         "station option columns; 615's captions; "
         "831's hidden choice; 834's last row"},
        {201, {300}, "300's layout"},
        {203, {8351}, "8351's pages"},
        {206,
         {110, 1101, 400, 401, 402, 403,  412, 413, 414, 415,  420, 425, 4251, 430,
          601, 606,  701, 705, 714, 7141, 722, 723, 835, 8351, 840, 841, 860},
         "option words and columns; 601's answer row; 606's and 705's entries; 701's items; "
         "714's fields; feature 39's long form; 835's empty fields; 8351's long pages; 840 and "
         "841's layouts; 860's options"},
        {208, {110, 1101}, "station option columns of kinds 30 and above"},
        {209, {841, 999}, "841's layout and options; the card layout's flags"},
        {213, {8351, 841}, "8351's word lists and blanks; 841's layout and options"},
        {301,
         {100, 103, 104, 109, 1031, 300, 502, 503, 606, 705, 722, 723, 824},
         "the station sheets' DND; 300's layout; the port values' defaults; 606's and 705's "
         "entries; feature 39's long form; 824's display column"},
    };
    return versions;
}

// The database versions a run takes: EVERY_SHEET_VERSION names one,
// "changes" every version in versionsOfChange but the oldest (where every
// sheet is walked), "all" those and the oldest; the current one when it is
// not set.
inline QList<int> versionsOfRun()
{
    const QString named = qEnvironmentVariable("EVERY_SHEET_VERSION");
    if (named == QStringLiteral("changes") || named == QStringLiteral("all")) {
        QList<int> versions;
        for (const VersionOfChange& change : versionsOfChange())
            if (change.version != kOldestDbVersion || named == QStringLiteral("all"))
                versions << change.version;
        return versions;
    }
    const int version = named.toInt();
    return {version > 0 ? version : kCurrentDbVersion};
}

// The database version the walk stands at: set where a check takes its
// file.
inline int& versionOfWalk()
{
    static int version = kCurrentDbVersion;
    return version;
}

// Whether a sheet is walked at a version: every sheet at the current and
// the oldest version, elsewhere the sheets that change there.
inline bool walkedAtVersion(int version, int mmc)
{
    for (const VersionOfChange& change : versionsOfChange())
        if (change.version == version)
            return change.mmcs.isEmpty() || change.mmcs.contains(mmc);
    return true;
}

// Whether the run looks at this MMC: EVERY_SHEET_ONLY, when set, names it,
// and the walk's version is one it is walked at.
inline bool isTheOnlyOneLookedAt(int mmc)
{
    return (!qEnvironmentVariableIsSet("EVERY_SHEET_ONLY") ||
            qEnvironmentVariable("EVERY_SHEET_ONLY").split(u',').contains(QString::number(mmc))) &&
           walkedAtVersion(versionOfWalk(), mmc);
}

// The fills of stored data.
inline const QList<Fill>& fullFills()
{
    static const QList<Fill> fills{Fill::Offered, Fill::Outside};
    return fills;
}
// Every fill a run builds and shares.
inline const QList<Fill>& everyBuiltFill()
{
    static const QList<Fill> fills{Fill::Offered, Fill::Outside, Fill::New, Fill::Sparse,
                                   Fill::CardsOnly};
    return fills;
}
// The fills whose values the sheets offer, with their gaps: those that
// words and bounds are typed over.
inline const QList<Fill>& offeredFills()
{
    static const QList<Fill> fills{Fill::Offered, Fill::Sparse, Fill::CardsOnly};
    return fills;
}

// The kinds a run takes turns with: EVERY_SHEET_KINDS names them apart by
// commas, EVERY_SHEET_KIND one kind alone; every kind when neither is set.
inline QList<int> kindsOfRun()
{
    QList<int> kinds;
    for (const QString& named :
         qEnvironmentVariable("EVERY_SHEET_KINDS").split(u',', Qt::SkipEmptyParts))
        if (named.trimmed().toInt() > 0)
            kinds << named.trimmed().toInt();
    if (!kinds.isEmpty())
        return kinds;
    const int kind = qEnvironmentVariableIntValue("EVERY_SHEET_KIND");
    return kind > 0 ? QList<int>{kind} : everyKind();
}

// Where a check starts in the run's kinds: a number of its name, so that
// two checks walk other kinds with the same fill.
inline int turnOfCheck()
{
    quint32 turn = 0;
    for (const char c : QByteArray(QTest::currentTestFunction()))
        turn = turn * 31 + quint8(c);
    return int(turn % 1009);
}

// The kind the row at `row` of a check walks: the run's kinds in turn over
// its rows, from the check's own place, rather than every kind with every
// fill.
inline int kindOfRow(int row, const QList<int>& kinds = kindsOfRun())
{
    return kinds.at((turnOfCheck() + row) % kinds.size());
}
inline QList<Fill> fillsOfRun(const QList<Fill>& fills)
{
    const QStringList named =
        qEnvironmentVariable("EVERY_SHEET_FILL").split(u',', Qt::SkipEmptyParts);
    QList<Fill> taken;
    for (Fill fill : fills)
        if (named.contains(fillName(fill)) ||
            (named.contains(QStringLiteral("full")) && fullFills().contains(fill)))
            taken << fill;
    return named.isEmpty() ? fills : taken;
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
        qWarning().noquote() << where + QStringLiteral(": ") + readable(what);
    }
    void note(int mmc, const QString& what)
    {
        note(QString::number(mmc), QStringLiteral("MMC %1").arg(mmc), what);
    }
    bool isEmpty() const { return m_faults.isEmpty(); }
    qsizetype size() const { return m_faults.size(); }

private:
    // A cell's text may hold control characters (the fills store them):
    // shown as \xNN, so that the log line goes on past them.
    static QString readable(const QString& text)
    {
        QString shown;
        for (const QChar ch : text)
            shown += ch.unicode() < 0x20 || ch.unicode() == 0x7f
                         ? QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16, QLatin1Char('0'))
                         : QString(ch);
        return shown;
    }

    QHash<QString, QString> m_faults;
};

// The rows of a check's table: the fills and versions of this run, each
// with the kind it walks, taken in turn from the run's kinds; with
// `everyKindToo` every kind of the run with every fill.
inline void addKindAndFillRows(const QList<Fill>& fills = fullFills(), bool everyKindToo = false)
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fillIndex");
    QTest::addColumn<int>("version");
    // A fill's turn is its place in the check's fills, so that runs that
    // take the fills apart walk other kinds too.
    const QList<int> kinds = kindsOfRun();
    const QList<int> versions = versionsOfRun();
    for (int k = 0; k < (everyKindToo ? kinds.size() : 1); ++k)
        for (Fill fill : fillsOfRun(fills))
            for (int v = 0; v < versions.size(); ++v) {
                const int version = versions.at(v);
                const int row = int(fills.indexOf(fill)) + int(fills.size()) * v;
                const int kind = everyKindToo ? kinds.at(k) : kindOfRow(row, kinds);
                QTest::addRow("kind %d, %s, version %d.%02d", kind, qPrintable(fillName(fill)),
                              version / 100, version % 100)
                    << kind << int(fill) << version;
            }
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

// The lines of a section after its title line.
inline QString sectionBody(const QString& section)
{
    const qsizetype end = section.indexOf(u'\n');
    return end < 0 ? QString() : section.mid(end + 1);
}

// The MMCs of File > Print's list, in its order; `failure` says why there
// are none.
inline MmcList printList(Program& program, QString& failure)
{
    MmcList list;
    if (auto made = MakeMmcList(program.state, MmcListFlag::PrintToFile, list); !made)
        failure = made.error().message;
    return list;
}

// The block of a list of `count` that one run takes: EVERY_SHEET_PART "p/n"
// takes the p-th of n blocks in a row, the whole list when it is not set.
inline QPair<int, int> blockOfThisPart(int count)
{
    const QString part = qEnvironmentVariable("EVERY_SHEET_PART");
    const int parts = std::max(part.section(u'/', 1, 1).toInt(), 1);
    const int index = parts > 1 ? part.section(u'/', 0, 0).toInt() : 0;
    return {index * count / parts, (index + 1) * count / parts};
}

// The MMCs `items` printed to one file in their order, as File > Print
// prints the MMCs ticked: the body of each MMC's section; `failure` says
// why the print failed.
inline QHash<int, QString> sectionsOfOnePrint(Program& program, const MmcList& items,
                                              QString& failure)
{
    PrintFile file(program.state, program.workspace->info(), program.workspace->registry());
    file.now = program.workspace->hooks().now;
    const QString path = program.dir.filePath(QStringLiteral("Whole.txt"));
    Result<void> printed = file.OpenPrintFile(path);
    for (const MmcItem& item : items)
        if (printed)
            printed = file.PrintFileForEachMMC(item.mmc_no, item.mmc_title);
    if (printed)
        printed = file.ClosePrintFile();
    QHash<int, QString> sections;
    QFile text(path);
    if (!printed) {
        failure = printed.error().message;
        return sections;
    }
    if (!text.open(QIODevice::ReadOnly)) {
        failure = text.errorString();
        return sections;
    }
    const QString all = QString::fromUtf8(text.readAll());
    qsizetype from = 0;
    QList<QPair<int, qsizetype>> starts;
    for (const MmcItem& item : items) {
        const qsizetype at =
            all.indexOf(QStringLiteral("[ %1 ]").arg(item.mmc_title.trimmed()), from);
        if (at < 0)
            continue;
        starts.append({item.mmc_no, at});
        from = at + 1;
    }
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qsizetype end = i + 1 < starts.size() ? starts.at(i + 1).second : all.size();
        sections.insert(starts.at(i).first,
                        sectionBody(all.mid(starts.at(i).second, end - starts.at(i).second)));
    }
    return sections;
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

// EVERY_SHEET_NO_REACH_LIST set: the sheets listed as showing no stored
// row, or as not reached yet (or their columns not), are held to it like
// the rest, to see which of them a fill reaches now.
inline bool reachListsChecked()
{
    return qEnvironmentVariableIsSet("EVERY_SHEET_NO_REACH_LIST");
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

// Makes a copy of the full file of a kind and fill the working file, at a
// database version (the current one unless named), where the walk then
// stands. A copy of that name open already takes the full file's records
// and stays open (working_copy.h).
inline QString useCopyOf(Program& program, int kind, Fill fill, const QString& name,
                         int version = kCurrentDbVersion)
{
    const QString full = FullFiles::instance().path(program, kind, fill);
    const QString copy = program.dir.filePath(name);
    if (program.state.gWorkDb.isOpen() && program.state.gWorkDb.path() == copy) {
        program.workspace->CloseAllSheets();
        loadInto(program.state.gWorkDb, full);
        program.useOpenFile(kind, version);
    } else {
        QFile::remove(copy);
        if (!QFile::copy(full, copy))
            qFatal("%s cannot be copied", qPrintable(full));
        program.useFile(copy, kind, version);
    }
    versionOfWalk() = version;
    return full;
}

// Opens the sheet at a position of the MMC list showing the tenant and group
// at those places of its selectors; none when it does not open, or does not
// offer them.
inline SheetWindow* openAt(Program& program, int position, int tenant, int group)
{
    SheetWindow* window = program.open(position);
    if (!window)
        return nullptr;
    SheetForm& form = window->form();
    if (offersChoice(form.cboTenant) && form.cboTenant.ListIndex() != tenant) {
        if (tenant >= form.cboTenant.ListCount())
            return nullptr;
        form.cboTenant.userPick(tenant);
    }
    if (offersChoice(form.cboGroup) && form.cboGroup.ListIndex() != group) {
        if (group >= form.cboGroup.ListCount())
            return nullptr;
        form.cboGroup.userPick(group);
    }
    return program.workspace->activeWindow() == window ? window : nullptr;
}

// Opens the sheet `mmc` at a position of the MMC list and, for every tenant
// and group it offers, calls `visit` with the window showing that choice;
// closes it after. False when it does not open.
inline bool walkSheetAt(Program& program, int position, int mmc,
                        const std::function<void(SheetWindow&, const SheetAt&)>& visit)
{
    SheetWindow* window = program.open(position);
    if (!window)
        return false;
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
    return true;
}

// The positions of the kind's MMC list the run walks, with their MMCs, as
// the list stood before the walk.
inline QList<QPair<int, int>> positionsOfRun(const Program& program)
{
    QList<QPair<int, int>> positions;
    const MmcList& list = program.state.gMmcList;
    for (int position = 0; position < list.size(); ++position)
        if (inThisPart(position) && isTheOnlyOneLookedAt(list.at(position).mmc_no))
            positions.append({position, list.at(position).mmc_no});
    return positions;
}

// Opens each sheet of the kind's MMC list in turn and, for every tenant and
// group it offers, calls `visit` with the window showing that choice.
// `beforeOpen` runs before each sheet opens, and says whether it is walked.
inline void walkEverySheet(Program& program,
                           const std::function<void(SheetWindow&, const SheetAt&)>& visit,
                           const std::function<bool(int mmc)>& beforeOpen = {})
{
    for (const auto& [position, mmc] : positionsOfRun(program))
        if (!beforeOpen || beforeOpen(mmc))
            walkSheetAt(program, position, mmc, visit);
}

} // namespace everysheet

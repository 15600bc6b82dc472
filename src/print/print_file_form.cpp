/*
 * Keeps the MMC list, its ticks and the output path for the print-to-file dialog, and drives
 * PrintFile through a run. load has to come first, since the other methods work on the list and
 * path it sets. Both choosePath and print can ask whether an existing file is to be replaced, and
 * m_pathConfirmed saves the second question. print opens the file, writes a section for each
 * ticked MMC, closes it and turns the first error into a message.
 */
#include "print/print_file_form.h"

#include <QFileInfo>

#include "platform/settings/program_paths.h"
#include "print/print_file.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/mmc_list.h"
#include "shell/user_messages.h"

namespace {

constexpr int kReplaceQuestion = 2110;
constexpr int kReplaceTitle = 2111;
constexpr int kNoPathText = 9188;
constexpr int kPrintingText = 9189;
constexpr int kDoneText = 2210;
constexpr int kDoneTitle = 2211;
constexpr int kNothingTickedText = 9419;
constexpr int kFailedText = 9420;

// tickedCount and print compare with exactly this value, so whatever sets a tick must store it and
// not just some non-zero number.
constexpr quint8 kTicked = 255;

// Whether an MMC number is listed under a hundred: its own, or for a
// four-digit sub-sheet the number divided by ten, fraction and all (1021 is
// 102.1, under 100; 6000 is 600, under 600).
bool isUnder(int mmc, int hundred)
{
    const double tenth = mmc / 10.0;
    // No number falls under two of the hundreds offered: below 1000 its tenth is less than 100,
    // and from 1000 on the first test fails for every hundred up to 900.
    return (mmc >= hundred && mmc < hundred + 100) || (tenth >= hundred && tenth < hundred + 100);
}

} // namespace

PrintFileForm::PrintFileForm(AppState& state, SheetInfoCache& info,
                             const SheetFamilyRegistry& registry, UserMessages& messages)
    : m_state(state), m_info(info), m_registry(registry), m_messages(messages)
{}

QString PrintFileForm::text(int number) const
{
    return GetLangText(m_state, number);
}

void PrintFileForm::load()
{
    m_list.clear();
    // A failure is told to the user but does not end the load, so the path below is set in either
    // case.
    if (auto made = MakeMmcList(m_state, MmcListFlag::PrintToFile, m_list); !made)
        m_messages.inform(made.error().message, QString(), UserMessages::Icon::Critical);
    for (MmcItem& item : m_list)
        item.selected = 0;
    m_path = ProgramPaths::dataDir() + QStringLiteral("/Database.txt");
    // Nobody has agreed to replace the default file yet, so print asks if it exists.
    m_pathConfirmed = false;
}

QStringList PrintFileForm::hundreds() const
{
    const int last = m_state.gUserMode == UserMode::Admin ? 700 : 900;
    QStringList list;
    for (int hundred = 100; hundred <= last; hundred += 100)
        list << QString::number(hundred);
    return list;
}

QList<PrintFileForm::Row> PrintFileForm::rowsOf(int hundred) const
{
    QList<Row> rows;
    for (int position = 0; position < m_list.size(); ++position) {
        const MmcItem& item = m_list.at(position);
        // The position is the index in m_list that setTicked expects back; it holds until load
        // builds the list again.
        if (isUnder(item.mmc_no, hundred))
            rows.append({position, item.mmc_title, item.selected != 0});
    }
    return rows;
}

void PrintFileForm::setTicked(int position, bool ticked)
{
    // A position outside the list is ignored.
    if (position >= 0 && position < m_list.size())
        m_list[position].selected = ticked ? kTicked : 0;
}

void PrintFileForm::tickAll(bool ticked)
{
    for (MmcItem& item : m_list)
        item.selected = ticked ? kTicked : 0;
}

int PrintFileForm::tickedCount() const
{
    return int(std::count_if(m_list.begin(), m_list.end(),
                             [](const MmcItem& item) { return item.selected == kTicked; }));
}

bool PrintFileForm::choosePath(const QString& chosen)
{
    // Path and confirmation change only after both checks below, so a cancelled choice or a No
    // keeps the earlier pair.
    const QString path = chosen.trimmed();
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path) &&
        m_messages.show(text(kReplaceQuestion), text(kReplaceTitle), UserMessages::Icon::Question,
                        UserMessages::Buttons::YesNoDefaultNo) != UserMessages::Answer::Yes)
        return false;
    m_path = path;
    // Also set when the name was new, so that print does not ask about a path chosen here.
    m_pathConfirmed = true;
    return true;
}

bool PrintFileForm::print(const std::function<void(const Progress&)>& progress)
{
    const QString path = m_path.trimmed();
    if (path.isEmpty()) {
        m_messages.inform(text(kNoPathText));
        return false;
    }
    const int count = tickedCount();
    // Nothing to print: no file is touched, and the user may tick some.
    if (count == 0) {
        m_messages.inform(text(kNothingTickedText));
        return false;
    }
    // The default file is not replaced without asking either.
    if (!m_pathConfirmed && QFileInfo::exists(path) &&
        m_messages.show(text(kReplaceQuestion), text(kReplaceTitle), UserMessages::Icon::Question,
                        UserMessages::Buttons::YesNoDefaultNo) != UserMessages::Answer::Yes)
        return false;
    PrintFile file(m_state, m_info, m_registry);
    // run carries the first failure: the loop stops at its next check and ClosePrintFile is
    // skipped, so a partly written file is not put in place.
    Result<void> run = file.OpenPrintFile(path);
    int done = 0;
    for (const MmcItem& item : m_list) {
        if (!run)
            break;
        if (item.selected != kTicked)
            continue;
        // Reported before the MMC is written: with three ticked, the second shows "2/3" while the
        // bar stands at 1 of 3, as only one is finished.
        if (progress)
            progress({QStringLiteral("  ") + item.mmc_title + QStringLiteral("     ") +
                          text(kPrintingText),
                      QStringLiteral("%1/%2").arg(done + 1).arg(count), done, count});
        run = file.PrintFileForEachMMC(item.mmc_no, item.mmc_title);
        ++done;
    }
    if (run)
        run = file.ClosePrintFile();
    if (!run) {
        // What was there stays; the user learns which MMC and why.
        file.abandon();
        m_messages.inform(text(kFailedText) + QStringLiteral("\n\n") + run.error().message,
                          QString(), UserMessages::Icon::Critical);
        return false;
    }
    // The bar is filled only once the commit has succeeded.
    if (progress)
        progress({QString(), QStringLiteral("%1/%2").arg(count).arg(count), count, count});
    m_messages.inform(text(kDoneText), text(kDoneTitle));
    return true;
}
